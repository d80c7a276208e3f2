#include "analysis/checks/CheckIds.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/results/Aci19Project.h"
#include "analysis/tests/results/AciSectionByHand.h"
#include "analysis/tests/results/Csa04Project.h"
#include "analysis/tests/results/Csa94Project.h"
#include "analysis/tests/results/HandRatios.h"
#include "analysis/tests/results/ProppedStemByHand.h"
#include "analysis/tests/results/StemBaseIntoFooting.h"
#include "analysis/tests/results/StemCheckPointNear.h"
#include "analysis/tests/results/TopCoupleByHand.h"
#include "analysis/tests/results/TwoConcreteSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

// Restrained stems under CSA A23.3-04, CSA A23.3-94 and ACI 318-19 by hand, per inch of wall. The backfill of
// a restrained wall is at rest, K0 = 1 - sin 30 deg = 0.5, over the default 108 in above the
// footing top of the 156 in stem; f'c 3000 psi, fy 60000 psi.

namespace restrainedhand {
namespace {

const CStrengthResults* StrengthWith(const CResultsCIP& results, double gD, double gL, double gH)
{
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults& strength = *results.GetStrengthResults(i);
        if (Factor(strength, LS_DEAD) == gD && Factor(strength, LS_LIVE) == gL && Factor(strength, LS_EARTH) == gH)
            return &strength;
    }
    return nullptr;
}

double PropOf(const CResultsCIP& results, const char* combination)
{
    for (int i = 0; i < results.GetStabilityResultsCount(); ++i) {
        const CStabilityResults& stability = *results.GetStabilityResults(i);
        if (stability.name != combination)
            continue;
        for (int k = 0; k < stability.resistingForces.GetCount(); ++k) {
            if (stability.resistingForces.GetAt(k)->name == "Lateral Support Reaction")
                return stability.resistingForces.GetAt(k)->force;
        }
    }
    return -1.0;
}

} // namespace
} // namespace restrainedhand

// CSA A23.3-04: propped 24 in below its top (L = 132), fixed at its base, under a 150 psf
// surcharge and an axial load of 80 lb/in dead and 40 lb/in live 2 in toward the toe of the
// stem's centre line. Two curtains in the 10 in stem: #6 at 8 in under 2 in on the backfill face,
// hooked into the footing; #5 at 10 in under 1.5 in on the toe face.
class RestrainedStemCsa04ByHandTest : public Csa04ProjectTest {
protected:
    void SetUp() override
    {
        Csa04ProjectTest::SetUp();
        Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
        Edit(Wall(), Wall().m_SupportTopOffset, 24.0);
        Edit(Wall(), Wall().m_VerticalBarSize, 3);
        Edit(Wall(), Wall().m_VerticalBarSpacing, 8.0);
        Edit(Wall(), Wall().m_SecondLayerBarSize, 2);
        Edit(Wall(), Wall().m_SecondLayerBarSpacing, 10.0);
        Edit(Wall(), Wall().m_CoverToeSide, 1.5);
        Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
        Edit(LoadSet(), LoadSet().m_SurchargePressure, 150.0 / 144.0);
        Edit(LoadSet(), LoadSet().m_HasAxialLoad, TRUE);
        Edit(LoadSet(), LoadSet().m_AxialDeadLoad, 80.0);
        Edit(LoadSet(), LoadSet().m_AxialLiveLoad, 40.0);
        Edit(LoadSet(), LoadSet().m_AxialEccentricity, 2.0);
    }

    // The backfill K0 g z, the surcharge K0 q over the backfill's 108 in, the couple 2 (80 gD +
    // 40 gL) lb in/in.
    static restrainedhand::TProppedStem Hand(double gD, double gL, double gH)
    {
        return {{{108.0, gH * 0.5 * kGamma, gL * 0.5 * 150.0 / 144.0}}, 2.0 * (80.0 * gD + 40.0 * gL), 132.0, false};
    }
};

