/*
 * Tests the flexural equations of CSA A23.3-94: the stress block factors, the c/d limit at which
 * the steel yields, the resistance Mr and the checks of Mr against Mf. A test fills a
 * CRecordingProvider with inputs, calculates an equation by its number on it, then compares the
 * value, the report text and what the equation wrote back. The composite equations, 5069 per
 * length and 5073 for a section, work α1, a and the yield test themselves and take Mr from strain
 * compatibility when the steel does not yield. One strip worked by hand supplies the expected
 * numbers for the single and the composite equations.
 */
#include "equations/csa/tests/CSA94TestSupport.h"

#include <cmath>

using namespace csa94test;

namespace {

class CSA94StressBlockTest : public CSA94EquationTest {};
class CSA94MomentResistanceTest : public CSA94EquationTest {};

// The strip of the worked example by hand, per inch of wall: f'c 4000 psi = 27.58 MPa, fy 60000 psi
// = 413.7 MPa, As 0.02 in²/in at d = 10 in. α1 = 0.85 − 0.0015·27.58 = 0.80863; a = φs·fy·As/(φc·f'c·α1)
// = 1020/1940.712 = 0.52558 in; Mr = As·φs·fy·(d − a/2) = 1020·9.73721 = 9,931.95 lb·in/in;
// β1 = 0.97 − 0.0025·27.58 = 0.90105; c = a/β1 = 0.58330 in; c/d 0.05833 against 700/(700 + 413.7)
// = 0.62854: the steel yields.
constexpr double kAlpha1 = 0.80863;
constexpr double kA = 0.5255803;
constexpr double kMr = 9931.954;
constexpr double kC = 0.5832976;

// c goes in twice: VAR_X is the depth compared through c/d, VAR_C_SC the one quoted in the
// sentence for steel that does not yield. The strip gives both the same value; the c/d limit test
// sets 8 and 7.5 to tell them apart. Strengths are in psi, so the equations that need MPa have to
// convert them.
CRecordingProvider FlexureStrip(double c)
{
    return CRecordingProvider{{VAR_FC, 4000.0}, {VAR_FY, 60000.0}, {VAR_AS_PER_LENGTH, 0.02}, {VAR_D, 10.0},
                              {VAR_X, c}, {VAR_C_SC, c}};
}

} // namespace

TEST_F(CSA94StressBlockTest, AlphaOneAndBetaOneFallWithTheConcreteStrengthToTheirFloor)
{
    // CSA A23.3-94 10.1.7: α1 = 0.85 − 0.0015·f'c, β1 = 0.97 − 0.0025·f'c, each at least 0.67.
    struct Case {
        double fcMPa;
        double alpha1;
        double beta1;
        // Null where the report text is not compared, as for 108 MPa.
        const char* alpha1Line;
    };
    // At 140 MPa the expressions give 0.85 − 0.21 = 0.64 and 0.97 − 0.35 = 0.62, both raised to
    // 0.67; the report keeps the plain expression and shows the raised result. At 108 MPa, 0.688
    // and 0.70 are still just above the floor.
    const Case cases[] = {
        {40.0, 0.79, 0.87, "\xA7" "a\xBB" "1=0.85-0.0015*f'\xBB" "c~M~P~a = 0.85-0.0015*(40.0 MPa) = 0.790"},
        {140.0, 0.67, 0.67, "\xA7" "a\xBB" "1=0.85-0.0015*f'\xBB" "c~M~P~a = 0.85-0.0015*(140.0 MPa) = 0.670"},
        {108.0, 0.688, 0.70, nullptr},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_FC_MPA, c.fcMPa}};
        const std::unique_ptr<CEquation> alpha1 = Calculated(5003, values);
        const std::unique_ptr<CEquation> beta1 = Calculated(5004, values);
        EXPECT_NEAR(alpha1->GetValue(), c.alpha1, 1e-12) << c.fcMPa;
        EXPECT_NEAR(beta1->GetValue(), c.beta1, 1e-12) << c.fcMPa;
        // Both equations ran on one provider, so this list also proves that each writes a single
        // result, α1 before β1.
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_ALPHA1, VAR_BETA1}));
        if (c.alpha1Line) {
            EXPECT_EQ(alpha1->GetFormulaText(), c.alpha1Line);
        }
        EXPECT_EQ(beta1->GetQualifier(), "\xA7\xB3 0.67");
    }
}

