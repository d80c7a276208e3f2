#include "analysis/checks/CheckIds.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/AciSectionByHand.h"
#include "analysis/tests/results/HandRatios.h"
#include "analysis/tests/results/StemBaseIntoFooting.h"
#include "analysis/tests/results/StemCheckPointNear.h"
#include "analysis/tests/results/TopCoupleByHand.h"
#include "analysis/tests/results/TwoConcreteSections.h"
#include "model/criteria/BuildingCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

// The default stem (10 in, 156 in high, backfill 108 in above the footing top) propped 12 in
// below its top, L = 144 in, under ACI 318-14, by hand per inch of wall. A restrained wall's
// backfill is at rest, K0 = 1 - sin 30 deg = 0.5, with a 100 psf surcharge over the backfill's
// height (K0 q = 0.34722 psi) and a 50 lb/in dead load 3 in toward the toe of the stem's centre
// line at its top (a couple of 150 lb in/in). Two curtains: #7 at 12 in under 2 in on the backfill
// face, hooked into the footing; #5 at 12 in under 1.5 in on the toe face.
// The first strength combination, 1.2D + 1.6L + 1.6H: the backfill w = 1.6 K0 g z (z = 108 - y),
// the surcharge p = 1.6 K0 q = 0.55556 psi over 0 to 108, the couple C = 1.2 x 150 = 180. The loads
// alone: W = w 108^2/2 + p 108 = 270 + 60 = 330 lb/in, sum M(B) = w 108^3/6 + p 108^2/2 + C =
// 9720 + 3240 + 180 = 13140. Above the prop only the couple bends the stem: M = -180.
// Unfactored (stability and bearing): W = 168.75 + 37.5 = 206.25, sum M(B) = 6075 + 2025 + 150 = 8250.

namespace {
namespace propped {

constexpr double kG = 100.0 / 1728.0;
constexpr double kL = 144.0;
constexpr double kA = 108.0;
constexpr double kStations = 156.0 / 99.0;

// The propped stem's moment and shear above the base for a reaction R, the largest positive
// moment where the shear W(above y) - R vanishes.
struct TPropped {
    double w;
    double p;
    double couple;
    double R;

    double Moment(double y) const
    {
        const double z = std::max(0.0, kA - y);
        return -w * z * z * z / 6.0 - p * z * z / 2.0 - couple + (y < kL ? R * (kL - y) : 0.0);
    }
    double Shear(double y) const
    {
        const double z = std::max(0.0, kA - y);
        return w * z * z / 2.0 + p * z - (y < kL ? R : 0.0);
    }
    double PeakHeight() const { return kA - (-p + std::sqrt(p * p + 2.0 * w * R)) / w; }
};

// Fixed base, constant EI: R = 3/L^3 x int_0^L -Mc(s) (L - s) ds over the cantilever's moment Mc,
// piece by piece: the triangle w a/(2L^3) (L a^3/4 - a^4/20), the uniform 3p/L^3 ((L - a) a^3/6
// + a^4/8), the couple 3C/(2L).
double FixedBaseReaction(double w, double p, double couple)
{
    const double L3 = kL * kL * kL;
    return w * kA / (2.0 * L3) * (kL * std::pow(kA, 3) / 4.0 - std::pow(kA, 4) / 20.0) +
           3.0 / L3 * p * ((kL - kA) * std::pow(kA, 3) / 6.0 + std::pow(kA, 4) / 8.0) + 3.0 * couple / (2.0 * kL);
}

TPropped Loads(double earthAndLive, double dead, bool pinned)
{
    TPropped loads{earthAndLive * 0.5 * kG, earthAndLive * 0.5 * 100.0 / 144.0, dead * 150.0, 0.0};
    const double sumM = loads.w * std::pow(kA, 3) / 6.0 + loads.p * kA * kA / 2.0 + loads.couple;
    loads.R = pinned ? sumM / kL : FixedBaseReaction(loads.w, loads.p, loads.couple);
    return loads;
}

} // namespace propped
} // namespace

class ProppedStemByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
        Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
        Edit(Wall(), Wall().m_SupportTopOffset, 12.0);
        Edit(Wall(), Wall().m_SecondLayerBarSize, 2);
        Edit(Wall(), Wall().m_CoverToeSide, 1.5);
        Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
        Edit(LoadSet(), LoadSet().m_HasAxialLoad, TRUE);
        Edit(LoadSet(), LoadSet().m_AxialDeadLoad, 50.0);
        Edit(LoadSet(), LoadSet().m_AxialEccentricity, 3.0);
    }

    // Propped at the top (L = 156) under the backfill at rest alone.
    void PropAtTheTopUnderTheBackfillAlone()
    {
        Edit(Wall(), Wall().m_SupportTopOffset, 0.0);
        Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_NONE);
        Edit(LoadSet(), LoadSet().m_HasAxialLoad, FALSE);
    }

    // The two sections (TwoConcreteSections.h), propped at the top.
    void MakeTwoSections()
    {
        PropAtTheTopUnderTheBackfillAlone();
        MakeTwoConcreteSections(Wall());
    }
};

TEST_F(ProppedStemByHandTest, TwoCurtainsFixedOrPinnedCarryTheirMomentsBothWaysAndPassTheBaseDown)
{
    using namespace propped;
    // Toe bars: As = 0.31/12, d = 10 - 1.5 - 0.3125 = 8.1875, phi Mn 10997.6; backfill bars: As
    // 0.05, d 7.5625, phi Mn 18830.5. Not developed at the top, each is full up to 156 - ld:
    // straight, (cb + Ktr)/db held at 2.5, ld = 16.432 in (#5) and 28.755 in (#7).
    const double positiveMn = acihand::PhiMn(0.31 / 12.0, 8.1875);
    const double negativeMn = acihand::PhiMn(0.05, 7.5625);
    // The shear capacity at the base and the top takes the depth of the bars the moment there
    // puts in tension: phi Vc = 0.75 x 2 sqrt(f'c) d, 672.67 of the toe bars (d 8.1875) where
    // the moment is 0 or bends the toe face (the pinned base), 621.32 of the backfill bars
    // (d 7.5625) where it bends the backfill face (the fixed base, and from just below the prop
    // to the top, under the couple).
    const double toeVc = acihand::PhiVc(8.1875);
    const double backfillVc = acihand::PhiVc(7.5625);

    // R of the fixed base: 32.2734 + 13.7109 + 1.875 = 47.8594, base moment 47.8594 x 144 - 13140
    // = -6248.25; the peak at z = 35.027 (y = 72.973), 2546.91. Pinned: R = 13140/144 = 91.25,
    // the peak at y = 56.078, 6013.96, between the stations at 55.152 and 56.727. The fixed base
    // reads its cantilever's moment at the nearest of 100 stations, within 0.05 % of these.
    struct TCase {
        BOOL pinned;
        double tolerance;
    };
    for (const TCase& c : {TCase{FALSE, 5e-4}, TCase{TRUE, 1e-6}}) {
        SCOPED_TRACE(c.pinned ? "pinned" : "fixed");
        Edit(Wall(), Wall().m_StemBaseIsPinned, c.pinned);
        const TPropped hand = Loads(1.6, 1.2, c.pinned);
        CResultsCIP results;
        results.Calculate(Inputs());
        const CStrengthResults& worked = *results.GetStrengthResults(0);
        ASSERT_EQ(Factor(worked, LS_LIVE), 1.6);
        ASSERT_EQ(Factor(worked, LS_DEAD), 1.2);
        const CStemResults& stem = worked.stem;
        const CStemForces& forces = stem.GetConcreteForces();
        const auto near = [&](double actual, double expected) {
            EXPECT_NEAR(actual, expected, c.tolerance * std::max(1.0, std::fabs(expected)));
        };
        near(forces.supportReaction, hand.R);
        near(forces.GetMomentAt(0.0), hand.Moment(0.0));
        EXPECT_EQ(c.pinned, forces.GetMomentAt(0.0) == 0.0);
        near(forces.GetShearAt(0.0), hand.Shear(0.0));
        near(forces.minShear, -hand.R);
        // The peak lies between stations: the nearest one's moment, 0.01 % below it.
        const double peak = hand.Moment(hand.PeakHeight());
        const double peakTolerance = std::max(c.tolerance, 2e-4) * peak;
        EXPECT_NEAR(forces.maxMoment, peak, peakTolerance);

        const CStemMomentCapacityCalcs& capacity = stem.GetMomentResults().GetCapacity();
        const double topPositive = 156.0 - acihand::StraightLd(0.625, 1.0);
        const double topNegative = 156.0 - acihand::StraightLd(0.875, 1.0);
        for (double h : {0.0, 60.0, topPositive}) {
            EXPECT_NEAR(capacity.GetMomentCapacityAt(true, h), positiveMn, 1e-6 * positiveMn) << h;
            EXPECT_NEAR(capacity.GetMomentCapacityAt(false, std::min(h, topNegative)), negativeMn, 1e-6 * negativeMn) << h;
        }
        EXPECT_NEAR(capacity.GetMomentCapacityAt(true, 150.0), positiveMn * 6.0 / (156.0 - topPositive), 1e-6 * positiveMn);

        // Toe face in tension at the peak, checked at the station nearest to it against the
        // toe bars; the fixed base checked against the backfill bars.
        const CStemMomentCheckPointMgr& moments = stem.GetMomentResults().GetCheckPoints();
        const CStemCheckPoint* top = PointNear(moments.GetPoints(true), hand.PeakHeight(), kStations / 2.0);
        ASSERT_NE(top, nullptr);
        EXPECT_NEAR(top->demand, peak, peakTolerance);
        EXPECT_NEAR(top->capacity, positiveMn, 1e-6 * positiveMn);
        const CStemCheckPoint* base = PointNear(moments.GetPoints(false), 0.0, 0.0);
        ASSERT_EQ(base == nullptr, bool(c.pinned)) << "a pinned base has no moment";
        if (base != nullptr) {
            near(base->demand, -hand.Moment(0.0));
            EXPECT_NEAR(base->capacity, negativeMn, 1e-6 * negativeMn);
        }

        // Shear: W - R up at the base, -R between the backfill's top and the prop.
        const CStemShearCheckPointMgr& shears = stem.GetShearResults().GetCheckPoints();
        const CStemCheckPoint* up = PointNear(shears.GetPoints(true), 0.0, 0.0);
        ASSERT_NE(up, nullptr);
        near(up->demand, hand.Shear(0.0));
        const double baseVc = c.pinned ? toeVc : backfillVc;
        EXPECT_NEAR(up->capacity, baseVc, 1e-6 * baseVc);
        // Down, -R from the backfill's top to the prop: the span bends the toe face, the couple
        // the backfill face just below the prop, where the moment changes sign (R (144 - y)
        // equals the couple): each side against its own bars, none against a value read between.
        const auto& downs = shears.GetPoints(false);
        ASSERT_FALSE(downs.empty());
        double leastDownVc = DBL_MAX;
        for (const auto& down : downs) {
            EXPECT_GE(down->height, kA);
            EXPECT_LT(down->height, kL);
            near(down->demand, hand.R);
            leastDownVc = std::min(leastDownVc, down->capacity);
        }
        EXPECT_NEAR(downs.front()->capacity, toeVc, 1e-6 * toeVc);
        EXPECT_NEAR(leastDownVc, backfillVc, 1e-6 * backfillVc);
        EXPECT_NEAR(stem.GetShearResults().GetCapacity().GetCapacityAt(false, 156.0), backfillVc, 1e-6 * backfillVc);

        // The #7 bars hooked 12 - 3 = 9 in into the footing: ldh = 60000 x 0.7 / (50 sqrt(f'c))
        // x 0.875 = 13.419 in, times |Mu|/phi Mn at most 0.332, so 8 db = 7.0 in governs.
        const CStemBaseDevelopmentCheck& development = stem.GetBaseDevelopmentCheck();
        EXPECT_EQ(development.GetValue(CStemBaseDevelopmentCheck::VALUE_AVAILABLE_LENGTH), 9.0);
        EXPECT_NEAR(development.GetValue(CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH), 7.0, 1e-9);
        near(development.GetManager().Mu, -hand.Moment(0.0));
        EXPECT_NEAR(development.GetManager().phiMn, negativeMn, 1e-6 * negativeMn);

        // Passed down: the base shear through the joint, the base moment to the footing.
        near(stem.GetJointForceTransfer()->GetAt(0)->shear, hand.Shear(0.0));
        for (const CFootingResults* footing : {static_cast<const CFootingResults*>(&worked.heel),
                                               static_cast<const CFootingResults*>(&worked.toe)})
            near(footing->GetMiscCalcs().GetValue(CHeelToeMiscCalcs::VALUE_STEM_BASE_MOMENT), -hand.Moment(0.0));

        // Stability and bearing, all factors 1.0: the fixed base R = 30.3027 (18.1641 + 8.5693 +
        // 1.5625), base moment 30.3027 x 144 - 8250 = -3886.41; pinned 8250/144 = 57.2917. The
        // footing takes the base shear 206.25 - R toward the toe at its top (y = 12), its moment
        // -H y about the toe, and the base moment's couple reversed.
        const TPropped service = Loads(1.0, 1.0, c.pinned);
        const CStabilityResults& stability = *results.GetStabilityResults(0);
        const CSlidingForce* prop = nullptr;
        for (int i = 0; i < stability.resistingForces.GetCount(); ++i) {
            if (stability.resistingForces.GetAt(i)->name == "Lateral Support Reaction")
                prop = stability.resistingForces.GetAt(i);
        }
        ASSERT_NE(prop, nullptr);
        near(prop->force, service.R);
        ExpectStemBaseIntoFooting(results, service.Shear(0.0), service.Moment(0.0), c.tolerance);
        EXPECT_EQ(results.GetForceCalcs(0)->bearing.contributions.GetAt(0)->horzForce, 0.0) << "the backfill goes through the stem";

        // Combination 1's stem checks: the couple 180 just below the top, where the backfill bars
        // are not developed, 180 x 28.755 / (18830.5 x 1e-5) = 27487, above the base's 6248.25 /
        // 18830.5 fixed and the span's 6013.96 / 10997.6 pinned; the base shear over the base's
        // phi Vc.
        const CStemChecks& checks = stem.GetStemChecks();
        const double momentRatio = TopCoupleRatio(180.0, negativeMn, acihand::StraightLd(0.875, 1.0));
        EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_MOMENT), momentRatio, 1e-6 * momentRatio);
        EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_SHEAR), hand.Shear(0.0) / baseVc, 5e-4);
    }
}

