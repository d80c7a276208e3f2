#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "analysis/stability/StabilityResults.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"
#include "analysis/tests/stability/HandStability.h"
#include "loadcombos/AppliedLoadCombination.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

// The default wall (see DefaultProject.h) under line and strip surcharges, the water table, a
// sloped backfill and a surcharge given as added depth, several at once, each number by hand
// about the toe-bottom corner. Its weights: footing 122.917 at x = 59, stem 135.417 at 53,
// backfill over the heel 375 at 88 (100 pcf), soil over the toe 100 at 24: 733.333 resisting
// 49829.17; Rankine passive 0.5 x 3 x g x 48^2 = 200 at y = 16.
// The line and strip pressures are the elastic solutions as modified for a wall that does not
// yield: a line load Q at b' = m H behind the stem, H above the footing bottom, n = z / H,
// (4Q / pi H) m^2 n / (m^2 + n^2)^2 for m > 0.4 (twice the Boussinesq value), else
// (Q / H) 0.203 n / (0.16 + n^2)^2; a strip q of width a' from b', (2q / pi) (beta - sin beta
// cos 2 alpha), twice the elastic value. Their resultants are the exact integrals; the program
// integrates by 100 midpoint steps, within 0.03 % of them here.
// Strength: 1.2D + 1.6H + 1.6L + 1.2F on the stem, cantilevered from the footing top (y = 12);
// the moment is negative, the backfill face in tension.

namespace {

struct THandStem {
    double baseShear;
    double baseMoment;
    // 52 above the stem base, on a station of the stem diagram.
    double shearAt52;
    double momentAt52;
};

// A figure that an integral of the elastic pressures enters may differ from its exact value by
// the midpoint rule: 0.03 %, and a thousandth of an inch on the eccentricity.
constexpr double kIntegralTolerance = 3e-4;
constexpr double kEccentricityTolerance = 1e-3;

// The elastic pressures enter the figures, or not.
enum EHandFigures { EXACT, THROUGH_INTEGRALS };

::testing::AssertionResult Close(double actual, double hand, double relative)
{
    if (std::fabs(actual - hand) <= relative * std::max(1.0, std::fabs(hand)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << hand << " by hand";
}

class SurchargeAndWaterByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
    }

    // A strip of 300 psf, 36 wide, 12 behind the stem's back face (x = 58) and 24 below the
    // backfill surface: H = 120 - 24 = 96. The water 48 above the footing top (y = 60), soil
    // of 125 pcf below it.
    void AddStripAndWater()
    {
        Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_STRIP);
        Edit(LoadSet(), LoadSet().m_LineStripDepth, 24.0);
        Edit(LoadSet(), LoadSet().m_LineStripDistance, 12.0);
        Edit(LoadSet(), LoadSet().m_StripWidth, 36.0);
        Edit(LoadSet(), LoadSet().m_StripPressure, 300.0 / 144.0);
        Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
        Edit(LoadSet(), LoadSet().m_WaterTableDepth, 48.0);
        Edit(LoadSet(), LoadSet().m_SaturatedUnitWeight, 125.0 / 1728.0);
    }

    const CForceCalcs& Forces()
    {
        m_forces = std::make_unique<CForceCalcs>();
        m_forces->Calculate(Criteria(), Wall(), LoadSet(), Criteria().m_ConcreteLoadCombinations.GetForm(),
                            Criteria().m_StabilityLoadCombinations.GetForm());
        return *m_forces;
    }

