#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"
#include "analysis/tests/stability/HandStability.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/loads/LoadSetEnumerations.h"

#include <cmath>
#include <memory>

// Coulomb's thrust under a 3:1 backfill slope a = atan(1/3), phi 30 deg, wall friction 25 deg,
// 100 pcf, each number by hand. The coefficients are Coulomb's for a back face at beta from the
// horizontal, Ka = sin^2(beta + phi) / (sin^2 beta sin(beta - delta) (1 + sqrt(sin(phi + delta)
// sin(phi - a) / (sin(beta - delta) sin(a + beta))))^2), and Mononobe-Okabe's with theta' =
// atan(kh / (1 - kv)); both were checked against a trial-wedge search (the largest thrust over
// the failure-plane angles, the wedge's weight tilted by kh and kv), which gives the same to
// eight figures.

namespace {

class SlopedCoulombBackfillByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
        Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
        Edit(LoadSet(), LoadSet().m_BackfillAnalysisType, BACKFILL_COULOMB_ACTIVE);
    }

    std::unique_ptr<CForceCalcs> Forces()
    {
        auto forces = std::make_unique<CForceCalcs>();
        forces->Calculate(Criteria(), Wall(), LoadSet(), Criteria().m_ConcreteLoadCombinations.GetForm(),
                          Criteria().m_StabilityLoadCombinations.GetForm());
        return forces;
    }
};

} // namespace

TEST_F(SlopedCoulombBackfillByHandTest, BatteredStemTakesItsFacesThrustAndSeismicIncrement)
{
    // The stem battered 6 toward the heel over its 156: the back face from (64, 12) to (58, 168),
    // leaning b = atan(6 / 156) = 2.20260 deg, beta = 90 deg - b; B = 124, the heel plane at
    // x = 124 with the surface 120 + 66 / 3 = 142 there. kh 0.15, kv 0.1: theta' = 9.46232 deg.
    // Stem face, H = 108: Ka = 0.425796, Kae = 0.795245 (root operand 0.0390251), at 90 deg -
    // beta + 25 deg = 27.2026 deg. Static 0.5 Ka g 108^2 = 143.706 per inch of height, (127.812,
    // 65.6936) at 36 above the base, where the face is at x = 64 - 6 x 36 / 156; the increment
    // 0.5 g 108^2 (Kae (1 - kv) - Ka) = 97.8492, (87.0267, 44.7306) at 0.6 x 108 = 64.8, from
    // 1.6 x 97.8492 / 108 = 1.44962 at the top to 0.362405 at the base.
    // Heel plane (beta = 90 deg), H = 142: Ka = 0.400727, 0.5 Ka g 142^2 = 233.804 at 25 deg,
    // (211.898, 98.8098) at y = 142 / 3. Its increment takes the stem face's beta, as the stem's:
    // 0.5 g 142^2 (0.715720 - 0.425796) = 169.156 at 27.2026 deg, (150.446, 77.3275) at y = 85.2.
    Edit(Wall(), Wall().m_Tapered, TRUE);
    Edit(Wall(), Wall().m_ExtraThicknessAtToe, 0.0);
    Edit(Wall(), Wall().m_ExtraThicknessAtHeel, 6.0);
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    Edit(LoadSet(), LoadSet().m_Kh, 0.15);
    Edit(LoadSet(), LoadSet().m_Kv, 0.1);
    const std::unique_ptr<CForceCalcs> forces = Forces();

    // The diagrams run along the slanted face, cos b of the pressures per inch of it.
    const double perInchOfFace = std::cos(std::atan(6.0 / 156.0));
    ExpectLine(forces->backfill.stem.dry, -0.425796447 * kGamma * 108.0 * perInchOfFace, 0.0, {64.0, 12.0},
               {64.0 - 6.0 * 108.0 / 156.0, 120.0});
    ExpectForce(forces->backfill.stem.resultant, -127.811758, -65.6936482, 64.0 - 6.0 * 36.0 / 156.0, 48.0);
    ExpectLine(forces->seismic.stem.diagram, -0.362404584 * perInchOfFace, -1.44961834 * perInchOfFace, {64.0, 12.0},
               {64.0 - 6.0 * 108.0 / 156.0, 120.0});
    ExpectForce(forces->seismic.stem.resultant, -87.0266859, -44.7306302, 64.0 - 6.0 * 64.8 / 156.0, 76.8);
    ExpectForce(forces->backfill.heelPlane.resultant, -211.898268, -98.8097851, 124.0, 142.0 / 3.0);
    ExpectForce(forces->seismic.heelPlane.resultant, -150.446339, -77.3275400, 124.0, 85.2);

    // The stem takes the horizontal parts: 1.6 x 127.812 + 87.0267 = 291.525 and 1.6 x 127.812
    // x 36 + 87.0267 x 64.8 = 13001.29 at its base.
    CStemForces stem;
    ASSERT_TRUE(stem.Calculate(Wall(), Criteria(), *forces, Combination({{LS_EARTH, 1.6}, {LS_SEISMIC, 1.0}})));
    EXPECT_TRUE(Near(stem.baseShearReaction.forceX, 291.525499)) << "base shear";
    EXPECT_TRUE(Near(stem.GetMomentAt(0.0), -13001.2865)) << "base moment";
}

