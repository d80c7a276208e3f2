#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "analysis/stability/WallTopDisplacement.h"
#include "analysis/tests/DefaultProject.h"
#include "loadcombos/AppliedLoadCombination.h"

#include <cmath>

namespace {

class CNoMoment : public CDeflectionCalculator::CMomentProvider {
public:
    double GetMomentAt(double) const override { return 0.0; }
};

class WallTopDisplacementTest : public DefaultProjectTest {};

} // namespace

TEST_F(WallTopDisplacementTest, FootingRotationFromTheEndPressures)
{
    // H = 120 on a footing 10 wide.
    Edit(Wall(), Wall().m_Height, 12.0);
    Edit(Wall(), Wall().m_ToeLength, 0.0);
    Edit(Wall(), Wall().m_HeelLength, 0.0);
    ASSERT_EQ(Wall().GetStemHeight(), 120.0);
    ASSERT_EQ(Wall().GetFootingWidth(), 10.0);
    const CNoMoment none;
    struct TCase {
        double toe;
        double heel;
        double k;
        double rotation;
    };
    for (const TCase& c : {TCase{3000.0, 1000.0, 100000.0, 120.0 / 10.0 * 2000.0 / 100000.0},
                           TCase{3000.0, 1000.0, 0.0, 0.0}, TCase{3000.0, 1000.0, -5.0, 0.0},
                           TCase{2000.0, 2000.0, 100000.0, 0.0}}) {
        CWallTopDisplacementInputs inputs;
        inputs.toeSidePressure = c.toe;
        inputs.heelSidePressure = c.heel;
        inputs.soilReactionModulus = c.k;
        inputs.wall = &Wall();
        inputs.moments = &none;
        const auto result = CWallTopDisplacementCalculator().Calculate(inputs);
        EXPECT_DOUBLE_EQ(result->rotation, c.rotation) << c.k;
        EXPECT_EQ(result->flexural, 0.0);
    }
}

TEST_F(WallTopDisplacementTest, DefaultWallLeansTowardTheToe)
{
    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
    CAppliedLoadCombination ones;
    ones.SetAllFactorsToOne();
    CStemForces stem;
    ASSERT_TRUE(stem.Calculate(Wall(), Criteria(), forces, ones));

    CWallTopDisplacementInputs inputs;
    inputs.toeSidePressure = forces.bearing.toeSidePressure;
    inputs.heelSidePressure = forces.bearing.heelSidePressure;
    inputs.soilReactionModulus = Criteria().m_SoilReactionModulus;
    inputs.wall = &Wall();
    inputs.moments = &stem.GetMomentProvider();
    const auto result = CWallTopDisplacementCalculator().Calculate(inputs);
    // 156 / 118 x (5.78079 - 6.64859) / 100 pci.
    EXPECT_NEAR(result->rotation, -0.01147, 0.00001);
    // Moment area of the cantilever: int_0^108 w0 (108 - s)^3 / 648 (156 - s) ds / (Ec Ig) with
    // w0 = 2.08333 psi, Ec = 57000 sqrt(3000) psi, Ig = 10^3 / 12.
    const double Ec = 57000.0 * std::sqrt(3000.0);
    const double w0 = 100.0 / 1728.0 * 108.0 / 3.0;
    // int_0^108 u^3 (48 + u) du with u = 108 - s: 48 u^4/4 + u^5/5.
    const double integral = w0 / 648.0 * (48.0 * std::pow(108.0, 4) / 4.0 + std::pow(108.0, 5) / 5.0);
    const double byHand = integral / (Ec * 1000.0 / 12.0);
    EXPECT_NEAR(byHand, 0.0565, 0.0001);
    EXPECT_NEAR(result->flexural, byHand, 0.01 * byHand);
}
