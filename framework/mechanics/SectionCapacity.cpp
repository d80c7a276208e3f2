/*
 * Finds neutral axes of reinforced sections by solving quadratics, and turns them into a moment
 * capacity or a ratio. The capacity function folds phiC and phiS into the terms it passes to
 * CalcNeutralAxisStrainCompatibility, then multiplies the steel force by its lever arm. The
 * flanged ratio is a separate calculation.
 */
#include "framework/mechanics/SectionCapacity.h"

#include "framework/numerics/Quadratic.h"

namespace {

constexpr double kConcreteStrain = 0.0035;

// The first root when it is positive or both are negative, else the second; 0 when a is 0.
double ChooseRoot(double a, double b, double c)
{
    double root1 = 0.0;
    double root2 = 0.0;
    SolveQuadratic(a, b, c, root1, root2);
    if (root1 > 0.0 || (root1 < 0.0 && root2 < 0.0))
        return root1;
    return root2;
}

} // namespace

double CalcMomentCapacityStrainCompatibility(double beta1, double b, double alpha1, double As, double Es, double fc,
                                             double d, double h, double phiC, double phiS, double* c)
{
    // Steel at or beyond the tension face leaves no section (and no positive neutral axis).
    if (As == 0.0 || d >= h)
        return 0.0;
    const double depth =
        CalcNeutralAxisStrainCompatibility(beta1, b, alpha1 * phiC * fc, As, Es * phiS, kConcreteStrain, d, h);
    if (depth == 0.0)
        return 0.0;
    // Strain varies linearly over the depth: with d 20 and depth 5 the steel strain is three times
    // the concrete strain, 0.0105.
    const double steelStress = Es * kConcreteStrain * (d - depth) / depth;
    if (c != nullptr)
        *c = depth;
    return steelStress * As * phiS * (d - depth * beta1 / 2.0);
}

double CalcNeutralAxisStrainCompatibility(double beta1, double b, double concreteTerm, double As, double steelTerm,
                                          double strain, double d, double h)
{
    if (As == 0.0)
        return h / 2.0;
    const double steelForce = As * steelTerm * strain;
    if (steelForce == 0.0)
        return 0.0;
    // k c^2 + c - d = 0
    const double k = beta1 * b * concreteTerm / steelForce;
    double root1 = 0.0;
    double root2 = 0.0;
    SolveQuadratic(k, 1.0, -d, root1, root2);
    // With k 0.1, d 20 and h 24 the roots are 10 and -20, and 10 is returned whichever comes
    // first.
    return root1 > 0.0 && root1 < h ? root1 : root2;
}

double CalcNeutralAxisRatioFlanged(double p1, double p2, double p3, double p4, double flangeDepth, double depth,
                                   double materialModulus, double steelModulus)
{
    if (materialModulus == 0.0)
        return 0.0;
    const double n = steelModulus / materialModulus;
    const double x = ChooseRoot(p1, n * p1 * depth + p2, (p2 - 0.5 * p4 * p3 * n * depth) * depth);
    double y = depth;
    double kd = x;
    // Up to the flange depth y stays depth: n 8, depth 10 and x 20 give 80 / 100 = 0.8. Beyond it,
    // kd stops at the flange and y is solved again.
    if (x > flangeDepth) {
        kd = flangeDepth;
        const double t = p1 * flangeDepth + p2;
        y = ChooseRoot(-0.5 * p4 * p3 * n, t * n, t * flangeDepth);
    }
    const double denominator = y * n + kd;
    return denominator == 0.0 ? 0.0 : y * n / denominator;
}
