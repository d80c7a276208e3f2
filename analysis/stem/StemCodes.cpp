#include "analysis/stem/StemCodes.h"

#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "model/criteria/BuildingCode.h"
#include "model/criteria/Criteria.h"
#include "model/wall/RetWall.h"

TStemCodes GetStemCodes(const CRetWall& wall, const CCriteria& criteria)
{
    TStemCodes codes{criteria.GetConcreteCodeIndex(), criteria.GetMasonryCode()};
    const int concreteCode = criteria.GetConcreteCode();
    const bool csa = concreteCode == CONCRETE_CODE_CSA_A23_3_94 || concreteCode == CONCRETE_CODE_CSA_A23_3_04;
    if (csa && wall.GetValue(CRetWall::VALUE_STEM_UNREINFORCED) != 0.0)
        codes.concrete = CONCRETE_CSA04;
    return codes;
}