TEST_F(CSA94StressBlockTest, TheStripsStressBlockFromPsiInputs)
{
    CRecordingProvider values = FlexureStrip(kC);
    // The results of the earlier steps are supplied by hand, so each equation below can be
    // calculated without first running those that would produce its inputs.
    for (const auto& [id, value] : std::vector<TWrite>{{VAR_PHI_STEEL, 0.85}, {VAR_PHI_CONCRETE, 0.6}, {VAR_ALPHA1, kAlpha1},
                                                       {VAR_STRESS_BLOCK_A, kA}, {VAR_BETA1, 0.90105}})
        values.Give(id, value);
    EXPECT_NEAR(Calculated(5007, values)->GetValue(), kA, 1e-6);
    EXPECT_NEAR(Calculated(5006, values)->GetValue(), kC, 1e-6);
    EXPECT_NEAR(Calculated(5002, values)->GetValue(), kMr, 1e-2);
    // fc = α1·φc·f'c = 0.80863·0.6·4000 = 1,940.71 psi
    const std::unique_ptr<CEquation> stress = Calculated(5005, values);
    EXPECT_NEAR(stress->GetValue(), 1940.712, 1e-3);
    EXPECT_EQ(stress->GetFormulaText(),
              "f\xBB" "c=\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c = (0.8086)*(0.60)*(4000 psi) = 1941 psi");
    // A moment in lb·in per inch is the same number in lb·ft per foot, so 9,931.95 appears as 9.93
    // ft·k/ft after division by 1000 alone.
    EXPECT_EQ(Calculated(5002, values)->GetFormulaText(),
              "M\xBBr~p~l=A\xBBs~p~l*\xA7" "f\xBBs*f\xBBy*(d-a/2) = (0.02 in\xB2/in)*(0.850)*(60000 psi)*[(10 in)-(0.53 in)/2] = "
              "9.93 ft\xB7k/ft");
}

TEST_F(CSA94MomentResistanceTest, TheSteelYieldsUpToTheLimitOfCOverD)
{
    // 10.5.2: 700/(700 + 400) = 0.6364; c/d = 7/11 is the limit itself and yields.
    CRecordingProvider limitOnly{{VAR_FY_MPA, 400.0}};
    const std::unique_ptr<CEquation> limit = Calculated(5010, limitOnly);
    EXPECT_NEAR(limit->GetValue(), 700.0 / 1100.0, 1e-15);
    EXPECT_EQ(limit->GetFormulaText(), "c\xA7\xA4" "d_limit={700/(700+f\xBBy~M~P~a)} = {700/[700+(400.0 MPa)]} = 0.6364");

    struct Case {
        double c;
        double yields;
        // The first expected report row, the comparison of c/d with its limit; line holds the
        // second, the sentence on yielding.
        const char* note;
        const char* line;
    };
    // 7/11 and 700/1100 are quotients of exact whole numbers and round to the same double, so the
    // first case is a true tie. In the second, 8/11 = 0.7273 exceeds the limit, and the sentence
    // quotes VAR_C_SC, 7.5 in, and not the 8 in that was compared.
    const Case cases[] = {
        {7.0, 1.0,
         "c/d = (7 in)/(11 in) = 0.6364    \xA7\xA3    {700\xF7{700+f\xBBy~M~P~a}} = {700\xF7{700+(400.0 MPa)}} = 0.6364",
         "Rebar yields"},
        {8.0, 0.0,
         "c/d = (8 in)/(11 in) = 0.7273    >    {700\xF7{700+f\xBBy~M~P~a}} = {700\xF7{700+(400.0 MPa)}} = 0.6364",
         "Rebar does not yield, capacity calculated via strain compatibility (actual c~s~c = 7.5 in)"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_FY_MPA, 400.0}, {VAR_D, 11.0}, {VAR_X, c.c}, {VAR_C_SC, 7.5}};
        const std::unique_ptr<CEquation> test = Calculated(5074, values);
        // The flag is the one value 5074 writes; the limit it compares against appears in the
        // report but is not recorded.
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_YIELD_FLAG, c.yields}}));
        EXPECT_EQ(ReportRows(*test), Texts({c.note, c.line}));
    }
}

TEST_F(CSA94MomentResistanceTest, MrPerLengthByTheStressBlockWhenTheSteelYields)
{
    CRecordingProvider values = FlexureStrip(kC);
    values.Give(VAR_MU_PER_LENGTH, 5000.0);
    // 5069 is given neither α1, a nor the φ factors. It works them itself, with 4000 and 60000 psi
    // taken as 27.58 and 413.7 MPa, and writes α1, a and the yield flag back along with Mr, which
    // is why they can be read from the provider below.
    const std::unique_ptr<CEquation> check = Calculated(5069, values);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_NEAR(values.GetValue(VAR_PHI_MN_PER_LENGTH), kMr, 1e-2);
    EXPECT_NEAR(values.GetValue(VAR_ALPHA1), kAlpha1, 1e-12);
    EXPECT_NEAR(values.GetValue(VAR_STRESS_BLOCK_A), kA, 1e-6);
    EXPECT_EQ(values.GetValue(VAR_YIELD_FLAG), 1.0);
    const std::vector<CString> rows = ReportRows(*check);
    // An ASSERT, because the indexing below would run past the end of a shorter vector.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[1], "Rebar yields");
    EXPECT_EQ(rows[2], "\xA7" "a\xBB" "1=0.85-0.0015*f'\xBB" "c~M~P~a = 0.85-0.0015*(27.580 MPa) = 0.8086");
    EXPECT_EQ(rows[5], "Note:  Deep beam action (10.7) is not checked for CSA-94.");
    EXPECT_EQ(rows[6], "M\xBBr~p~l = 9.93 ft\xB7k/ft    \xA7\xB3    M\xBB" "f~p~l = 5 ft\xB7k/ft");
}

