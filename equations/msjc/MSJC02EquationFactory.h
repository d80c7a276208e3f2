#pragma once
// The MSJC 2002 equations by identifier (7000 to 7147).

class CEquation;

// True exactly for 7000 to 7147.
bool IsMSJC02EquationId(int equationId);
// A new equation of the class with that identifier, owned by the caller; NULL for any other.
CEquation* CreateMSJC02Equation(int equationId);
// Makes the library known to the equation groups.
void RegisterMSJC02Equations();
