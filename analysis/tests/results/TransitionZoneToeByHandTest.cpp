#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/footing/FootingHand.h"
#include "analysis/tests/results/Aci19Project.h"
#include "analysis/tests/results/HandRatios.h"

#include <gtest/gtest.h>

namespace {

// The default wall with its toe reinforced by #8 at 6.5 in under 3 in of cover, so heavily that the
// toe section lies between compression- and tension-controlled (f'c 3000, fy 60000, β1 0.85):
// As = 0.79/6.5 = 0.121538 in²/in, d = 12 − 3 − 0.5 = 8.5 in, a = As·fy/(0.85·f'c) = 2.85973 in,
// c = a/0.85 = 3.36438 in, εt = 0.003·(d/c − 1) = 0.0045794; εty = fy/Es = 60000/29e6 = 0.0020690.
constexpr double kAs = 0.79 / 6.5;
constexpr double kD = 8.5;
constexpr double kA = kAs * 60000.0 / (0.85 * 3000.0);
constexpr double kStrain = 0.003 * (kD * 0.85 / kA - 1.0);
constexpr double kYieldStrain = 60000.0 / 29.0e6;
constexpr double kNominalMoment = kAs * 60000.0 * (kD - kA / 2.0);

class TransitionZoneToe {
protected:
    static void Make(CRetWall& wall)
    {
        Edit(wall, wall.m_ToeBarSize, 5); // #8
        Edit(wall, wall.m_ToeBarSpacing, 6.5);
    }
};

class TransitionZoneToeAci14Test : public DefaultProjectTest, protected TransitionZoneToe {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
        Make(Wall());
    }
};

class TransitionZoneToeAci19Test : public Aci19ProjectTest, protected TransitionZoneToe {
protected:
    void SetUp() override
    {
        Aci19ProjectTest::SetUp();
        Make(Wall());
    }
};

double ToeMoment(double gD, double gH) { return hand::Bearing(gD, gH).ToeMoment(); }

} // namespace

// ACI 318-14, Table 21.2.2: φ = 0.65 + 0.25·(εt − εty)/(0.005 − εty) = 0.864125, φMn = 44552.2;
// εt passes 0.004 (7.3.3.1).
TEST_F(TransitionZoneToeAci14Test, PhiFallsBetweenTheStrainLimits)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const double phi = 0.65 + 0.25 * (kStrain - kYieldStrain) / (0.005 - kYieldStrain);
    const THandCheck checks[] = {
        {CHECK_TOE_MOMENT, [=](double gD, double gH) { return ToeMoment(gD, gH) / (phi * kNominalMoment); }, true},
        {CHECK_TOE_MIN_STRAIN, [](double, double) { return 0.004 / kStrain; }, true},
    };
    ExpectGoverningRatios(results, checks);
}

// ACI 318-19, Table 21.2.2 with tension control from εty + 0.003: φ = 0.65 + 0.25·(εt − εty)/0.003
// = 0.859202, φMn = 44298.4; the strain fails εty + 0.003 = 0.0050690 (7.3.3.1).
TEST_F(TransitionZoneToeAci19Test, PhiFallsAndTheStrainFailsTheTensionControlledLimit)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const double phi = 0.65 + 0.25 * (kStrain - kYieldStrain) / 0.003;
    const THandCheck checks[] = {
        {CHECK_TOE_MOMENT, [=](double gD, double gH) { return ToeMoment(gD, gH) / (phi * kNominalMoment); }, true},
        {CHECK_TOE_MIN_STRAIN, [](double, double) { return (kYieldStrain + 0.003) / kStrain; }, false},
    };
    ExpectGoverningRatios(results, checks);
}
