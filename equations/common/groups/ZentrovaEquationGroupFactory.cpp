/*
 * Implements the factory interface by forwarding to the free functions, with arguments and
 * results, null included, passed through unchanged.
 */
#include "equations/common/groups/ZentrovaEquationGroupFactory.h"

#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "equations/common/groups/RetainingWallEquationGroupFactory.h"

CLogicalEquationGroup* CZentrovaEquationGroupFactory::CreateRetainingWallEquationGroup(int code, int groupId)
{
    // The leading :: selects the free function; without it the name would find this member, which
    // would then call itself without end.
    return ::CreateRetainingWallEquationGroup(code, groupId);
}

CLogicalEquationGroup* CZentrovaEquationGroupFactory::CreateConcreteEquationGroup(int edition, int groupId)
{
    return ::CreateConcreteEquationGroup(edition, groupId);
}

CLogicalEquationGroup* CZentrovaEquationGroupFactory::CreateMasonryEquationGroup(int masonryCode, int groupId)
{
    return ::CreateMasonryEquationGroup(masonryCode, groupId);
}
