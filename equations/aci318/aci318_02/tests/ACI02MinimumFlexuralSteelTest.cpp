#include "equations/aci318/aci318_02/tests/ACI02TestSupport.h"
#include "framework/equations/FormulaText.h"
#include "framework/util/Numbers.h"

#include <cmath>

using namespace aci02test;

namespace {

class ACI02MinimumSteelTest : public ACI02EquationTest {};
class ACI02MinimumStrainTest : public ACI02EquationTest {};

// A strip with d = 10 in of Grade 60, its strength and demand given.
CRecordingProvider Strip(double fc, double asPerLength, double phiMn, double mu)
{
    return CRecordingProvider{{VAR_AS_PER_LENGTH, asPerLength}, {VAR_PHI_MN_PER_LENGTH, phiMn}, {VAR_D, 10.0},
                              {VAR_FY, kFy}, {VAR_MU_PER_LENGTH, mu}, {VAR_FC, fc}};
}

} // namespace

TEST_F(ACI02MinimumSteelTest, TheGreaterOfTheRootFcMinimumAndTwoHundredDOverFyGoverns)
{
    // 10.5.1: 3·√f'c/fy·d against 200·d/fy = 200·10/60000 = 0.033333 in²/in.
    struct Case {
        double fc;
        double rootFcMinimum;
        double governing;
        bool floorNote;
    };
    const Case cases[] = {
        {4000.0, 0.031623, 0.033333, true},  // 3·63.246/60000·10
        {5000.0, 0.035355, 0.035355, false}, // 3·70.711/60000·10
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Strip(c.fc, 0.034, 1000.0, 1000.0);
        const std::unique_ptr<CEquation> check = Calculated(129, values);
        EXPECT_NEAR(check->GetSubEquations()[0]->GetValue(), c.rootFcMinimum, 5e-7) << c.fc;
        EXPECT_NEAR(values.GetValue(VAR_AS_MIN_PER_LENGTH), c.governing, 5e-7) << c.fc;
        const std::vector<CString> rows = ReportRows(*check);
        ASSERT_EQ(rows.size(), c.floorNote ? 5u : 4u) << c.fc;
        EXPECT_EQ(rows[0], "\xA7" "fM\xBBn~p~l = 1 ft\xB7k/ft    <    (4/3)*M\xBBu~p~l = [4/3]*(1 ft\xB7k/ft) = 1.33 ft\xB7k/ft");
        EXPECT_EQ(rows[2], "200*d/f\xBBy = 200*(10 in)/(60000 psi) = 0.03 in\xB2/in");
        if (c.floorNote) {
            EXPECT_EQ(rows[3], "A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = 0.03 in\xB2/in");
        }
        EXPECT_EQ(check->IsSatisfied(), 0.034 >= c.governing) << c.fc;
        EXPECT_EQ(check->IsViolated(), 0.034 < c.governing) << c.fc;
    }
    EXPECT_NEAR(3.0 * std::sqrt(4000.0) / kFy * 10.0, 0.031623, 5e-7);
}

TEST_F(ACI02MinimumSteelTest, AStrengthOfFourThirdsTheDemandWaivesTheCheck)
{
    // 10.5.3: waived where φMn ≥ (4/3)·Mu.
    const double mu = 3000.0;
    CRecordingProvider waived = Strip(4000.0, 0.0, 4000.0, mu);
    const std::unique_ptr<CEquation> check = Calculated(129, waived);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_EQ(check->GetFormulaText(), "Check is waived per ACI 10.5.3");
    EXPECT_EQ(waived.GetWrites(), (std::vector<TWrite>{{VAR_AS_MIN_PER_LENGTH, 0.0}}));
    EXPECT_EQ(ReportRows(*check).size(), 2u) << "the waiver line and the verdict";

    CRecordingProvider justShort = Strip(4000.0, 0.0, 3999.0, mu);
    const std::unique_ptr<CEquation> made = Calculated(129, justShort);
    EXPECT_TRUE(made->IsViolated()) << "no steel against 0.0333 in²/in";
    EXPECT_EQ(made->GetFormulaText(), "A\xBBs~p~l = 0 in\xB2/in    <    A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = 0.03 in\xB2/in");

    CRecordingProvider noYield = Strip(4000.0, 0.05, 1000.0, mu);
    noYield.Give(VAR_FY, 0.0);
    const std::unique_ptr<CEquation> infinite = Calculated(129, noYield);
    EXPECT_TRUE(infinite->IsViolated());
    EXPECT_EQ(infinite->GetFormulaText(), "A\xBBs~p~l = 0.05 in\xB2/in    <    A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = INF");

    CRecordingProvider noDemand{{VAR_AS_PER_LENGTH, 0.05}, {VAR_PHI_MN_PER_LENGTH, 4000.0}, {VAR_D, 10.0}, {VAR_FY, kFy}, {VAR_FC, 4000.0}};
    EXPECT_TRUE(Calculated(129, noDemand)->IsViolated()) << "a demand never reads 0.0";
}

