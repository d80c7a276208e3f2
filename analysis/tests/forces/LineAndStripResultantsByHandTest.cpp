#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "analysis/tests/DefaultProject.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Line and strip loads on the backfill surface of the default wall (120 above the footing bottom,
// so H = 120; the stem's back face at x = 58), their resultants by the closed-form integrals of
// the pressures for a wall that does not yield, n = z / H, m = b' / H:
// - line load Q, m <= 0.4: (Q / H) 0.203 n / (0.16 + n^2)^2, whatever m, integrating to
//   0.203 Q / 2 (1 / 0.16 - 1 / 1.16) = 0.546875 Q (the published 0.55 Q), its moment about the
//   load level 0.203 Q H (atan(2.5) / 0.8 - 1 / 2.32), so at 0.392295 H below it (0.6077 H above
//   the base, the published 0.60 H);
// - line load, m > 0.4: (4Q / pi H) m^2 n / (m^2 + n^2)^2, integrating to (2Q / pi) / (m^2 + 1)
//   (the published 0.64 Q / (m^2 + 1)) at H ((m^2 + 1) m atan(1 / m) - m^2) below the load level;
// - strip q of width a' from b': (2q / pi) (beta - sin beta cos 2 alpha), whose resultant is
//   Jarquio's: P = (2q / pi) H (t2 - t1), t1 = atan(b' / H), t2 = atan((a' + b') / H), at
//   [H^2 (t2 - t1) + (R - S) - a' H] / (2 H (t2 - t1)) below the top, R = (a' + b')^2 (pi/2 - t2),
//   S = b'^2 (pi/2 - t1), angles in radians.
// The program integrates by 100 midpoint steps, within 0.03 % of these.

namespace {

constexpr double kMidpointTolerance = 3e-4;

::testing::AssertionResult WithinMidpointRule(double actual, double hand)
{
    if (std::fabs(actual - hand) <= kMidpointTolerance * std::max(1.0, std::fabs(hand)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << hand << " by hand";
}

class LineAndStripResultantsByHandTest : public DefaultProjectTest {
protected:
    const CForceCalcs& Calculate(int type, double distance)
    {
        Edit(LoadSet(), LoadSet().m_LineStripType, type);
        Edit(LoadSet(), LoadSet().m_LineStripDistance, distance);
        m_forces = std::make_unique<CForceCalcs>();
        m_forces->Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
        return *m_forces;
    }

    std::unique_ptr<CForceCalcs> m_forces;
};

} // namespace

TEST_F(LineAndStripResultantsByHandTest, ResultantAndItsHeightAtSeveralDistances)
{
    // Q = 100 lb/in; q = 1.5 psi over a' = 36.
    Edit(LoadSet(), LoadSet().m_LineForce, 100.0);
    Edit(LoadSet(), LoadSet().m_StripWidth, 36.0);
    Edit(LoadSet(), LoadSet().m_StripPressure, 1.5);
    struct TCase {
        const char* name;
        int type;
        double distance;
        double force;
        double height; // above the footing bottom
    };
    const TCase cases[] = {
        {"line, m 0.2", LINE_STRIP_LINE, 24.0, 54.6875, 72.9246556},
        {"line, m 0.4", LINE_STRIP_LINE, 48.0, 54.6875, 72.9246556},
        // 200 / pi / 1.25 at 120 (1.25 x 0.5 atan 2 - 0.25) = 53.0362 below the top.
        {"line, m 0.5", LINE_STRIP_LINE, 60.0, 50.9295818, 66.9638462},
        // 200 / pi / 2 at 120 (pi / 2 - 1) = 68.4956 below the top.
        {"line, m 1", LINE_STRIP_LINE, 120.0, 31.8309886, 51.5044408},
        // t1 = 0, t2 = atan 0.3: 3 / pi x 120 x 0.291457 = 33.3985, 21.9444 below the top.
        {"strip against the stem", LINE_STRIP_STRIP, 0.0, 33.3984885, 98.0556115},
        // t1 = atan 0.2, t2 = atan 0.5: 30.5102, 42.3891 below the top.
        {"strip 24 behind the stem", LINE_STRIP_STRIP, 24.0, 30.5102374, 77.6108732},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CPointForce2D& resultant = Calculate(c.type, c.distance).areaSurcharge.fullHeight.resultant;
        EXPECT_TRUE(WithinMidpointRule(resultant.forceX, -c.force)) << "toward the toe";
        EXPECT_EQ(resultant.forceY, 0.0);
        EXPECT_TRUE(WithinMidpointRule(resultant.location.y, c.height));
    }
}

TEST_F(LineAndStripResultantsByHandTest, NearLineLoadBendsTheStemByItsPartAboveTheFooting)
{
    // Q = 100 lb/in at m = 0.2. The stem takes z = 0..108 (n to 0.9): 0.203 Q / 2 (1 / 0.16 -
    // 1 / 0.97) = 52.9736, its moment about the load level 0.203 Q H (atan(0.9 / 0.4) / 0.8 -
    // 0.9 / 1.94) = 2379.50, so at 44.9182 below it, 63.0818 above the stem base: 3341.67 there
    // under 1.0L.
    Edit(LoadSet(), LoadSet().m_LineForce, 100.0);
    const CForceCalcs& forces = Calculate(LINE_STRIP_LINE, 24.0);
    EXPECT_TRUE(WithinMidpointRule(forces.areaSurcharge.stem.resultant.forceX, -52.9735825));
    EXPECT_TRUE(WithinMidpointRule(forces.areaSurcharge.stem.resultant.location.y, 12.0 + 63.0817874));

    CStemForces stem;
    ASSERT_TRUE(stem.Calculate(Wall(), Criteria(), forces, Combination({{LS_LIVE, 1.0}})));
    EXPECT_TRUE(WithinMidpointRule(stem.baseShearReaction.forceX, 52.9735825)) << "base shear";
    EXPECT_TRUE(WithinMidpointRule(stem.GetMomentAt(0.0), -3341.66827)) << "base moment";
}