// The two sections pinned at the base, under 1.6H.
TEST_F(ProppedStemByHandTest, TwoSectionsPinnedTakeTheThinnerSectionAboveTheJoint)
{
    using namespace propped;
    Edit(Wall(), Wall().m_StemBaseIsPinned, TRUE);
    MakeTwoSections();
    CResultsCIP results;
    results.Calculate(Inputs());
    const CStrengthResults& worked = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    const CStemResults& stem = worked.stem;

    // R = 1.6 x 6075 / 156 = 62.3077, V = 270 - R = 207.692 at the base; the peak at y = 56.118,
    // 5145.85; at the joint M = 3725.13, V = 1.6 K0 g 12^2/2 - R = -58.974.
    TPropped hand{1.6 * 0.5 * kG, 0.0, 0.0, 0.0};
    hand.R = hand.w * std::pow(kA, 3) / 6.0 / 156.0;
    const auto moment = [&](double y) { return -hand.w * std::pow(std::max(0.0, kA - y), 3) / 6.0 + hand.R * (156.0 - y); };
    const auto shear = [&](double y) { return hand.w * std::pow(std::max(0.0, kA - y), 2) / 2.0 - hand.R; };
    const CStemForces& forces = stem.GetConcreteForces();
    EXPECT_NEAR(forces.supportReaction, hand.R, 1e-9);
    EXPECT_EQ(forces.GetMomentAt(0.0), 0.0);
    EXPECT_NEAR(forces.GetShearAt(0.0), shear(0.0), 1e-9);

    // Toe face in tension: the #6 bars, As 0.055, d = 12 - 2 - 0.375 = 9.625, phi Mn 26664.5 up
    // to the lap's foot at 72; the centred #5 bars, As 0.025833, d = 8 in the 12 in section and
    // 4 in the 8 in one: phi Mn 10736.0 and 5156.0. The joint takes the thinner section's.
    const double lowerMn = acihand::PhiMn(0.055, 9.625);
    const double centredMn = acihand::PhiMn(0.31 / 12.0, 4.0);
    const double peakHeight = kA - std::sqrt(2.0 * hand.R / hand.w);
    const CStemMomentCheckPointMgr& moments = stem.GetMomentResults().GetCheckPoints();
    const CStemCheckPoint* peak = PointNear(moments.GetPoints(true), peakHeight, kStations / 2.0);
    ASSERT_NE(peak, nullptr);
    EXPECT_NEAR(peak->demand, moment(peakHeight), 1e-4 * moment(peakHeight));
    EXPECT_NEAR(peak->capacity, lowerMn, 1e-6 * lowerMn);
    const CStemCheckPoint* joint = PointNear(moments.GetPoints(true), 96.0, 0.0);
    ASSERT_NE(joint, nullptr);
    EXPECT_NEAR(joint->demand, moment(96.0), 1e-4 * moment(96.0));
    EXPECT_NEAR(joint->capacity, centredMn, 1e-6 * centredMn);
    EXPECT_NEAR(stem.GetMomentResults().GetCapacity().GetMomentCapacityAt(true, 95.0),
                acihand::PhiMn(0.31 / 12.0, 8.0) + (lowerMn - acihand::PhiMn(0.31 / 12.0, 8.0)) / 24.0, 1e-6 * lowerMn)
        << "toward the foot of the lap, from the lower section's side of the joint";

    // Shear of a restrained wall on the toe-face section: phi Vc = 0.75 x 2 sqrt(f'c) d, 790.77
    // at the base (d 9.625), 328.63 all over the 8 in section (d 4), where the prop's reaction
    // reverses the shear.
    const CStemShearCapacityCalcs& shearCapacity = stem.GetShearResults().GetCapacity();
    EXPECT_NEAR(shearCapacity.GetCapacityAt(true, 0.0), acihand::PhiVc(9.625), 1e-5);
    for (double h : {96.0, 96.5, 120.0, 150.0}) {
        EXPECT_NEAR(shearCapacity.GetCapacityAt(true, h), acihand::PhiVc(4.0), 1e-5) << h;
        EXPECT_NEAR(shearCapacity.GetCapacityAt(false, h), acihand::PhiVc(4.0), 1e-5) << h;
    }
    const CStemShearCheckPointMgr& shears = stem.GetShearResults().GetCheckPoints();
    const CStemCheckPoint* reversed = PointNear(shears.GetPoints(false), 96.0, 0.0);
    ASSERT_NE(reversed, nullptr);
    EXPECT_NEAR(reversed->demand, -shear(96.0), 1e-4 * -shear(96.0)) << "the chord between stations";
    EXPECT_NEAR(reversed->capacity, acihand::PhiVc(4.0), 1e-5);

    // The joint passes down the shear of the station nearest to it, 96.121 in.
    ASSERT_EQ(stem.GetJointForceTransfer()->GetSize(), 2);
    EXPECT_NEAR(stem.GetJointForceTransfer()->GetAt(1)->shear, shear(61.0 * kStations), 1e-6);

    // The governing ratios of the combination: the joint's moment, 3725.13 / 5156.0; the base
    // shear, 207.692 / 790.77 (the upper section's 58.97 / 328.63 is less); the #6 bars hooked
    // 9 in into the footing with no base moment, 8 db = 6 in; eps_t of the centred bars in the
    // 8 in section, c = 0.60784 / 0.85, 0.003 (4 / c - 1) = 0.013781 against 0.004; Class B,
    // 1.3 x 19.718 = 25.633 in against 24.
    const CStemChecks& checks = stem.GetStemChecks();
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_MOMENT), moment(96.0) / centredMn, 1e-4);
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_SHEAR), shear(0.0) / acihand::PhiVc(9.625), 1e-6);
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_BASE_DEVELOPMENT), 6.0 / 9.0, 1e-9);
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_MAX_STEEL), 0.004 / acihand::StrainT(0.31 / 12.0, 4.0), 1e-5);
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_LAP_SPLICE_LENGTH), 1.3 * acihand::StraightLd(0.75, 1.0) / 24.0, 1e-5);
}