namespace {
namespace csa04restrained {

// phi_c 0.65, phi_s 0.85; alpha1 = 0.85 - 0.0015 f'c = 0.81897 (10.1.7), f'c = 20.685 MPa;
// a = phi_s fy As / (phi_c alpha1 f'c), Mr = phi_s fy As (d - a/2) (10.1).
const double kFcMPa = 3000.0 * 0.006895;
const double kAlpha1 = 0.85 - 0.0015 * kFcMPa;
double Mr(double as, double d)
{
    const double a = 0.85 * 60000.0 * as / (0.65 * 3000.0 * kAlpha1);
    return 0.85 * 60000.0 * as * (d - a / 2.0);
}
// Vr = phi_c beta sqrt(f'c) dv, beta = 230 / (1000 + dv) (11.3.4, 11.3.6.3), dv = max(0.9 d,
// 0.72 h) in mm, back to lb/in by 0.1751.
double Vr(double d, double h)
{
    const double dvMM = std::max(0.9 * d, 0.72 * h) * 25.4;
    return 0.65 * 230.0 / (1000.0 + dvMM) * std::sqrt(kFcMPa) * dvMM / 0.1751;
}

// Backfill bars: As = 0.44/8 = 0.055, d = 10 - 2 - 0.375 = 7.625, a 1.75642, Mr 18924.74; toe bars:
// As = 0.031, d = 10 - 1.5 - 0.3125 = 8.1875, a 0.98998, Mr 12161.86.
const double kBackfillMr = Mr(0.055, 7.625);
const double kToeMr = Mr(0.031, 8.1875);
// Backfill bars: 0.9 d = 6.8625 below 0.72 h = 7.2 in, beta 0.194441, Vr 600.355 lb/in; toe bars:
// dv = 0.9 d = 7.36875 in, beta 0.193739, 612.208.
const double kBackfillVr = Vr(7.625, 10.0);
const double kToeVr = Vr(8.1875, 10.0);
// Straight bars, not developed at the top (12.2.2): 1.15 k1 k2 k3 k4 / min(dcs, 2.5 db) x fy /
// sqrt(f'c) x Ab, k4 0.8: #6 (dcs 2.375 above 2.5 db = 1.875) 19.638 in, #5 (dcs 1.8125 above
// 1.5625) 16.603 in, so the capacities fall to 0 over the top 19.638 in and 16.603 in.
const double kStraightFactor = 1.15 * 0.8 * (60000.0 * 0.006895 / std::sqrt(kFcMPa));
const double kBackfillLd = kStraightFactor / 1.875 * 0.44;
const double kToeLd = kStraightFactor / 1.5625 * 0.31;

} // namespace csa04restrained
} // namespace

