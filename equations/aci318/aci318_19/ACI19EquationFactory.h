#pragma once
// The ACI 318-19 library's equations by identifier (7000 to 7016).

class CEquation;

// True exactly for the identifiers the library's factory serves: 7000 to 7003, 7007 to 7009
// and 7016; its other classes exist only as sub-equations.
bool IsACI19EquationId(int equationId);
// A new equation of the class with that identifier, owned by the caller; NULL for any other.
CEquation* CreateACI19Equation(int equationId);
// Makes the library known to the equation groups.
void RegisterACI19Equations();
