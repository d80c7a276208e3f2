#pragma once
// What the tests of equation groups share: the members a group shows, by equation identifier.

#include <ostream>
#include <vector>

class CEquationDisplayGroup;
class CLogicalEquationGroup;

struct TDisplayed {
    int displayGroupId;
    std::vector<int> equationIds;
    bool operator==(const TDisplayed&) const = default;
};

void PrintTo(const TDisplayed& displayed, std::ostream* out);

// The identifiers of the display group's equations, in order.
std::vector<int> ShownIds(const CEquationDisplayGroup& group);

// The display groups of the group's collection, each with the display identifier that
// FillDisplayGroup answers for (they must agree in number and order, else the identifiers
// stand with no equations).
std::vector<TDisplayed> DisplayedGroups(CLogicalEquationGroup& group);
