#pragma once
// The ACI 318-08 equations by identifier (2000 to 2051).

class CEquation;

// True exactly for 2000 to 2051.
bool IsACI08EquationId(int equationId);
// A new equation of the class with that identifier, owned by the caller; NULL for any other.
CEquation* CreateACI08Equation(int equationId);
// Makes the library known to the equation groups.
void RegisterACI08Equations();
