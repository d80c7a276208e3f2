#include "equations/common/groups/EquationDispatchers.h"

#include "equations/common/groups/EquationLibraries.h"

using enum EEquationLibrary;

CEquation* CreateGroupEquationRW(int equationId)
{
    return CreateFromLibraries({RETAINING_WALL}, equationId);
}

CEquation* CreateGroupEquationACI02(int equationId)
{
    return CreateFromLibraries({ACI02}, equationId);
}

CEquation* CreateGroupEquationACI05(int equationId)
{
    return CreateFromLibraries({ACI02, ACI05}, equationId);
}

CEquation* CreateGroupEquationACI08(int equationId)
{
    return CreateFromLibraries({ACI02, ACI05, ACI08}, equationId);
}

CEquation* CreateGroupEquationACI11(int equationId)
{
    return CreateFromLibraries({ACI02, ACI05, ACI08, ACI11}, equationId);
}

CEquation* CreateGroupEquationACI14(int equationId)
{
    return CreateFromLibraries({ACI14}, equationId);
}

CEquation* CreateGroupEquationACI19(int equationId)
{
    return CreateFromLibraries({ACI14, ACI19}, equationId);
}
