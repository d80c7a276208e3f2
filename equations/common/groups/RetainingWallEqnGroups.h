/*
 * Declares eleven final classes that differ only in what their constructors pass to the common
 * member list base. The constructors take no arguments because the factory table makes each group
 * with a plain new.
 */
#pragma once
// The retaining-wall equation groups: each holds one equation of the retaining-wall library and
// shows it in one display group.

#include "equations/common/groups/EditionEqnGroupBases.h"
#include "framework/equations/MemberListEqnGroup.h"

using CRetainingWallMemberListGroup = CMemberListEqnGroup<CRetainingWallEqnGroupBase>;

// Uses equation 13042. Display group and title are the same as in the next two classes, so the
// equation is what tells the three apart.
class CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_EqnGroup();
};

// The earth pressure group with equation 13043.
class CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_ADDL_CALC_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_ADDL_CALC_EqnGroup();
};

// The earth pressure group with equation 13044.
class CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_FLEX_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_LATERAL_EARTH_PRESSURE_FLEX_EqnGroup();
};

// Uses equation 13036 and is the first group with a display group not shared with another, number
// 1.
class CRetainingWall_EGS_LATERAL_WATER_PRESSURE_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_LATERAL_WATER_PRESSURE_EqnGroup();
};

class CRetainingWall_EGS_LATERAL_SURCHARGE_PRESSURE_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_LATERAL_SURCHARGE_PRESSURE_EqnGroup();
};

// Its title is "Seismic Pressure", without the word lateral that the class name has.
class CRetainingWall_EGS_LATERAL_SEISMIC_PRESSURE_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_LATERAL_SEISMIC_PRESSURE_EqnGroup();
};

class CRetainingWall_EGS_LATERAL_LINE_SURCHARGE_PRESSURE_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_LATERAL_LINE_SURCHARGE_PRESSURE_EqnGroup();
};

class CRetainingWall_EGS_LATERAL_STRIP_SURCHARGE_PRESSURE_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_LATERAL_STRIP_SURCHARGE_PRESSURE_EqnGroup();
};

class CRetainingWall_EGS_FRICTION_FORCE_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_FRICTION_FORCE_EqnGroup();
};

// Has the same title as the toe group; equation 13050 and display group 7 identify it.
class CRetainingWall_EGS_HEEL_CONTROLLING_MOMENT_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_HEEL_CONTROLLING_MOMENT_EqnGroup();
};

// The toe counterpart, with equation 13051 and display group 8.
class CRetainingWall_EGS_TOE_CONTROLLING_MOMENT_EqnGroup final : public CRetainingWallMemberListGroup {
public:
    CRetainingWall_EGS_TOE_CONTROLLING_MOMENT_EqnGroup();
};
