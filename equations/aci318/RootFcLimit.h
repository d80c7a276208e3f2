#pragma once
// √f'c is at most 100 psi in the shear and development provisions of ACI 318 (11.1.2 and 12.1.2
// of ACI 318-02 to -11, 22.5.3.1 of ACI 318-14 and 318-19).

class CEquation;

// f'c as those provisions take it: at most 10,000 psi.
double RootLimitedConcreteStrength(double fc);
// The same; where the limit governs, the equation shows the line that says so, naming the clause.
double RootLimitedConcreteStrength(CEquation& equation, double fc, const char* clause);
