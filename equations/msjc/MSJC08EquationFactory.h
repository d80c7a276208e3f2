#pragma once
// The MSJC 2008 factory: identifiers 9000-9018.

class CEquation;

bool IsMSJC08EquationId(int equationId);
// A new equation of that identifier, or NULL outside the block; the caller owns it.
CEquation* CreateMSJC08Equation(int equationId);
// Registers the library with the equation groups' dispatchers.
void RegisterMSJC08Equations();
