#include "analysis/checks/CheckIds.h"
#include "analysis/tests/footing/FootingPair.h"
#include "analysis/tests/ForceExpectations.h"
#include "analysis/tests/results/Aci19Project.h"
#include "analysis/tests/stability/HandStability.h"
#include "equations/common/ConcreteVariables.h"
#include "model/loads/LoadSetEnumerations.h"

#include <cmath>
#include <memory>

// The default wall (see DefaultProject.h) under IBC 2021 with a lateral earth load of 500 psf on
// the top 36 in of its stem: 3.47222 x 36 = 125 toward the toe at y = 168 - 18 = 150, which
// pushes the bearing resultant out of the middle third. By hand per inch of wall, about the
// toe-bottom corner (classic statics, Rankine):
// - weights 733.333 resisting 49829.17 (stem 135.417 at 53, footing 122.917 at 59, soil over
//   the toe 100 at 24, backfill over the heel 375 at 88); thrust 0.5 Ka g 120^2 = 138.889 at
//   y = 40; passive 0.5 Kp g 48^2 = 200 at y = 16 (Kp = 3); friction 0.35 of what bears;
// - a resultant P at r <= B/3 from the toe, e = r - B/2, bears on a triangle 3r = 3(B/2 - |e|)
//   long with q max = 2P / (3(B/2 - |e|)) at the toe end and none beyond;
// - the key (15 deep, 14 wide, x = 46..60) weighs 14 x 15 x 150/1728 = 18.2292 at x = 53, and
//   the passive soil in front of the toe reaches its bottom: 48 + 15 = 63 high,
//   0.5 x 3 g 63^2 = 344.531 at y = -15 + 63/3 = 6.

namespace eccentricbearing {

using footingpair::Close;

class Aci19EccentricBearingByHandTest : public Aci19ProjectTest {
protected:
    void SetUp() override
    {
        Aci19ProjectTest::SetUp();
        Edit(LoadSet(), LoadSet().m_HasLateralPressure, TRUE);
        Edit(LoadSet(), LoadSet().m_LateralPressure, 500.0 / 144.0);
        Edit(LoadSet(), LoadSet().m_LateralTopBound, 0.0);
        Edit(LoadSet(), LoadSet().m_LateralBottomBound, 36.0);
        Edit(LoadSet(), LoadSet().m_LateralLoadSource, LATERAL_EARTH);
    }
};

TEST_F(Aci19EccentricBearingByHandTest, StabilityOutsideTheMiddleThirdWithAndWithoutAKey)
{
    struct TCase {
        bool key;
        double ResM;
        double RF;
        double P;
        double r; // the resultant from the toe end
    };
    // Under 1.0D + 1.0H: OTM = 138.889 x 40 + 125 x 150 = 24305.56, SF = 263.889.
    // Without the key: ResM 49829.17 + 200 x 16, RF 200 + 0.35 x 733.333, r = (49829.17 -
    // 24305.56) / 733.333 = 34.8049. With it: ResM 49829.17 + 18.2292 x 53 + 344.531 x 6,
    // RF 344.531 + 0.35 x 751.563, r = (50795.31 - 24305.56) / 751.563 = 35.2462.
    const TCase cases[] = {
        {false, 53029.1667, 456.666667, 733.333333, 34.8049242},
        {true, 52862.5, 607.578125, 751.5625, 35.2462462},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.key ? "key under the stem" : "no key");
        Edit(Wall(), Wall().m_HasKey, c.key ? TRUE : FALSE);
        CForceCalcs forces;
        forces.Calculate(Criteria(), Wall(), LoadSet(), Criteria().m_ConcreteLoadCombinations.GetForm(),
                         Criteria().m_StabilityLoadCombinations.GetForm());
        const double e = c.r - 59.0;
        const double qMax = 2.0 * c.P / (3.0 * (59.0 - std::fabs(e)));
        EXPECT_TRUE(Near(forces.bearing.resultantOffset, c.r));
        EXPECT_TRUE(Near(forces.bearing.bearingEccentricity, e));
        ExpectLine(forces.bearing.pressureDistribution, 0.0, qMax, {3.0 * c.r, 0.0}, {0.0, 0.0});
        EXPECT_EQ(forces.bearing.heelSidePressure, 0.0);

        const auto r = CalculateStability(Inputs(), forces, "1.0D + 1.0H");
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(Near(r->OTM, 24305.5556));
        EXPECT_TRUE(Near(r->ResM, c.ResM));
        EXPECT_TRUE(Near(r->SF, 263.888889));
        EXPECT_TRUE(Near(r->RF, c.RF));
        EXPECT_TRUE(Near(r->OFS, c.ResM / 24305.5556));
        EXPECT_TRUE(Near(r->AFS, c.RF / 263.888889));
        EXPECT_TRUE(Near(r->maxBearingPressure, qMax));
        EXPECT_TRUE(Near(r->bearingResultantEccentricity, std::fabs(e)));
        // B/6 = 19.6667 is exceeded; 3000 psf = 20.8333 psi is not.
        EXPECT_TRUE(Near(r->maxBearingResultantEccentricity, 118.0 / 6.0));
        EXPECT_TRUE(Near(r->checks.GetCheckRatio(CHECK_BEARING_ECCENTRICITY), std::fabs(e) / (118.0 / 6.0)));
        EXPECT_FALSE(r->checks.IsCheckPassed(CHECK_BEARING_ECCENTRICITY));
        EXPECT_TRUE(Near(r->checks.GetCheckRatio(CHECK_BEARING_PRESSURE), qMax / (3000.0 / 144.0)));
        EXPECT_TRUE(r->checks.IsCheckPassed(CHECK_BEARING_PRESSURE));
        EXPECT_TRUE(r->overturningPasses && r->slidingPasses);
    }
}

