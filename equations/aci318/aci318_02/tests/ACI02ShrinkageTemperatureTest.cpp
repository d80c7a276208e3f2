#include "equations/aci318/aci318_02/tests/ACI02TestSupport.h"

using namespace aci02test;

namespace {

class ACI02ShrinkageTemperatureTest : public ACI02EquationTest {};

// A section 8 in thick with bars at 16 in: t·sST = 128 in², a power of two, so AST/128 is exactly
// the double nearest to the ratio meant.
CRecordingProvider Section(double fy, double ast)
{
    return CRecordingProvider{{VAR_FY, fy}, {VAR_AST_ST, ast}, {VAR_T_ST, 8.0}, {VAR_S_ST, 16.0}};
}

const char kRhoSTMin[] = "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn = ";

} // namespace

TEST_F(ACI02ShrinkageTemperatureTest, TheLeastRatioFollowsTheCaseOfTheYieldStrengthAndNeverFallsBelow0_0014)
{
    // 7.12.2.1: (a) 0.0020 below Grade 60, (b) 0.0018 at Grade 60, (c) 0.0018·60000/fy above it:
    // 108/75000 = 0.00144, 108/80000 = 0.00135, raised to 0.0014.
    struct Case {
        double fy;
        int shownId;
        double shownRatio;
        double governing;
        const char* governingText;
        const char* caseLine;
    };
    const Case cases[] = {
        {40000.0, 109, 0.002, 0.002, "0.0020", "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn = 0.0020"},
        {60000.0, 110, 0.0018, 0.0018, "0.0018", "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn = 0.0018"},
        {75000.0, 7, 0.00144, 0.00144, "0.0014",
         "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn={{0.0018*(60000)}\xF7" "f\xBBy} = {{0.0018*(60000)}\xF7(75000 psi)} = 0.0014"},
        {80000.0, 7, 0.00135, 0.0014, "0.0014", nullptr},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Section(c.fy, 0.4);
        const std::unique_ptr<CEquation> check = Calculated(111, values);
        const auto& shown = check->GetDisplayedItems();
        ASSERT_GE(shown.GetSize(), 3) << c.fy;
        EXPECT_EQ(shown[0]->GetId(), 8);
        EXPECT_EQ(shown[1]->GetId(), c.shownId) << c.fy;
        EXPECT_NEAR(shown[1]->GetValue(), c.shownRatio, 1e-12) << c.fy;
        if (c.caseLine != nullptr) {
            EXPECT_EQ(shown[1]->GetFormulaText(), c.caseLine);
        }
        const bool floorNote = c.governing != c.shownRatio;
        ASSERT_EQ(shown.GetSize(), floorNote ? 4 : 3) << c.fy;
        if (floorNote) {
            EXPECT_EQ(shown[2]->GetFormulaText(), "0.0014 lower limit governs");
        }
        EXPECT_EQ(shown[shown.GetSize() - 1]->GetFormulaText(), CString(kRhoSTMin) + c.governingText) << c.fy;
        EXPECT_NEAR(values.GetValue(VAR_RHO_ST_MIN), c.governing, 1e-12) << c.fy;
        EXPECT_TRUE(check->IsSatisfied()) << "0.4/128 = 0.0031";
    }
}

