#pragma once
// The concrete design groups by code edition and group identifier.

class CLogicalEquationGroup;

// The factory's editions: the project's concrete code less one.
enum EConcreteEdition {
    CONCRETE_ACI02 = 0,
    CONCRETE_ACI05 = 1,
    CONCRETE_ACI08 = 2,
    CONCRETE_ACI11 = 3,
    CONCRETE_ACI14 = 4,
    CONCRETE_ACI19 = 5,
    CONCRETE_CSA94 = 6,
    CONCRETE_CSA04 = 7,
};

enum ETConcreteEquationGroup {
    EGS_TOE_HEEL_CHECKS = 0,
    EGS_MOMENT_CAPACITY = 1,
    EGS_MOMENT_CHECK = 2,
    EGS_SHEAR_CAPACITY = 3,
    EGS_SHEAR_CHECK = 4,
    EGS_DEVELOPMENT_LENGTH_CALC = 5,
    EGS_MIN_REINF_CHECK = 6,
    EGS_MAX_REINF_CHECK = 7,
    EGS_DEVELOPMENT_CHECK = 8,
    EGS_BAR_CUTOFF_CHECKS = 9,
    EGS_LAP_SPLICE_CHECKS = 10,
    EGS_WALL_HORZ_REINF_CHECKS = 11,
};

// A new group, not yet calculated, owned by the caller; NULL for an edition or group outside
// the enumerations (negative ones included) and for the maximum steel check of the CSA
// editions, which have none.
CLogicalEquationGroup* CreateConcreteEquationGroup(int edition, int group);
