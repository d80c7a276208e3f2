#pragma once
// The CSA A23.3-04 equations by identifier (6000 to 6094).

class CEquation;

// True exactly for 6000 to 6094.
bool IsCSA04EquationId(int equationId);
// A new equation of the class with that identifier, owned by the caller; NULL for any other.
CEquation* CreateCSA04Equation(int equationId);
// Makes the library known to the equation groups.
void RegisterCSA04Equations();
