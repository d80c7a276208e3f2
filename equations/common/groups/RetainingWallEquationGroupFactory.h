#pragma once
// The retaining-wall equation groups by identifier, and the switch by which the results
// calculation sets the ACI 318-19 mode.

class CLogicalEquationGroup;

enum ETRetainingWallEquationGroup {
    EGS_LATERAL_EARTH_PRESSURE = 0,
    EGS_LATERAL_EARTH_PRESSURE_ADDL_CALC = 1,
    EGS_LATERAL_EARTH_PRESSURE_FLEX = 2,
    EGS_LATERAL_WATER_PRESSURE = 3,
    EGS_LATERAL_SURCHARGE_PRESSURE = 4,
    EGS_LATERAL_SEISMIC_PRESSURE = 5,
    EGS_LATERAL_LINE_SURCHARGE_PRESSURE = 6,
    EGS_LATERAL_STRIP_SURCHARGE_PRESSURE = 7,
    EGS_FRICTION_FORCE = 8,
    EGS_HEEL_CONTROLLING_MOMENT = 9,
    EGS_TOE_CONTROLLING_MOMENT = 10,
};

// A new group, not yet calculated, owned by the caller: code 0 with a group of the enumeration;
// NULL for any other code or group, negative ones included.
CLogicalEquationGroup* CreateRetainingWallEquationGroup(int code, int group);

// Whether the ACI 318-14 equations apply ACI 318-19 rules (true exactly for IBC 2021).
void SetACI19Mode(bool on);
