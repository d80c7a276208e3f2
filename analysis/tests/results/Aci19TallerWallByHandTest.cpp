#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/results/AciSectionByHand.h"
#include "analysis/tests/results/WallVariantsByHand.h"
#include "analysis/tests/results/Aci19Project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
namespace aci19hand {

// ACI 318-19 (IBC 2021) by hand, f'c 3000 psi (sqrt 54.772), fy 60000 psi, beta1 0.85, per inch
// of wall: a = As fy / (0.85 f'c), phi Mn = 0.9 As fy (d - a/2), eps_t = 0.003 (d/c - 1) against
// eps_ty + 0.003 = 0.0050690 (21.2.2); one-way shear without shear steel, Table 22.5.5.1(c):
// phi Vc = 0.75 x 8 lambda_s rho_w^(1/3) sqrt(f'c) d with lambda_s = sqrt(2 / (1 + d/10)) <= 1
// (22.5.5.1.3), Vc at most 5 sqrt(f'c) d, no axial load.
using acihand::kSqrtFc;
using acihand::PhiMn;
using acihand::StrainT;
constexpr double kTensionControlled = 60000.0 / 29e6 + 0.003;

double SizeEffect(double d) { return std::min(1.0, std::sqrt(2.0 / (1.0 + d / 10.0))); }

double PhiVc(double as, double d, double sizeEffect)
{
    const double vc = 8.0 * sizeEffect * std::cbrt(as / d) * kSqrtFc * d;
    return 0.75 * std::min(vc, 5.0 * kSqrtFc * d);
}

double PhiVc(double as, double d) { return PhiVc(as, d, SizeEffect(d)); }

// Footings are designed without the size effect (13.2.6.2): lambda_s 1.0.
double FootingPhiVc(double as, double d) { return PhiVc(as, d, 1.0); }

// The taller wall: stem 168 in, battered on the toe side from 10 in at the top to 16 in at the
// base, backfill 156 in above the footing top (Rankine, Ka 1/3, 100 pcf) under a 100 psf
// surcharge (Live), #6 at 6 in with alternate bars cut off 60 in above the base, covers 2 in.
// Under 1.2D + 1.6L + 1.6H, z = 156 - y below the backfill top:
//   Mu(y) = 1.6 Ka g z^3/6 + 1.6 Ka q z^2/2; base: Mu = 24035.6 lb in/in, Vu = 433.33 lb/in.
// d(y) = 16 - 6 y/168 - 2 - 0.75/2: 13.625 at the base, 11.482 at the cutoff.
namespace taller {

constexpr double kGammaKa = kKa * 100.0 / 1728.0;
constexpr double kSurchargeKa = kKa * 100.0 / 144.0;
constexpr double kFullAs = 0.44 / 6.0;
constexpr double kHalfAs = 0.44 / 12.0;

double Thickness(double y) { return 16.0 - 6.0 * y / 168.0; }
double Depth(double y) { return Thickness(y) - 2.0 - 0.75 / 2.0; }
double Moment(double y)
{
    const double z = 156.0 - y;
    return 1.6 * kGammaKa * z * z * z / 6.0 + 1.6 * kSurchargeKa * z * z / 2.0;
}

const double kBasePhiMn = PhiMn(kFullAs, Depth(0.0));
const double kCutoffPhiMn = PhiMn(kHalfAs, Depth(60.0));
// Mu falls to phi Mn of the bars left above the cutoff at h0 = 5.1289 in (by bisection); the
// cut bars extend 60 - h0 past it against max(d, 12 db) = 11.482 in (7.7.3.3).
constexpr double kCutoffExtension = 60.0 - 5.1289313;

const THandCheck kRatios[] = {
    {CHECK_STEM_MOMENT, [](double, double) { return Moment(0.0) / kBasePhiMn; }, true},
    // At the base rho_w = 0.073333 / 13.625 = 0.0053823, lambda_s = sqrt(2 / 2.3625) = 0.92009:
    // phi Vc = 0.75 x 8 x 0.92009 x 0.17521 x 54.772 x 13.625 = 721.99 lb/in.
    {CHECK_STEM_SHEAR, [](double, double) { return 433.33333 / PhiVc(kFullAs, Depth(0.0)); }, true},
    {CHECK_STEM_MAX_STEEL, [](double, double) { return kTensionControlled / StrainT(kFullAs, Depth(0.0)); }, true},
    // A slab's minimum flexural steel, without the 4/3 Mu waiver, 0.0018 h (7.6.1.1), governs
    // just above the cutoff, where the bars left meet the thickest section: 0.0018 x 13.857
    // = 0.024943 in^2/in against 0.036667 (at the base 0.0288 against 0.073333).
    {CHECK_STEM_MIN_STEEL, [](double, double) { return 0.0018 * Thickness(60.0) / kHalfAs; }, true},
    // #6 hooked into the 12 in footing (25.4.3.1): psi_c = 3000/15000 + 0.6 = 0.8, psi_r 1.0
    // (s = 6 in >= 6 db), psi_o 1.0, no reduction for excess steel: 0.75^1.5 x 60000 x 0.8 /
    // (55 x 54.772) = 10.349 in against 12 - 3 = 9 in.
    {CHECK_STEM_BASE_DEVELOPMENT,
     [](double, double) { return std::pow(0.75, 1.5) * 60000.0 * 0.8 / (55.0 * kSqrtFc) / 9.0; }, false},
    {CHECK_STEM_BAR_CUTOFF_EXTENSION, [](double, double) { return Depth(60.0) / kCutoffExtension; }, true},
    // Bars cut off in a tension zone: Vu at most 2/3 phi Vn there (7.7.3.5a). Vu at the station
    // nearest the cutoff, 59.394 in: 179.80 lb/in. phi Vn of the bars left at the cutoff:
    // rho_w = 0.036667 / 11.482, lambda_s = sqrt(2 / 2.1482) = 0.96490, 536.16 lb/in (a straight
    // line between the base's 721.99 and the top's 422.96 would give 615.19).
    {CHECK_STEM_BAR_CUTOFF_SHEAR,
     [](double, double) { return 179.80365 / (2.0 / 3.0 * PhiVc(kHalfAs, Depth(60.0))); }, true},
    // #5 at 12 in horizontally as shrinkage and temperature steel (24.4.3.2), 0.0018 x 16 in
    // at the base against 0.31 / 12: it fails; spacing 12 in against min(5 h, 18 in).
    {CHECK_STEM_HORZ_BAR_RHO, [](double, double) { return 0.0018 / (0.31 / 12.0 / Thickness(0.0)); }, false},
    {CHECK_STEM_HORZ_BAR_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
};

} // namespace taller

// The wide-toe footing (WallVariantsByHand.h): toe d 14.5625, heel d 15.625, deep enough
// that a slab's lambda_s would be 0.90236 and 0.88345; phi Vc 826.46 (rho_w 0.0051502) and
// 725.12 lb/in (rho_w 0.0028160).
namespace widetoe {
using wallvariants::widetoefooting::HeelMoment;
using wallvariants::widetoefooting::kHeelAs;
using wallvariants::widetoefooting::kHeelD;
using wallvariants::widetoefooting::kHeelLoad;
using wallvariants::widetoefooting::kToeAs;
using wallvariants::widetoefooting::kToeD;
using wallvariants::widetoefooting::Toe;

const THandCheck kRatios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return Toe(gD, gH).moment / PhiMn(kToeAs, kToeD); }, true},
    {CHECK_TOE_SHEAR, [](double gD, double gH) { return Toe(gD, gH).shearAtD / FootingPhiVc(kToeAs, kToeD); }, true, 1e-3},
    {CHECK_HEEL_MOMENT, [](double gD, double gH) { return HeelMoment(gD, gH) / PhiMn(kHeelAs, kHeelD); }, true},
    {CHECK_HEEL_SHEAR, [](double gD, double) { return gD * kHeelLoad / FootingPhiVc(kHeelAs, kHeelD); }, true},
    {CHECK_TOE_MIN_STRAIN, [](double, double) { return kTensionControlled / StrainT(kToeAs, kToeD); }, true},
    {CHECK_HEEL_MIN_STRAIN, [](double, double) { return kTensionControlled / StrainT(kHeelAs, kHeelD); }, true},
    // 0.0018 x 18 = 0.0324 in^2/in (7.6.1.1), no waiver.
    {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.0018 * 18.0 / kToeAs; }, true},
    {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.0018 * 18.0 / kHeelAs; }, true},
    // Straight bars (25.4.2.3), psi_g 1.0 for Grade 60, (cb + Ktr)/db held at 2.5: #7 28.755 in,
    // #6 19.718 in; times Mu/phi Mn both fall below 12 in, against 30 + 10 - 3 = 37 in (toe) and
    // 72 + 10 - 2 = 80 in (heel).
    {CHECK_TOE_DEVELOPMENT, [](double, double) { return 12.0 / 37.0; }, true},
    {CHECK_HEEL_DEVELOPMENT, [](double, double) { return 12.0 / 80.0; }, true},
};

} // namespace widetoe
} // namespace aci19hand

