#include "analysis/checks/CheckIds.h"
#include "analysis/results/ForceCalcs.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/AciSectionByHand.h"
#include "analysis/tests/results/HandRatios.h"
#include "model/criteria/BuildingCode.h"

#include <gtest/gtest.h>

#include <algorithm>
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

const CStemCheckPoint* PointNear(const TStemCheckPoints& points, double height, double within)
{
    for (const auto& point : points) {
        if (std::fabs(point->height - height) <= within)
            return point.get();
    }
    return nullptr;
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
};

TEST_F(ProppedStemByHandTest, TwoCurtainsFixedOrPinnedCarryTheirMomentsBothWaysAndPassTheBaseDown)
{
    using namespace propped;
    // Toe bars: As = 0.31/12, d = 10 - 1.5 - 0.3125 = 8.1875, phi Mn 10997.6; backfill bars: As
    // 0.05, d 7.5625, phi Mn 18830.5. Not developed at the top, each is full up to 156 - ld:
    // straight, (cb + Ktr)/db held at 2.5, ld = 16.432 in (#5) and 28.755 in (#7).
    const double positiveMn = acihand::PhiMn(0.31 / 12.0, 8.1875);
    const double negativeMn = acihand::PhiMn(0.05, 7.5625);
    // The shear capacity of a restrained wall is that of its toe-face section, both ways: phi Vc
    // = 0.75 x 2 sqrt(f'c) x 8.1875 = 672.67.
    const double phiVc = acihand::PhiVc(8.1875);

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
        EXPECT_NEAR(up->capacity, phiVc, 1e-6 * phiVc);
        ASSERT_EQ(shears.GetPoints(false).size(), 1u);
        const CStemCheckPoint& down = *shears.GetPoints(false)[0];
        EXPECT_GE(down.height, kA);
        EXPECT_LT(down.height, kL);
        near(down.demand, hand.R);
        EXPECT_NEAR(down.capacity, phiVc, 1e-6 * phiVc);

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
        const CBearingPressure& bearing = results.GetForceCalcs(0)->bearing;
        const int count = bearing.contributions.GetCount();
        ASSERT_GE(count, 2);
        const CBearingContributorForce& baseShear = *bearing.contributions.GetAt(count - 2);
        const CBearingContributorForce& baseMoment = *bearing.contributions.GetAt(count - 1);
        EXPECT_EQ(baseShear.name, "Stem Base Shear");
        near(baseShear.horzForce, -service.Shear(0.0));
        near(baseShear.moment, service.Shear(0.0) * 12.0);
        EXPECT_EQ(baseMoment.name, "Stem Base Moment");
        near(baseMoment.moment, -service.Moment(0.0));
        EXPECT_EQ(bearing.contributions.GetAt(0)->horzForce, 0.0) << "the backfill goes through the stem";

        // Combination 1's stem checks: the larger of the two sides' moment ratios, 6248.25 /
        // 18830.5 fixed, 6013.96 / 10997.6 pinned; the base shear over phi Vc.
        const CStemChecks& checks = stem.GetStemChecks();
        const double momentRatio =
            c.pinned ? peak / positiveMn : std::max(-hand.Moment(0.0) / negativeMn, peak / positiveMn);
        EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_MOMENT), momentRatio, 5e-4 * momentRatio);
        EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_SHEAR), hand.Shear(0.0) / phiVc, 5e-4);
    }
}