TEST_F(CSA94MomentResistanceTest, MrPerLengthByStrainCompatibilityWhenItDoesNot)
{
    // c/d = 8/10 > 0.6285: the resistance the application worked is taken as it stands.
    CRecordingProvider values = FlexureStrip(8.0);
    // Mf equals the supplied resistance, so the case also covers the pass at equality. No stress
    // block rows are expected in this branch, which leaves five rows against seven when the steel
    // yields.
    values.Give(VAR_MR_SC_PER_LENGTH, 8000.0);
    values.Give(VAR_MU_PER_LENGTH, 8000.0);
    const std::unique_ptr<CEquation> check = Calculated(5069, values);
    EXPECT_TRUE(check->IsSatisfied()) << "Mr = Mf";
    EXPECT_EQ(values.GetValue(VAR_PHI_MN_PER_LENGTH), 8000.0);
    EXPECT_EQ(values.GetValue(VAR_YIELD_FLAG), 0.0);
    const std::vector<CString> rows = ReportRows(*check);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2], "Note:  Deep beam action (10.7) is not checked for CSA-94.");
    EXPECT_EQ(rows[3], "M\xBBr~p~l = 8 ft\xB7k/ft") << "the line after its notes";
    EXPECT_EQ(rows[4], "M\xBBr~p~l = 8 ft\xB7k/ft    \xA7\xB3    M\xBB" "f~p~l = 8 ft\xB7k/ft");

    // Without VAR_MR_SC_PER_LENGTH there is nothing to fall back on: Mr is written as 0 and not as
    // a stress block value, so even Mf = 1 fails, and the missing input is named by its symbol.
    CRecordingProvider noResistance = FlexureStrip(8.0);
    noResistance.Give(VAR_MU_PER_LENGTH, 1.0);
    const std::unique_ptr<CEquation> without = Calculated(5069, noResistance);
    EXPECT_TRUE(without->IsViolated());
    EXPECT_EQ(noResistance.GetValue(VAR_PHI_MN_PER_LENGTH), 0.0);
    EXPECT_EQ(without->GetNotCalculableVariables(), Texts({"M\xBBr~S~C~p~l"}));
}