    // Against the forces last calculated.
    void CheckStability(const THandStability& hand, EHandFigures figures)
    {
        SCOPED_TRACE(hand.combination);
        const double relative = figures == EXACT ? 1e-6 : kIntegralTolerance;
        const double eccentricityTolerance = figures == EXACT ? 1e-6 : kEccentricityTolerance;
        const std::unique_ptr<CStabilityResults> r = CalculateStability(Inputs(), *m_forces, hand.combination);
        if (r == nullptr)
            return;
        EXPECT_TRUE(Close(r->OTM, hand.OTM, relative)) << "OTM";
        EXPECT_TRUE(Close(r->ResM, hand.ResM, relative)) << "ResM";
        EXPECT_TRUE(Close(r->SF, hand.SF, relative)) << "SF";
        EXPECT_TRUE(Close(r->RF, hand.RF, relative)) << "RF";
        EXPECT_TRUE(Close(r->OFS, hand.ResM / hand.OTM, 2.0 * relative)) << "OFS";
        EXPECT_TRUE(Close(r->AFS, hand.RF / hand.SF, 2.0 * relative)) << "AFS";
        EXPECT_NEAR(r->bearingResultantEccentricity, hand.eccentricity, eccentricityTolerance) << "eccentricity";
        EXPECT_TRUE(Close(r->maxBearingPressure, hand.maxBearingPressure, relative)) << "bearing pressure";
    }

    void CheckStem(const THandStem& hand, EHandFigures figures)
    {
        const double relative = figures == EXACT ? 1e-6 : kIntegralTolerance;
        CStemForces stem;
        ASSERT_TRUE(stem.Calculate(Wall(), Criteria(), *m_forces,
                                   Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}, {LS_LIVE, 1.6}, {LS_FLUID, 1.2}})));
        ASSERT_NEAR(stem.stemDiagram.GetResultAt(12.0 + 52.0).position, 12.0 + 52.0, 1e-9) << "a station";
        EXPECT_TRUE(Close(stem.baseShearReaction.forceX, hand.baseShear, relative)) << "base shear";
        EXPECT_TRUE(Close(stem.GetShearAt(0.0), hand.baseShear, relative)) << "shear at the base";
        EXPECT_TRUE(Close(stem.GetMomentAt(0.0), -hand.baseMoment, relative)) << "moment at the base";
        EXPECT_TRUE(Close(stem.GetShearAt(52.0), hand.shearAt52, relative)) << "shear at 52";
        EXPECT_TRUE(Close(stem.GetMomentAt(52.0), -hand.momentAt52, relative)) << "moment at 52";
    }

    std::unique_ptr<CForceCalcs> m_forces;
};

} // namespace

