/*
 * Caps f'c and words the note separately, without testing whether the cap governed.
 */
#include "equations/aci318/ShearConcreteStrength.h"

double ShearConcreteStrength(double fc)
{
    constexpr double kLargest = 10000.0;
    return fc > kLargest ? kLargest : fc;
}

CString ShearConcreteStrengthLimitNote(const char* clause)
{
    // The split literal keeps c out of the \xBB escape.
    return CString("\xA5" "F'\xBB" "c is limited to 100 psi per ") + clause + " (F'\xBB" "c taken as 10000 psi)";
}
