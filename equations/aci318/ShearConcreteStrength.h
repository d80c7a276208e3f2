#pragma once
// √f'c in the one-way shear strength is at most 100 psi (22.5.3.1 of ACI 318-14 and 318-19).

// f'c as the shear strength takes it: at most 10,000 psi.
double ShearConcreteStrength(double fc);

// The line shown where the limit governs.
inline constexpr const char kShearConcreteStrengthLimitNote[] = "\xA5" "F'\xBB" "c is limited to 100 psi per 22.5.3.1 (F'\xBB" "c taken as 10000 psi)";