TEST_F(SurchargeAndWaterByHandTest, StripFootingCloseBehindTheStemWithTheWaterTablePartWayUp)
{
    AddStripAndWater();
    const CForceCalcs& forces = Forces();

    // alpha1 = atan(48 / z), alpha2 = atan(12 / z): over z = 0..96, 43.2001 at z = 30.9084
    // below the load level (y = 65.0916); over the stem's 84, 42.0287 at y = 66.7294.
    const CPointForce2D& strip = forces.areaSurcharge.fullHeight.resultant;
    EXPECT_TRUE(Close(strip.forceX, -43.2001, kIntegralTolerance));
    EXPECT_TRUE(Close(strip.location.y, 65.0916, kIntegralTolerance));
    EXPECT_TRUE(Close(forces.areaSurcharge.stem.resultant.forceX, -42.0287, kIntegralTolerance));
    EXPECT_TRUE(Close(forces.areaSurcharge.stem.resultant.location.y, 66.7294, kIntegralTolerance));
    // Spread one to two over the 84 down to the footing top: 42 each side of 70..106, held at
    // the stem face, 58..148; 300 psf x 36 / 90 over the heel's 58..118: 50 at x = 88.
    ExpectForce(forces.areaSurcharge.verticalResultant, 0.0, -50.0, 88.0, 12.0);
    // On the heel plane: dry 60 above the water, Ka g 60^2 / 2 = 34.7222 at y = 80; submerged
    // 60, Ka g 60 x 60 + Ka (125 - 62.4) / 1728 x 60^2 / 2 = 91.1806 at y = 27.6161; together
    // 125.903 at 42.0629. Water 0.5 x 62.4 / 1728 x 60^2 = 65 at y = 20.
    ExpectForce(forces.backfill.heelPlane.resultant, -125.902778, 0.0, 118.0, 42.0628792);
    ExpectForce(forces.water.heelPlane.resultant, -65.0, 0.0, 118.0, 20.0);

    // OTM 5295.83 + 65 x 20 + 43.2001 x 65.0916 = 9407.79; ResM 49829.17 + 3200 + 50 x 88;
    // SF 125.903 + 65 + 43.2001; friction 0.35 (733.333 + 50). 783.333 bears at r = (49829.17
    // + 4400 - 9407.79) / 783.333 = 57.2188, 1.78123 to the toe side of the middle: q =
    // 783.333 / 118 (1 + 6 x 1.78123 / 118).
    CheckStability({"1.0D + 1.0F + 1.0L + 1.0H", 9407.7946, 57429.1667, 234.102855, 474.166667, 1.78123, 7.23967},
                   THROUGH_INTEGRALS);
    // Without the strip and the water the default wall's: 733.333 at r = (49829.17 - 5295.83)
    // / 733.333 = 60.7273; friction 0.35 x 783.333 x 733.333 / 783.333.
    CheckStability({"1.0D + 1.0H", 5295.83333, 53029.1667, 125.902778, 456.666667, 1.72727273, 6.76050943}, EXACT);

    // Stem: the dry 60, 34.7222 at 68 above its base; the submerged 48, Ka g 60 x 48 = 55.5556
    // at 24 and Ka (125 - 62.4) / 1728 x 48^2 / 2 = 13.9111 at 16; water 0.5 x 62.4 / 1728 x
    // 48^2 = 41.6 at 16; the strip 42.0287 at 54.7294. V = 1.6 x 104.189 + 1.2 x 41.6 + 1.6 x
    // 42.0287; M = 1.6 (34.7222 x 68 + 55.5556 x 24 + 13.9111 x 16) + 1.2 x 41.6 x 16 + 1.6 x
    // 42.0287 x 54.7294 = 6267.24 + 798.72 + 3680.33. Above 52 (y = 64): the dry soil's 56,
    // Ka g 56^2 / 2 = 30.2469 at 18.6667, and the strip over z = 0..32, 26.4844 with 405.032
    // about the section.
    CheckStem({283.868201, 10746.2850, 90.7700392, 1551.42509}, THROUGH_INTEGRALS);
}