TEST_F(ACI02ShrinkageTemperatureTest, AProvidedRatioEqualToTheLeastPasses)
{
    // fy 80000 psi: the least ratio is the 0.0014 floor; 0.1792/128 = 0.0014 exactly.
    for (double ast : {0.1792, 0.1791}) {
        CRecordingProvider values = Section(80000.0, ast);
        const std::unique_ptr<CEquation> check = Calculated(111, values);
        EXPECT_EQ(check->IsSatisfied(), ast == 0.1792) << ast;
        EXPECT_EQ(check->IsViolated(), ast != 0.1792) << ast;
        EXPECT_EQ(check->GetFormulaText(), ast == 0.1792 ? CString("\xA7r\xBBS\xBBT\xBB_\xBBp\xBBr\xBBo\xBBv = 0.0014    \xA7\xB3    ") + kRhoSTMin + "0.0014"
                                                         : CString("\xA7r\xBBS\xBBT\xBB_\xBBp\xBBr\xBBo\xBBv = 0.0014    <    ") + kRhoSTMin + "0.0014");
    }
    CRecordingProvider values = Section(80000.0, 0.1792);
    const std::unique_ptr<CEquation> check = Calculated(111, values);
    EXPECT_EQ(check->GetDisplayedItems()[0]->GetFormulaText(),
              "\xA7r\xBBS\xBBT\xBB_\xBBp\xBBr\xBBo\xBBv={A\xBBS\xBBT~s\xF7{t*s\xBBS\xBBT}} = {(0.18 in\xB2)\xF7{(8 in)*(16 in)}} = 0.0014");
    EXPECT_EQ(values.GetValue(VAR_RHO_ST_PROVIDED), 0.0014);

    CRecordingProvider noSpacing{{VAR_FY, kFy}, {VAR_AST_ST, 0.2}, {VAR_T_ST, 8.0}};
    const std::unique_ptr<CEquation> missing = Calculated(111, noSpacing);
    EXPECT_FALSE(missing->IsCalculable());
    EXPECT_TRUE(missing->IsViolated());
}

TEST_F(ACI02ShrinkageTemperatureTest, TheLeastAreaShowsTheCaseOfTheYieldStrength)
{
    // 7.12.2 with Ag 144 in²: 0.002·144 = 0.288 in² below Grade 60; 0.0018·(60000/fy)·144 from
    // Grade 60: 0.2592 at 60 ksi, 0.1944 at 80 ksi, raised to 0.0014·144 = 0.2016 in².
    struct Case {
        double fy;
        int shownId;
        double byCase;
        double governing;
    };
    const Case cases[] = {
        {40000.0, 4, 0.288, 0.288},
        {60000.0, 6, 0.2592, 0.2592},
        {80000.0, 6, 0.1944, 0.2016},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_FY, c.fy}, {VAR_AG, 144.0}};
        const std::unique_ptr<CEquation> minimum = Calculated(108, values);
        const auto& shown = minimum->GetDisplayedItems();
        EXPECT_EQ(shown[0]->GetId(), c.shownId) << c.fy;
        EXPECT_NEAR(shown[0]->GetValue(), c.byCase, 1e-12) << c.fy;
        EXPECT_NEAR(values.GetValue(VAR_AS_MIN), c.governing, 1e-12) << c.fy;
        EXPECT_EQ(shown.GetSize(), c.governing == c.byCase ? 1 : 3) << c.fy;
        EXPECT_EQ(minimum->GetFormulaText(), "") << "no line of its own";
    }
    CRecordingProvider high{{VAR_FY, 80000.0}, {VAR_AG, 144.0}};
    EXPECT_EQ(ReportRows(*Calculated(108, high)),
              Texts({"A\xBBs\xBBm\xBBi\xBBn=0.0018*{60000\xF7" "f\xBBy}*A\xBBg = 0.0018*{60000\xF7(80000 psi)}*(144 in\xB2) = 0.19 in\xB2",
                     "0.0014 lower limit governs", "A\xBBs\xBBm\xBBi\xBBn = 0.2 in\xB2"}));
    CRecordingProvider low{{VAR_FY, 40000.0}, {VAR_AG, 144.0}};
    EXPECT_EQ(ReportRows(*Calculated(108, low)), Texts({"A\xBBs\xBBm\xBBi\xBBn=0.002*A\xBBg = 0.002*(144 in\xB2) = 0.29 in\xB2"}));
    CRecordingProvider grade60{{VAR_AG, 144.0}};
    EXPECT_NEAR(Calculated(5, grade60)->GetValue(), 0.2592, 1e-12) << "0.0018·Ag on its own";
}

