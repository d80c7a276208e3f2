#include "equations/common/ConcreteVariables.h"

#include "framework/util/Numbers.h"

CString ConcreteVariableSymbol(int id)
{
    switch (id) {
#define CONCRETE_VARIABLE(name, id, symbol) \
    case name:                              \
        return symbol;
#include "equations/common/ConcreteVariables.def"
#undef CONCRETE_VARIABLE
    }
    return FormatString("variable %d", id);
}
