#include "equations/aci318/aci318_08/tests/ACI08TestSupport.h"

#include <limits>

using namespace aci08test;

namespace {

class ACI08ShearTest : public ACI08EquationTest {};
class ACI08WallConcreteShearTest : public ACI08EquationTest {};

// The 12 in by 120 in wall of the 11.9 cases: d = 0.8·lw = 96 in, 4000 psi, λ 1.0.
CRecordingProvider Wall(double mu, double vu)
{
    return CRecordingProvider{{VAR_LAMBDA, 1.0}, {VAR_FC, 4000.0}, {VAR_H, 12.0},        {VAR_D, 96.0},
                              {VAR_LW, 120.0},   {VAR_NU, 0.0},    {VAR_MU_CRITICAL, mu}, {VAR_VU_CRITICAL, vu}};
}

} // namespace

TEST_F(ACI08ShearTest, OneWayStrengthsCarryLambda)
{
    // 11.2.1.1: 0.75·2·1.0·√4000·12·10 = 11,384.2 lb; 11.2.1.2 with Nu = 24,000 lb on Ag 120 in²:
    // × (1 + 24000/240000) = 12,522.6 lb, with Nu 0 the same as 11.2.1.1; 11.2.1 per length: 2·√4000·10.
    struct Case {
        int id;
        double nu;
        TWrite published;
    };
    const Case cases[] = {
        {2000, 0.0, {VAR_PHI_VC, 0.75 * 2.0 * kRootFc * 120.0}},
        {2001, 0.0, {VAR_PHI_VC, 0.75 * 2.0 * kRootFc * 120.0}},
        {2001, 24000.0, {VAR_PHI_VC, 1.1 * 0.75 * 2.0 * kRootFc * 120.0}},
        {2002, 0.0, {VAR_VC_PER_LENGTH, 2.0 * kRootFc * 10.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CRecordingProvider values{{VAR_PHI_V, 0.75}, {VAR_LAMBDA, 1.0}, {VAR_FC, 4000.0}, {VAR_BW, 12.0},
                                  {VAR_D, 10.0},     {VAR_NU, c.nu},    {VAR_AG, 120.0}};
        const std::unique_ptr<CEquation> vc = Calculated(c.id, values);
        ASSERT_EQ(values.GetWrites().size(), 1u);
        EXPECT_EQ(values.GetWrites()[0].first, c.published.first);
        EXPECT_NEAR(values.GetWrites()[0].second, c.published.second, 1e-6);
        EXPECT_TRUE(vc->IsCalculable());
    }
    EXPECT_NEAR(0.75 * 2.0 * kRootFc * 120.0, 11384.2, 0.05);
    CRecordingProvider values{{VAR_PHI_V, 0.75}, {VAR_LAMBDA, 1.0}, {VAR_FC, 4000.0}, {VAR_BW, 12.0}, {VAR_D, 10.0}};
    EXPECT_EQ(Calculated(2000, values)->GetFormulaText(),
              "\xA7" "fV\xBB" "c=\xA7" "f~v*2*\xA7l*\xA5" "F'\xBB" "c*b\xBBw*d = (0.750)*2*(1.0)*\xA5(4000 psi)*(12 in)*(10 in) = 136.6 k/ft");
    CRecordingProvider noLambda{{VAR_PHI_V, 0.75}, {VAR_FC, 4000.0}, {VAR_BW, 12.0}, {VAR_D, 10.0}};
    EXPECT_FALSE(Calculated(2000, noLambda)->IsCalculable()) << "λ is an input";
}

TEST_F(ACI08ShearTest, RootFcPerLengthIsLimitedTo100Psi)
{
    // 11.1.2: f'c 12,000 psi takes √f'c = 100: Vc = 2·1.0·100·10 = 2,000 lb/in.
    ExpectShearRootFcLimited(CreateACI08Equation, 2002,
                             Texts({"\xA5" "F'\xBB" "c is limited to 100 psi per 11.1.2 (F'\xBB" "c taken as 10000 psi)",
                                    "V\xBB" "c~p~l=2*\xA7l*\xA5" "F'\xBB" "c*d = 2*(1.0)*\xA5(10000 psi)*(10 in) = 24 k/ft"}));
}

TEST_F(ACI08ShearTest, PunchingTakesTheLeastExpressionAfterLambda)
{
    // 11.11.2.1 with λ 1.0, bo 80 in, d 10 in, 4000 psi: (a) (2 + 4/β)·√f'c·bo·d, (b) with αs 40
    // (interior) (40·10/80 + 2) = 7, (c) 4.
    const double section = kRootFc * 800.0;
    struct Case {
        double beta;
        double vc;
    };
    const Case cases[] = {
        {1.0, 4.0 * section}, // (a) 6, (b) 7, (c) 4
        {4.0, 3.0 * section}, // (a) 3 below both
        {0.0, 4.0 * section}, // (a) infinite never controls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beta);
        CRecordingProvider values{{VAR_BO, 80.0}, {VAR_BETA, c.beta}, {VAR_COLUMN_LOCATION, 0.0}, {VAR_FC, 4000.0}, {VAR_D, 10.0}};
        const std::unique_ptr<CEquation> vc = Calculated(2022, values);
        EXPECT_EQ(ShownIds(*vc), (std::vector<int>{145, 2019, 2003, 2004, 2005}));
        EXPECT_EQ(values.GetWrites().back().first, VAR_VC);
        EXPECT_NEAR(values.GetWrites().back().second, c.vc, 1e-6);
    }
    CRecordingProvider values{{VAR_BETA, 1.0}, {VAR_LAMBDA, 1.0}, {VAR_FC, 4000.0}, {VAR_BO, 80.0}, {VAR_D, 10.0}};
    const std::unique_ptr<CEquation> a = Calculated(2003, values);
    EXPECT_NEAR(a->GetValue(), 303579.0, 0.5) << "6·63.246·800";
    EXPECT_EQ(a->GetEquationNumber(), "(a)");
    EXPECT_EQ(a->GetFormulaText(), "V\xBB" "c=(2+{4\xF7\xA7" "b})*\xA7l*\xA5" "F'\xBB" "c*b\xBBo*d = [2+{4\xF7(1.0)}]*(1.0)*\xA5(4000 psi)*(80 in)*(10 in) = 3643 k/ft");
}

TEST_F(ACI08ShearTest, PlainConcreteShearPerLengthWithLambda)
{
    // 22-9: (4/3)·1.0·√4000·12 = 1,011.93 lb/in; cast on soil the thickness is 12 − 2 = 10 in.
    struct Case {
        double castOnSoil;
        double vn;
        bool note;
    };
    const Case cases[] = {{0.0, (4.0 / 3.0 * kRootFc) * 12.0, false}, {1.0, (4.0 / 3.0 * kRootFc) * 10.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.castOnSoil);
        CRecordingProvider values{{VAR_SM, 24.0}, {VAR_H, 12.0}, {VAR_CAST_AGAINST_SOIL, c.castOnSoil}, {VAR_FC, 4000.0}};
        const std::unique_ptr<CEquation> vn = Calculated(2044, values);
        EXPECT_EQ(ShownIds(*vn), (std::vector<int>{233, 2017}));
        EXPECT_EQ(values.GetWrites().back(), (TWrite{VAR_VN_PER_LENGTH, c.vn}));
        EXPECT_EQ(Shows(*vn, "Note:  Effective thickness reduced by 2 inches for concrete cast on soil (ACI 22.4.8)"), c.note);
    }
    EXPECT_NEAR((4.0 / 3.0 * kRootFc) * 12.0, 1011.93, 0.005);
}

TEST_F(ACI08WallConcreteShearTest, TheLesserOfEqns11_27And11_28)
{
    // 11-27: 3.3·√4000·12·96 = 240,434.3 lb. 11-28 with Mu/Vu = 1.2e6/1e4 = 120 in: denominator
    // 120 − 60 = 60, [0.6·63.2456 + 120·1.25·63.2456/60]·12·96 = 196.0612·1152 = 225,862.5 lb.
    CRecordingProvider eqn11_27 = Wall(0.0, 0.0);
    EXPECT_NEAR(Calculated(2006, eqn11_27)->GetValue(), 240434.3, 0.1);
    CRecordingProvider moment = Wall(1.2e6, 1.0e4);
    const std::unique_ptr<CEquation> lesser = Calculated(2025, moment);
    EXPECT_NEAR(lesser->GetValue(), 225862.5, 0.1);
    EXPECT_EQ(lesser->GetQualifier(), "(lesser of 11-27 and 11-28)");
    EXPECT_EQ(moment.GetWrites().back().first, VAR_VC);
    EXPECT_NEAR(moment.GetWrites().back().second, 225862.5, 0.1);
}

TEST_F(ACI08WallConcreteShearTest, ADenominatorOfZeroOrBelowLeavesEqn11_27)
{
    // Mu/Vu exactly lw/2: 11-28 divides by zero, "INF", and 11-27 governs; below it the
    // denominator is shown with its qualifier and 11-28 is no answer.
    CRecordingProvider atHalf = Wall(6.0e5, 1.0e4);
    const std::unique_ptr<CEquation> byMoment = Calculated(2023, atHalf);
    EXPECT_EQ(ShownIds(*byMoment), (std::vector<int>{2007}));
    EXPECT_NE(byMoment->GetDisplayedItems()[0]->GetFormulaText().Find("= INF"), -1);
    CRecordingProvider atHalfAgain = Wall(6.0e5, 1.0e4);
    EXPECT_NEAR(Calculated(2025, atHalfAgain)->GetValue(), 240434.3, 0.1);

    CRecordingProvider below = Wall(3.0e5, 1.0e4);
    const std::unique_ptr<CEquation> negative = Calculated(2023, below);
    ASSERT_EQ(ShownIds(*negative), (std::vector<int>{2008}));
    EXPECT_EQ(negative->GetDisplayedItems()[0]->GetQualifier(), "(less than zero, so eqn 11-28 does not apply)");
    EXPECT_EQ(negative->GetDisplayedItems()[0]->GetEquationNumber(), "(11-28)");
    EXPECT_EQ(negative->GetValue(), std::numeric_limits<double>::max());
}
