#pragma once
// What the tests of the edition groups share: every library stood in by its double, and the
// groups' members and display groups by equation identifier.

#include "equations/testkit/EquationTestKit.h"
#include "equations/testkit/LibraryDoubles.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/LogicalEquationGroup.h"
#include "framework/equations/SimpleVariableValueCollection.h"

#include <memory>
#include <ostream>
#include <typeinfo>
#include <vector>

namespace grouptest {

class EditionGroupsTest : public EquationLibrariesTest {
protected:
    void SetUp() override
    {
        using enum EEquationLibrary;
        EquationLibrariesTest::SetUp();
        RegisterLibraryDoubles({ACI02, ACI05, ACI08, ACI11, ACI14, ACI19, CSA94, CSA04, MSJC02, MSJC05, MSJC08, MSJC11, MSJC13});
    }
};

struct TDisplayed {
    int displayGroupId;
    std::vector<int> equationIds;
    bool operator==(const TDisplayed&) const = default;
};

inline void PrintTo(const TDisplayed& displayed, std::ostream* out)
{
    *out << displayed.displayGroupId << ": {";
    for (int id : displayed.equationIds)
        *out << ' ' << id;
    *out << " }";
}

template <class T>
const std::type_info* Is()
{
    return &typeid(T);
}

// The class of the object, as the compiler names it.
inline const char* ClassOf(const CLogicalEquationGroup& group)
{
    return typeid(group).name();
}

// Calculates a new group without inputs; the doubles that it calculated, in order.
inline const std::vector<TCalculatedDouble>& Calculated(CLogicalEquationGroup& group)
{
    ClearCalculatedDoubles();
    CSimpleVariableValueCollection inputs;
    group.Calculate(&inputs);
    return GetCalculatedDoubles();
}

// The identifiers of the doubles calculated so far, in order.
inline std::vector<int> CalculatedIds()
{
    std::vector<int> ids;
    for (const TCalculatedDouble& calculated : GetCalculatedDoubles())
        ids.push_back(calculated.equationId);
    return ids;
}

inline std::vector<int> ShownIds(const CEquationDisplayGroup& group)
{
    std::vector<int> ids;
    for (int i = 0; i < group.GetEquationCount(); ++i)
        ids.push_back(group.GetEquation(i)->GetId());
    return ids;
}

// The display groups of the group's collection, each with the display identifier that
// FillDisplayGroup answers for (they must agree in number and order, else the identifiers
// stand with no equations).
inline std::vector<TDisplayed> DisplayedGroups(CLogicalEquationGroup& group)
{
    constexpr int kLastDisplayGroupId = 20;
    std::vector<TDisplayed> displayed;
    for (int id = 0; id <= kLastDisplayGroupId; ++id) {
        CEquationDisplayGroup shown;
        if (group.FillDisplayGroup(id, &shown))
            displayed.push_back({id, {}});
    }
    CDisplayGroupedEquationCollection collection;
    group.FillDisplayCollection(&collection);
    if (collection.GetGroupCount() != static_cast<int>(displayed.size()))
        return displayed;
    for (int i = 0; i < collection.GetGroupCount(); ++i)
        displayed[static_cast<std::size_t>(i)].equationIds = ShownIds(*collection.GetGroup(i));
    return displayed;
}

} // namespace grouptest
