#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/AciSectionByHand.h"
#include "analysis/tests/results/Csa04Project.h"
#include "analysis/tests/results/HandRatios.h"
#include "analysis/tests/results/StemCheckPointNear.h"
#include "analysis/tests/results/TopCoupleByHand.h"
#include "model/criteria/BuildingCode.h"
#include "model/wall/RetWall.h"

#include <gtest/gtest.h>

#include <cmath>

// The default cantilever under ACI 318-14, its bars developed at the top, with a 2 kip/ft dead
// load 4 in toward the backfill of the stem's centre line at its top, by hand per inch of wall.
// Its couple C = D x 2000/12 x 4 bends the toe face from the top down; the backfill (Ka 1/3,
// base moment 1/3 x 100/1728 x 108^3/6 = 4050) bends the backfill face from 108 in down:
// M(y) = C - H x 4050 ((108 - y)/108)^3. In 1.2D + 1.6H, C = 800: M(0) = 800 - 6480 = -5680,
// and M = 0 where ((108 - y)/108)^3 = 800/6480, y = 108 (1 - 0.49793) = 54.22; above it the toe
// face is in tension, with M = +800 from 108 in to the top. In 1.4D (no backfill) M = +1.4 x
// 2000/12 x 4 = 933.33 all the way up. Two curtains: #7 at 12 under 2 in on the backfill face
// (As 0.05, d 7.5625, phi Mn 18830.5) and #5 at 12 under 1.5 in on the toe face (As 0.31/12,
// d = 10 - 1.5 - 0.3125 = 8.1875, a 0.6078, phi Mn 10997.6, eps_t 0.03135).

namespace {

constexpr double kEccentricDead = 2000.0 / 12.0;
constexpr double kCouplePerDead = kEccentricDead * 4.0;

const CStrengthResults* CombinationOf(const CResultsCIP& results, double dead, double earth)
{
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults* worked = results.GetStrengthResults(i);
        if (Factor(*worked, LS_DEAD) == dead && Factor(*worked, LS_EARTH) == earth)
            return worked;
    }
    return nullptr;
}

void LoadTowardTheBackfillOverDevelopedBars(CRetWall& wall, CLoadSet& loadSet)
{
    Edit(wall, wall.m_BarsDevelopedAtTop, TRUE);
    Edit(loadSet, loadSet.m_HasAxialLoad, TRUE);
    Edit(loadSet, loadSet.m_AxialDeadLoad, kEccentricDead);
    Edit(loadSet, loadSet.m_AxialEccentricity, -4.0);
}

void AddToeFaceBars(CRetWall& wall)
{
    Edit(wall, wall.m_ReinforcementLayout, LAYOUT_TWO_CURTAINS);
    Edit(wall, wall.m_SecondLayerBarSize, 2);
    Edit(wall, wall.m_CoverToeSide, 1.5);
}

// The single curtain, with the toe-face bars when asked.
void UseToeFaceBars(CRetWall& wall, bool toeBars)
{
    Edit(wall, wall.m_ReinforcementLayout, LAYOUT_SINGLE_CURTAIN);
    if (toeBars)
        AddToeFaceBars(wall);
}

// 1.4D's couple bends the toe face all the way up, with no shear: the shear strength at the
// base, the middle and the top.
void ExpectDeadLoadShearStrength(const CResultsCIP& results, double strength)
{
    const CStrengthResults* dead = CombinationOf(results, 1.4, 0.0);
    ASSERT_NE(dead, nullptr);
    const CStemShearCapacityCalcs& capacity = dead->stem.GetShearResults().GetCapacity();
    for (const double h : {0.0, 78.0, 156.0})
        EXPECT_NEAR(capacity.GetCapacityAt(true, h), strength, 1e-6 * strength) << h;
}

} // namespace

class CantileverToeFaceCoupleByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
        LoadTowardTheBackfillOverDevelopedBars(Wall(), LoadSet());
    }
};

