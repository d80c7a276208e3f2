#include "equations/testkit/GroupTestKit.h"

#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/LogicalEquationGroup.h"

void PrintTo(const TDisplayed& displayed, std::ostream* out)
{
    *out << displayed.displayGroupId << ": {";
    for (int id : displayed.equationIds)
        *out << ' ' << id;
    *out << " }";
}

std::vector<int> ShownIds(const CEquationDisplayGroup& group)
{
    std::vector<int> ids;
    for (int i = 0; i < group.GetEquationCount(); ++i)
        ids.push_back(group.GetEquation(i)->GetId());
    return ids;
}

std::vector<TDisplayed> DisplayedGroups(CLogicalEquationGroup& group)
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
