#pragma once
// The variables the stem's equation managers write or read that the concrete variable table
// does not name, and those of the masonry groups.

enum EStemConcreteVariable : int {
    VAR_CONCRETE_166 = 166,
    VAR_CONCRETE_188 = 188,
    VAR_CONCRETE_223 = 223,
    VAR_YIELD_DEMAND = 287,        // reinforcement yield check: the demand side
    VAR_YIELD_CAPACITY = 288,      // reinforcement yield check: the capacity side
    VAR_PER_UNIT_WIDTH = 300,
    VAR_PINNED_BASE = 317,
    VAR_RHO_HORZ = 268,               // horizontal steel ratio of the older editions
    VAR_RHO_HORZ_LIMIT = 269,         // and its limit
};

enum EMasonryVariable : int {
    MVAR_M = 20,
    MVAR_PHI_MN = 28,              // moment capacity per length
    MVAR_MU = 30,                  // moment demand per length
    MVAR_P = 4,
    MVAR_T = 53,
    MVAR_FM = 57,
    MVAR_FS = 69,
    MVAR_FY = 71,
    MVAR_82 = 82,
    MVAR_83 = 83,
    MVAR_AS = 86,
    MVAR_COVER = 97,
    MVAR_DB = 100,
    MVAR_LD = 103,                 // development length
    MVAR_108 = 108,
    MVAR_CLEAR_SPACING = 109,
    MVAR_V = 122,
    MVAR_VN = 128,                 // shear capacity per length
    MVAR_VU = 129,                 // shear demand per length
    MVAR_D = 130,
    MVAR_141 = 141,
    MVAR_K = 158,                  // neutral-axis ratio
    MVAR_176 = 176,
    MVAR_178 = 178,
    MVAR_179 = 179,
    MVAR_182 = 182,
    MVAR_LAP_REQUIRED = 105,       // required lap length
    MVAR_LAP_PROVIDED = 107,       // lap length provided
    MVAR_173 = 173,
};