TEST_F(CantileverToeFaceCoupleByHandTest, ToeFaceBarsCarryTheCoupleWhereItBendsTheirFace)
{
    AddToeFaceBars(Wall());
    const double toeMn = acihand::PhiMn(0.31 / 12.0, 8.1875);
    const double backfillMn = acihand::PhiMn(0.05, 7.5625);
    CResultsCIP results;
    results.Calculate(Inputs());

    const CStrengthResults* first = CombinationOf(results, 1.2, 1.6);
    ASSERT_NE(first, nullptr);
    const CStemForces& forces = first->stem.GetConcreteForces();
    EXPECT_NEAR(forces.GetMomentAt(0.0), -5680.0, 1e-6);
    EXPECT_NEAR(forces.maxMoment, 800.0, 1e-6);
    double signChange = 0.0;
    ASSERT_TRUE(forces.FindHeightForMoment(0.0, &signChange));
    EXPECT_NEAR(signChange, 108.0 * (1.0 - std::cbrt(800.0 / 6480.0)), 0.05);

    struct TCase {
        double dead;
        double earth;
        double baseMoment; // H x 4050 - C, the backfill face's; 0 where there is none
    };
    for (const TCase& c : {TCase{1.2, 1.6, 5680.0}, TCase{0.9, 1.6, 5880.0}, TCase{1.4, 0.0, 0.0}}) {
        SCOPED_TRACE(c.dead);
        const CStrengthResults* worked = CombinationOf(results, c.dead, c.earth);
        ASSERT_NE(worked, nullptr);
        const double couple = c.dead * kCouplePerDead;
        const CStemMomentCheckPointMgr& moments = worked->stem.GetMomentResults().GetCheckPoints();
        const auto& positive = moments.GetPoints(true);
        ASSERT_FALSE(positive.empty());
        for (const auto& point : positive) {
            EXPECT_NEAR(point->demand, couple, 1e-6 * couple) << point->height;
            EXPECT_NEAR(point->capacity, toeMn, 1e-6 * toeMn) << point->height;
        }
        EXPECT_NE(PointNear(positive, 156.0 - kBelowTop, 1e-9), nullptr);
        const double ratio = worked->stem.GetStemChecks().GetCheckRatio(CHECK_STEM_MOMENT);
        EXPECT_NEAR(ratio, std::max(c.baseMoment / backfillMn, couple / toeMn), 1e-6);
        // Under 1.4D only the toe face is in tension: its own strain, 0.004 / 0.03135.
        if (c.earth == 0.0) {
            EXPECT_NEAR(worked->stem.GetStemChecks().GetCheckRatio(CHECK_STEM_MAX_STEEL),
                        0.004 / acihand::StrainT(0.31 / 12.0, 8.1875), 1e-6);
        }
        // phi Mn >= 4/3 Mu on either face waives the minimum: 10997.6 >= 4/3 x 933.33.
        EXPECT_EQ(worked->stem.GetStemChecks().GetCheckRatio(CHECK_STEM_MIN_STEEL),
                  acihand::MinSteelRatio(couple, 0.31 / 12.0, 8.1875));
    }
}

// Without toe-face bars nothing carries the couple where it bends the toe face: no moment
// capacity there, and no steel for the minimum, in every combination.
TEST_F(CantileverToeFaceCoupleByHandTest, WithoutToeFaceBarsTheCoupleFails)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 0);
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults& worked = *results.GetStrengthResults(i);
        SCOPED_TRACE(i);
        const double couple = Factor(worked, LS_DEAD) * kCouplePerDead;
        const CStemCheckPoint* top =
            PointNear(worked.stem.GetMomentResults().GetCheckPoints().GetPoints(true), 156.0 - kBelowTop, 1e-9);
        ASSERT_NE(top, nullptr);
        EXPECT_NEAR(top->demand, couple, 1e-6 * couple);
        EXPECT_EQ(top->capacity, 0.0);
        EXPECT_GT(worked.stem.GetStemChecks().GetCheckRatio(CHECK_STEM_MOMENT), 1.0);
        EXPECT_GT(worked.stem.GetStemChecks().GetCheckRatio(CHECK_STEM_MIN_STEEL), 1.0);
    }
}

