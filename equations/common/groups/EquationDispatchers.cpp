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

CEquation* CreateGroupEquationCSA94(int equationId)
{
    return CreateFromLibraries({CSA94}, equationId);
}

CEquation* CreateGroupEquationCSA04(int equationId)
{
    return CreateFromLibraries({CSA94, CSA04}, equationId);
}

CEquation* CreateGroupEquationMSJC02(int equationId)
{
    return CreateFromLibraries({MSJC02}, equationId);
}

CEquation* CreateGroupEquationMSJC05(int equationId)
{
    return CreateFromLibraries({MSJC02, MSJC05}, equationId);
}

CEquation* CreateGroupEquationMSJC08(int equationId)
{
    return CreateFromLibraries({MSJC02, MSJC05, MSJC08}, equationId);
}

CEquation* CreateGroupEquationMSJC11(int equationId)
{
    return CreateFromLibraries({MSJC02, MSJC05, MSJC08, MSJC11}, equationId);
}

CEquation* CreateGroupEquationMSJC13(int equationId)
{
    return CreateFromLibraries({MSJC02, MSJC05, MSJC08, MSJC11, MSJC13}, equationId);
}