class Aci19TallerWallByHandTest : public Aci19ProjectTest {};

} // namespace

TEST_F(Aci19TallerWallByHandTest, BatteredStemWithSurchargeAndCutoffBars)
{
    using namespace aci19hand;
    wallvariants::MakeTallerBatteredStemWithCutoffBars(Wall(), LoadSet());
    ASSERT_DOUBLE_EQ(Wall().GetStemHeight(), 168.0);
    CResultsCIP results;
    results.Calculate(Inputs());
    ExpectGoverningRatios(results, taller::kRatios);

    // The moment capacity at the base, at the end of the cut bars' full development, 60 - ld
    // = 40.282 in (#6 straight, psi_t psi_e psi_g 1.0, psi_s 0.8, (cb + Ktr)/db held at 2.5:
    // 3/40 x 60000 / sqrt(f'c) x 0.8 / 2.5 x 0.75 = 19.718 in, 25.4.2.3), and at the cutoff.
    const CStrengthResults& worked = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(worked, LS_LIVE), 1.6);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    const double developed = 60.0 - 19.718012;
    const wallvariants::TMomentPoint expected[] = {{0.0, taller::kBasePhiMn, taller::Moment(0.0)},
                                                   {developed, PhiMn(taller::kFullAs, taller::Depth(developed)), taller::Moment(developed)},
                                                   {60.0, taller::kCutoffPhiMn, taller::Moment(60.0)}};
    wallvariants::ExpectMomentCheckPoints(worked, expected);

    // Shear capacity: up to the cutoff of all the bars, read between the base (721.99) and the
    // cutoff (rho_w = 0.073333 / 11.482, lambda_s 0.96490: 675.52); above it of the bars left,
    // 536.16 at the cutoff to 422.96 at the top.
    const CStemResults& stem = worked.stem;
    const double fullAtCutoff = PhiVc(taller::kFullAs, taller::Depth(60.0));
    const double base = PhiVc(taller::kFullAs, taller::Depth(0.0));
    EXPECT_NEAR(stem.GetShearCapacityAt(30.0, true), (base + fullAtCutoff) / 2.0, 1e-3);
    EXPECT_NEAR(stem.GetShearCapacityAt(60.0, true), PhiVc(taller::kHalfAs, taller::Depth(60.0)), 1e-3);
    const double top = PhiVc(taller::kHalfAs, taller::Depth(168.0));
    EXPECT_NEAR(stem.GetShearCapacityAt(114.0, true), (PhiVc(taller::kHalfAs, taller::Depth(60.0)) + top) / 2.0, 1e-3);
}

TEST_F(Aci19TallerWallByHandTest, WideToeThickFootingWithOtherBars)
{
    using namespace aci19hand;
    wallvariants::MakeWideToeFooting(Wall());
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    ExpectGoverningRatios(results, widetoe::kRatios);
}