TEST_F(RestrainedStemCsa04ByHandTest, BothFacesBarsCarryTheirMomentsAndShearsAndTheBasePassesDown)
{
    using namespace restrainedhand;
    using namespace csa04restrained;
    CResultsCIP results;
    results.Calculate(Inputs());

    // 1.2D + 1.6L + 1.6H: W = 1.6 K0 g 108^2/2 + 1.6 K0 q 108 = 270 + 90 = 360 lb/in, sum M(B) =
    // 9720 + 4860 + 320 = 14900; R = 37.7919 + 23.9622 + 3.6364 = 65.3905, the base moment 65.3905 x
    // 132 - 14900 = -6268.45, V = 294.610; the peak at y = 69.885, 2709.17.
    const CStrengthResults* worked = StrengthWith(results, 1.2, 1.6, 1.6);
    ASSERT_NE(worked, nullptr);
    const TProppedStem hand = Hand(1.2, 1.6, 1.6);
    ASSERT_NEAR(hand.Reaction(), 65.3905, 1e-4);
    const CStemResults& stem = worked->stem;
    ExpectForces(stem.GetConcreteForces(), hand);
    const double peak = hand.Moment(hand.PeakHeight());

    // Each face's bars: full below the top's development, down to 0 at the top.
    const CStemMomentCapacityCalcs& capacity = stem.GetMomentResults().GetCapacity();
    for (double h : {0.0, 60.0, 132.0}) {
        EXPECT_NEAR(capacity.GetMomentCapacityAt(true, h), kToeMr, 1e-6 * kToeMr) << h;
        EXPECT_NEAR(capacity.GetMomentCapacityAt(false, h), kBackfillMr, 1e-6 * kBackfillMr) << h;
    }
    EXPECT_NEAR(capacity.GetMomentCapacityAt(true, 150.0), kToeMr * 6.0 / kToeLd, 1e-6 * kToeMr);
    EXPECT_NEAR(capacity.GetMomentCapacityAt(false, 150.0), kBackfillMr * 6.0 / kBackfillLd, 1e-6 * kBackfillMr);

    // The fixed base against the backfill bars, the span's peak (at its nearest station) against
    // the toe bars.
    const CStemMomentCheckPointMgr& moments = stem.GetMomentResults().GetCheckPoints();
    const CStemCheckPoint* base = PointNear(moments.GetPoints(false), 0.0, 0.0);
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(NearHand(base->demand, -hand.Moment(0.0)));
    EXPECT_NEAR(base->capacity, kBackfillMr, 1e-6 * kBackfillMr);
    const CStemCheckPoint* span = PointNear(moments.GetPoints(true), hand.PeakHeight(), kStations / 2.0);
    ASSERT_NE(span, nullptr);
    EXPECT_TRUE(NearHand(span->demand, peak));
    EXPECT_NEAR(span->capacity, kToeMr, 1e-6 * kToeMr);

    // Shear: up at the base against the backfill bars' Vr; down, -R between the backfill's top and
    // the prop, against the toe bars' Vr in the span and the backfill bars' just below the prop,
    // where the couple turns the moment; at the top, whose section the couple bends the same way,
    // the backfill bars'.
    const CStemShearCheckPointMgr& shears = stem.GetShearResults().GetCheckPoints();
    const CStemCheckPoint* up = PointNear(shears.GetPoints(true), 0.0, 0.0);
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(NearHand(up->demand, hand.Shear(0.0)));
    EXPECT_NEAR(up->capacity, kBackfillVr, 1e-6 * kBackfillVr);
    const auto& downs = shears.GetPoints(false);
    ASSERT_FALSE(downs.empty());
    double leastDownVr = DBL_MAX;
    for (const auto& down : downs) {
        EXPECT_GE(down->height, 108.0);
        EXPECT_LT(down->height, 132.0);
        EXPECT_TRUE(NearHand(down->demand, hand.Reaction()));
        leastDownVr = std::min(leastDownVr, down->capacity);
    }
    EXPECT_NEAR(downs.front()->capacity, kToeVr, 1e-6 * kToeVr);
    EXPECT_NEAR(leastDownVr, kBackfillVr, 1e-6 * kBackfillVr);
    EXPECT_NEAR(stem.GetShearResults().GetCapacity().GetCapacityAt(false, 156.0), kBackfillVr, 1e-6 * kBackfillVr);

    // The #6 bars hooked 12 - 3 = 9 in into the footing (12.5): lhb = 100 db / sqrt(f'c) = 16.4905
    // in, x fy/400 1.03425 x 0.7 x Mf/Mr 0.33123 = 3.954 in, below 8 db = 6.0 in (and 150 mm).
    const CStemBaseDevelopmentCheck& development = stem.GetBaseDevelopmentCheck();
    EXPECT_EQ(development.GetValue(CStemBaseDevelopmentCheck::VALUE_AVAILABLE_LENGTH), 9.0);
    EXPECT_NEAR(development.GetValue(CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH), 6.0, 1e-9);
    EXPECT_NEAR(development.GetManager().phiMn, kBackfillMr, 1e-6 * kBackfillMr);

    // The combination's checks: the couple 320 just below the top, where the backfill bars are not
    // developed, 320 x 19.638 / (18924.74 x 1e-5) = 33206, above the base's 6268.45 / 18924.74
    // and the span's 2709.17 / 12161.86; 294.610 / 600.355; minimum steel waived on both faces,
    // Mr >= 4/3 Mf (10.5.1.3).
    const CStemChecks& checks = stem.GetStemChecks();
    EXPECT_TRUE(NearHand(checks.GetCheckRatio(CHECK_STEM_MOMENT), TopCoupleRatio(320.0, kBackfillMr, kBackfillLd), 1e-6));
    EXPECT_TRUE(NearHand(checks.GetCheckRatio(CHECK_STEM_SHEAR), hand.Shear(0.0) / kBackfillVr));
    EXPECT_EQ(checks.GetCheckRatio(CHECK_STEM_MIN_STEEL), 0.0);
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_BASE_DEVELOPMENT), 6.0 / 9.0, 1e-9);

    // 1.4D: the couple 224 alone, R = 3 x 224 / 264 = 2.54545, the base moment 2.54545 x 132 - 224
    // = +112 bends the toe face; the base shear -2.54545 is checked against the toe bars' Vr.
    const CStrengthResults* dead = StrengthWith(results, 1.4, 0.0, 0.0);
    ASSERT_NE(dead, nullptr);
    const CStemForces& deadForces = dead->stem.GetConcreteForces();
    EXPECT_TRUE(NearHand(deadForces.supportReaction, 3.0 * 224.0 / 264.0, 1e-5));
    EXPECT_TRUE(NearHand(deadForces.GetMomentAt(0.0), 112.0, 1e-5));
    const CStemCheckPoint* toeBase = PointNear(dead->stem.GetMomentResults().GetCheckPoints().GetPoints(true), 0.0, 0.0);
    ASSERT_NE(toeBase, nullptr);
    EXPECT_NEAR(toeBase->capacity, kToeMr, 1e-6 * kToeMr);
    const CStemCheckPoint* reversed = PointNear(dead->stem.GetShearResults().GetCheckPoints().GetPoints(false), 0.0, 0.0);
    ASSERT_NE(reversed, nullptr);
    EXPECT_TRUE(NearHand(reversed->demand, 3.0 * 224.0 / 264.0, 1e-5));
    EXPECT_NEAR(reversed->capacity, kToeVr, 1e-6 * kToeVr);

    // Unfactored: W = 168.75 + 56.25 = 225, sum M(B) = 6075 + 3037.5 + 240 = 9352.5, R = 23.6199 +
    // 14.9764 + 2.7273 = 41.3236, the base shear 183.676 and the base moment 41.3236 x 132 - 9352.5
    // = -3897.78 into the footing.
    const TProppedStem service = Hand(1.0, 1.0, 1.0);
    EXPECT_TRUE(NearHand(PropOf(results, "1.0D + 1.0L + 1.0H"), service.Reaction()));
    EXPECT_TRUE(NearHand(PropOf(results, "1.0D + 1.0H"), Hand(1.0, 0.0, 1.0).Reaction()));
    ExpectStemBaseIntoFooting(results, service.Shear(0.0), service.Moment(0.0), kReactionTolerance);
}

