#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"
#include "analysis/tests/stability/HandStability.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/loads/LoadSetEnumerations.h"
#include "model/tests/wall/WallFixtures.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

// A stem of three concrete sections on the default footing (toe 48, heel 60, 12 thick), bottom
// first 48 of 16, 48 of 12 and 60 of 8, the toe faces flush at x = 48: the backfill face steps
// from x = 64 to 60 at y = 60 and to 56 at y = 108; B = 124. The backfill stands 108 above the
// footing top (y = 120), the water 72 above it (y = 84) under soil of 125 pcf (g' = 62.6 pcf):
// above the lower step, below the upper one. Each layer presses the stem as it would a vertical
// plane, its horizontal part sigma cos(theta) per inch of height:
//   dry 36 over the water, sigma = Ka g 36 at y = 84 to 0 at 120, 84 above the stem base;
//   submerged 72, Ka g 36 + Ka g' 72 at the base to Ka g 36 at y = 84, its centroid
//   72 (sb + 2 sd) / 3 (sb + sd) = 31.3801 above the base;
//   water 62.4 / 1728 x 72 = 2.6 at the base, 93.6 at 24, horizontal whatever the backfill.
// The heel plane at x = 124 takes the same layers over 84 submerged and the dry soil above.
// Weights about the toe-bottom corner: footing 129.167 at 62, sections 66.6667 at 56, 50 at 54
// and 41.6667 at 52, backfill over the heel 60 x 108 (375) at 94, soil over the toe 100 at 24:
// 762.5 resisting 54258.33; Rankine passive 0.5 x 3 x g x 48^2 = 200 at y = 16. Bearing: N the
// vertical sum with the backfill's vertical part at x = 124, r = (sum V x - H y) / N,
// q = N / 124 (1 + 6 |r - 62| / 124).

