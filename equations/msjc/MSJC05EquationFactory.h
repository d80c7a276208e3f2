#pragma once
// The MSJC 2005 factory: identifiers 8000-8021.

class CEquation;

bool IsMSJC05EquationId(int equationId);
// A new equation of that identifier, or NULL outside the block; the caller owns it.
CEquation* CreateMSJC05Equation(int equationId);
// Registers the library with the equation groups' dispatchers.
void RegisterMSJC05Equations();
