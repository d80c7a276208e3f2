#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/results/Csa04Project.h"
#include "analysis/tests/results/WallVariantsByHand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
namespace csa04hand {


// CSA A23.3-04 by hand, f'c 3000 psi = 20.685 MPa, fy 60000 psi = 413.7 MPa, phi_c 0.65,
// phi_s 0.85, per inch of wall: alpha1 = 0.85 - 0.0015 f'c = 0.81897, beta1 = 0.97 - 0.0025 f'c
// = 0.91829 (10.1.7); a = phi_s fy As / (phi_c alpha1 f'c), Mr = phi_s fy As (d - a/2) (10.1);
// Vr = phi_c beta sqrt(f'c) dv, beta = 230 / (1000 + dv), dv = max(0.9 d, 0.72 h) in mm, back to
// lb/in by 0.1751 (11.3.4, 11.3.6.3).
const double kFcMPa = 3000.0 * 0.006895;
const double kFyMPa = 60000.0 * 0.006895;
const double kAlpha1 = 0.85 - 0.0015 * kFcMPa;
const double kBeta1 = 0.97 - 0.0025 * kFcMPa;
const double kYieldLimit = 700.0 / (700.0 + kFyMPa); // 0.62854 (10.5.2)

double StressBlockA(double as) { return 0.85 * 60000.0 * as / (0.65 * 3000.0 * kAlpha1); }
double Mr(double as, double d) { return 0.85 * 60000.0 * as * (d - StressBlockA(as) / 2.0); }
double Dv(double d, double h) { return std::max(0.9 * d, 0.72 * h); }
double Vr(double d, double h)
{
    const double dvMM = Dv(d, h) * 25.4;
    return 0.65 * 230.0 / (1000.0 + dvMM) * std::sqrt(kFcMPa) * dvMM / 0.1751;
}

// Straight bars (12.2.2), no transverse steel, dcs + Ktr held at 2.5 db when larger:
// ld = 1.15 k1 k2 k3 k4 / min(dcs, 2.5 db) x fy / sqrt(f'c) x Ab.
double StraightLd(double k1k4, double db, double cover, double spacing, double ab)
{
    const double dcs = std::min(cover + db / 2.0, 2.0 / 3.0 * spacing);
    return 1.15 * k1k4 / std::min(dcs, 2.5 * db) * (kFyMPa / std::sqrt(kFcMPa)) * ab;
}

// The taller stem (WallVariantsByHand.h), 168 in high with alternate bars cut off 60 in above
// the base, on the default 12 in footing.
namespace taller {
using namespace wallvariants::tallerstem;

// Mr 24138.2 at the base (a 2.3419), 13163.9 of the bars left above the cutoff; Vr 600.36 lb/in
// (dv = 0.72 h = 7.2 in, beta 0.19444).
const double kBaseMr = Mr(kFullAs, kD);
const double kCutoffMr = Mr(kHalfAs, kD);
// Mf falls to the cutoff's Mr at h0 = 30.2270 in (by bisection), so the cut bars extend
// 60 - 30.2270 = 29.773 in past it, against dv cot 35 deg = 7.2 x 1.42815 = 10.2827 in
// (12.10.3, 11.3.9.1; 35 deg the value of 11.3.6.2 for no shear reinforcement).
constexpr double kCutoffExtension = 60.0 - 30.226958;
// #6 ld = 1.15 x 0.8 / 1.875 x (413.7 / sqrt 20.685) x 0.44 = 19.638 in (k4 0.8 for No. 20 or
// smaller, dcs 2.375 above 2.5 db).
const double kLd = StraightLd(0.8, 0.75, 2.0, 6.0, 0.44);

const THandCheck kRatios[] = {
    {CHECK_STEM_MOMENT, [](double, double) { return Moment(0.0) / kBaseMr; }, true},
    // The yield check's c is the neutral axis by strain compatibility with the steel stress
    // following the strain unlimited: phi_c alpha1 f'c beta1 c = phi_s As Es 0.0035 (d - c)/c,
    // Es 29e6 psi, so 1466.50 c^2 + 6327.2 c - 48245 = 0, c = 3.9706 in, c/d 0.52074 against the
    // limit. (With the bars yielding, a / beta1 = 2.5503 in, c/d 0.33446.)
    {CHECK_STEM_C_D_LIMIT,
     [](double, double) {
         const double k = kBeta1 * kAlpha1 * 0.65 * 3000.0 / (kFullAs * 29e6 * 0.85 * 0.0035);
         const double c = (std::sqrt(1.0 + 4.0 * k * kD) - 1.0) / (2.0 * k);
         return c / kD / kYieldLimit;
     },
     true},
    {CHECK_STEM_SHEAR, [](double, double) { return 433.33333 / Vr(kD, 10.0); }, true},
    // Mr < 4/3 Mf = 32047.4, so not waived (10.5.1.3); the stem is taken as a slab: 0.002 Ag
    // = 0.020 in^2/in against 0.07333.
    {CHECK_STEM_MIN_STEEL, [](double, double) { return 0.002 * 10.0 / kFullAs; }, true},
    // #6 hooked into the 12 in footing: lhb = 100 db / sqrt(f'c) = 16.4905 in (12.5.2), x fy/400
    // 1.03425, x 0.7 for the cover, x Mf/Mr 0.99575 for excess steel (12.5.3) = 11.888 in,
    // against 12 - 3 = 9 in: it fails.
    {CHECK_STEM_BASE_DEVELOPMENT,
     [](double, double) { return 100.0 * 0.75 / std::sqrt(kFcMPa) * kFyMPa / 400.0 * 0.7 * Moment(0.0) / kBaseMr / 9.0; },
     false},
    // The analysis finds h0 between its diagram's stations, 0.003 in above the exact height.
    {CHECK_STEM_BAR_CUTOFF_EXTENSION,
     [](double, double) { return Dv(kD, 10.0) / std::tan(35.0 * M_PI / 180.0) / kCutoffExtension; }, true, 2e-4},
    // Bars cut off in a tension zone: Vf at most 2/3 Vr there (12.10.5a). Vf is read at the
    // station nearest the cutoff, 35 x 168/99 = 59.394 in (z = 96.606): 179.80 lb/in, against
    // 2/3 x 600.36 = 400.24.
    {CHECK_STEM_BAR_CUTOFF_SHEAR, [](double, double) { return 179.80365 / (2.0 / 3.0 * Vr(kD, 10.0)); }, true},
    // #5 at 12 in horizontally: 0.025833 in^2/in against 0.002 x 10 (14.1.8.6), 12 in against
    // min(3 x 10 in, 500 mm) (14.1.8.4).
    {CHECK_STEM_HORZ_MIN_STEEL, [](double, double) { return 0.002 * 10.0 / (0.31 / 12.0); }, true},
    {CHECK_STEM_HORZ_BAR_SPACING, [](double, double) { return 12.0 / (500.0 / 25.4); }, true},
};

} // namespace taller

// The wide-toe footing (WallVariantsByHand.h): toe d 14.5625, heel d 15.625, the default stem
// (#7 at 12, d 7.5625).
namespace widetoe {
using wallvariants::widetoefooting::HeelMoment;
using wallvariants::widetoefooting::kHeelAs;
using wallvariants::widetoefooting::kHeelD;
using wallvariants::widetoefooting::kHeelLoad;
using wallvariants::widetoefooting::kToeAs;
using wallvariants::widetoefooting::kToeD;
using wallvariants::widetoefooting::Toe;
using wallvariants::widetoefooting::ToeShearAt;

// The heel, 30 / 18 < 2, is a deep member (10.7): Mr = phi_s fy z As with the lever arm of
// Park and Paulay by r = d Vf / Mf: 0.8 d up to 1, 0.4 (d + Mf/Vf) below 2, 1.2 Mf/Vf from 2.
// Mf is its own loads' moment, limited by the stem base moment Ka g 102^3/6 = 3411.8 per gH;
// Vf is taken at the face. Under 1.2D + 1.6H: Mf 4031.3, r 1.0417, z 12.25, Mr 27489.0.
double HeelRatio(double gD, double gH)
{
    const double mf = HeelMoment(gD, gH);
    if (mf <= 0.0)
        return 0.0;
    const double vf = gD * kHeelLoad;
    const double r = kHeelD * vf / mf;
    const double z = r <= 1.0 ? 0.8 * kHeelD : r >= 2.0 ? 1.2 * mf / vf : 0.4 * (kHeelD + mf / vf);
    return mf / (0.85 * 60000.0 * z * kHeelAs);
}

// Toe Mr 51120.9 (a 2.3951), Vr 969.83 lb/in (dv = 0.9 d = 13.106 in); heel Vr 1021.97
// (dv 14.0625 in).
const THandCheck kRatios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return Toe(gD, gH).moment / Mr(kToeAs, kToeD); }, true},
    // The shear read at dv = 13.106 in from the face (11.3.2), by the analysis' station nearest
    // to 72 - dv.
    {CHECK_TOE_SHEAR, [](double gD, double gH) { return ToeShearAt(gD, gH, 72.0 - 0.9 * kToeD) / Vr(kToeD, 18.0); }, true, 1e-3},
    {CHECK_HEEL_MOMENT, HeelRatio, true},
    {CHECK_HEEL_SHEAR, [](double gD, double) { return gD * kHeelLoad / Vr(kHeelD, 18.0); }, true},
    // The footing's 0.002 x 18 = 0.036 in^2/in (7.8.1), though Mr >= 4/3 Mf: the waiver of 10.5.1.3
    // reaches 10.5.1.2 only.
    {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.036 / kToeAs; }, true},
    {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.036 / kHeelAs; }, true},
    // Straight bars: toe #7 (k4 1.0, bottom bars k1 1.0, dcs 3.4375 above 2.5 db) 28.692 in
    // against 30 + 10 - 3 = 37 in; heel #6 top bars with 16 in of concrete cast below, over
    // 300 mm, k1 1.3, k4 0.8: 25.529 in against 72 + 10 - 2 = 80 in.
    {CHECK_TOE_DEVELOPMENT, [](double, double) { return StraightLd(1.0, 0.875, 3.0, 8.0, 0.60) / 37.0; }, true},
    {CHECK_HEEL_DEVELOPMENT, [](double, double) { return StraightLd(1.3 * 0.8, 0.75, 2.0, 10.0, 0.44) / 80.0; }, true},
    // #5 in two mats at 12 in through 18 in: 0.002 x 18 against 0.62 / 12 (7.8.1), spacing 12
    // against min(5 x 18 in, 500 mm) (7.8.3).
    {CHECK_TOE_ST_MIN_STEEL, [](double, double) { return 0.002 * 18.0 / (0.62 / 12.0); }, true},
    {CHECK_HEEL_ST_MIN_STEEL, [](double, double) { return 0.002 * 18.0 / (0.62 / 12.0); }, true},
    {CHECK_TOE_ST_MAX_SPACING, [](double, double) { return 12.0 / (500.0 / 25.4); }, true},
    // The default stem under 1.6H: Mf 5458.9 against Mr 17248.5.
    {CHECK_STEM_MOMENT, [](double, double gH) { return 3411.8056 * gH / Mr(0.05, 7.5625); }, true},
    // #7 hooked into 18 - 3 = 15 in: 100 db / sqrt(f'c) x 1.03425 x 0.7 x 0.31648 = 4.408 in
    // is below 8 db = 7.0 in (12.5.1).
    {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 7.0 / 15.0; }, true},
};

} // namespace widetoe
} // namespace csa04hand

