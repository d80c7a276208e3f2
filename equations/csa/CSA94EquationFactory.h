#pragma once
// The CSA A23.3-94 equations by identifier (5000 to 5131).

class CEquation;

// True exactly for 5000 to 5131.
bool IsCSA94EquationId(int equationId);
// A new equation of the class with that identifier, owned by the caller; NULL for any other.
CEquation* CreateCSA94Equation(int equationId);
// Makes the library known to the equation groups.
void RegisterCSA94Equations();
