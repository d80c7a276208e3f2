#include "framework/equations/NewEquationGroupBase.h"

#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/util/InlineVector.h"

#include <algorithm>
#include <memory>

NewEquationGroupBase::~NewEquationGroupBase() = default;

void NewEquationGroupBase::Calculate(CVariableValueProvider* inputs)
{
    CreateEquationsOnce();
    GetValues().CopyValuesFrom(inputs);
    m_members.Calculate(&GetValues());
}

bool NewEquationGroupBase::FillDisplayGroup(int displayGroupId, CEquationDisplayGroup* group)
{
    CreateEquationsOnce();
    return m_members.FillDisplayGroup(displayGroupId, group, [this](int equationId) { return !IsHidden(equationId); });
}

void NewEquationGroupBase::FillDisplayCollection(CDisplayGroupedEquationCollection* collection)
{
    CreateEquationsOnce();
    if (collection == nullptr)
        return;
    collection->SetOwnsGroups(true);
    for (int displayGroupId : m_members.GetDisplayGroupIds()) {
        auto group = std::make_unique<CEquationDisplayGroup>();
        FillDisplayGroup(displayGroupId, group.get());
        collection->AddGroup(group.release());
    }
}

void NewEquationGroupBase::ResetCalculation()
{
    m_members.Reset();
    CLogicalEquationGroup::ResetCalculation();
}

void NewEquationGroupBase::CreateEquationsOnce()
{
    m_members.CreateOnce([this](int equationId) { return CreateEquation(equationId); });
}

CEquation* NewEquationGroupBase::GetEquation(int equationId) const
{
    return m_members.FindMember(equationId);
}

void NewEquationGroupBase::AddDisplayGroup(int displayGroupId, const char* title, std::initializer_list<int> equationIds)
{
    // An identifier listed twice is created twice, yet every row shows the first one made.
    CInlineVector<int, 16> positions;
    for (int equationId : equationIds) {
        m_members.AddMember(equationId);
        positions.push_back(m_members.FindMemberPosition(equationId));
    }
    m_members.AddDisplayRow(displayGroupId, title, std::span<const int>(positions.data(), positions.size()));
}

void NewEquationGroupBase::HideEquation(int equationId)
{
    m_hiddenIds.push_back(equationId);
}

bool NewEquationGroupBase::IsHidden(int equationId) const
{
    return std::find(m_hiddenIds.begin(), m_hiddenIds.end(), equationId) != m_hiddenIds.end();
}
