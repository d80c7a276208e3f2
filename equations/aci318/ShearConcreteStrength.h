#pragma once
// √f'c in the one-way shear strength is at most 100 psi (11.1.2 of ACI 318-02 to -11, 22.5.3.1
// of ACI 318-14 and 318-19).

#include "platform/mfc/String.h"

// f'c as the shear strength takes it: at most 10,000 psi.
double ShearConcreteStrength(double fc);

// The line shown where the limit governs, naming the edition's clause.
CString ShearConcreteStrengthLimitNote(const char* clause);