// The load toward the toe bends only the backfill face: no positive-bending points or places.
TEST_F(CantileverToeFaceCoupleByHandTest, ACoupleTowardTheToeKeepsOneSign)
{
    AddToeFaceBars(Wall());
    Edit(LoadSet(), LoadSet().m_AxialEccentricity, 4.0);
    CResultsCIP results;
    results.Calculate(Inputs());
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStemResults& stem = results.GetStrengthResults(i)->stem;
        SCOPED_TRACE(i);
        EXPECT_FALSE(stem.GetConcreteForces().maxMoment > 0.0);
        EXPECT_TRUE(stem.GetMomentResults().GetCheckPoints().GetPoints(true).empty());
        EXPECT_FALSE(stem.GetMomentResults().GetCheckPoints().GetPoints(false).empty());
    }
}

// The same wall under CSA A23.3-04 (phi_c 0.65, phi_s 0.85, alpha1 = 0.85 - 0.0015 x 20.685 =
// 0.81897): the toe bars' a = 0.85 x 60000 x 0.31/12 / (0.65 x 3000 x 0.81897) = 0.82497, Mr =
// 0.85 x 60000 x 0.31/12 x (8.1875 - a/2) = 10243.6.
// In 1.4D, C = 933.33 bends the toe face all the way up: 933.33 / 10243.6 = 0.091115 with the toe
// bars, against no capacity without them.
class CantileverToeFaceCoupleCsa04ByHandTest : public Csa04ProjectTest {
protected:
    void SetUp() override
    {
        Csa04ProjectTest::SetUp();
        LoadTowardTheBackfillOverDevelopedBars(Wall(), LoadSet());
    }
};

TEST_F(CantileverToeFaceCoupleCsa04ByHandTest, TheToeFaceCarriesTheDeadLoadsCoupleOnlyWithItsBars)
{
    const double alpha1 = 0.85 - 0.0015 * 3000.0 * 0.006895;
    const double as = 0.31 / 12.0;
    const double a = 0.85 * 60000.0 * as / (0.65 * 3000.0 * alpha1);
    const double toeMr = 0.85 * 60000.0 * as * (8.1875 - a / 2.0);
    ASSERT_NEAR(toeMr, 10243.6, 0.1);
    const double couple = 1.4 * kCouplePerDead;
    for (const bool toeBars : {true, false}) {
        SCOPED_TRACE(toeBars ? "toe bars" : "no toe bars");
        UseToeFaceBars(Wall(), toeBars);
        CResultsCIP results;
        results.Calculate(Inputs());
        const CStrengthResults* dead = CombinationOf(results, 1.4, 0.0);
        ASSERT_NE(dead, nullptr);
        const CStemCheckPoint* top =
            PointNear(dead->stem.GetMomentResults().GetCheckPoints().GetPoints(true), 156.0 - kBelowTop, 1e-9);
        ASSERT_NE(top, nullptr);
        EXPECT_NEAR(top->demand, couple, 1e-6 * couple);
        EXPECT_NEAR(top->capacity, toeBars ? toeMr : 0.0, 1e-6 * toeMr);
        const double ratio = dead->stem.GetStemChecks().GetCheckRatio(CHECK_STEM_MOMENT);
        if (toeBars)
            EXPECT_NEAR(ratio, couple / toeMr, 1e-6);
        else
            EXPECT_GT(ratio, 1.0);
    }
}

