#pragma once
// The platform's scaling of an integer by a fraction, as dialog units and point sizes use it.

#include "platform/win32/WinTypes.h"

// number * numerator / denominator worked out in 64 bits and rounded to the nearest integer,
// halves away from zero; -1 when the denominator is 0 or the result does not fit an int.
int MulDiv(int number, int numerator, int denominator);