TEST_F(SurchargeAndWaterByHandTest, LineLoadFarBackOnASlopedBackfill)
{
    // A 3:1 slope a = atan(1/3) and a line load of 1000 plf 96 behind the stem on the level of
    // the backfill at the stem (H = 120, m = 0.8). The surcharges bear but neither resist
    // overturning nor press the base for friction.
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_LINE);
    Edit(LoadSet(), LoadSet().m_LineStripDistance, 96.0);
    Edit(LoadSet(), LoadSet().m_LineForce, 1000.0 / 12.0);
    Edit(Criteria(), Criteria().m_UseSurchargeForSlidingAndOT, FALSE);
    const CForceCalcs& forces = Forces();

    // Over the full height (2Q / pi) / (m^2 + 1) = 32.3486, at z = 64.2750 (y = 55.7250); over
    // the stem's z = 0..108, 29.6357 at y = 60.2639.
    const CPointForce2D& line = forces.areaSurcharge.fullHeight.resultant;
    EXPECT_TRUE(Close(line.forceX, -2.0 * 1000.0 / 12.0 / std::numbers::pi / 1.64, kIntegralTolerance));
    EXPECT_TRUE(Close(line.location.y, 55.7250, kIntegralTolerance));
    EXPECT_TRUE(Close(forces.areaSurcharge.stem.resultant.forceX, -29.6357, kIntegralTolerance));
    EXPECT_TRUE(Close(forces.areaSurcharge.stem.resultant.location.y, 60.2639, kIntegralTolerance));
    // Spread over the backfill's 108 at the stem: 54 each side of x = 154, 100..208, of
    // which 100..118 lies on the heel: Q x 18 / 108 = 13.8889 at x = 109.
    ExpectForce(forces.areaSurcharge.verticalResultant, 0.0, -1000.0 / 12.0 / 6.0, 109.0, 12.0);
    // Rankine under the slope, Ka = cos a (cos a - sqrt(cos^2 a - cos^2 phi)) / (cos a +
    // sqrt(...)) = 0.398641, on the heel plane of 140: 0.5 Ka g 140^2 = 226.081 along the slope,
    // (214.479, 71.4931) at y = 46.6667. The wedge over the heel 34.7222 at x = 98.
    ExpectForce(forces.backfill.heelPlane.resultant, -214.479178, -71.4930592, 118.0, 140.0 / 3.0);

    // OTM 214.479 x 46.6667 + 32.3486 x 55.7250 = 10009.03 + 1802.63; ResM 49829.17 + 3402.78
    // + 3200; SF 214.479 + 32.3486; friction 0.35 x 768.056, without the vertical parts. Bears:
    // 768.056 + 71.4931 + 13.8889 = 853.438 at r = (53231.94 + 71.4931 x 118 + 13.8889 x 109
    // - 11811.65) / 853.438 = 60.1923: q = 853.438 / 118 (1 + 6 x 1.19229 / 118).
    CheckStability({"1.0D + 1.0L + 1.0H", 11811.6534, 56431.9444, 246.827743, 468.819444, 1.19229374, 7.67099358},
                   THROUGH_INTEGRALS);
    // Without the line load: 839.549 at r = (53231.94 + 8436.18 - 10009.03) / 839.549 = 61.5320.
    CheckStability({"1.0D + 1.0H", 10009.0283, 56431.9444, 214.479178, 468.819444, 2.53199021, 8.03081800}, EXACT);

    // Stem: the soil's 108 at Ka, 0.5 Ka g 108^2 cos a = 127.637 level at 36, and the line
    // load's 29.6357 at 48.2639 above the base. Above 52 (y = 64): 0.5 Ka g 56^2 cos a =
    // 34.3165 at 18.6667, and the line load over z = 0..56, 13.4691 with 281.431 about the
    // section.
    CheckStem({251.636391, 9640.43019, 76.4571833, 1475.21440}, THROUGH_INTEGRALS);
}