// Fixed at the base, the two sections share the prop by their gross stiffness, I = t^3/12 = 144
// below 96 in and 42.667 above: R = int -Mc (L - s)/I ds / int (L - s)^2/I ds over the
// cantilever's Mc = -w (108 - s)^3/6, 24.558 (27.873 with one stiffness), the base moment
// 24.558 x 156 - 1.6 x 6075 = -5888.89.
TEST_F(ProppedStemByHandTest, TwoSectionsFixedShareThePropByTheirStiffness)
{
    using namespace propped;
    MakeTwoSections();
    CResultsCIP results;
    results.Calculate(Inputs());
    const double w = 1.6 * 0.5 * kG;
    const auto inertia = [](double s) { return std::pow(s < 96.0 ? 12.0 : 8.0, 3) / 12.0; };
    // Midpoint sums, 156 000 steps: exact to 1e-7 of R here.
    double loads = 0.0;
    double unit = 0.0;
    const int steps = 156000;
    for (int i = 0; i < steps; ++i) {
        const double s = (i + 0.5) * 156.0 / steps;
        loads += w * std::pow(std::max(0.0, kA - s), 3) / 6.0 * (156.0 - s) / inertia(s);
        unit += (156.0 - s) * (156.0 - s) / inertia(s);
    }
    const double R = loads / unit;
    EXPECT_NEAR(R, 24.558, 1e-3);
    const CStemForces& forces = results.GetStrengthResults(0)->stem.GetConcreteForces();
    EXPECT_NEAR(forces.supportReaction, R, 5e-4 * R);
    EXPECT_NEAR(forces.GetMomentAt(0.0), R * 156.0 - 1.6 * 6075.0, 5e-4 * 5888.9);
}

