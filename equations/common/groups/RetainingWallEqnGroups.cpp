/*
 * Gives each retaining-wall group its equation identifier, display group number and title by
 * passing them to the member list base; the constructors do nothing else.
 */
#include "equations/common/groups/RetainingWallEqnGroups.h"

namespace {

// Shared by the three earth pressure groups, which also share display group 0 and differ by their
// equations 13042, 13043 and 13044.
const char kEarthPressure[] = "Lateral Earth Pressure";
// Shared by the heel and toe groups, which display groups 7 and 8 keep apart.
const char kControllingMoment[] = "Controlling Moment";

} // namespace

CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_EqnGroup::CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_EqnGroup()
    : CRetainingWallMemberListGroup({13042}, 0, kEarthPressure)
{
}

CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_ADDL_CALC_EqnGroup::CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_ADDL_CALC_EqnGroup()
    : CRetainingWallMemberListGroup({13043}, 0, kEarthPressure)
{
}

CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_FLEX_EqnGroup::CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_FLEX_EqnGroup()
    : CRetainingWallMemberListGroup({13044}, 0, kEarthPressure)
{
}

// The display group number is not the factory's group identifier: this group has identifier 3 but
// display group 1, because the three groups before it share number 0.
CRetainingWall_EGS_LATERAL_WATER_PRESSURE_EqnGroup::CRetainingWall_EGS_LATERAL_WATER_PRESSURE_EqnGroup()
    : CRetainingWallMemberListGroup({13036}, 1, "Lateral Water Pressure")
{
}

CRetainingWall_EGS_LATERAL_SURCHARGE_PRESSURE_EqnGroup::CRetainingWall_EGS_LATERAL_SURCHARGE_PRESSURE_EqnGroup()
    : CRetainingWallMemberListGroup({13045}, 2, "Lateral Surcharge Pressure")
{
}

CRetainingWall_EGS_LATERAL_SEISMIC_PRESSURE_EqnGroup::CRetainingWall_EGS_LATERAL_SEISMIC_PRESSURE_EqnGroup()
    : CRetainingWallMemberListGroup({13047}, 3, "Seismic Pressure")
{
}

CRetainingWall_EGS_LATERAL_LINE_SURCHARGE_PRESSURE_EqnGroup::CRetainingWall_EGS_LATERAL_LINE_SURCHARGE_PRESSURE_EqnGroup()
    : CRetainingWallMemberListGroup({13048}, 4, "Lateral Pressure Due To Line Surcharge")
{
}

CRetainingWall_EGS_LATERAL_STRIP_SURCHARGE_PRESSURE_EqnGroup::CRetainingWall_EGS_LATERAL_STRIP_SURCHARGE_PRESSURE_EqnGroup()
    : CRetainingWallMemberListGroup({13049}, 5, "Lateral Pressure Due To Strip Surcharge")
{
}

// The same shift of two applies here, with identifier 8 and display group 6.
CRetainingWall_EGS_FRICTION_FORCE_EqnGroup::CRetainingWall_EGS_FRICTION_FORCE_EqnGroup()
    : CRetainingWallMemberListGroup({13040}, 6, "Friction")
{
}

CRetainingWall_EGS_HEEL_CONTROLLING_MOMENT_EqnGroup::CRetainingWall_EGS_HEEL_CONTROLLING_MOMENT_EqnGroup()
    : CRetainingWallMemberListGroup({13050}, 7, kControllingMoment)
{
}

// The highest display group number, 8, belongs to identifier 10.
CRetainingWall_EGS_TOE_CONTROLLING_MOMENT_EqnGroup::CRetainingWall_EGS_TOE_CONTROLLING_MOMENT_EqnGroup()
    : CRetainingWallMemberListGroup({13051}, 8, kControllingMoment)
{
}