class Csa04TallerWallByHandTest : public Csa04ProjectTest {};

} // namespace

TEST_F(Csa04TallerWallByHandTest, TallerStemWithSurchargeAndCutoffBars)
{
    using namespace csa04hand;
    wallvariants::MakeTallerStemWithCutoffBars(Wall(), LoadSet());
    ASSERT_DOUBLE_EQ(Wall().GetStemHeight(), 168.0);
    CResultsCIP results;
    results.Calculate(Inputs());
    ExpectGoverningRatios(results, taller::kRatios);

    // The moment capacity at the base, at the end of the cut bars' full development 60 - ld
    // = 40.362 in (all bars) and at the cutoff (half of them); the demand at the stations nearest.
    const CStrengthResults& worked = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(worked, LS_DEAD), 1.2);
    ASSERT_EQ(Factor(worked, LS_LIVE), 1.6);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    const double developed = 60.0 - taller::kLd;
    const wallvariants::TMomentPoint expected[] = {{0.0, taller::kBaseMr, taller::Moment(0.0)},
                                                   {developed, taller::kBaseMr, taller::Moment(developed)},
                                                   {60.0, taller::kCutoffMr, taller::Moment(60.0)}};
    wallvariants::ExpectMomentCheckPoints(worked, expected);
}

TEST_F(Csa04TallerWallByHandTest, WideToeThickFootingWithADeepHeel)
{
    using namespace csa04hand;
    wallvariants::MakeWideToeFooting(Wall());
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    ExpectGoverningRatios(results, widetoe::kRatios);

    // Under 1.2D + 0.9H the stem base moment 3070.6 limits the heel's: r = 15.625 x 268.75 /
    // 3070.6 = 1.3675, z = 0.4 (15.625 + 11.425) = 10.820, Mr 24280.6.
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults& strength = *results.GetStrengthResults(i);
        if (Factor(strength, LS_DEAD) != 1.2 || Factor(strength, LS_EARTH) != 0.9)
            continue;
        EXPECT_NEAR(strength.GetHeelResults().GetCheckRatio(CHECK_HEEL_MOMENT), 3070.625 / 24280.602, 1e-6);
        return;
    }
    FAIL() << "no 1.2D + 0.9H combination";
}
