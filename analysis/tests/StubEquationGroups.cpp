#include "analysis/tests/StubEquationGroups.h"

#include "framework/equations/EquationDisplayGroup.h"

void CStubEquationGroup::Calculate(CVariableValueProvider* inputs)
{
    GetValues().CopyValuesFrom(inputs);
    for (const auto& [id, value] : m_published)
        GetValues().SetValue(id, value);
}

bool CStubEquationGroup::FillDisplayGroup(int displayGroupId, CEquationDisplayGroup* group)
{
    group->SetTitle("Stub");
    return true;
}

CLogicalEquationGroup* CStubEquationGroupFactory::CreateRetainingWallEquationGroup(int code, int groupId)
{
    const auto found = m_retainingWallGroups.find(groupId);
    if (code != 0 || found == m_retainingWallGroups.end())
        return nullptr;
    return new CStubEquationGroup(found->second);
}

namespace {

CLogicalEquationGroup* CreateStubGroup(const std::map<int, TPublishedValues>& groups, int groupId)
{
    const auto found = groups.find(groupId);
    return found != groups.end() ? new CStubEquationGroup(found->second) : nullptr;
}

} // namespace

// As the libraries, each family answers only its own codes.
CLogicalEquationGroup* CStubEquationGroupFactory::CreateConcreteEquationGroup(int edition, int groupId)
{
    return edition >= 0 && edition < 1000 ? CreateStubGroup(m_concreteGroups, groupId) : nullptr;
}

CLogicalEquationGroup* CStubEquationGroupFactory::CreateMasonryEquationGroup(int masonryCode, int groupId)
{
    return masonryCode >= 1000 ? CreateStubGroup(m_masonryGroups, groupId) : nullptr;
}
