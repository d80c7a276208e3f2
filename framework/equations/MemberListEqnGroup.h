#pragma once
// CMemberListEqnGroup: an equation group whose class lists its member equations by identifier,
// in field order, and its display groups, each with its title and the members it shows by
// position (a member may stand in several). The members are created together on the first
// Calculate, FillDisplayGroup or FillDisplayCollection, through the edition base's CreateEquation:
//     class CRetainingWall_EGS_FRICTION_FORCE_EqnGroup final
//         : public CMemberListEqnGroup<CRetainingWallEqnGroupBase> {
//     public:
//         CRetainingWall_EGS_FRICTION_FORCE_EqnGroup() : CMemberListEqnGroup({13040}, 6, "Friction") {}
//     };
// A later edition's group derives from the earlier edition's group and keeps its members.

#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/EquationMembers.h"
#include "framework/util/InlineVector.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

template <class TEditionBase>
class CMemberListEqnGroup : public TEditionBase {
public:
    struct TDisplayRow {
        int displayGroupId;
        const char* title;
        std::initializer_list<int> positions;
    };

    // Copies the inputs into the value store, then calculates the members in order against it.
    void Calculate(CVariableValueProvider* inputs) override
    {
        CreateEquationsOnce();
        this->GetValues().CopyValuesFrom(inputs);
        m_members.Calculate(&this->GetValues());
    }
    bool FillDisplayGroup(int displayGroupId, CEquationDisplayGroup* group) override
    {
        CreateEquationsOnce();
        return m_members.FillDisplayGroup(displayGroupId, group, [](int) { return true; });
    }
    // One display group per display identifier, in ascending order, whatever FillDisplayGroup
    // answers for it.
    void FillDisplayCollection(CDisplayGroupedEquationCollection* collection) override
    {
        CreateEquationsOnce();
        if (collection == nullptr)
            return;
        collection->SetOwnsGroups(true);
        std::vector<int> ids = m_members.GetDisplayGroupIds();
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        for (int displayGroupId : ids) {
            auto group = std::make_unique<CEquationDisplayGroup>();
            this->FillDisplayGroup(displayGroupId, group.get());
            collection->AddGroup(group.release());
        }
    }
    void ResetCalculation() override
    {
        m_members.Reset();
        TEditionBase::ResetCalculation();
    }

    void CreateEquationsOnce()
    {
        m_members.CreateOnce([this](int equationId) { return TEditionBase::CreateEquation(equationId); });
    }
    // NULL before creation or where no library has the member's identifier.
    CEquation* GetMember(int position) const { return m_members.GetMember(position); }

protected:
    CMemberListEqnGroup(std::initializer_list<int> memberIds, std::initializer_list<TDisplayRow> rows)
    {
        for (int equationId : memberIds)
            m_members.AddMember(equationId);
        for (const TDisplayRow& row : rows)
            m_members.AddDisplayRow(row.displayGroupId, row.title, row.positions);
    }
    // One display group that shows every member, in order.
    CMemberListEqnGroup(std::initializer_list<int> memberIds, int displayGroupId, const char* title)
    {
        CInlineVector<int, 16> positions;
        for (int equationId : memberIds)
            positions.push_back(m_members.AddMember(equationId));
        m_members.AddDisplayRow(displayGroupId, title, std::span<const int>(positions.data(), positions.size()));
    }

private:
    CEquationMembers m_members;
};
