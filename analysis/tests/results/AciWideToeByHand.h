#pragma once
// The wide-toe footing's governing ratios by hand under ACI 318-05 to -14, whose formulas agree
// for it.

#include "analysis/checks/CheckIds.h"
#include "analysis/tests/results/AciSectionByHand.h"
#include "analysis/tests/results/HandRatios.h"
#include "analysis/tests/results/WallVariantsByHand.h"

// The wide-toe footing (WallVariantsByHand.h): toe d 14.5625, heel d 15.625; phi Mn 55404.6
// and 35895.1 (eps_t 0.018043 and 0.035485), phi Vc 1196.43 and 1283.72 lb/in.
namespace aciwidetoe {
using namespace acihand;
using wallvariants::widetoefooting::HeelMoment;
using wallvariants::widetoefooting::kHeelAs;
using wallvariants::widetoefooting::kHeelD;
using wallvariants::widetoefooting::kHeelLoad;
using wallvariants::widetoefooting::kToeAs;
using wallvariants::widetoefooting::kToeD;
using wallvariants::widetoefooting::Toe;

inline const THandCheck kRatios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return Toe(gD, gH).moment / PhiMn(kToeAs, kToeD); }, true},
    // The analysis reads the shear at its station nearest to 72 - d.
    {CHECK_TOE_SHEAR, [](double gD, double gH) { return Toe(gD, gH).shearAtD / PhiVc(kToeD); }, true, 1e-3},
    {CHECK_TOE_MIN_STRAIN, [](double, double) { return 0.004 / StrainT(kToeAs, kToeD); }, true},
    {CHECK_HEEL_MOMENT, [](double gD, double gH) { return HeelMoment(gD, gH) / PhiMn(kHeelAs, kHeelD); }, true},
    // 1.4D governs: 1.4 x 223.96 = 313.54 lb/in.
    {CHECK_HEEL_SHEAR, [](double gD, double) { return gD * kHeelLoad / PhiVc(kHeelD); }, true},
    {CHECK_HEEL_MIN_STRAIN, [](double, double) { return 0.004 / StrainT(kHeelAs, kHeelD); }, true},
    // Straight #7 toe bars 28.755 in and #6 heel bars (psi_t 1.3: 18 - 2 - 0.75 = 15.25 in of
    // concrete below) 25.634 in, both times Mu/phi Mn (12.2.5; 25.4.10 of -14) below 12 in, which
    // governs against the lengths past the stem's faces: the toe bars 30 + 10 - 3 = 37 in, the
    // heel bars 72 + 10 - 2 = 80 in.
    {CHECK_TOE_DEVELOPMENT, [](double, double) { return 12.0 / 37.0; }, true},
    {CHECK_HEEL_DEVELOPMENT, [](double, double) { return 12.0 / 80.0; }, true},
    // #5 in two mats at 12 in through 18 in: 0.62 / (18 x 12) = 0.0028704 against 0.0018 (7.12.2.1;
    // 24.4.3.2 of -14), spacing 12 against min(5 x 18, 18) in (7.12.2.2; 24.4.3.3).
    {CHECK_TOE_ST_MIN_RHO, [](double, double) { return 0.0018 / (0.62 / 216.0); }, true},
    {CHECK_HEEL_ST_MIN_RHO, [](double, double) { return 0.0018 / (0.62 / 216.0); }, true},
    {CHECK_TOE_ST_MAX_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
    // The default #7 stem bars hooked into 18 - 3 = 15 in: 8 db = 7.0 in governs.
    {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 7.0 / 15.0; }, true},
};

// The least flexural steel under ACI 318-14 (9.6.1): both waived, phi Mn >= 4/3 Mu.
inline const THandCheck kWaivedMinSteel[] = {
    {CHECK_TOE_MIN_STEEL, [](double gD, double gH) { return MinSteelRatio(Toe(gD, gH).moment, kToeAs, kToeD); }, true},
    {CHECK_HEEL_MIN_STEEL, [](double gD, double gH) { return MinSteelRatio(HeelMoment(gD, gH), kHeelAs, kHeelD); }, true},
};

// Under ACI 318-02 to -11 that of a footing of uniform thickness (10.5.4), the 7.12.2.1 steel of
// Grade 60 bars whatever phi Mn is: 0.0018 b h = 0.0018 x 18 = 0.0324 in^2/in against 0.075 (toe)
// and 0.044 (heel).
inline const THandCheck kFootingMinSteel[] = {
    {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.0018 * 18.0 / kToeAs; }, true},
    {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.0018 * 18.0 / kHeelAs; }, true},
};

} // namespace aciwidetoe
