#pragma once
// The MSJC 2011 factory: identifiers 10000-10029.

class CEquation;

bool IsMSJC11EquationId(int equationId);
// A new equation of that identifier, or NULL outside the block; the caller owns it.
CEquation* CreateMSJC11Equation(int equationId);
// Registers the library with the equation groups' dispatchers.
void RegisterMSJC11Equations();
