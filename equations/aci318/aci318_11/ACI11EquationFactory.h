#pragma once
// The ACI 318-11 equations by identifier (0 to 3; the ACI 318-02 library uses these numbers too).

class CEquation;

// True exactly for 0 to 3.
bool IsACI11EquationId(int equationId);
// A new equation of the class with that identifier, owned by the caller; NULL for any other.
CEquation* CreateACI11Equation(int equationId);
// Makes the library known to the equation groups.
void RegisterACI11Equations();
