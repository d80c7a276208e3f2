#pragma once
// A reinforced section per inch of wall under ACI 318 (-05 to -14) by hand, f'c 3000 psi
// (sqrt 54.772), fy 60000 psi, beta1 0.85: a = As fy / (0.85 f'c), phi Mn = 0.9 As fy (d - a/2),
// eps_t = 0.003 (d/c - 1) with c = a / beta1, the one-way shear strength without shear steel
// phi Vc = 0.75 x 2 lambda sqrt(f'c) d with lambda 1.0, the minimum flexural steel and the
// development length of straight bars.

namespace acihand {

inline constexpr double kSqrtFc = 54.772256;

inline double PhiMn(double as, double d)
{
    const double a = as * 60000.0 / (0.85 * 3000.0);
    return 0.9 * as * 60000.0 * (d - a / 2.0);
}

inline double StrainT(double as, double d)
{
    const double c = as * 60000.0 / (0.85 * 3000.0) / 0.85;
    return 0.003 * (d / c - 1.0);
}

inline double PhiVc(double d) { return 0.75 * 2.0 * kSqrtFc * d; }

// As,min = max(3 sqrt(f'c), 200) / fy d = 0.0033333 d, waived when phi Mn >= 4/3 Mu (10.5.1 and
// 10.5.3; 9.6.1.2 and 9.6.1.3 of -14); a ratio of As,min to As.
inline double MinSteelRatio(double mu, double as, double d)
{
    return PhiMn(as, d) >= 4.0 / 3.0 * mu ? 0.0 : 200.0 / 60000.0 * d / as;
}

// Straight bars in tension (12.2.3; 25.4.2.3 of -14), (cb + Ktr)/db held at 2.5, psi_e lambda
// 1.0, psi_s 0.8 for #6 and smaller: 3/40 x 60000 / sqrt(f'c) x psi_t psi_s / 2.5 x db.
inline double StraightLd(double db, double psiT)
{
    return 3.0 / 40.0 * 60000.0 / kSqrtFc * psiT * (db <= 0.75 ? 0.8 : 1.0) / 2.5 * db;
}

} // namespace acihand
