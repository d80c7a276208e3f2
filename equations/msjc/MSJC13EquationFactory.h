#pragma once
// The MSJC 2013 factory: identifiers 11000-11016; 11009 is the allowable shear per length of the
// shear capacity groups (MSJC13ShearEqns.h), each other one an equation that is not available
// in this version (MSJC13UnavailableEqns.h).

class CEquation;

bool IsMSJC13EquationId(int equationId);
// A new equation of that identifier, or NULL outside the block; the caller owns it.
CEquation* CreateMSJC13Equation(int equationId);
// Registers the library with the equation groups' dispatchers.
void RegisterMSJC13Equations();
