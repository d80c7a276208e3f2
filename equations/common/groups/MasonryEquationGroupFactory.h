#pragma once
// The masonry design groups (allowable stress design) by masonry code and group identifier.

class CLogicalEquationGroup;

// The project's masonry codes; -1 means none.
enum EMasonryCode {
    MASONRY_NONE = -1,
    MASONRY_MSJC02 = 1000,
    MASONRY_MSJC05 = 1001,
    MASONRY_MSJC08 = 1002,
    MASONRY_MSJC11 = 1003,
    MASONRY_MSJC13 = 1004,
    MASONRY_TMS402_16 = 1005,
};

enum ETMasonryEquationGroup {
    EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH = 0,
    EGS_MASONRY_MOMENT_CHECK_PER_LENGTH = 1,
    EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH = 2,
    EGS_MASONRY_SHEAR_CHECK_PER_LENGTH = 3,
    EGS_MASONRY_DEVELOPMENT_LENGTH_CALC = 4,
    EGS_MASONRY_LAP_SPLICE_CHECKS = 5,
};

// A new group, not yet calculated, owned by the caller; TMS 402-16 gets the MSJC 2013 groups.
// NULL for any other code or a group outside the enumeration (negative ones included).
CLogicalEquationGroup* CreateMasonryEquationGroup(int code, int group);