// ACI 318-19 (IBC 2021): a 14 in stem propped at its top (L = 156), fixed at its base, with the
// water table 48 in above the footing top (saturated 125 pcf, phi 30 deg below it too). Two
// curtains: #9 at 6 in under 2 in on the backfill face, hooked into the footing; #5 at 12 in
// under 1.5 in on the toe face.
class RestrainedStemAci19ByHandTest : public Aci19ProjectTest {
protected:
    void SetUp() override
    {
        Aci19ProjectTest::SetUp();
        Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
        Edit(Wall(), Wall().m_StemTopThickness, 14.0);
        Edit(Wall(), Wall().m_VerticalBarSize, 6);
        Edit(Wall(), Wall().m_VerticalBarSpacing, 6.0);
        Edit(Wall(), Wall().m_SecondLayerBarSize, 2);
        Edit(Wall(), Wall().m_CoverToeSide, 1.5);
        Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
        Edit(LoadSet(), LoadSet().m_WaterTableDepth, 48.0);
        Edit(LoadSet(), LoadSet().m_SaturatedUnitWeight, 125.0 / 1728.0);
    }

    // Dry K0 g z over the 108 in; below the water, 48 in above the base, the submerged soil and
    // the water add (K0 (125 - 62.4 - 100) gH + 62.4 gF) / 1728 per inch of depth.
    static restrainedhand::TProppedStem Hand(double gH, double gF)
    {
        return {{{108.0, gH * 0.5 * kGamma, 0.0}, {48.0, (gH * 0.5 * (125.0 - 62.4 - 100.0) + gF * 62.4) / 1728.0, 0.0}},
                0.0,
                156.0,
                false};
    }
};

namespace {
namespace aci19restrained {

using acihand::kSqrtFc;

// Flexure, a = As fy / (0.85 f'c), c = a / 0.85, eps_t = 0.003 (d/c - 1), phi from eps_t
// (21.2.2): 0.65 + 0.25 (eps_t - eps_ty) / 0.003 between eps_ty = fy/Es and eps_ty + 0.003.
double PhiMn(double as, double d)
{
    const double a = as * 60000.0 / (0.85 * 3000.0);
    const double strain = 0.003 * (d / (a / 0.85) - 1.0);
    const double yield = 60000.0 / 29e6;
    const double phi = std::clamp(0.65 + 0.25 * (strain - yield) / 0.003, 0.65, 0.9);
    return phi * as * 60000.0 * (d - a / 2.0);
}

// One-way shear without shear steel, Table 22.5.5.1(c): phi Vc = 0.75 x 8 lambda_s rho_w^(1/3)
// sqrt(f'c) d, lambda_s = sqrt(2 / (1 + d/10)) <= 1 (22.5.5.1.3), at most 5 sqrt(f'c) d; no axial.
double PhiVc(double as, double d)
{
    const double sizeEffect = std::min(1.0, std::sqrt(2.0 / (1.0 + d / 10.0)));
    return 0.75 * std::min(8.0 * sizeEffect * std::cbrt(as / d) * kSqrtFc * d, 5.0 * kSqrtFc * d);
}

// Backfill bars: As = 1.0/6, d = 14 - 2 - 0.564 = 11.436; a 3.92157, c 4.61361, eps_t 0.0044363,
// phi 0.84727, phi Mn 80281.1. Toe bars: As 0.31/12, d = 14 - 1.5 - 0.3125 = 12.1875, eps_t
// 0.048, phi 0.9, phi Mn 16577.6.
constexpr double kBackfillAs = 1.0 / 6.0;
constexpr double kBackfillD = 11.436;
constexpr double kToeAs = 0.31 / 12.0;
constexpr double kToeD = 12.1875;

} // namespace aci19restrained
} // namespace

