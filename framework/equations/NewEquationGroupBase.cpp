#include "framework/equations/NewEquationGroupBase.h"

#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"

#include <algorithm>

NewEquationGroupBase::~NewEquationGroupBase() = default;

void NewEquationGroupBase::Calculate(CVariableValueProvider* inputs)
{
    CreateEquationsOnce();
    GetValues().CopyValuesFrom(inputs);
    for (TCreatedEquation& created : m_equations) {
        if (created.equation != nullptr)
            created.equation->Calculate(&GetValues());
    }
}

bool NewEquationGroupBase::FillDisplayGroup(int displayGroupId, CEquationDisplayGroup* group)
{
    CreateEquationsOnce();
    const auto row = std::find_if(m_rows.begin(), m_rows.end(),
                                  [displayGroupId](const TDisplayGroupRow& r) { return r.displayGroupId == displayGroupId; });
    if (row == m_rows.end() || group == nullptr)
        return false;
    group->SetTitle(row->title);
    for (int equationId : row->equationIds) {
        if (!IsHidden(equationId))
            group->AddEquation(GetEquation(equationId));
    }
    return true;
}

void NewEquationGroupBase::FillDisplayCollection(CDisplayGroupedEquationCollection* collection)
{
    CreateEquationsOnce();
    if (collection == nullptr)
        return;
    collection->SetOwnsGroups(true);
    for (const TDisplayGroupRow& row : m_rows) {
        auto* group = new CEquationDisplayGroup;
        FillDisplayGroup(row.displayGroupId, group);
        collection->AddGroup(group);
    }
}

void NewEquationGroupBase::ResetCalculation()
{
    m_equations.clear();
    m_created = false;
    CLogicalEquationGroup::ResetCalculation();
}

void NewEquationGroupBase::CreateEquationsOnce()
{
    if (m_created)
        return;
    for (const TDisplayGroupRow& row : m_rows) {
        for (int equationId : row.equationIds)
            m_equations.push_back({equationId, std::unique_ptr<CEquation>(CreateEquation(equationId))});
    }
    m_created = true;
}

CEquation* NewEquationGroupBase::GetEquation(int equationId) const
{
    for (const TCreatedEquation& created : m_equations) {
        if (created.equationId == equationId)
            return created.equation.get();
    }
    return nullptr;
}

void NewEquationGroupBase::AddDisplayGroup(int displayGroupId, const CString& title, std::vector<int> equationIds)
{
    m_rows.push_back({displayGroupId, title, std::move(equationIds)});
}

void NewEquationGroupBase::HideEquation(int equationId)
{
    m_hiddenIds.push_back(equationId);
}

bool NewEquationGroupBase::IsHidden(int equationId) const
{
    return std::find(m_hiddenIds.begin(), m_hiddenIds.end(), equationId) != m_hiddenIds.end();
}