namespace {
namespace steppedstem {

struct TSteppedCase {
    const char* name;
    std::function<void(CLoadSet&)> backfill;
    double dryPressure;       // at the water level
    double submergedPressure; // at the stem base
    double stemFx;
    double stemFy;
    double serviceShear;
    double serviceMoment;
    double factoredShear;     // 1.6H + 1.2F
    double factoredMoment;
    double heelFx;
    double heelFy;
    double heelY;
    THandStability stability;
};

const TSteppedCase kCases[] = {
    // Rankine, level: Ka 1/3, theta 0. Stem dry 0.694444 x 36 / 2 = 12.5; submerged (1.56389 +
    // 0.694444) / 2 x 72 = 81.3; V = 12.5 + 81.3 + 93.6, M = 12.5 x 84 + 81.3 x 31.3801 + 93.6 x
    // 24; factored 1.6 x 93.8 + 1.2 x 93.6 and 1.6 x 3601.2 + 1.2 x 2246.4. Heel: 12.5 at y = 96
    // and (1.70880 + 0.694444) / 2 x 84 = 100.936 at 36.0909, together 113.436 at 42.6926; water
    // 0.5 x 62.4 / 1728 x 84^2 = 127.4 at 28. OTM 4842.88 + 3567.2; SF 113.436 + 127.4; friction
    // 0.35 x 762.5; r = (54258.33 - 8410.08) / 762.5 = 60.1289.
    {"Rankine, level", [](CLoadSet&) {}, 0.694444444, 1.56388889, -93.8, 0.0, 187.4, 5847.6, 262.4, 8457.6,
     -113.436111, 0.0, 42.6925582, {"1.0D + 1.0F + 1.0H", 8410.07778, 57458.3333, 240.836111, 466.875, 1.87114026, 6.70593566}},
    // Rankine under a 3:1 slope a: Ka = cos a (cos a - sqrt(cos^2 a - cos^2 30)) / (cos a +
    // sqrt(...)) = 0.398641, theta = a. Stem dry 0.830501 x 18 = 14.9490, submerged (1.87029 +
    // 0.830501) / 2 x 72 = 97.2284, both at a: (-106.421, -35.4736) at y = 50.3923; V = 106.421 +
    // 93.6, M = 14.1819 x 84 + 92.2390 x 31.3801 + 2246.4. The surface rises 60 / 3 to 140 at the
    // heel end: heel dry 56, Ka g 56 = 1.29189, 36.1729 at y = 102.667; submerged (2.50498 +
    // 1.29189) / 2 x 84 = 159.468 at 37.5271; together 195.641 along the slope, (185.602,
    // 61.8672) at y = 49.5710. The wedge 0.5 x 68 x 20 over x = 56..124, 39.3519 at 101.333:
    // weights 801.852 with 58245.99. OTM 9200.46 + 3567.2; r = (58245.99 + 61.8672 x 124 -
    // 12767.66) / 863.719 = 61.5361.
    {"Rankine, 3:1 slope", [](CLoadSet& l) { Edit(l, l.m_BackfillSlope, std::atan(1.0 / 3.0)); }, 0.83050128,
     1.87028888, -106.420891, -35.4736304, 200.020891, 6332.14534, 282.593426, 9232.87255, -185.601701,
     -61.8672337, 49.5709839, {"1.0D + 1.0F + 1.0H", 12767.6589, 61445.9877, 313.001701, 480.648148, 0.463944379, 7.12184393}},
    // Coulomb, level, vertical faces, wall friction 25 deg: Ka = sin^2 120 / (sin 65 (1 +
    // sqrt(sin 55 sin 30 / sin 65))^2) = 0.295927, theta = 25 deg. Stem dry 0.616514 x 18 =
    // 11.0973, submerged (1.38839 + 0.616514) / 2 x 72 = 72.1766, both at 25 deg: (-75.4717,
    // -35.1930); V = 75.4717 + 93.6, M = 10.0575 x 84 + 65.4142 x 31.3801 + 2246.4. Heel 100.706
    // at 25 deg, (91.2709, 42.5603) at y = 42.6926. OTM 3896.59 + 3567.2; r = (54258.33 + 42.5603
    // x 124 - 7463.79) / 805.060 = 64.6809, 2.68090 to the heel side.
    {"Coulomb, level", [](CLoadSet& l) { Edit(l, l.m_BackfillAnalysisType, BACKFILL_COULOMB_ACTIVE); },
     0.61651413, 1.38838982, -75.4716903, -35.1930271, 169.07169, 5143.93359, 233.074704, 7331.73375,
     -91.2709493, -42.5603426, 42.6925582, {"1.0D + 1.0F + 1.0H", 7463.79032, 57458.3333, 218.670949, 466.875, 2.6808975, 7.33462461}},
};

::testing::AssertionResult Close(double actual, double hand)
{
    if (std::fabs(actual - hand) <= 1e-6 * std::max(1.0, std::fabs(hand)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << hand << " by hand";
}

} // namespace steppedstem

namespace battered {

// The default stem, 10 at its top, battered 6 toward the heel over its 156: the back face runs
// from (64, 12) to (58, 168), x = 64 - 6 (y - 12) / 156, so (61.2308, 84) at the water and
// (59.8462, 120) at the backfill surface; B = 124. Its lean from the vertical b = atan(6 / 156)
// = 2.20260 deg, cos b = 0.999261175. Each layer presses the face as it would a vertical plane:
// sigma per inch of height at the published angle theta from the horizontal, so sigma cos b per
// inch of the slanted face. Dry 36 and submerged 72 as for the sections, the submerged centroid
// 31.3801 above the base; the stem takes the horizontal parts, the water 93.6 at 24 with them.
const double kLean = std::atan(6.0 / 156.0);

struct TBatteredCase {
    const char* name;
    std::function<void(CLoadSet&)> backfill;
    double dryPressure;       // per inch of height, at the water level
    double submergedPressure; // per inch of height, at the stem base
    double theta;             // from the horizontal
    double serviceShear;
    double serviceMoment;
    double factoredShear;     // 1.6H + 1.2F
    double factoredMoment;
};

const TBatteredCase kCases[] = {
    // Rankine, level: Ka 1/3, theta 0: the vertical plane's 12.5 and 81.3, horizontal, with no
    // vertical part; V and M those of the sections.
    {"Rankine, level", [](CLoadSet&) {}, 25.0 / 36.0, 1.56388889, 0.0, 187.4, 5847.6, 262.4, 8457.6},
    // Rankine under a 3:1 slope a: Ka 0.398641 as for the sections, theta = a, the vertical
    // plane's sigma cos a: dry 14.9490 and submerged 97.2284 along a, (-106.421, -35.4736); V and
    // M those of the sections.
    {"Rankine, 3:1 slope", [](CLoadSet& l) { Edit(l, l.m_BackfillSlope, std::atan(1.0 / 3.0)); }, 0.83050128,
     1.87028888, std::atan(1.0 / 3.0), 200.020891, 6332.14534, 282.593426, 9232.87255},
    // Coulomb, wall friction 25 deg, the face at beta = 90 deg - b: Ka = sin^2(beta + 30) /
    // (sin^2 beta sin(beta - 25) (1 + sqrt(sin 55 sin 30 / (sin(beta - 25) sin beta)))^2) =
    // 0.312618, theta = alphaP = 90 deg - beta + 25 = 27.2026 deg. Dry Ka g 36 = 0.651287, 11.7232;
    // submerged (1.46670 + 0.651287) / 2 x 72 = 76.2475; P = 87.9707 = 0.5 Ka g H^2 layer by
    // layer, (-78.2408, -40.2148). V = 78.2408 + 93.6, M = (11.7232 x 84 + 76.2475 x 31.3801)
    // cos theta + 2246.4; factored 1.6 x 78.2408 + 1.2 x 93.6 and 1.6 x 3003.84 + 1.2 x 2246.4.
    {"Coulomb, level", [](CLoadSet& l) { Edit(l, l.m_BackfillAnalysisType, BACKFILL_COULOMB_ACTIVE); },
     0.651287434, 1.46669930, kLean + 25.0 * std::numbers::pi / 180.0, 171.840754, 5250.24439, 237.505207,
     7501.83102},
};

const double kAtWater = 64.0 - 6.0 * 72.0 / 156.0;

} // namespace battered

using steppedstem::Close;

class StemBackFaceUnderWaterByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
        Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
        Edit(LoadSet(), LoadSet().m_WaterTableDepth, 72.0);
        Edit(LoadSet(), LoadSet().m_SaturatedUnitWeight, 125.0 / 1728.0);
    }

