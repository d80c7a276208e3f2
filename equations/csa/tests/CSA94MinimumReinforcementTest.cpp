/*
 * Runs the CSA A23.3-94 minimum steel equations by number against a recording provider filled with
 * hand-picked inputs. Each test looks at some of the outcomes of a run: the value or verdict, the
 * variables written back, and the report text. The expected figures are worked out by hand with
 * the rounded psi-to-MPa factor, so they do not depend on the equations' own arithmetic. Where one
 * provider serves several runs, its list of writes grows in call order, and the tests rely on that
 * order.
 */
#include "equations/csa/tests/CSA94TestSupport.h"

#include <cmath>

using namespace csa94test;

namespace {

class CSA94MinimumReinforcementTest : public CSA94EquationTest {};

// 10.5.1.2 by hand at f'c 4000 psi, fy 60000 psi, h 12 in: 0.2·√27.58/413.7·12 = 0.030467 in²/in.
const double kFlexuralMinimum = 0.2 * std::sqrt(4000.0 * kMPaPerPsiByHand) / (60000.0 * kMPaPerPsiByHand) * 12.0;

// A 12 in thick member taken per inch of width, so Ag is 12 in²/in. With these fixed inputs the
// two competing minimums are 0.002·12 = 0.024 and 0.030467 in²/in, and a steel area between them
// passes as a slab but fails as a flexural member. The last argument selects the kind: 1.0 takes
// the slab minimum, 0.0 the flexural one.
CRecordingProvider FlexuralMember(double mr, double mf, double asPerLength, double slabOrFooting)
{
    return CRecordingProvider{{VAR_PHI_MN_PER_LENGTH, mr}, {VAR_AS_PER_LENGTH, asPerLength}, {VAR_MU_PER_LENGTH, mf},
                              {VAR_SLAB_OR_FOOTING, slabOrFooting}, {VAR_AG_PER_LENGTH, 12.0}, {VAR_FC, 4000.0},
                              {VAR_FY, 60000.0}, {VAR_H_OVERALL, 12.0}};
}

} // namespace

TEST_F(CSA94MinimumReinforcementTest, TheMinimumAreas)
{
    // Both gross areas are given because 5001 works per length (0.002·12 = 0.024) and 5000 on the
    // whole section (0.002·144 = 0.288).
    CRecordingProvider values{{VAR_FC, 4000.0}, {VAR_FY, 60000.0}, {VAR_H_OVERALL, 12.0}, {VAR_AG_PER_LENGTH, 12.0},
                              {VAR_AG, 144.0}};
    const std::unique_ptr<CEquation> flexural = Calculated(5008, values);
    EXPECT_NEAR(flexural->GetValue(), 0.030467, 1e-6);
    // The literals are split wherever the character after a hex escape is itself a hex digit, such
    // as c or f. An escape takes in every hex digit that follows, so joining the pieces would
    // change the text.
    EXPECT_EQ(flexural->GetFormulaText(),
              "A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l={{0.2*sqrt(f'\xBB" "c)}\xF7" "f\xBBy}*h = "
              "{{0.2*\xA5((4000 psi))}\xF7(60000 psi)}*(12 in) = 0.03 in\xB2/in");
    EXPECT_NEAR(Calculated(5001, values)->GetValue(), 0.024, 1e-15);
    const std::unique_ptr<CEquation> section = Calculated(5000, values);
    EXPECT_NEAR(section->GetValue(), 0.288, 1e-15);
    EXPECT_EQ(section->GetFormulaText(), "A\xBBs\xBBm\xBBi\xBBn=0.002*A\xBBg = 0.002*(144 in\xB2) = 0.29 in\xB2");
    // The ids stand in the order of the three runs above: 5008, 5001, 5000. Moving a run means
    // moving its id here.
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_AS_MIN_PER_LENGTH, VAR_AS_MIN_SLAB_PER_LENGTH, VAR_AS_MIN}));

    // With fy left out, the line reads 0 psi and the division gives INF; the text must still be
    // produced.
    CRecordingProvider noSteel{{VAR_FC, 4000.0}, {VAR_H_OVERALL, 12.0}};
    EXPECT_EQ(Calculated(5008, noSteel)->GetFormulaText(),
              "A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l={{0.2*sqrt(f'\xBB" "c)}\xF7" "f\xBBy}*h = "
              "{{0.2*\xA5((4000 psi))}\xF7(0 psi)}*(12 in) = INF");
}

TEST_F(CSA94MinimumReinforcementTest, TheFlexuralMinimumIsWaivedWhereMrIsAFourthAboveMf)
{
    // 10.5.1.3: Mr = 4000 is exactly 4/3 of Mf = 3000.
    CRecordingProvider values = FlexuralMember(4000.0, 3000.0, 0.0, 0.0);
    const std::unique_ptr<CEquation> check = Calculated(5072, values);
    // The member has no steel at all, so only the waiver can make this pass.
    EXPECT_TRUE(check->IsSatisfied());
    // The waived minimum is written as zero, and it is the sole write: no slab or flexural minimum
    // is calculated on this path.
    EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_AS_MIN_PER_LENGTH, 0.0}}));
    EXPECT_EQ(ReportRows(*check),
              Texts({"M\xBBr~p~l = 4 ft\xB7k/ft    \xA7\xB3    {{4\xF7" "3}*M\xBB" "f~p~l} = {{4\xF7" "3}*(3 ft\xB7k/ft)} = 4 ft\xB7k/ft",
                     "Check is waived per 10.5.1.3"}));
}

