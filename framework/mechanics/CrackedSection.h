#pragma once
// Cracked and effective section properties per unit width (inches, pounds, psi).

#include "platform/win32/WinTypes.h"

// Modulus of the reinforcing steel, psi.
inline constexpr double kSteelModulus = 29000000.0;

double CalcModulusOfRupture(double fc);
double CalcCrackingMoment(double fr, double ig, double yt);

// The depth c at which the first moments of the compression concrete b c^2 / 2, the compression
// steel (n - 1) As2 (c - d2) and the tension steel n As (d - c) balance: the smaller
// non-negative root. -1.0, with a message on the standard error stream, when there is none.
double CalcCrackedNeutralAxisDepth(double As, double As2, double n, double b, double d, double d2);
double CalcCrackedMomentOfInertia(double c, double As, double As2, double n, double b, double d, double d2);

// Ig while |Ma| <= (2/3) Mcr, else the effective inertia of CalcIeBranson.
double CalcIeFromMoments(double fc, double icr, double ig, double ma, double yt);
// Ie = Icr / (1 - ((2/3) Mcr / Ma)^2 (1 - Icr / Ig)), the effective inertia of a cracked member.
double CalcIeBranson(double icr, double ig, double mcr, double ma);
// Ie of the section with modular ratio n under the moment Ma. FALSE, leaving ie alone, when
// the section has no cracked neutral axis of positive depth.
BOOL CalcEffectiveMomentOfInertia(double As, double As2, double fc, double n, double b, double d, double d2,
                                  double ig, double ma, double yt, double& ie);

double IntegerPower(double x, int k);