TEST_F(RestrainedStemAci19ByHandTest, EachFacesDepthAndSteelSetItsStrengthWhereItIsInTension)
{
    using namespace restrainedhand;
    using namespace aci19restrained;
    CResultsCIP results;
    results.Calculate(Inputs());

    // 1.2D + 1.2F + 1.6H: the dry triangle 0.046296 z over 108 in, the submerged and water one
    // 0.026019 z over 48 in; W = 270 + 29.973 = 299.973 lb/in, sum M(B) = 9720 + 479.573 =
    // 10199.57; R = 28.5383, the base moment 28.5383 x 156 - 10199.57 = -5747.59, V = 271.435; the
    // peak at y = 72.888, 2037.87.
    const CStrengthResults& worked = *results.GetStrengthResults(1);
    ASSERT_EQ(Factor(worked, LS_DEAD), 1.2);
    ASSERT_EQ(Factor(worked, LS_FLUID), 1.2);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    const TProppedStem hand = Hand(1.6, 1.2);
    ASSERT_NEAR(hand.Reaction(), 28.5383, 1e-4);
    const CStemResults& stem = worked.stem;
    ExpectForces(stem.GetConcreteForces(), hand);
    const double peak = hand.Moment(hand.PeakHeight());

    // The heavy backfill bars are in the transition zone, their phi read from the strain.
    const double backfillMn = PhiMn(kBackfillAs, kBackfillD);
    const double toeMn = PhiMn(kToeAs, kToeD);
    EXPECT_NEAR(backfillMn, 80281.1, 0.1);
    const CStemMomentCheckPointMgr& moments = stem.GetMomentResults().GetCheckPoints();
    const CStemCheckPoint* base = PointNear(moments.GetPoints(false), 0.0, 0.0);
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(NearHand(base->demand, -hand.Moment(0.0)));
    EXPECT_NEAR(base->capacity, backfillMn, 1e-5 * backfillMn);
    const CStemCheckPoint* span = PointNear(moments.GetPoints(true), hand.PeakHeight(), kStations / 2.0);
    ASSERT_NE(span, nullptr);
    EXPECT_TRUE(NearHand(span->demand, peak));
    EXPECT_NEAR(span->capacity, toeMn, 1e-6 * toeMn);

    // Shear at the fixed base by the backfill bars: rho_w = 0.014574, lambda_s = sqrt(2 / 2.1436)
    // = 0.96592, phi Vc 886.72 lb/in; at the top, where nothing bends the stem, by the toe bars:
    // rho_w = 0.0021197, lambda_s 0.94943, 488.48.
    const double baseVc = PhiVc(kBackfillAs, kBackfillD);
    const double topVc = PhiVc(kToeAs, kToeD);
    const CStemShearCheckPointMgr& shears = stem.GetShearResults().GetCheckPoints();
    const CStemCheckPoint* up = PointNear(shears.GetPoints(true), 0.0, 0.0);
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(NearHand(up->demand, hand.Shear(0.0)));
    EXPECT_NEAR(up->capacity, baseVc, 1e-4 * baseVc);
    // Down, -R from the backfill's top to the prop: where that stretch starts and at the top, on
    // the prop's side of its jump. Below the prop the span bends the toe face, so the toe bars'
    // 488.48 holds there too, not a value read between the base's face and the top's.
    const auto& downs = shears.GetPoints(false);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_GE(downs[0]->height, 108.0);
    EXPECT_LT(downs[0]->height, 108.0 + kStations);
    EXPECT_EQ(downs[1]->height, 156.0);
    for (const auto& down : downs) {
        EXPECT_TRUE(NearHand(down->demand, hand.Reaction()));
        EXPECT_NEAR(down->capacity, topVc, 1e-4 * topVc);
    }
    EXPECT_NEAR(stem.GetShearResults().GetCapacity().GetCapacityAt(false, 156.0), topVc, 1e-4 * topVc);

    // The combination's checks: the span's 2037.87 / 16577.6 above the base's 5747.59 / 80281.1;
    // 271.435 / 886.72; eps_t 0.0044363 short of a
    // slab's tension-controlled eps_ty + 0.003 = 0.0050690; 0.0018 h = 0.0252 in^2/in against
    // the toe bars' 0.025833 where the span bends the toe face (the backfill bars' 0.16667 at the
    // base) (7.6.1.1). The #9 bars hooked 9 in into the footing (25.4.3.1): s = 6 in below 6
    // db = 6.768 in, so psi_r 1.6; psi_c = 3000/15000 + 0.6 = 0.8, psi_e psi_o 1.0: 60000 x 1.6
    // x 0.8 / (55 sqrt(f'c)) x 1.128^1.5 = 30.542 in: it fails.
    const CStemChecks& checks = stem.GetStemChecks();
    EXPECT_TRUE(NearHand(checks.GetCheckRatio(CHECK_STEM_MOMENT), peak / toeMn));
    EXPECT_TRUE(NearHand(checks.GetCheckRatio(CHECK_STEM_SHEAR), hand.Shear(0.0) / baseVc));
    const double strain = 0.003 * (kBackfillD / (kBackfillAs * 60000.0 / 2550.0 / 0.85) - 1.0);
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_MAX_STEEL), (60000.0 / 29e6 + 0.003) / strain, 1e-4);
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_MIN_STEEL), 0.0018 * 14.0 / kToeAs, 1e-6);
    const double ldh = 60000.0 * 1.6 * 0.8 / (55.0 * kSqrtFc) * std::pow(1.128, 1.5);
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_BASE_DEVELOPMENT), ldh / 9.0, 1e-4);
    EXPECT_FALSE(results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_BASE_DEVELOPMENT)->passed);

    // Unfactored with the water: R = 18.0675, the base shear 197.883 - R = 179.816 and the base
    // moment 18.0675 x 156 - 6541.13 = -3722.61 into the footing; without the water (its soil
    // still submerged) R = 17.1434.
    const TProppedStem service = Hand(1.0, 1.0);
    EXPECT_TRUE(NearHand(PropOf(results, "1.0D + 1.0F + 1.0H"), service.Reaction()));
    EXPECT_TRUE(NearHand(PropOf(results, "1.0D + 1.0H"), Hand(1.0, 0.0).Reaction()));
    ExpectStemBaseIntoFooting(results, service.Shear(0.0), service.Moment(0.0), kReactionTolerance);
}