TEST_F(ACI02ShrinkageTemperatureTest, TheSpacingIsAtMostFiveTimesTheThicknessAndEighteenInches)
{
    // 7.12.2.2: t 3 in → 15 in; t 4 in → 20 in, limited to 18 in.
    struct Case {
        double t;
        double sMax;
        bool limitNote;
    };
    const Case cases[] = {{3.0, 15.0, false}, {4.0, 18.0, true}};
    for (const Case& c : cases) {
        for (double spacing : {c.sMax, c.sMax + 0.5}) {
            CRecordingProvider values{{VAR_S_ST, spacing}, {VAR_T_ST, c.t}};
            const std::unique_ptr<CEquation> check = Calculated(112, values);
            EXPECT_EQ(values.GetValue(VAR_S_ST_MAX), c.sMax) << c.t;
            EXPECT_EQ(check->IsSatisfied(), spacing == c.sMax) << c.t << " " << spacing;
            std::vector<CString> rows = ReportRows(*check);
            ASSERT_EQ(rows.size(), c.limitNote ? 3u : 2u) << c.t;
            if (c.limitNote) {
                EXPECT_EQ(rows[0], "18 inch limit governs");
            }
        }
    }
    CRecordingProvider values{{VAR_S_ST, 18.0}, {VAR_T_ST, 4.0}};
    EXPECT_EQ(ReportRows(*Calculated(112, values)),
              Texts({"18 inch limit governs", "s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = 18 in",
                     "s\xBBS\xBBT = 18 in    \xA7\xA3    s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = 18 in"}));
}

TEST_F(ACI02ShrinkageTemperatureTest, AFootingsLeastFlexuralSteelIsTheShrinkageSteelOfItsThickness)
{
    // 10.5.4: As,min = ρ·b·h of 7.12.2.1 per inch of a 12 in footing, ρ by the yield strength;
    // no φMn or Mu enters, so nothing waives it (10.5.3 reaches 10.5.1 and 10.5.2 only).
    struct Case {
        double fy;
        double as;
        double rhoMin;
        bool satisfied;
    };
    const Case cases[] = {
        {40000.0, 0.025, 0.0020, true},          // (a) 0.0020 x 12 = 0.024
        {60000.0, 0.0215, 0.0018, false},        // (b) 0.0018 x 12 = 0.0216
        {75000.0, 0.0216, 108.0 / 75000.0, true}, // (c) 0.00144 x 12 = 0.01728
        {100000.0, 0.0168, 0.0014, true},        // (c) 0.00108, raised to 0.0014: 0.0168
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fy);
        CRecordingProvider values{{VAR_AS_PER_LENGTH, c.as}, {VAR_FY, c.fy}, {VAR_H, 12.0}};
        const std::unique_ptr<CEquation> check = Calculated(254, values);
        EXPECT_NEAR(values.GetValue(VAR_AS_MIN_PER_LENGTH), c.rhoMin * 12.0, 1e-12);
        EXPECT_NEAR(values.GetValue(VAR_RHO_ST_MIN), c.rhoMin, 1e-12) << "the ratio as it governs, last";
        EXPECT_EQ(check->IsSatisfied(), c.satisfied);
        EXPECT_EQ(check->IsViolated(), !c.satisfied);
    }
    CRecordingProvider floor{{VAR_AS_PER_LENGTH, 0.02}, {VAR_FY, 100000.0}, {VAR_H, 12.0}};
    EXPECT_EQ(ReportRows(*Calculated(254, floor)),
              Texts({"Footing of uniform thickness: A\xBBs\xBB_\xBBm\xBBi\xBBn of 7.12.2.1 (10.5.4), not waived by 10.5.3",
                     "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn={{0.0018*(60000)}\xF7" "f\xBBy} = {{0.0018*(60000)}\xF7(100000 psi)} = 0.0011",
                     "0.0014 lower limit governs",
                     "A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l=\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn*h = (0.0014)*(12 in) = 0.02 in\xB2/in",
                     "A\xBBs~p~l = 0.02 in\xB2/in    \xA7\xB3    A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = 0.02 in\xB2/in"}));

    CRecordingProvider noThickness{{VAR_AS_PER_LENGTH, 0.03}, {VAR_FY, kFy}};
    const std::unique_ptr<CEquation> missing = Calculated(254, noThickness);
    EXPECT_FALSE(missing->IsCalculable());
    EXPECT_TRUE(missing->IsViolated());
}
