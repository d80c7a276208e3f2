#pragma once
// The dispatchers of the edition families: each asks the family's libraries in order and
// answers a new equation for the identifier (the caller owns it), or NULL.

class CEquation;

CEquation* CreateGroupEquationRW(int equationId);
CEquation* CreateGroupEquationACI02(int equationId);
CEquation* CreateGroupEquationACI05(int equationId);
CEquation* CreateGroupEquationACI08(int equationId);
// ACI 318-11 reuses identifiers 0 to 3 of ACI 318-02; its own equation is the one kept.
CEquation* CreateGroupEquationACI11(int equationId);
CEquation* CreateGroupEquationACI14(int equationId);
CEquation* CreateGroupEquationACI19(int equationId);
CEquation* CreateGroupEquationCSA94(int equationId);
CEquation* CreateGroupEquationCSA04(int equationId);
CEquation* CreateGroupEquationMSJC02(int equationId);
CEquation* CreateGroupEquationMSJC05(int equationId);
// MSJC 2008 and 2013 have no group base: their dispatchers serve the remapping of their groups.
CEquation* CreateGroupEquationMSJC08(int equationId);
CEquation* CreateGroupEquationMSJC11(int equationId);
CEquation* CreateGroupEquationMSJC13(int equationId);
