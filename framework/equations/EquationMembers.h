#pragma once
// CEquationMembers: what every equation group keeps of its equations. The members are listed
// by identifier, in order, and created together on first use through the group's own creation
// (NULL where no library has the identifier); the group owns them. Its display rows each give
// a display-group identifier, a title and the members it shows, by position; one member may
// stand in several rows.

#include "framework/util/SlabAllocator.h"
#include "platform/mfc/String.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class CEquation;
class CEquationDisplayGroup;
class CVariableValueProvider;

class CEquationMembers {
public:
    using TCreate = std::function<CEquation*(int equationId)>;

    CEquationMembers();
    ~CEquationMembers();
    CEquationMembers(const CEquationMembers&) = delete;
    CEquationMembers& operator=(const CEquationMembers&) = delete;

    // The position of the new member.
    int AddMember(int equationId);
    // The title is kept as given: a text that lasts as long as the program (a literal).
    void AddDisplayRow(int displayGroupId, const char* title, std::span<const int> positions);

    // Creates every member in order, the first time only (again after Reset).
    void CreateOnce(const TCreate& create);
    // Deletes the members, so that the next CreateOnce makes new ones.
    void Reset();
    // Calculates the members that exist, in order, against the store.
    void Calculate(CVariableValueProvider* store) const;

    // The member at a position; NULL before creation, for a position outside, or where no
    // library had the identifier.
    CEquation* GetMember(int position) const;
    // The first member with that identifier; NULL when none.
    CEquation* FindMember(int equationId) const;
    // The position of the first member with that identifier; -1 when none.
    int FindMemberPosition(int equationId) const;
    int GetMemberId(int position) const { return m_members[static_cast<std::size_t>(position)].equationId; }

    // The display-group identifiers of the rows, in row order.
    std::vector<int> GetDisplayGroupIds() const;
    // Titles the display group and appends the row's members (NULL ones skipped, and those the
    // filter refuses); false, touching nothing, for an identifier that no row has.
    bool FillDisplayGroup(int displayGroupId, CEquationDisplayGroup* group,
                          const std::function<bool(int equationId)>& shows) const;

private:
    struct TMember {
        int equationId;
        std::unique_ptr<CEquation> equation;
    };
    struct TDisplayRow {
        int displayGroupId;
        const char* title;
        std::size_t first; // in m_positions
        std::size_t count;
    };

    // In slab blocks, beside the members.
    TSlabVector<TMember> m_members;
    TSlabVector<TDisplayRow> m_rows;
    // The members the rows show, by position, one row after the other.
    TSlabVector<int> m_positions;
    bool m_created = false;
};
