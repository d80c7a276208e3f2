/*
 * Works out the stiffness a concrete section keeps after cracking. CalcEffectiveMomentOfInertia
 * chains the steps: neutral axis depth, cracked inertia about that axis, then a blend with the
 * gross inertia according to how far the moment exceeds the cracking moment. A depth that is not
 * positive ends the chain.
 */
#include "framework/mechanics/CrackedSection.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

double NoNeutralAxis(const char* message)
{
    std::cerr << message << std::endl;
    return -1.0;
}

} // namespace

double CalcModulusOfRupture(double fc)
{
    // Concrete strength and result are both in psi: 4000 gives about 474.
    return 7.5 * std::sqrt(fc);
}

double CalcCrackingMoment(double fr, double ig, double yt)
{
    return fr * ig / yt;
}

double CalcCrackedNeutralAxisDepth(double As, double As2, double n, double b, double d, double d2)
{
    // b c^2 + B c - 2 (n As d + (n - 1) As2 d2) = 0
    const double linear = 2.0 * (n * As + (n - 1.0) * As2);
    const double discriminant = linear * linear + 8.0 * b * (n * As * d + (n - 1.0) * As2 * d2);
    if (discriminant < 0.0)
        return NoNeutralAxis("Error: No real solutions for the neutral axis depth 'c'");
    // With As 1, As2 0, n 8, b 12 and d 10, linear is 16 and the discriminant 7936, so c is (89.08
    // - 16) / 24 = 3.05.
    const double root1 = (std::sqrt(discriminant) - linear) / (2.0 * b);
    const double root2 = (-linear - std::sqrt(discriminant)) / (2.0 * b);
    if (root1 >= 0.0)
        return root2 >= 0.0 ? std::min(root1, root2) : root1;
    if (root2 >= 0.0)
        return root2;
    return NoNeutralAxis("Error: No positive solutions for the neutral axis depth 'c'");
}

double CalcCrackedMomentOfInertia(double c, double As, double As2, double n, double b, double d, double d2)
{
    // Concrete in compression is taken about its edge at the neutral axis. The compression steel
    // counts n - 1 times, since the concrete it displaces is already in the first term.
    return b * IntegerPower(c, 3) / 3.0 + n * As * IntegerPower(d - c, 2) + (n - 1.0) * As2 * IntegerPower(c - d2, 2);
}

double CalcIeFromMoments(double fc, double icr, double ig, double ma, double yt)
{
    const double mcr = CalcCrackingMoment(CalcModulusOfRupture(fc), ig, yt);
    // This branch also keeps a zero moment out of the division in CalcIeBranson, given a cracking
    // moment that is not negative.
    if (std::fabs(ma) <= 2.0 / 3.0 * mcr)
        return ig;
    return CalcIeBranson(icr, ig, mcr, std::fabs(ma));
}

double CalcIeBranson(double icr, double ig, double mcr, double ma)
{
    // At ma = (2/3) mcr this equals ig, so there is no jump at the threshold. With icr 200, ig
    // 1000, mcr 90 and ma 120 it is 200 / (1 - 0.25 * 0.8) = 250.
    return icr / (1.0 - IntegerPower(2.0 / 3.0 * mcr / ma, 2) * (1.0 - icr / ig));
}

BOOL CalcEffectiveMomentOfInertia(double As, double As2, double fc, double n, double b, double d, double d2,
                                  double ig, double ma, double yt, double& ie)
{
    const double c = CalcCrackedNeutralAxisDepth(As, As2, n, b, d, d2);
    // A depth of 0, as for a section without steel, is refused like the -1 of a missing root.
    if (c <= 0.0)
        return FALSE;
    ie = CalcIeFromMoments(fc, CalcCrackedMomentOfInertia(c, As, As2, n, b, d, d2), ig, ma, yt);
    return TRUE;
}

double IntegerPower(double x, int k)
{
    if (k < 0)
        return 1.0 / IntegerPower(x, -k);
    // A power of 0 leaves 1, even for x = 0.
    double result = 1.0;
    for (int i = 0; i < k; ++i)
        result *= x;
    return result;
}
