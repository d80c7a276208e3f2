/*
 * Expands the variable table into one switch, so a new table row gets its symbol here without a
 * change to this code.
 */
#include "equations/common/ConcreteVariables.h"

#include "framework/util/Numbers.h"

CString ConcreteVariableSymbol(int id)
{
    switch (id) {
#define CONCRETE_VARIABLE(name, id, symbol) \
    case name:                              \
        return symbol;
// Aliases expand to nothing: a case for an id that a row already has would be a duplicate label
// and not compile.
#define CONCRETE_VARIABLE_ALIAS(name, id)
#include "equations/common/ConcreteVariables.def"
#undef CONCRETE_VARIABLE_ALIAS
#undef CONCRETE_VARIABLE
    }
    return FormatString("variable %d", id);
}
