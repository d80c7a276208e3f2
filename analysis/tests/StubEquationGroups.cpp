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

CLogicalEquationGroup* CStubEquationGroupFactory::CreateConcreteEquationGroup(int, int groupId)
{
    const auto found = m_concreteGroups.find(groupId);
    return found != m_concreteGroups.end() ? new CStubEquationGroup(found->second) : nullptr;
}