    // The single stem battered 6 on its backfill face.
    void BatterStem()
    {
        Edit(Wall(), Wall().m_Tapered, TRUE);
        Edit(Wall(), Wall().m_ExtraThicknessAtToe, 0.0);
        Edit(Wall(), Wall().m_ExtraThicknessAtHeel, 6.0);
    }

    // The forces under Rankine, level, as the backfill then changes it.
    void CalculateUnder(CForceCalcs& forces, const std::function<void(CLoadSet&)>& backfill)
    {
        Edit(LoadSet(), LoadSet().m_BackfillSlope, 0.0);
        Edit(LoadSet(), LoadSet().m_BackfillAnalysisType, BACKFILL_RANKINE_ACTIVE);
        backfill(LoadSet());
        forces.Calculate(Criteria(), Wall(), LoadSet(), Criteria().m_ConcreteLoadCombinations.GetForm(),
                         Criteria().m_StabilityLoadCombinations.GetForm());
    }

    void CheckStem(const CForceCalcs& forces, const CAppliedLoadCombination& combination, double shear,
                   double moment)
    {
        CStemForces stem;
        ASSERT_TRUE(stem.Calculate(Wall(), Criteria(), forces, combination));
        EXPECT_TRUE(Close(stem.baseShearReaction.forceX, shear)) << "base shear";
        EXPECT_TRUE(Close(stem.GetMomentAt(0.0), -moment)) << "base moment";
    }

    void CheckStability(const CForceCalcs& forces, const THandStability& hand)
    {
        const std::unique_ptr<CStabilityResults> r = CalculateStability(Inputs(), forces, hand.combination);
        if (r == nullptr)
            return;
        EXPECT_TRUE(Close(r->OTM, hand.OTM)) << "OTM";
        EXPECT_TRUE(Close(r->ResM, hand.ResM)) << "ResM";
        EXPECT_TRUE(Close(r->SF, hand.SF)) << "SF";
        EXPECT_TRUE(Close(r->RF, hand.RF)) << "RF";
        EXPECT_TRUE(Close(r->bearingResultantEccentricity, hand.eccentricity)) << "eccentricity";
        EXPECT_TRUE(Close(r->maxBearingPressure, hand.maxBearingPressure)) << "bearing pressure";
    }
};

} // namespace

TEST_F(StemBackFaceUnderWaterByHandTest, WaterAboveAStepPressesTheVerticalFacesUnderEachBackfill)
{
    using namespace steppedstem;
    SetStemSections(Wall(), {{48.0, 16.0}, {48.0, 12.0}, {60.0, 8.0}});
    // The taper of a single stem, hidden once the stem is of sections, changes nothing.
    for (const BOOL taperLeftOn : {FALSE, TRUE})
    for (const TSteppedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(taperLeftOn ? "taper left on" : "no taper");
        Wall().m_Tapered = taperLeftOn;
        Wall().m_ExtraThicknessAtToe = 2.0;
        Wall().m_ExtraThicknessAtHeel = 8.0;
        Wall().InvalidateCachedValues();
        CForceCalcs forces;
        CalculateUnder(forces, c.backfill);

        // The dry layer on the upper section's face, the submerged layer and the water on the
        // lower one's: no part of them on a line slanted across the step.
        const CBackfillPressure::CLayeredPlace& stem = forces.backfill.stem;
        ExpectLine(stem.dry, -c.dryPressure, 0.0, {60.0, 84.0}, {60.0, 120.0});
        ExpectLine(stem.submerged, -c.submergedPressure, -c.dryPressure, {64.0, 12.0}, {64.0, 84.0});
        EXPECT_TRUE(Close(stem.resultant.forceX, c.stemFx)) << "stem Fx";
        EXPECT_TRUE(Close(stem.resultant.forceY, c.stemFy)) << "stem Fy";
        EXPECT_TRUE(Close(stem.resultant.location.y, 50.392324)) << "stem resultant y";
        ExpectLine(forces.water.stem.diagram, -2.6, 0.0, {64.0, 12.0}, {64.0, 84.0});
        ExpectForce(forces.water.stem.resultant, -93.6, 0.0, 64.0, 36.0);

        CheckStem(forces, Combination({{LS_EARTH, 1.0}, {LS_FLUID, 1.0}}), c.serviceShear, c.serviceMoment);
        CheckStem(forces, Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}, {LS_FLUID, 1.2}}), c.factoredShear,
                  c.factoredMoment);

        // The heel plane, and so the stability, never meet the step.
        ExpectForce(forces.backfill.heelPlane.resultant, c.heelFx, c.heelFy, 124.0, c.heelY);
        ExpectForce(forces.water.heelPlane.resultant, -127.4, 0.0, 124.0, 28.0);
        CheckStability(forces, c.stability);
    }
}

