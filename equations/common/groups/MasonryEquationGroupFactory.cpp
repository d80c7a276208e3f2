/*
 * Creates a masonry group by calling a function from a two-dimensional table, with the edition as
 * the row and the group identifier as the column. The masonry codes are consecutive, so
 * subtracting the first one gives the row. A new edition or group has to be added to the table and
 * to its enumeration at the same position.
 */
#include "equations/common/groups/MasonryEquationGroupFactory.h"

#include "equations/common/groups/MSJCEqnGroups.h"
#include "equations/common/groups/NewGroup.h"

#include <iterator>

namespace {

// By masonry code from MSJC 2002 to MSJC 2013, then by ETMasonryEquationGroup.
constexpr TNewGroup kMasonryGroups[][6] = {
    {NewGroup<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup>},
};
// Five rows are needed, 1004 - 1000 + 1. The assertion checks their number, not their order.
static_assert(std::size(kMasonryGroups) == MASONRY_MSJC13 - MASONRY_MSJC02 + 1);
// Six columns are needed, 5 + 1. A row with fewer entries would be filled up with null pointers
// and still pass, so each row must list all six.
static_assert(std::size(kMasonryGroups[0]) == EGS_MASONRY_LAP_SPLICE_CHECKS + 1);

} // namespace

CLogicalEquationGroup* CreateMasonryEquationGroup(int code, int group)
{
    // The 2016 code has no row of its own; left as 1005 it would give row 5, one past the end, and
    // be refused.
    if (code == MASONRY_TMS402_16)
        code = MASONRY_MSJC13;
    // Unsigned arithmetic lets one comparison catch codes on both sides: 1002 gives row 2, while
    // -1 wraps round to 4294966295 with a 32-bit unsigned and fails the bound. A negative group is
    // caught by its cast in the same way.
    const unsigned edition = static_cast<unsigned>(code) - static_cast<unsigned>(MASONRY_MSJC02);
    if (edition >= std::size(kMasonryGroups) || static_cast<unsigned>(group) >= std::size(kMasonryGroups[0]))
        return nullptr;
    // Both indexes are within the table by now, so the plain int can be used as the column.
    return kMasonryGroups[edition][group]();
}