// Above the prop only the couple 2 (80 gD + 40 gL) bends the stem, the same at every station up
// to the top, where the backfill bars are not developed. A tie goes to the first station, so in
// every combination the couple is checked at the first station above the end of the bars' full
// development, 156 - 19.638 = 136.362: the station at 87 x 156/99 = 137.091, where they give
// 18924.74 x (156 - 137.091) / 19.638; and just below the top, where they give 18924.74 x 1e-5 /
// 19.638. The stem's governing moment is the largest couple's there, 320 of 1.2D + 1.6L + 1.6H,
// and it fails.
TEST_F(RestrainedStemCsa04ByHandTest, TheCoupleAboveThePropIsCheckedWhereItStartsAndBelowTheTopInEveryCombination)
{
    using namespace restrainedhand;
    using namespace csa04restrained;
    CResultsCIP results;
    results.Calculate(Inputs());
    const double developed = 156.0 - kBackfillLd;
    const double station = 87.0 * kStations;
    const double atTop = TopCoupleCapacity(kBackfillMr, kBackfillLd);
    ASSERT_GT(results.GetStrengthResultsCount(), 8);
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults& strength = *results.GetStrengthResults(i);
        SCOPED_TRACE(i);
        const double couple = 2.0 * (80.0 * Factor(strength, LS_DEAD) + 40.0 * Factor(strength, LS_LIVE));
        std::vector<const CStemCheckPoint*> above;
        for (const auto& point : strength.stem.GetMomentResults().GetCheckPoints().GetPoints(false)) {
            if (point->height > developed + 0.01)
                above.push_back(point.get());
        }
        ASSERT_EQ(above.size(), 2u);
        EXPECT_NEAR(above[0]->height, station, 1e-9);
        EXPECT_NEAR(above[0]->demand, couple, 1e-6 * couple);
        EXPECT_NEAR(above[0]->capacity, kBackfillMr * (156.0 - station) / kBackfillLd, 1e-6 * kBackfillMr);
        EXPECT_NEAR(above[1]->height, 156.0 - kBelowTop, 1e-9);
        EXPECT_NEAR(above[1]->demand, couple, 1e-6 * couple);
        EXPECT_NEAR(above[1]->capacity, atTop, 1e-5 * atTop);
    }
    const CExtremeCheck* governing = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_MOMENT);
    ASSERT_NE(governing, nullptr);
    EXPECT_TRUE(NearHand(governing->ratio, TopCoupleRatio(320.0, kBackfillMr, kBackfillLd), 1e-5));
    EXPECT_FALSE(governing->passed);
}

// CSA A23.3-94: a 12 in stem with one centred curtain of #5 at 8 in, hooked into the footing,
// pinned at its base and propped 6 in below its top (L = 150), under a 100 psf surcharge and
// the default water table 36 in above the footing top (saturated 125 pcf).
class RestrainedStemCsa94ByHandTest : public Csa94ProjectTest {
protected:
    void SetUp() override
    {
        Csa94ProjectTest::SetUp();
        Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
        Edit(Wall(), Wall().m_StemBaseIsPinned, TRUE);
        Edit(Wall(), Wall().m_SupportTopOffset, 6.0);
        Edit(Wall(), Wall().m_StemTopThickness, 12.0);
        Edit(Wall(), Wall().m_ReinforcementLayout, LAYOUT_CENTERED_CURTAIN);
        Edit(Wall(), Wall().m_VerticalBarSize, 2);
        Edit(Wall(), Wall().m_VerticalBarSpacing, 8.0);
        Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
        Edit(LoadSet(), LoadSet().m_SaturatedUnitWeight, 125.0 / 1728.0);
        Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    }

    // Dry K0 g z and K0 q over the 108 in; below the water the submerged soil and the water add
    // (K0 (125 - 62.4 - 100) gH + 62.4 gF) / 1728 per inch of depth.
    static restrainedhand::TProppedStem Hand(double gF, double gL, double gH)
    {
        return {{{108.0, gH * 0.5 * kGamma, gL * 0.5 * 100.0 / 144.0},
                 {36.0, (gH * 0.5 * (125.0 - 62.4 - 100.0) + gF * 62.4) / 1728.0, 0.0}},
                0.0,
                150.0,
                true};
    }
};

