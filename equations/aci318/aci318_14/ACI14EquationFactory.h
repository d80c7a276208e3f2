#pragma once
// The ACI 318-14 equations by identifier (4000 to 4236).

class CEquation;

// True exactly for 4000 to 4236.
bool IsACI14EquationId(int equationId);
// A new equation of the class with that identifier, owned by the caller; NULL for any other.
CEquation* CreateACI14Equation(int equationId);
// Makes the library known to the equation groups.
void RegisterACI14Equations();
