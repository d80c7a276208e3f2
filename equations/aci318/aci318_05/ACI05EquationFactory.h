#pragma once
// The ACI 318-05 equations by identifier (1000 to 1033).

class CEquation;

// True exactly for 1000 to 1033.
bool IsACI05EquationId(int equationId);
// A new equation of the class with that identifier, owned by the caller; NULL for any other.
CEquation* CreateACI05Equation(int equationId);
// Makes the library known to the equation groups.
void RegisterACI05Equations();