TEST_F(RestrainedStemCsa94ByHandTest, OneCentredCurtainPinnedUnderWaterAndASurcharge)
{
    using namespace restrainedhand;
    CResultsCIP results;
    results.Calculate(Inputs());

    // 1.2D + 1.2F + 1.6L + 1.6H: W = 270 + 60 + 16.86 = 346.86 lb/in, sum M(B) = 9720 + 3240 +
    // 202.32 = 13162.32, R = 13162.32 / 150 = 87.7488, V = 259.111 at the base; the peak at y =
    // 57.272, 6414.70, read at the station nearest it.
    const CStrengthResults* worked = StrengthWith(results, 1.2, 1.6, 1.6);
    ASSERT_NE(worked, nullptr);
    ASSERT_EQ(Factor(*worked, LS_FLUID), 1.2);
    const TProppedStem hand = Hand(1.2, 1.6, 1.6);
    ASSERT_NEAR(hand.Reaction(), 87.7488, 1e-4);
    const CStemResults& stem = worked->stem;
    const CStemForces& forces = stem.GetConcreteForces();
    EXPECT_NEAR(forces.supportReaction, hand.Reaction(), 1e-9);
    EXPECT_EQ(forces.GetMomentAt(0.0), 0.0);
    EXPECT_NEAR(forces.GetShearAt(0.0), hand.Shear(0.0), 1e-9);
    const double peak = hand.Moment(hand.PeakHeight());
    EXPECT_NEAR(forces.maxMoment, peak, 1e-4 * peak);

    // The centred bars both ways, d = 6 in: phi_c 0.6, a = phi_s fy As / (phi_c alpha1 f'c) =
    // 1976.25 / 1474.15 = 1.34060 in, Mr = 1976.25 (6 - 0.67030) = 10532.82 (10.1); to 0 over the
    // top ld = 1.15 x 0.8 / 1.5625 x (413.7 / sqrt 20.685) x 0.31 = 16.603 in (12.2.2, dcs 5.333
    // above 2.5 db). No moment bends the backfill face, so no point is checked that way.
    const double fcMPa = 3000.0 * 0.006895;
    const double a = 0.85 * 60000.0 * (0.31 / 8.0) / (0.6 * 3000.0 * (0.85 - 0.0015 * fcMPa));
    const double mr = 0.85 * 60000.0 * (0.31 / 8.0) * (6.0 - a / 2.0);
    const double ld = 1.15 * 0.8 / 1.5625 * (60000.0 * 0.006895 / std::sqrt(fcMPa)) * 0.31;
    const CStemMomentCapacityCalcs& capacity = stem.GetMomentResults().GetCapacity();
    for (bool positive : {true, false}) {
        EXPECT_NEAR(capacity.GetMomentCapacityAt(positive, 60.0), mr, 1e-6 * mr);
        EXPECT_NEAR(capacity.GetMomentCapacityAt(positive, 150.0), mr * 6.0 / ld, 1e-6 * mr);
    }
    const CStemMomentCheckPointMgr& moments = stem.GetMomentResults().GetCheckPoints();
    EXPECT_TRUE(moments.GetPoints(false).empty());
    const CStemCheckPoint* span = PointNear(moments.GetPoints(true), hand.PeakHeight(), kStations / 2.0);
    ASSERT_NE(span, nullptr);
    EXPECT_NEAR(span->capacity, mr, 1e-6 * mr);

    // Vr = Vc = 0.2 lambda phi_c sqrt(f'c) bw d (11.3.5.1, d = 152.4 mm at most 300 mm), back to
    // lb/in by 0.1751: 475.016 lb/in either way, at the base and under the prop.
    const double vr = 0.2 * 0.6 * std::sqrt(fcMPa) * 6.0 * 25.4 / 0.1751;
    const CStemShearCheckPointMgr& shears = stem.GetShearResults().GetCheckPoints();
    const CStemCheckPoint* up = PointNear(shears.GetPoints(true), 0.0, 0.0);
    ASSERT_NE(up, nullptr);
    EXPECT_NEAR(up->capacity, vr, 1e-6 * vr);
    ASSERT_EQ(shears.GetPoints(false).size(), 1u);
    EXPECT_NEAR(shears.GetPoints(false)[0]->demand, hand.Reaction(), 1e-9);
    EXPECT_NEAR(shears.GetPoints(false)[0]->capacity, vr, 1e-6 * vr);

    // The checks: 6414.70 / 10532.82; 259.111 / 475.016; the hooked #5 bars with no base moment
    // need no lhb (x Mf/Mr = 0), so the least length governs: 150 mm = 5.9055 in above 8 db = 5.0 in
    // (12.5.1), against 12 - 3 = 9 in.
    const CStemChecks& checks = stem.GetStemChecks();
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_MOMENT), peak / mr, 1e-4 * peak / mr);
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_SHEAR), hand.Shear(0.0) / vr, 1e-9);
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_BASE_DEVELOPMENT), 150.0 / 25.4 / 9.0, 1e-9);

    // Unfactored: R = 8296.65 / 150 = 55.311, the base shear 222.6375 - R = 167.3265 into the
    // footing, no base moment.
    const TProppedStem service = Hand(1.0, 1.0, 1.0);
    EXPECT_NEAR(PropOf(results, "1.0D + 1.0F + 1.0L + 1.0H"), service.Reaction(), 1e-9);
    ExpectStemBaseIntoFooting(results, service.Shear(0.0), 0.0, 1e-9);
}

