#include "framework/equations/EquationManager.h"

#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/EquationDisplayGroup.h"

CEquationManager::CEquationGroupData::CEquationGroupData(CLogicalEquationGroup* group, bool owned)
    : m_group(group), m_ownedGroup(owned ? group : nullptr)
{
}

CEquationManager::~CEquationManager()
{
    RemoveAllGroups();
}

void CEquationManager::SetCodeAndCalculate(int codeId)
{
    m_codeId = codeId;
    Calculate();
}

void CEquationManager::Calculate()
{
    if (!CanCalculate())
        return;
    RemoveAllGroups();
    CreateEquationGroups();
    SetGroupInputs();
    CalculateGroups();
}

CEquationManager::CEquationGroupData* CEquationManager::GetGroupData(int index) const
{
    if (index < 0 || index >= GetGroupCount())
        return nullptr;
    return m_groups[static_cast<std::size_t>(index)].get();
}

void CEquationManager::RemoveAllGroups()
{
    while (!m_groups.empty())
        m_groups.pop_back();
}

bool CEquationManager::CreateDisplayGroup(CDisplayGroupedEquationCollection* collection, CLogicalEquationGroup* group,
                                          int displayGroupId, const char* titleSuffix)
{
    if (collection == nullptr || group == nullptr)
        return false;
    auto displayGroup = std::make_unique<CEquationDisplayGroup>();
    if (!group->FillDisplayGroup(displayGroupId, displayGroup.get()))
        return false;
    if (titleSuffix != nullptr)
        displayGroup->SetTitle(displayGroup->GetTitle() + titleSuffix);
    collection->SetOwnsGroups(true);
    collection->AddGroup(displayGroup.release());
    return true;
}

void CEquationManager::ResetDisplayCollection(CDisplayGroupedEquationCollection** collection)
{
    std::unique_ptr<CDisplayGroupedEquationCollection> owned(*collection);
    ResetDisplayCollection(owned);
    *collection = owned.release();
}

void CEquationManager::ResetDisplayCollection(std::unique_ptr<CDisplayGroupedEquationCollection>& collection)
{
    collection = std::make_unique<CDisplayGroupedEquationCollection>();
    collection->SetOwnsGroups(false);
}

void CEquationManager::CopyVariableValue(CVariableValueProvider* destination, int destinationId,
                                         const CValueProvider* source, int sourceId)
{
    destination->SetValue(destinationId, source->GetValue(sourceId));
}

CEquationManager::CEquationGroupData* CEquationManager::AddEquationGroup(int groupId, const CString& kind)
{
    if (m_codeId == -1)
        return nullptr;
    bool owned = false;
    CLogicalEquationGroup* group = GetSharedEquationGroup(m_codeId, groupId);
    if (group != nullptr) {
        group->ResetCalculation();
    } else {
        group = CreateEquationGroup(m_codeId, groupId, kind);
        owned = true;
    }
    if (group == nullptr)
        return nullptr;
    // Room for a few at once: a manager that has one group often has several.
    if (m_groups.empty())
        m_groups.reserve(4);
    m_groups.push_back(std::make_unique<CEquationGroupData>(group, owned));
    return m_groups.back().get();
}

void CEquationManager::CalculateGroups()
{
    for (const std::unique_ptr<CEquationGroupData>& data : m_groups) {
        CLogicalEquationGroup* group = data->GetGroup();
        group->Calculate(&data->GetValues());
        data->GetValues().CopyValuesFrom(&group->GetValues());
    }
}