TEST_F(Aci19EccentricBearingByHandTest, ToeAndHeelUnderATriangleThatStopsShortOfTheHeelEnd)
{
    struct TCase {
        double gD;
        double toeMoment;
        double toeSumFy;
        double toeShear;
        double heelMoment; // signed, positive when the heel bends the usual way
        double heelShear;
    };
    // Toe, a cantilever from x = 48 under its concrete and soil gD (150 x 12 + 100 x 36)/1728 =
    // gD 3.125 per inch; its shear at the station 81 x 48/99 = 39.2727 nearest d = 8.6875 from the
    // face. Heel, from x = 58 under gD 437.5 down at 30 and the bearing that reaches it.
    // Stem base: 1.6 (Ka g 108^3/6 + 125 x 138) = 34080, more than either heel's.
    const TCase cases[] = {
        // 1.2D + 1.6H: P = 880 at r = (1.2 x 49829.17 - 1.6 x 24305.56) / 880 = 23.7569, a triangle
        // a = 3r = 71.2708 long, q0 = 2P/a = 24.6945 at the toe end: the heel bears only on 58..a,
        // q0 (a - 58)^2/(2a) = 30.5109, whose moment about the face is q0 (a - 58)^3/(6a) = 134.968.
        // Toe: q0 (48^2/2 - 48^3/(6a)) - 3.75 x 48^2/2; q0 (48 - 48^2/(2a)) - 3.75 x 48;
        // q0 (x - x^2/(2a)) - 3.75 x. Heel: 15750 - 134.968 and 525 - 30.5109.
        {1.2, 17741.6244, 606.182713, 555.346090, 15615.0315, 494.489074},
        // 0.9D + 1.6H: P = 660 at r = 9.02630, a = 27.0789 ends under the toe, which takes all of
        // P: 660 (48 - r) - 2.8125 x 48^2/2; 660 - 2.8125 x 48; 660 - 2.8125 x 39.2727. The heel
        // bears nothing: 393.75 x 30 and 393.75.
        {0.9, 22482.6389, 525.0, 549.545455, 11812.5, 393.75},
    };
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.gD);
        const auto pair = footingpair::Calculate(Inputs(), Combination({{LS_DEAD, c.gD}, {LS_EARTH, 1.6}}));
        const CToeForces& toe = pair->toe.GetForces();
        const CHeelForces& heel = pair->heel.GetForces();
        EXPECT_TRUE(Close(toe.GetValue(CToeForces::VALUE_MOMENT), c.toeMoment, 1e-7)) << "toe moment";
        EXPECT_TRUE(Close(toe.GetValue(CToeForces::VALUE_SUM_FY), c.toeSumFy, 1e-7)) << "toe sum Fy";
        EXPECT_TRUE(Close(toe.GetValue(CToeForces::VALUE_SHEAR), c.toeShear, 1e-7)) << "toe shear";
        EXPECT_TRUE(Close(heel.GetValue(CHeelForces::VALUE_SIGNED_MOMENT), c.heelMoment, 1e-7)) << "heel moment";
        EXPECT_TRUE(Close(heel.GetValue(CHeelForces::VALUE_SHEAR), c.heelShear, 1e-7)) << "heel shear";
        EXPECT_TRUE(Close(pair->heel.GetMiscCalcs().GetValue(CHeelToeMiscCalcs::VALUE_STEM_BASE_MOMENT), 34080.0, 1e-7));
        EXPECT_TRUE(Close(pair->heel.GetDesignValue(VAR_MU_PER_LENGTH), c.heelMoment, 1e-7));
        EXPECT_TRUE(Close(pair->toe.GetDesignValue(VAR_MU_PER_LENGTH), c.toeMoment, 1e-7));
    }
}

} // namespace eccentricbearing
