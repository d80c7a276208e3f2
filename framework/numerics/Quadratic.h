#pragma once
// Roots of a x^2 + b x + c = 0.

#include "platform/win32/WinTypes.h"

// root1 = (sqrt|D| - b) / 2a and root2 = (-b - sqrt|D|) / 2a with D = b^2 - 4ac, written unless
// a is 0 (then FALSE). TRUE only for two distinct real roots (D > 0).
BOOL SolveQuadratic(double a, double b, double c, double& root1, double& root2);