TEST_F(CSA94MomentResistanceTest, TheMomentChecksPassAtEqualityAndFailOnMissingOrUnsafeValues)
{
    struct Case {
        int id;
        std::vector<TWrite> given;
        bool satisfied;
        const char* line;
    };
    // 6479 and 6480 both print as 6.48, so the sign in the line must come from the unrounded
    // values. In the third case Mf is missing and in the last Mr is infinite; there the sign
    // follows the verdict and not the printed numbers, hence 6.48 < 0 and INF < 120.
    const Case cases[] = {
        {5070, {{VAR_PHI_MN_PER_LENGTH, 6480.0}, {VAR_MU_PER_LENGTH, 6480.0}}, true,
         "M\xBBr~p~l = 6.48 ft\xB7k/ft    \xA7\xB3    M\xBB" "f~p~l = 6.48 ft\xB7k/ft"},
        {5070, {{VAR_PHI_MN_PER_LENGTH, 6479.0}, {VAR_MU_PER_LENGTH, 6480.0}}, false,
         "M\xBBr~p~l = 6.48 ft\xB7k/ft    <    M\xBB" "f~p~l = 6.48 ft\xB7k/ft"},
        {5070, {{VAR_PHI_MN_PER_LENGTH, 6480.0}}, false, "M\xBBr~p~l = 6.48 ft\xB7k/ft    <    M\xBB" "f~p~l = 0 ft\xB7k/ft"},
        {5123, {{VAR_PHI_MN, 120000.0}, {VAR_MU, 120000.0}}, true, "M\xBBr = 120 ft\xB7k/ft    \xA7\xB3    M\xBB" "f = 120 ft\xB7k/ft"},
        {5123, {{VAR_PHI_MN, kInf}, {VAR_MU, 120000.0}}, false, "M\xBBr = INF    <    M\xBB" "f = 120 ft\xB7k/ft"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        for (const auto& [id, value] : c.given)
            values.Give(id, value);
        const std::unique_ptr<CEquation> check = Calculated(c.id, values);
        EXPECT_EQ(check->IsSatisfied(), c.satisfied) << c.line;
        // A missing or infinite value has to count as violated; it must not leave the check
        // undecided.
        EXPECT_NE(check->IsViolated(), c.satisfied) << c.line;
        EXPECT_EQ(check->GetFormulaText(), c.line);
    }
}

TEST_F(CSA94MomentResistanceTest, ASectionsMrByYieldOrByStrainCompatibility)
{
    // The strip as a section 1 in wide: the same a, c and Mr.
    CRecordingProvider values{{VAR_FC, 4000.0}, {VAR_FY, 60000.0}, {VAR_AS, 0.02}, {VAR_D, 10.0}, {VAR_B_ZONE, 1.0}};
    const std::unique_ptr<CEquation> section = Calculated(5073, values);
    EXPECT_TRUE(section->IsCalculable());
    EXPECT_NEAR(values.GetValue(VAR_X), kC, 1e-6);
    EXPECT_NEAR(values.GetValue(VAR_C_OVER_D), kC / 10.0, 1e-7);
    EXPECT_NEAR(values.GetValue(VAR_C_OVER_D_LIMIT), 0.6285355, 1e-7);
    EXPECT_NEAR(values.GetValue(VAR_PHI_MN), kMr, 1e-2);
    // The section equation has no formula line of its own: its report is made of these items.
    // Their order matters too, since item 6 is read below as Mr.
    EXPECT_EQ(section->GetDisplayedItems().GetSize(), 7) << "α1, β1, a, c, c/d, the limit and Mr";
    EXPECT_EQ(section->GetFormulaText(), "");

    // 2 in² on a 1 in strip: c = 58.3 in, far past the limit.
    CRecordingProvider heavy{{VAR_FC, 4000.0}, {VAR_FY, 60000.0}, {VAR_AS, 2.0}, {VAR_D, 10.0}, {VAR_B_ZONE, 1.0},
                             {VAR_MR_SC, 30000.0}};
    // Here a = 102,000/1940.712 = 52.56 in, so d − a/2 would be 10 − 26.28 = −16.28 in and the
    // stress block would give a negative Mr. The supplied 30,000 has to take its place.
    const std::unique_ptr<CEquation> strainCompatibility = Calculated(5073, heavy);
    const std::vector<CString> rows = ReportRows(*strainCompatibility);
    EXPECT_EQ(rows.back(), "M\xBBr~S~C = 30 ft\xB7k/ft");
    EXPECT_EQ(strainCompatibility->GetDisplayedItems()[6]->GetQualifier(), "(from strain compatibility \xA7\xBE not yielded)");
    EXPECT_TRUE(strainCompatibility->IsCalculable());
    EXPECT_EQ(heavy.GetValue(VAR_PHI_MN), 30000.0) << "Mr is the strain-compatibility resistance, not zero";
    EXPECT_EQ(heavy.GetWrittenIds().back(), VAR_PHI_MN);

    CRecordingProvider unknown{{VAR_FC, 4000.0}, {VAR_FY, 60000.0}, {VAR_AS, 2.0}, {VAR_D, 10.0}, {VAR_B_ZONE, 1.0}};
    EXPECT_FALSE(Calculated(5073, unknown)->IsCalculable()) << "no strain-compatibility resistance given";
}

TEST_F(CSA94MomentResistanceTest, AZeroConcreteStrengthGivesAnInfiniteBlockAndFailsTheCheck)
{
    CRecordingProvider values{{VAR_FC, 0.0}, {VAR_FY, 60000.0}, {VAR_AS_PER_LENGTH, 0.02}, {VAR_D, 10.0},
                              {VAR_X, 1.0}, {VAR_C_SC, 1.0}, {VAR_MU_PER_LENGTH, 1000.0}};
    // c/d = 1/10 is below the limit of 0.6285, so the yield branch runs and divides 1020 by a
    // concrete stress of zero. The infinite a carries into Mr, and the check must fail whatever a
    // plain comparison with Mf would give.
    const std::unique_ptr<CEquation> check = Calculated(5069, values);
    EXPECT_TRUE(check->IsViolated());
    const std::vector<CString> rows = ReportRows(*check);
    ASSERT_EQ(rows.size(), 8u) << "the rows, then the machinery's note";
    EXPECT_EQ(rows[3].Right(5), "= INF") << rows[3];
    EXPECT_EQ(rows[6], "Not calculable: value not finite");
    EXPECT_EQ(rows[7], "M\xBBr~p~l = INF    <    M\xBB" "f~p~l = 1 ft\xB7k/ft");
}
