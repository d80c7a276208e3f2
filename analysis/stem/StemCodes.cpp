#include "analysis/stem/StemCodes.h"

#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "model/criteria/BuildingCode.h"
#include "model/criteria/Criteria.h"
#include "model/wall/RetWall.h"

TStemCodes GetStemCodes(const CRetWall& wall, const CCriteria& criteria)
{
    return {GetPartConcreteCodeIndex(criteria, wall.GetValue(CRetWall::VALUE_STEM_UNREINFORCED) == 0.0),
            criteria.GetMasonryCode()};
}

int GetPartConcreteCodeIndex(const CCriteria& criteria, bool reinforced)
{
    const int concreteCode = criteria.GetConcreteCode();
    const bool csa = concreteCode == CONCRETE_CODE_CSA_A23_3_94 || concreteCode == CONCRETE_CODE_CSA_A23_3_04;
    return csa && !reinforced ? static_cast<int>(CONCRETE_CSA04) : criteria.GetConcreteCodeIndex();
}
