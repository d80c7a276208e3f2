#pragma once
// The design variables of the concrete editions (ACI 318 and CSA A23.3) by name; the table
// is ConcreteVariables.def.

#include "platform/mfc/String.h"

enum EConcreteVariable : int {
#define CONCRETE_VARIABLE(name, id, symbol) name = id,
#define CONCRETE_VARIABLE_ALIAS(name, id) name = id,
#include "equations/common/ConcreteVariables.def"
#undef CONCRETE_VARIABLE_ALIAS
#undef CONCRETE_VARIABLE
};

// How texts name the variable; "variable N" for one not in the table.
CString ConcreteVariableSymbol(int id);