// The two sections (TwoConcreteSections.h) under CSA A23.3-04, pinned at the base and propped at
// the top (L = 156), under a 100 psf surcharge. 1.2D + 1.6L + 1.6H: W = 270 + 60 = 330 lb/in, sum
// M(B) = 9720 + 3240 = 12960, R = 83.0769, V = 246.923 at the base; at the joint M = 83.0769 x 60
// - 1.6 K0 g 12^3/6 - 1.6 K0 q 12^2/2 = 4984.62 - 13.333 - 40 = 4931.28.
TEST_F(RestrainedStemCsa04ByHandTest, TwoSectionsPinnedTakeEachSectionsOwnDepthsForShear)
{
    using namespace restrainedhand;
    using namespace csa04restrained;
    Edit(Wall(), Wall().m_StemBaseIsPinned, TRUE);
    Edit(Wall(), Wall().m_SupportTopOffset, 0.0);
    Edit(LoadSet(), LoadSet().m_HasAxialLoad, FALSE);
    Edit(LoadSet(), LoadSet().m_SurchargePressure, 100.0 / 144.0);
    MakeTwoConcreteSections(Wall());
    CResultsCIP results;
    results.Calculate(Inputs());
    const CStrengthResults* worked = StrengthWith(results, 1.2, 1.6, 1.6);
    ASSERT_NE(worked, nullptr);
    const TProppedStem hand{{{108.0, 1.6 * 0.5 * kGamma, 1.6 * 0.5 * 100.0 / 144.0}}, 0.0, 156.0, true};
    ASSERT_NEAR(hand.Moment(96.0), 4931.28, 0.01);
    const CStemResults& stem = worked->stem;
    EXPECT_NEAR(stem.GetConcreteForces().supportReaction, 12960.0 / 156.0, 1e-9);
    EXPECT_NEAR(stem.GetConcreteForces().GetShearAt(0.0), 330.0 - 12960.0 / 156.0, 1e-9);

    // Toe face in tension: the #6 bars, As 0.055, d = 12 - 2 - 0.375 = 9.625, Mr 24534.74; the
    // centred #5 bars in the 8 in section, d = 4, Mr 4726.54, which the joint takes: 4931.28 /
    // 4726.54 = 1.0433, it fails.
    const double lowerMr = Mr(0.055, 9.625);
    const double upperMr = Mr(0.31 / 12.0, 4.0);
    const CStemMomentCapacityCalcs& capacity = stem.GetMomentResults().GetCapacity();
    EXPECT_NEAR(capacity.GetMomentCapacityAt(true, 48.0), lowerMr, 1e-6 * lowerMr);
    EXPECT_NEAR(capacity.GetMomentCapacityAt(true, 120.0), upperMr, 1e-6 * upperMr);
    const CStemCheckPoint* joint = PointNear(stem.GetMomentResults().GetCheckPoints().GetPoints(true), 96.0, 0.0);
    ASSERT_NE(joint, nullptr);
    EXPECT_NEAR(joint->demand, hand.Moment(96.0), 1e-4 * hand.Moment(96.0));
    EXPECT_NEAR(joint->capacity, upperMr, 1e-6 * upperMr);
    EXPECT_NEAR(stem.GetStemChecks().GetCheckRatio(CHECK_STEM_MOMENT), hand.Moment(96.0) / upperMr, 1e-4);

    // Vr by each section's own dv = max(0.9 d, 0.72 h): at the base the #6 bars, 0.9 x 9.625 =
    // 8.6625 above 0.72 x 12 = 8.64, 700.310 lb/in; below the joint the 12 in section, whose bars
    // there (the centred ones, d 8, and the #6 ending) give 0.9 d under 8.64: 698.818; above it
    // the 8 in section, 0.72 x 8 = 5.76 above 0.9 x 4 = 3.6: 495.609.
    const CStemShearCapacityCalcs& shear = stem.GetShearResults().GetCapacity();
    const double baseVr = Vr(9.625, 12.0);
    const double lowerJointVr = Vr(8.0, 12.0);
    const double upperVr = Vr(4.0, 8.0);
    EXPECT_NEAR(shear.GetCapacityAt(true, 0.0), baseVr, 1e-6 * baseVr);
    EXPECT_NEAR(shear.GetCapacityAt(true, 48.0), (baseVr + lowerJointVr) / 2.0, 1e-6 * baseVr);
    for (double h : {96.0, 120.0, 156.0})
        EXPECT_NEAR(shear.GetCapacityAt(true, h), upperVr, 1e-6 * upperVr) << h;
    EXPECT_NEAR(stem.GetStemChecks().GetCheckRatio(CHECK_STEM_SHEAR), (330.0 - 12960.0 / 156.0) / baseVr, 1e-9);

    // The #6 and the centred #5 lapped 24 in, taken as a class B splice of the larger bar, 1.3 ld
    // = 1.3 x 19.638 = 25.529 in: it fails (the larger of the #6's ld and the #5's class B splice,
    // 1.3 x 16.603 = 21.584 in, would pass). The #6 hooked into the footing with no base moment:
    // 8 db = 6.0 in above 150 mm.
    const double ld6 = kStraightFactor / 1.875 * 0.44;
    EXPECT_NEAR(stem.GetStemChecks().GetCheckRatio(CHECK_STEM_LAP_SPLICE_LENGTH), 1.3 * ld6 / 24.0, 1e-6);
    EXPECT_NEAR(stem.GetStemChecks().GetCheckRatio(CHECK_STEM_BASE_DEVELOPMENT), 6.0 / 9.0, 1e-9);
}
