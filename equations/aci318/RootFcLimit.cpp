/*
 * Caps f'c at 10000 psi, whose root is 100 psi, and notes on the equation when that lowered the
 * value.
 */
#include "equations/aci318/RootFcLimit.h"

#include "framework/equations/Equation.h"

double RootLimitedConcreteStrength(double fc)
{
    constexpr double kLargest = 10000.0;
    return fc > kLargest ? kLargest : fc;
}

double RootLimitedConcreteStrength(CEquation& equation, double fc, const char* clause)
{
    const double limited = RootLimitedConcreteStrength(fc);
    // Exactly 10000 psi passes unchanged, so it adds no note.
    if (limited < fc)
        equation.AddNote(CString("\xA5" "F'\xBB" "c is limited to 100 psi per ") + clause + " (F'\xBB" "c taken as 10000 psi)");
    return limited;
}
