#pragma once
// The retaining-wall equations by identifier (13000 to 13051).

class CEquation;

// True exactly for 13000 to 13051.
bool IsRetainingWallEquationId(int equationId);
// A new equation of the class with that identifier, owned by the caller; NULL for any other.
CEquation* CreateRetainingWallEquation(int equationId);
// Makes the library known to the equation groups.
void RegisterRetainingWallEquations();