// Propped at its top, the shear jumps by the prop's reaction there: just below it the stem
// carries -R, which the top's checks take. The backfill up to the top, H = 108 in: in 1.6H the
// triangle w = 1.6 K0 g 108 = 5.0 lb/in^2 at the base, W = w H/2 = 270. Fixed at the base: R =
// w H/10 = 54.0, V = 216 at the base; pinned: R = w H/6 = 90.0 (sum M(B) = w H^2/6 = 9720 over
// H), V = 180.
TEST_F(ProppedStemByHandTest, ShearJustBelowTheTopPropIsItsReaction)
{
    PropAtTheTopUnderTheBackfillAlone();
    Edit(Wall(), Wall().m_Height, 0.0);
    struct TCase {
        BOOL pinned;
        double R;
        double tolerance;
    };
    for (const TCase& c : {TCase{FALSE, 54.0, 5e-4}, TCase{TRUE, 90.0, 1e-9}}) {
        SCOPED_TRACE(c.pinned ? "pinned" : "fixed");
        Edit(Wall(), Wall().m_StemBaseIsPinned, c.pinned);
        CResultsCIP results;
        results.Calculate(Inputs());
        const CStrengthResults& worked = *results.GetStrengthResults(0);
        ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
        const CStemForces& forces = worked.stem.GetConcreteForces();
        ASSERT_EQ(Wall().GetStemHeight(), 108.0);
        EXPECT_NEAR(forces.supportReaction, c.R, c.tolerance * c.R);
        EXPECT_NEAR(forces.GetShearAt(0.0), 270.0 - c.R, c.tolerance * c.R);
        EXPECT_NEAR(forces.GetShearAt(108.0), -c.R, c.tolerance * c.R);
        EXPECT_NEAR(forces.GetShearBetweenStations(108.0), -c.R, c.tolerance * c.R);
        const CStemCheckPoint* top =
            PointNear(worked.stem.GetShearResults().GetCheckPoints().GetPoints(false), 108.0, 0.0);
        ASSERT_NE(top, nullptr);
        EXPECT_NEAR(top->demand, c.R, c.tolerance * c.R);
    }
}