TEST_F(ACI02MinimumSteelTest, TheSectionMinimumTakesTheTwoHundredFloor)
{
    // bw 12, d 10: 3·√4000/60000·12·10 = 0.3795 in² by the formula, 200·12·10/60000 = 0.40 in².
    CRecordingProvider values{{VAR_FC, 4000.0}, {VAR_FY, kFy}, {VAR_BW, 12.0}, {VAR_D, 10.0}};
    const std::unique_ptr<CEquation> minimum = Calculated(18, values);
    EXPECT_NEAR(minimum->GetValue(), 0.4, 1e-12);
    EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_AS_MIN, minimum->GetValue()}}));
    EXPECT_EQ(ReportRows(*minimum), Texts({
        "200*b\xBBw*d/f\xBBy = 200*(12 in)*(10 in)/(60000 psi) = 0.4 in\xB2",
        "A\xBBs\xBBm\xBBi\xBBn = 0.4 in\xB2",
        "A\xBBs\xBBm\xBBi\xBBn={{3*\xA5" "F'\xBB" "c}\xF7" "f\xBBy}*b\xBBw*d = {{3*\xA5(4000 psi)}\xF7(60000 psi)}*(12 in)*(10 in) = 0.38 in\xB2",
    }));
    EXPECT_NEAR(3.0 * std::sqrt(4000.0) / kFy * 120.0, 0.3795, 5e-5);

    CRecordingProvider strong{{VAR_FC, 5000.0}, {VAR_FY, kFy}, {VAR_BW, 12.0}, {VAR_D, 10.0}};
    EXPECT_NEAR(Calculated(18, strong)->GetValue(), 3.0 * std::sqrt(5000.0) / kFy * 120.0, 1e-12) << "0.4243 governs";

    CRecordingProvider given{{VAR_AS, 0.4}, {VAR_AS_MIN, 0.4}};
    const std::unique_ptr<CEquation> check = Calculated(249, given);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_EQ(check->GetFormulaText(), "A\xBBs = 0.4 in\xB2    \xA7\xB3    A\xBBs\xBBm\xBBi\xBBn = 0.4 in\xB2");
}

TEST_F(ACI02MinimumStrainTest, TheStripsStrainAgainstFourThousandths)
{
    // 10.3.5. f'c 4000 (β1 0.85), d 10: As 0.05 in²/in gives a = 0.8824, c = 1.0381,
    // εt = 0.003·(10/1.0381 − 1) = 0.02590; As 0.15 in²/in: a = 2.6471, c = 3.1142, εt = 0.006633;
    // As 0.23 in²/in: a = 4.0588, c = 4.7751, εt = 0.003283 < 0.004.
    struct Case {
        double as;
        double strain;
        bool passes;
    };
    const Case cases[] = {{0.05, 0.025900, true}, {0.15, 0.006633, true}, {0.23, 0.003283, false}};
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_FC, 4000.0}, {VAR_AS_PER_LENGTH, c.as}, {VAR_FY, kFy}, {VAR_D, 10.0}};
        const std::unique_ptr<CEquation> check = Calculated(127, values);
        EXPECT_NEAR(values.GetValue(VAR_EPSILON_T), c.strain, 5e-7) << c.as;
        EXPECT_EQ(check->IsSatisfied(), c.passes) << c.as;
        EXPECT_EQ(check->IsViolated(), !c.passes) << c.as;
        EXPECT_EQ(values.GetWrites().back(), (TWrite{VAR_EPSILON_T_MIN_CHECK, 0.004})) << "the limit, whatever εt";
        const std::vector<CString> rows = ReportRows(*check);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0], "\xA7" "b\xBB" "1 = 0.850");
        EXPECT_EQ(rows[3], FormatString("\xA7" "e\xBBt = %s%s0.004", FormatOperand(c.strain).GetString(),
                                        c.passes ? "    \xA7\xB3    " : "    <    "));
    }

    CRecordingProvider noSteel{{VAR_FC, 4000.0}, {VAR_FY, kFy}, {VAR_D, 10.0}};
    EXPECT_TRUE(Calculated(127, noSteel)->IsViolated()) << "the steel is required";
}

TEST_F(ACI02MinimumStrainTest, GivenStrainsAreComparedAtTheLimitItself)
{
    CRecordingProvider none;
    const std::unique_ptr<CEquation> limit = Calculated(126, none);
    EXPECT_EQ(limit->GetFormulaText(), "\xA7" "e\xBBt\xBBm\xBBi\xBBn = 0.0040");
    EXPECT_EQ(none.GetWrites(), (std::vector<TWrite>{{VAR_EPSILON_T_MIN, 0.004}}));

    for (double strain : {0.004, 0.0039999}) {
        CRecordingProvider values{{VAR_EPSILON_T, strain}, {VAR_EPSILON_T_MIN, 0.004}};
        const std::unique_ptr<CEquation> check = Calculated(250, values);
        EXPECT_EQ(check->IsSatisfied(), strain >= 0.004) << strain;
    }
}
