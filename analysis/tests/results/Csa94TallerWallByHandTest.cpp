#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/Csa94Project.h"
#include "analysis/tests/results/WallVariantsByHand.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
namespace csa94taller {

// CSA A23.3-94 by hand, f'c 3000 psi = 20.685 MPa, fy 60000 psi = 413.7 MPa, phi_c 0.60,
// phi_s 0.85, per inch of wall: alpha1 = 0.85 - 0.0015 f'c = 0.81897 (10.1.7);
// a = phi_s fy As / (phi_c alpha1 f'c), Mr = phi_s fy As (d - a/2) (10.1);
// Vr = Vc = 0.2 lambda phi_c sqrt(f'c) d for d at most 300 mm (11.3.5.1), N/mm to lb/in by 0.1751.
const double kFcMPa = 3000.0 * 0.006895;
const double kFyMPa = 60000.0 * 0.006895;
const double kAlpha1 = 0.85 - 0.0015 * kFcMPa;

double StressBlockA(double as) { return 0.85 * 60000.0 * as / (0.6 * 3000.0 * kAlpha1); }
double Mr(double as, double d) { return 0.85 * 60000.0 * as * (d - StressBlockA(as) / 2.0); }
double Vr(double d) { return 0.2 * 1.0 * 0.6 * std::sqrt(kFcMPa) * d * 25.4 / 0.1751; }

// The taller stem (WallVariantsByHand.h): #6 at 6 in, d 7.625 in = 193.675 mm, alternate bars
// cut off 60 in above the base; base Mf 24035.6 lb in/in, Vf 433.33 lb/in.
using namespace wallvariants::tallerstem;

// Mr 23773.21 at the base (a 2.5371, c/d = a / beta1 / d = 0.3623 under 700 / (700 + fy)
// = 0.6285, the bars yield), 13072.68 of the bars left above the cutoff; Vr 603.67 lb/in.
const double kBaseMr = Mr(kFullAs, kD);
const double kCutoffMr = Mr(kHalfAs, kD);
// Mf falls to the cutoff's Mr at h0 = 30.5415 in (by bisection): the cut bars extend
// 60 - 30.5415 = 29.4585 in past it, against max(d, 12 db) = max(7.625, 9.0) = 9.0 in (12.10.3).
constexpr double kCutoffExtension = 60.0 - 30.541531;
// #6 straight (12.2.2): dcs = min(2 + 0.375, 2/3 x 6) = 2.375 above 2.5 db = 1.875, k4 0.8
// for No. 20 or smaller: ld = 1.15 x 0.8 / 1.875 x (413.7 / sqrt 20.685) x 0.44 = 19.638 in,
// over 300 mm.
const double kLd = 1.15 * 0.8 / (2.5 * 0.75) * (kFyMPa / std::sqrt(kFcMPa)) * 0.44;

const THandCheck kRatios[] = {
    // Over 1: phi_c 0.60 leaves the stem 1.1 % short where the later edition's 0.65 passes it.
    {CHECK_STEM_MOMENT, [](double, double) { return Moment(0.0) / kBaseMr; }, false},
    {CHECK_STEM_SHEAR, [](double, double) { return 433.33333 / Vr(kD); }, true},
    // Mr < 4/3 Mf = 32047.4, so not waived (10.5.1.3); the stem is taken as a slab: 0.002 Ag
    // = 0.020 in^2/in against 0.07333 (7.8.1).
    {CHECK_STEM_MIN_STEEL, [](double, double) { return 0.002 * 10.0 / kFullAs; }, true},
    // #6 hooked into the 12 in footing: lhb = 100 x 19.05 / sqrt 20.685 = 418.86 mm = 16.4905 in
    // (12.5.2), x fy/400 1.03425 (12.5.3a), x 0.7 (12.5.3b); Mf/Mr 1.011 is no excess, so
    // 11.939 in against 12 - 3 = 9 in: it fails.
    {CHECK_STEM_BASE_DEVELOPMENT,
     [](double, double) { return 100.0 * 19.05 / std::sqrt(kFcMPa) / 25.4 * kFyMPa / 400.0 * 0.7 / 9.0; },
     false},
    {CHECK_STEM_BAR_CUTOFF_EXTENSION, [](double, double) { return 9.0 / kCutoffExtension; }, true},
    // Bars cut off in a tension zone: Vf at most 2/3 Vr there (12.10.5). Vf is read at the
    // station nearest the cutoff, 35 x 168/99 = 59.394 in (z = 96.606): 179.80 lb/in, against
    // 2/3 x 603.67 = 402.44.
    {CHECK_STEM_BAR_CUTOFF_SHEAR, [](double, double) { return 179.80365 / (2.0 / 3.0 * Vr(kD)); }, true},
    // #5 at 12 in horizontally: 0.025833 in^2/in against 0.002 x 10 (14.3.3), 12 in against
    // min(3 x 10 in, 500 mm) (14.3.5).
    {CHECK_STEM_HORZ_MIN_STEEL, [](double, double) { return 0.002 * 10.0 / (0.31 / 12.0); }, true},
    {CHECK_STEM_HORZ_BAR_SPACING, [](double, double) { return 12.0 / (500.0 / 25.4); }, true},
};

} // namespace csa94taller

class Csa94TallerWallByHandTest : public Csa94ProjectTest {};

} // namespace

TEST_F(Csa94TallerWallByHandTest, TallerStemWithSurchargeAndCutoffBars)
{
    using namespace csa94taller;
    wallvariants::MakeTallerStemWithCutoffBars(Wall(), LoadSet());
    ASSERT_DOUBLE_EQ(Wall().GetStemHeight(), 168.0);
    CResultsCIP results;
    results.Calculate(Inputs());
    ExpectGoverningRatios(results, kRatios);
    // This edition has no separate c/d check: the yield test sits inside the capacity.
    EXPECT_EQ(results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_C_D_LIMIT), nullptr);

    // The moment capacity at the base, at the end of the cut bars' full development 60 - ld
    // = 40.362 in (all bars) and at the cutoff (half of them); the demand at the stations nearest.
    const CStrengthResults& worked = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(worked, LS_DEAD), 1.2);
    ASSERT_EQ(Factor(worked, LS_LIVE), 1.6);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    const double developed = 60.0 - kLd;
    const wallvariants::TMomentPoint expected[] = {{0.0, kBaseMr, Moment(0.0)},
                                                   {developed, kBaseMr, Moment(developed)},
                                                   {60.0, kCutoffMr, Moment(60.0)}};
    wallvariants::ExpectMomentCheckPoints(worked, expected);
}