TEST_F(CSA94MinimumReinforcementTest, BelowTheWaiverTheMinimumOfTheMemberKind)
{
    // The expected minimum is held apart from the verdict, so a case cannot pass by comparing with
    // the wrong minimum.
    struct Case {
        double slabOrFooting;
        double as;
        double minimum;
        bool satisfied;
    };
    // 0.024 appears under both kinds: it equals the slab minimum and passes, but lies below
    // 0.030467 and fails as a flexural member.
    const Case cases[] = {
        {1.0, 0.024, 0.024, true},
        {1.0, 0.02, 0.024, false},
        {0.0, 0.031, kFlexuralMinimum, true},
        {0.0, 0.024, kFlexuralMinimum, false},
    };
    for (const Case& c : cases) {
        // Mr 3999 is just under 4/3·3000 = 4000, so the waiver is narrowly missed.
        CRecordingProvider values = FlexuralMember(3999.0, 3000.0, c.as, c.slabOrFooting);
        const std::unique_ptr<CEquation> check = Calculated(5072, values);
        EXPECT_EQ(check->IsSatisfied(), c.satisfied) << c.slabOrFooting << " " << c.as;
        EXPECT_NEAR(values.GetValue(VAR_AS_MIN_PER_LENGTH), c.minimum, 1e-12);
        EXPECT_EQ(check->GetDisplayedItems().GetSize(), 2) << "the waiver line and the minimum";
    }

    // The kind 2.0 is neither of the two accepted values. As 0.04 exceeds both minimums, so the
    // violation can come only from the kind, which is then reported as not calculable.
    CRecordingProvider outsideList = FlexuralMember(3999.0, 3000.0, 0.04, 2.0);
    const std::unique_ptr<CEquation> check = Calculated(5072, outsideList);
    EXPECT_TRUE(check->IsViolated());
    EXPECT_EQ(check->GetNotCalculableVariables(), Texts({"slab or footing"}));
}

TEST_F(CSA94MinimumReinforcementTest, AFootingsMinimumIsItsSlabSteelWhateverMrIs)
{
    // 7.8.1: 0.002 x 12 = 0.024 in^2/in of a 12 in footing; Mr twice Mf would waive 10.5.1.2, not this.
    for (const double as : {0.024, 0.0239}) {
        CRecordingProvider values = FlexuralMember(6000.0, 3000.0, as, 1.0);
        const std::unique_ptr<CEquation> check = Calculated(5132, values);
        EXPECT_EQ(check->IsSatisfied(), as >= 0.024) << as;
        EXPECT_NEAR(values.GetValue(VAR_AS_MIN_PER_LENGTH), 0.024, 1e-15);
        // Row 0 belongs to the slab minimum, shown ahead of the comparison. Ag 12 in²/in prints as
        // 1 ft²/ft, and 0.024 is rounded to 0.02.
        EXPECT_EQ(ReportRows(*check)[0], "A\xBBs\xBB_\xBBm\xBBi\xBBn~s~l~a~b~p~l=0.002*A\xBBg~p~l = 0.002*(1 ft\xB2/ft) = 0.02 in\xB2/in");
    }
}

TEST_F(CSA94MinimumReinforcementTest, ShrinkageAndTemperatureSteelAndItsSpacing)
{
    // 7.8.1: 0.002·Ag; 7.8.3: s at most 5·t and 500 mm.
    CRecordingProvider area{{VAR_AST_ST_PER_LENGTH, 0.024}, {VAR_AG_PER_LENGTH, 12.0}};
    const std::unique_ptr<CEquation> steel = Calculated(5061, area);
    EXPECT_TRUE(steel->IsSatisfied());
    EXPECT_EQ(area.GetWrittenIds(), (std::vector<int>{VAR_AS_MIN_SLAB_PER_LENGTH, VAR_AST_ST_MIN_PER_LENGTH}));

    struct Case {
        double t;
        double s;
        double sMax;
        std::vector<CString> rows;
        bool satisfied;
    };
    // At t 100 mm, 5·t equals 500 mm, and the row naming the 500 mm limit must be absent on the
    // tie. At t 6 in, 5·t = 30 in exceeds 19.69 in, so that row appears and s 20 in fails.
    const Case cases[] = {
        {Inches(100.0), Inches(500.0), Inches(500.0),
         Texts({"5*t = 5*(3.94 in) = 19.69 in", "s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = 19.69 in",
                "s\xBBS\xBBT = 19.69 in    \xA7\xA3    s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = 19.69 in"}),
         true},
        {6.0, 20.0, Inches(500.0),
         Texts({"5*t = 5*(6 in) = 30 in", "500 mm limit governs", "s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = 19.69 in",
                "s\xBBS\xBBT = 20 in    >    s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = 19.69 in"}),
         false},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_S_ST, c.s}, {VAR_T_ST, c.t}};
        const std::unique_ptr<CEquation> spacing = Calculated(5062, values);
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_S_ST_MAX, c.sMax}}));
        EXPECT_EQ(ReportRows(*spacing), c.rows);
        EXPECT_EQ(spacing->IsSatisfied(), c.satisfied);
    }
}

TEST_F(CSA94MinimumReinforcementTest, ThePlainCheck)
{
    // Equal areas pass: the comparison is at least, not greater than.
    CRecordingProvider values{{VAR_AS, 0.288}, {VAR_AS_MIN, 0.288}};
    const std::unique_ptr<CEquation> check = Calculated(5129, values);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_EQ(check->GetFormulaText(), "A\xBBs = 0.29 in\xB2    \xA7\xB3    A\xBBs\xBBm\xBBi\xBBn = 0.29 in\xB2");
}
