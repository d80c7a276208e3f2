#pragma once
// Section capacities in inches, pounds and psi.

// Factored moment capacity of a rectangular section by strain compatibility: concrete strain
// 0.0035 at the compression face, steel stress following its strain (the callers use it where
// the bars do not yield). 0 when As is 0, when d >= h or when no neutral axis is found; c,
// written when found, may be NULL.
double CalcMomentCapacityStrainCompatibility(double beta1, double b, double alpha1, double As, double Es, double fc,
                                             double d, double h, double phiC, double phiS, double* c);

// The depth c that balances the compression block beta1 c b concreteTerm with the steel force
// As steelTerm strain (d - c) / c; h / 2 without steel, 0 when the steel carries no force.
double CalcNeutralAxisStrainCompatibility(double beta1, double b, double concreteTerm, double As, double steelTerm,
                                          double strain, double d, double h);

// Neutral-axis ratio of a section with a flange, n = steelModulus / materialModulus;
// 0 when undefined.
double CalcNeutralAxisRatioFlanged(double p1, double p2, double p3, double p4, double flangeDepth, double depth,
                                   double materialModulus, double steelModulus);
