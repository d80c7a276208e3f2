#pragma once
// Number formatting and the small numeric tests the program shares.

#include "platform/mfc/String.h"

// Fixed notation with exactly that many decimals, as "%0.*lf" writes it in the C locale.
CString FormatFixed(double value, int decimals);
// Fixed notation with that many decimals; a run of trailing zeros after the decimal point
// shrinks to one zero (1.5000 gives 1.50, 2.0000 gives 2.0).
CString FormatDouble(double value, int decimals);
CString FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

bool IsNearlyEqual(double a, double b, double tolerance);
bool IsNearlyZero(double value, double tolerance);
double MaxDouble(double a, double b);
// DBL_MAX where the tangent is exactly zero.
double Cotangent(double angle);
// A digit or '.'.
bool IsNumberChar(char ch);
