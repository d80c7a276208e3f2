/*
 * Creates a retaining-wall group from a table indexed by its identifier, and passes the ACI 318-19
 * switch on to the ACI 318-14 equations.
 */
#include "equations/common/groups/RetainingWallEquationGroupFactory.h"

#include "equations/common/ACI19Mode.h"
#include "equations/common/groups/NewGroup.h"
#include "equations/common/groups/RetainingWallEqnGroups.h"

#include <iterator>

namespace {

// The one code accepted; it is unsigned to match the cast code it is compared with.
constexpr unsigned kRetainingWallCode = 0;

// By ETRetainingWallEquationGroup.
constexpr TNewGroup kRetainingWallGroups[] = {
    NewGroup<CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_EqnGroup>,
    NewGroup<CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_ADDL_CALC_EqnGroup>,
    NewGroup<CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_FLEX_EqnGroup>,
    NewGroup<CRetainingWall_EGS_LATERAL_WATER_PRESSURE_EqnGroup>,
    NewGroup<CRetainingWall_EGS_LATERAL_SURCHARGE_PRESSURE_EqnGroup>,
    NewGroup<CRetainingWall_EGS_LATERAL_SEISMIC_PRESSURE_EqnGroup>,
    NewGroup<CRetainingWall_EGS_LATERAL_LINE_SURCHARGE_PRESSURE_EqnGroup>,
    NewGroup<CRetainingWall_EGS_LATERAL_STRIP_SURCHARGE_PRESSURE_EqnGroup>,
    NewGroup<CRetainingWall_EGS_FRICTION_FORCE_EqnGroup>,
    NewGroup<CRetainingWall_EGS_HEEL_CONTROLLING_MOMENT_EqnGroup>,
    NewGroup<CRetainingWall_EGS_TOE_CONTROLLING_MOMENT_EqnGroup>,
};

} // namespace

CLogicalEquationGroup* CreateRetainingWallEquationGroup(int code, int group)
{
    // The cast makes a negative group a very large number, so -1 fails the same bound as 11; the
    // last valid index is 10.
    if (static_cast<unsigned>(code) != kRetainingWallCode || static_cast<unsigned>(group) >= std::size(kRetainingWallGroups))
        return nullptr;
    // The identifier is the index, so the table must keep the order of the enumeration.
    return kRetainingWallGroups[group]();
}

// Keeps no state here; the flag is handed on as given.
void SetACI19Mode(bool on)
{
    SetACI19ModeForACI14(on);
}