TEST_F(StemBackFaceUnderWaterByHandTest, BatteredFacePressesAsAVerticalPlaneUnderEachBackfill)
{
    using namespace battered;
    BatterStem();
    for (const TBatteredCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CForceCalcs forces;
        CalculateUnder(forces, c.backfill);

        const CBackfillPressure::CLayeredPlace& stem = forces.backfill.stem;
        const double perFace = std::cos(kLean);
        ExpectLine(stem.dry, -c.dryPressure * perFace, 0.0, {kAtWater, 84.0}, {64.0 - 6.0 * 108.0 / 156.0, 120.0});
        ExpectLine(stem.submerged, -c.submergedPressure * perFace, -c.dryPressure * perFace, {64.0, 12.0},
                   {kAtWater, 84.0});
        const double dry = c.dryPressure * 36.0 / 2.0;
        const double submerged = (c.submergedPressure + c.dryPressure) / 2.0 * 72.0;
        EXPECT_TRUE(Close(stem.dry.resultant.forceX, -dry * std::cos(c.theta))) << "dry Fx";
        EXPECT_TRUE(Close(stem.dry.resultant.forceY, -dry * std::sin(c.theta))) << "dry Fy";
        EXPECT_TRUE(Close(stem.submerged.resultant.forceX, -submerged * std::cos(c.theta))) << "submerged Fx";
        EXPECT_TRUE(Close(stem.submerged.resultant.forceY, -submerged * std::sin(c.theta))) << "submerged Fy";
        EXPECT_TRUE(Close(stem.resultant.location.y, 50.392324)) << "stem resultant y";

        CheckStem(forces, Combination({{LS_EARTH, 1.0}, {LS_FLUID, 1.0}}), c.serviceShear, c.serviceMoment);
        CheckStem(forces, Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}, {LS_FLUID, 1.2}}), c.factoredShear,
                  c.factoredMoment);
    }
}

TEST_F(StemBackFaceUnderWaterByHandTest, BatteredFaceTakesTheWaterAsItsRealFaceAndLeavesTheHeelPlane)
{
    // The battered stem above under Rankine, level. The water presses normal to the face: its
    // vertical part is the weight of the water over the batter, 0.5 x 2.6 x 72 x 6 / 156 = 3.6.
    BatterStem();
    CForceCalcs forces;
    CalculateUnder(forces, [](CLoadSet&) {});

    ExpectLine(forces.water.stem.diagram, -2.6, 0.0, {64.0, 12.0}, {battered::kAtWater, 84.0});
    EXPECT_TRUE(Close(forces.water.stem.resultant.forceX, -93.6));
    EXPECT_TRUE(Close(forces.water.stem.resultant.forceY, -3.6));

    // The heel plane is that of the sections, 113.436 at y = 42.6926 and the water's 127.4 at
    // 28: OTM 8410.08. Weights: footing 129.167 at 62, the stem's 10 x 156 (135.417) at 53 and
    // its batter 0.5 x 6 x 156 (40.625) at 60, backfill over the heel 375 at 94, the soil over
    // the batter 0.5 x 4.15385 x 108 (12.9808) at 62.6154, over the toe 100 at 24: 793.189
    // with 56085.71, and the passive 200 x 16. Friction 0.35 x 793.189; r = (56085.71 -
    // 8410.08) / 793.189 = 60.1063.
    ExpectForce(forces.backfill.heelPlane.resultant, -113.436111, 0.0, 124.0, 42.6925582);
    CheckStability(forces, {"1.0D + 1.0F + 1.0H", 8410.07778, 59285.7125, 240.836111, 477.616186, 1.89373455,
                            6.98282950});
}
