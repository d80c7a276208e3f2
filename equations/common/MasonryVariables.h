#pragma once
// The design variables of the masonry editions by name, with the symbols and the quantities
// their texts show them in; the table is MasonryVariables.def.

#include "model/units/MasonryDesnVarDefsQuantities.h"
#include "platform/mfc/String.h"

enum EMasonryVariable : int {
#define MASONRY_VARIABLE(name, id, symbol, shown) name = id,
#include "equations/common/MasonryVariables.def"
#undef MASONRY_VARIABLE
};

// How texts show a masonry variable: a role of the masonry face, or one of these.
enum EMasonryShown : int {
    SHOWN_AS_NUMBER = CMasonryDesnVarDefsQuantities::ROLE_COUNT, // a bare number with 4 decimals
    NOT_SHOWN,                                           // no text shows it
};

// How texts name the variable; "variable N" for one not in the table.
CString MasonryVariableSymbol(int id);
// The face role (or SHOWN_AS_NUMBER, NOT_SHOWN) of the variable; NOT_SHOWN for one not in the table.
int MasonryVariableShown(int id);