// The stem's one-way shear strength takes the depth of the bars the moment puts in tension:
// phi Vc = 0.75 x 2 sqrt(f'c) d (22.5.5.1), 621.32 of the backfill bars (d 7.5625), 672.66 of
// the toe bars (d 8.1875). Without toe bars the toe-face section has no tension steel and takes
// the backfill bars' cover less half a bar, d = 2 - 0.4375 = 1.5625 from the backfill face:
// 128.37, below the backfill bars' and below plain concrete's 0.6 x 4/3 sqrt(f'c) h = 438.18.
// In 1.2D + 1.6H the shear 1.6 Ka g (108 - y)^2/2, 180 at the base, 44.63 where the moment
// changes sign (y0 = 54.22): each side of y0 keeps its face's strength, y0 itself the smaller.
TEST_F(CantileverToeFaceCoupleByHandTest, ShearStrengthTakesTheDepthOfTheFaceInTension)
{
    const double backfillVc = acihand::PhiVc(7.5625);
    const auto earthShear = [](double y) { return 1.6 * kKa * kGamma * (108.0 - y) * (108.0 - y) / 2.0; };
    const double y0 = 108.0 * (1.0 - std::cbrt(800.0 / 6480.0));
    struct TCase {
        bool toeBars;
        double toeVc;
    };
    for (const TCase& c : {TCase{true, acihand::PhiVc(8.1875)}, TCase{false, acihand::PhiVc(1.5625)}}) {
        SCOPED_TRACE(c.toeBars ? "toe bars" : "no toe bars");
        UseToeFaceBars(Wall(), c.toeBars);
        CResultsCIP results;
        results.Calculate(Inputs());
        ExpectDeadLoadShearStrength(results, c.toeVc);

        const CStrengthResults* worked = CombinationOf(results, 1.2, 1.6);
        ASSERT_NE(worked, nullptr);
        const CStemShearCapacityCalcs& capacity = worked->stem.GetShearResults().GetCapacity();
        for (const bool positive : {true, false}) {
            EXPECT_NEAR(capacity.GetCapacityAt(positive, 0.0), backfillVc, 1e-6 * backfillVc);
            EXPECT_NEAR(capacity.GetCapacityAt(positive, 30.0), backfillVc, 1e-6 * backfillVc);
            EXPECT_NEAR(capacity.GetCapacityAt(positive, 100.0), c.toeVc, 1e-6 * c.toeVc);
            EXPECT_NEAR(capacity.GetCapacityAt(positive, 156.0), c.toeVc, 1e-6 * c.toeVc);
        }
        const auto& shears = worked->stem.GetShearResults().GetCheckPoints().GetPoints(true);
        const CStemCheckPoint* change = PointNear(shears, y0, 0.05);
        ASSERT_NE(change, nullptr);
        EXPECT_NEAR(change->demand, earthShear(change->height), 1e-3 * earthShear(y0));
        const double leastVc = std::min(backfillVc, c.toeVc);
        EXPECT_NEAR(change->capacity, leastVc, 1e-6 * leastVc);
        // With toe bars the base governs, 180 / 621.32; without them the toe face, 44.63 / 128.37.
        const double ratio = worked->stem.GetStemChecks().GetCheckRatio(CHECK_STEM_SHEAR);
        EXPECT_NEAR(ratio, std::max(180.0 / backfillVc, change->demand / leastVc), 1e-6);
        EXPECT_NEAR(ratio, c.toeBars ? 0.28970 : 0.34763, 2e-4);
    }
}

// Under CSA A23.3-04, Vr = phi_c beta sqrt(f'c) bw dv (11.3.4) with beta = 230/(1000 + dv)
// (11.3.6.3) and dv = max(0.9 d, 0.72 h) (11.3.6.4... 2.3), in mm: the toe bars' dv = 0.9 x
// 8.1875 = 7.36875 in, beta 0.193739, 612.208 lb/in; without them dv = 0.72 h = 7.2 in over 0.9 x
// 1.5625, beta 0.194441, 600.355, the backfill bars' too (0.9 x 7.5625 = 6.806 < 7.2). In 1.4D
// the couple bends the toe face all the way up.
TEST_F(CantileverToeFaceCoupleCsa04ByHandTest, ShearStrengthTakesTheDepthOfTheFaceInTension)
{
    const double fcMPa = 3000.0 * 0.006895;
    const auto vr = [&](double dv) {
        const double dvMM = dv * 25.4;
        return 0.65 * 230.0 / (1000.0 + dvMM) * std::sqrt(fcMPa) * dvMM / 0.1751;
    };
    struct TCase {
        bool toeBars;
        double dv;
        double vr;
    };
    for (const TCase& c : {TCase{true, 0.9 * 8.1875, 612.208}, TCase{false, 0.72 * 10.0, 600.355}}) {
        SCOPED_TRACE(c.toeBars ? "toe bars" : "no toe bars");
        ASSERT_NEAR(vr(c.dv), c.vr, 1e-3);
        UseToeFaceBars(Wall(), c.toeBars);
        CResultsCIP results;
        results.Calculate(Inputs());
        ExpectDeadLoadShearStrength(results, vr(c.dv));
    }
}
