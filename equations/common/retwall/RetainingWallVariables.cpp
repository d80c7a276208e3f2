/*
 * Finds a variable's symbol by expanding the shared table into one switch case per variable, with
 * a numbered text as the fallback.
 */
#include "equations/common/retwall/RetainingWallVariables.h"

#include "framework/util/Numbers.h"

CString RetainingWallVariableSymbol(int id)
{
    switch (id) {
#define RETAINING_WALL_VARIABLE(name, id, symbol) \
    case name:                                    \
        return symbol;
#include "equations/common/retwall/RetainingWallVariables.def"
#undef RETAINING_WALL_VARIABLE
    }
    return FormatString("variable %d", id);
}