TEST_F(SurchargeAndWaterByHandTest, SurchargeAsAddedDepthWithWaterAndAKey)
{
    // Backfill of 110 pcf with 24 of added depth: q = 110 x 2 = 220 psf, Ka q = 73.3333 psf.
    // The water 30 above the footing top (y = 42), soil of 125 pcf below it; a key 15 deep and
    // 14 wide under the stem, the heel-plane pressures carried to its bottom (y = -15).
    Edit(LoadSet(), LoadSet().m_BackfillUnitWeight, 110.0 / 1728.0);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_ADDED_DEPTH);
    Edit(LoadSet(), LoadSet().m_SurchargeExtraDepth, 24.0);
    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    Edit(LoadSet(), LoadSet().m_WaterTableDepth, 30.0);
    Edit(LoadSet(), LoadSet().m_SaturatedUnitWeight, 125.0 / 1728.0);
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Criteria(), Criteria().m_ExtendBackfillPressureToKeyBottom, TRUE);
    const CForceCalcs& forces = Forces();

    // Heel plane: dry 78 above the water, Ka g 78^2 / 2 = 64.5486 at y = 68; submerged 57 to
    // the key bottom, Ka g 78 x 57 + Ka (125 - 62.4) / 1728 x 57^2 / 2 = 113.957 at y =
    // 11.8646; together 178.506 at 32.1635. Water 0.5 x 62.4 / 1728 x 57^2 = 58.6625 at y = 4.
    // The surcharge Ka q over 135: 68.75 at y = 52.5, and q over the heel's 60: 91.6667 at 88.
    ExpectForce(forces.backfill.heelPlane.resultant, -178.505729, 0.0, 118.0, 32.1634868);
    ExpectForce(forces.water.heelPlane.resultant, -58.6625, 0.0, 118.0, 4.0);
    ExpectForce(forces.surcharge.heelPlane.resultant, -68.75, 0.0, 118.0, 52.5);
    ExpectForce(forces.surcharge.verticalResultant, 0.0, -91.6666667, 88.0, 12.0);
    // Passive to the key bottom, 0.5 x 3 x g x 63^2 = 344.531 at y = 6. Weights: footing
    // 122.917 at 59, stem 135.417 at 53, key 18.2292 at 53, backfill 60 x 108 x 110 / 1728 =
    // 412.5 at 88, soil over the toe 100 at 24: 789.063 resisting 54095.31.

    // OTM 178.506 x 32.1635 + 58.6625 x 4 + 68.75 x 52.5 = 5741.37 + 234.65 + 3609.38; ResM
    // 54095.31 + 344.531 x 6 + 91.6667 x 88; SF 178.506 + 58.6625 + 68.75; friction 0.35 x
    // 880.729. 880.729 bears at r = (54095.31 + 8066.67 - 9585.39) / 880.729 = 59.6967.
    CheckStability(
        {"1.0D + 1.0F + 1.0L + 1.0H", 9585.39167, 64229.1667, 305.918229, 652.786458, 0.696657599, 7.72819891}, EXACT);
    // Without the surcharge: 789.063 at r = (54095.31 - 5741.37) / 789.063 = 61.2802; the
    // friction takes the average factor 789.063 / 880.729 of the same 0.35 x 880.729.
    CheckStability({"1.0D + 1.0H", 5741.36667, 56162.5000, 178.505729, 620.703125, 2.28024818, 7.46228993}, EXACT);

    // Stem: dry 78, 64.5486 at 56 above its base; submerged 30, Ka g 78 x 30 = 49.6528 at 15
    // and Ka (125 - 62.4) / 1728 x 30^2 / 2 = 5.43403 at 10; water 0.5 x 62.4 / 1728 x 30^2 =
    // 16.25 at 10; the surcharge Ka q over 108, 55 at 54. V = 1.6 (119.635 + 55) + 1.2 x
    // 16.25; M = 1.6 (64.5486 x 56 + 49.6528 x 15 + 5.43403 x 10 + 55 x 54) + 1.2 x 16.25 x 10.
    // Above 52 (y = 64): the dry soil's 56, Ka g 56^2 / 2 = 33.2716 at 18.6667, and the
    // surcharge's 28.5185 at 28.
    CheckStem({298.916667, 12009.1667, 98.8641975, 2271.34156}, EXACT);
}

TEST_F(SurchargeAndWaterByHandTest, PinnedStemProppedAtItsTopCarriesTheStripAndTheWaterToItsBase)
{
    // The strip and the water of the first wall behind a stem pinned at its base and propped
    // at its top (156 above the base); the backfill of a restrained wall is at rest, K0 =
    // 1 - sin 30 deg = 0.5.
    AddStripAndWater();
    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    Edit(Wall(), Wall().m_StemBaseIsPinned, TRUE);
    Edit(Wall(), Wall().m_SupportTopOffset, 0.0);
    Forces();

    // Stem: K0 g 60^2 / 2 = 52.0833 at 68 above its base, K0 g 60 x 48 = 83.3333 at 24, K0 (125
    // - 62.4) / 1728 x 48^2 / 2 = 20.8667 at 16, water 41.6 at 16, the strip 42.0287 at
    // 54.7294: 239.912 with 8841.34 about the base. The prop takes 8841.34 / 156 = 56.6753,
    // the base 183.237, which the footing takes at its top (y = 12) toward the toe; the soil's
    // lateral loads go through the stem alone. 783.333 bears at r = (49829.17 + 50 x 88 +
    // 183.237 x 12) / 783.333 = 66.4217: q = 783.333 / 118 (1 + 6 x 7.42169 / 118).
    // On the heel plane the backfill at rest is 188.854 at y = 42.0629: OTM 7943.75 + 65 x 20 +
    // 43.2001 x 65.0916; SF 188.854 + 65 + 43.2001; RF 200 + 0.35 x 783.333 + 56.6753.
    CheckStability(
        {"1.0D + 1.0F + 1.0L + 1.0H", 12055.7112, 57429.1667, 297.054244, 530.841918, 7.42169129, 9.14358535},
        THROUGH_INTEGRALS);
}
