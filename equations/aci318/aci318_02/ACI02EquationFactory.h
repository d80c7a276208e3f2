#pragma once
// The ACI 318-02 equations by identifier (0 to 253).

class CEquation;

// True exactly for 0 to 253.
bool IsACI02EquationId(int equationId);
// A new equation of the class with that identifier, owned by the caller; NULL for any other.
CEquation* CreateACI02Equation(int equationId);
// Makes the library known to the equation groups.
void RegisterACI02Equations();