// Pinned, the 156 in stem battered from 16 in at the base to 10 in at the top: R = 1.6 x 6075 /
// 156 = 62.3077 (K0 g 108^3/6 = 6075), carried from the backfill's top up to the prop. The span
// bends the toe face, whose #5 bars under 1.5 in give d = t - 1.8125 and phi Vc = 0.75 x 2
// sqrt(f'c) d: 672.67 at the top (d 8.1875) against 824.35 at the backfill's top (d 10.0337):
// the top governs the negative shear, 62.3077 / 672.67.
TEST_F(ProppedStemByHandTest, TheTopsLeastStrengthChecksThePropsShear)
{
    PropAtTheTopUnderTheBackfillAlone();
    Edit(Wall(), Wall().m_StemBaseIsPinned, TRUE);
    Edit(Wall(), Wall().m_Tapered, TRUE);
    Edit(Wall(), Wall().m_ExtraThicknessAtToe, 6.0);
    Edit(Wall(), Wall().m_ExtraThicknessAtHeel, 0.0);
    CResultsCIP results;
    results.Calculate(Inputs());
    const CStrengthResults& worked = *results.GetStrengthResults(0);
    ASSERT_EQ(Factor(worked, LS_EARTH), 1.6);
    const double R = 1.6 * 6075.0 / 156.0;
    EXPECT_NEAR(worked.stem.GetConcreteForces().supportReaction, R, 1e-9 * R);
    const CStemShearCheckPointMgr& shears = worked.stem.GetShearResults().GetCheckPoints();
    const CStemCheckPoint* stretch = PointNear(shears.GetPoints(false), 108.0, propped::kStations);
    ASSERT_NE(stretch, nullptr);
    EXPECT_NEAR(stretch->capacity, acihand::PhiVc(16.0 - 1.8125 - 6.0 * stretch->height / 156.0), 1e-6 * R);
    const TDemandCapacity governing = shears.GetGoverningPoint(false);
    EXPECT_NEAR(governing.demand, R, 1e-9 * R);
    EXPECT_NEAR(governing.capacity, acihand::PhiVc(8.1875), 1e-6 * R);
}