TEST_F(SlopedCoulombBackfillByHandTest, VerticalComponentCountsWhereItsOptionsSay)
{
    // The default wall. Heel plane H = 120 + 60 / 3 = 140, Ka = 0.400727: 0.5 Ka g 140^2 =
    // 227.264 at 25 deg, (205.971, 96.0460) at (118, 140 / 3): OTM 9611.996 whatever the options.
    // Weights 733.333 and the slope's wedge over the heel 34.7222 at x = 98: 768.056 with
    // 53231.94; Rankine passive 200 at y = 16 resists 3200. Its vertical part resists 96.0460 x
    // 118 = 11333.43 under "for OT"; bears at x = 118 under "for bearing", 864.102 at r =
    // (53231.94 + 11333.43 - 9611.996) / 864.102 = 63.5960, else 768.056 at 56.7927; and adds
    // 0.35 x 96.0460 to the friction only when it bears and "for sliding" is set.
    struct TOptions {
        const char* name;
        BOOL forOverturning;
        BOOL forSliding;
        BOOL forBearing;
        THandStability hand;
    };
    const TOptions cases[] = {
        {"bearing only", FALSE, FALSE, TRUE,
         {"1.0D + 1.0H", 9611.99575, 56431.9444, 205.971338, 468.819444, 4.59597086, 9.03420703}},
        {"overturning and bearing", TRUE, FALSE, TRUE,
         {"1.0D + 1.0H", 9611.99575, 67765.3739, 205.971338, 468.819444, 4.59597086, 9.03420703}},
        {"sliding and bearing", FALSE, TRUE, TRUE,
         {"1.0D + 1.0H", 9611.99575, 56431.9444, 205.971338, 502.435549, 4.59597086, 9.03420703}},
        {"none", FALSE, FALSE, FALSE,
         {"1.0D + 1.0H", 9611.99575, 56431.9444, 205.971338, 468.819444, 2.20730007, 7.23948076}},
        // What does not bear does not press the base either.
        {"sliding without bearing", FALSE, TRUE, FALSE,
         {"1.0D + 1.0H", 9611.99575, 56431.9444, 205.971338, 468.819444, 2.20730007, 7.23948076}},
        {"overturning and sliding", TRUE, TRUE, FALSE,
         {"1.0D + 1.0H", 9611.99575, 67765.3739, 205.971338, 468.819444, 2.20730007, 7.23948076}},
    };
    for (const TOptions& c : cases) {
        SCOPED_TRACE(c.name);
        Edit(Criteria(), Criteria().m_UseVertCompForOT, c.forOverturning);
        Edit(Criteria(), Criteria().m_UseVertCompForSliding, c.forSliding);
        Edit(Criteria(), Criteria().m_UseVertCompForBearing, c.forBearing);
        const std::unique_ptr<CForceCalcs> forces = Forces();
        ExpectForce(forces->backfill.heelPlane.resultant, -205.971338, -96.0460121, 118.0, 140.0 / 3.0);
        const std::unique_ptr<CStabilityResults> r = CalculateStability(Inputs(), *forces, c.hand.combination);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(Near(r->OTM, c.hand.OTM)) << "OTM";
        EXPECT_TRUE(Near(r->ResM, c.hand.ResM)) << "ResM";
        EXPECT_TRUE(Near(r->SF, c.hand.SF)) << "SF";
        EXPECT_TRUE(Near(r->RF, c.hand.RF)) << "RF";
        EXPECT_TRUE(Near(r->bearingResultantEccentricity, c.hand.eccentricity)) << "eccentricity";
        EXPECT_TRUE(Near(r->maxBearingPressure, c.hand.maxBearingPressure)) << "bearing pressure";
    }
}
