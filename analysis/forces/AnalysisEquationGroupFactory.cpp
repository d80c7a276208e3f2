/*
 * Holds one process-wide pointer to the equation group factory in use. The getter, the scope's
 * constructor and its destructor reach that pointer through the same function, so a swap is seen
 * by the next caller. Nested scopes must end in reverse order, since each puts back the pointer it
 * found.
 */
#include "analysis/forces/AnalysisEquationGroupFactory.h"

#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "equations/common/groups/RetainingWallEquationGroupFactory.h"

namespace {

CEquationGroupFactory*& FactoryInPlace()
{
    static CLibraryEquationGroupFactory libraries;
    static CEquationGroupFactory* factory = &libraries;
    return factory;
}

} // namespace

CLogicalEquationGroup* CLibraryEquationGroupFactory::CreateRetainingWallEquationGroup(int code, int groupId)
{
    // The leading :: selects the library's free function. Without it the name would resolve to
    // this member, which would call itself without end.
    return ::CreateRetainingWallEquationGroup(code, groupId);
}

CLogicalEquationGroup* CLibraryEquationGroupFactory::CreateConcreteEquationGroup(int edition, int groupId)
{
    return ::CreateConcreteEquationGroup(edition, groupId);
}

CLogicalEquationGroup* CLibraryEquationGroupFactory::CreateMasonryEquationGroup(int masonryCode, int groupId)
{
    return ::CreateMasonryEquationGroup(masonryCode, groupId);
}

CEquationGroupFactory& GetAnalysisEquationGroupFactory()
{
    return *FactoryInPlace();
}

CScopedEquationGroupFactory::CScopedEquationGroupFactory(CEquationGroupFactory& factory)
    : m_previous(FactoryInPlace())
{
    FactoryInPlace() = &factory;
}

CScopedEquationGroupFactory::~CScopedEquationGroupFactory()
{
    FactoryInPlace() = m_previous;
}
