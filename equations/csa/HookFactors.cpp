/*
 * Collects the factors on a hook's length as one running product, with a printable line for each
 * factor taken, and then holds the factored length to its minimum. Lines keep the order of the
 * calls.
 */
#include "equations/csa/HookFactors.h"

#include "equations/csa/SIInputs.h"
#include "framework/units/Quantity.h"
#include "framework/util/Numbers.h"

void THookModifiers::ApplyYieldStrength(double fy)
{
    const double fy400 = MPaToPsi(400.0);
    // Exact comparison in psi: 500 MPa gives 1.25, 300 MPa gives 0.75.
    if (fy == fy400)
        return;
    const double yieldFactor = fy / fy400;
    factor *= yieldFactor;
    lines.push_back(FormatString("   %lf modifier applied per 12.5.3a (%lf/400)", yieldFactor, PsiToMPa(fy)));
}

void THookModifiers::ApplyBarSize(double db)
{
    if (MillimetresInInches(35.0) >= db) {
        factor *= 0.7;
        lines.push_back("   0.7 modifier applied per 12.5.3b");
    }
}

void THookModifiers::ApplyCoating(bool epoxyCoated)
{
    if (epoxyCoated) {
        factor *= 1.2;
        lines.push_back("   1.2 modifier applied per 12.5.3f (epoxy coated)");
    }
}

THookLeastLength HookLengthAtLeast(double ldh, double db)
{
    const double eightDb = 8.0 * db;
    const double least = MillimetresInInches(150.0);
    // The larger minimum wins, and 8*db is named on a tie: with ldh 100 mm, 8*db = 120 mm yields
    // 150 mm, but 160 mm yields 160 mm.
    if (eightDb > ldh && eightDb >= least)
        return {eightDb, "8d\xBB" "b minimum controls"};
    if (least > ldh)
        return {least, "150 mm minimum controls"};
    return {ldh, nullptr};
}
