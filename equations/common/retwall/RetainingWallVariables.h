#pragma once
// The variables of the retaining-wall equations by name; the table is
// RetainingWallVariables.def. The numbers overlap those of the concrete editions.

#include "platform/mfc/String.h"

enum ERetainingWallVariable : int {
#define RETAINING_WALL_VARIABLE(name, id, symbol) name = id,
#include "equations/common/retwall/RetainingWallVariables.def"
#undef RETAINING_WALL_VARIABLE
};

// The values RWV_BELOW_WATER may take.
inline constexpr double kWaterTableFlags[] = {0.0, 1.0};

// How texts name the variable; "variable N" for one not in the table.
CString RetainingWallVariableSymbol(int id);
