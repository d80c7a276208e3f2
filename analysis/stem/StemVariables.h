#pragma once
// The variables the stem's equation managers write or read that the concrete variable table
// does not name; the masonry groups' are the masonry table's (MasonryVariables.h).

#include "equations/common/MasonryVariables.h"

enum EStemConcreteVariable : int {
    VAR_RHO_HORZ = 268,               // horizontal steel ratio of the older editions
    VAR_RHO_HORZ_LIMIT = 269,         // and its limit
};
