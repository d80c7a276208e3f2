#pragma once
// The variables the stem's equation managers write or read that the concrete variable table
// does not name; the masonry groups' are the masonry table's (MasonryVariables.h).

#include "equations/common/MasonryVariables.h"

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
