#include "equations/aci318/aci318_05/tests/ACI05TestSupport.h"

using namespace aci05test;

namespace {

class ACI05DevelopmentFactorsTest : public ACI05EquationTest {};
class ACI05StraightDevelopmentTest : public ACI05EquationTest {};
class ACI05HookDevelopmentTest : public ACI05EquationTest {};
class ACI05GeneralDevelopmentTest : public ACI05EquationTest {};

// (3/40)·fy/√f'c of Grade 60 in 4000 psi concrete: 71.151 in per unit of the factor term.
const double kBase = 0.075 * kFy / kRootFc;

// An uncoated vertical bar in 4000 psi concrete: c = min(s/2, cover + db/2).
CRecordingProvider Bar(double db, double cover, double spacing)
{
    return CRecordingProvider{{VAR_DB, db},          {VAR_HORIZONTAL_BARS, 0.0}, {VAR_EPOXY_COATED, 0.0},
                              {VAR_COVER, cover},    {VAR_S_CLEAR, spacing - db}, {VAR_S, spacing},
                              {VAR_FY, kFy},         {VAR_FC, 4000.0}};
}

// A hooked #6 bar in 4000 psi concrete, its covers meeting 12.5.3(a).
CRecordingProvider Hook()
{
    return CRecordingProvider{{VAR_HOOK_EXTENSION_COVER, 2.0}, {VAR_HOOK_SIDE_COVER, 2.5}, {VAR_EPOXY_COATED, 0.0},
                              {VAR_FY, kFy},                   {VAR_FC, 4000.0},           {VAR_DB, 0.75}};
}

} // namespace

TEST_F(ACI05DevelopmentFactorsTest, PsiEOfAStraightBarShowsTheGoverningJudgement)
{
    // 12.2.4: 1.5 where the cover is below 3·db or the clear spacing below 6·db, else 1.2.
    struct Case {
        double coated, cover, db, clearSpacing;
        double psiE;
        int governing; // the judgement shown under the coated factor, 0 for an uncoated bar
        const char* qualifier;
    };
    const Case cases[] = {
        {0.0, 1.5, 0.75, 6.0, 1.0, 0, "(bar not epoxy coated)"},
        // cover 1.5 < 2.25 gives 1.5, spacing 6.0 >= 4.5 gives 1.2
        {1.0, 1.5, 0.75, 6.0, 1.5, 1015, "(bar is epoxy coated, cover<3d\xBB" "b or s<6d\xBB" "b)"},
        // cover 3.0 >= 1.5 gives 1.2, spacing 2.0 < 3.0 gives 1.5
        {1.0, 3.0, 0.5, 2.0, 1.5, 1016, "(bar is epoxy coated, cover<3d\xBB" "b or s<6d\xBB" "b)"},
        // cover exactly 3·db and spacing 6.0 >= 4.5: both 1.2, the cover's shown
        {1.0, 2.25, 0.75, 6.0, 1.2, 1015, "(bar is epoxy coated, cover\xA7\xB3" "3d\xBB" "b, s\xA7\xB3" "6d\xBB" "b)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qualifier);
        CRecordingProvider values{{VAR_EPOXY_COATED, c.coated}, {VAR_COVER, c.cover}, {VAR_DB, c.db}, {VAR_S_CLEAR, c.clearSpacing}};
        const std::unique_ptr<CEquation> psiE = Calculated(1018, values);
        EXPECT_EQ(values.GetWrites().back(), (TWrite{VAR_PSI_E, c.psiE})) << "the governing factor last";
        const std::vector<CString> rows = ReportRows(*psiE);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], c.psiE == 1.0 ? "\xA7y\xBB" "e = 1.0" : c.psiE == 1.2 ? "\xA7y\xBB" "e = 1.20" : "\xA7y\xBB" "e = 1.50");
        const CEquation* shown = psiE->GetDisplayedItems()[0];
        if (c.governing != 0) {
            EXPECT_EQ(ShownIds(*shown), (std::vector<int>{c.governing}));
            shown = shown->GetDisplayedItems()[0]->GetDisplayedItems()[0];
        }
        EXPECT_EQ(shown->GetQualifier(), c.qualifier);
    }
    CRecordingProvider outside{{VAR_EPOXY_COATED, 2.0}, {VAR_COVER, 2.0}, {VAR_DB, 0.75}, {VAR_S_CLEAR, 6.0}};
    EXPECT_FALSE(Calculated(1018, outside)->IsCalculable()) << "a coating other than 0 and 1";
}

TEST_F(ACI05DevelopmentFactorsTest, PsiSAndPsiTAndPsiEOfAHook)
{
    struct Case {
        int id;
        std::vector<TWrite> inputs;
        TWrite published;
        const char* line;
        const char* qualifier;
    };
    const Case cases[] = {
        {1022, {{VAR_DB, 0.8}}, {VAR_PSI_S, 1.0}, "\xA7y\xBBs = 1.0", "(bars are #7 or larger)"},
        {1022, {{VAR_DB, 0.75}}, {VAR_PSI_S, 0.8}, "\xA7y\xBBs = 0.80", "(bars are #6 or smaller)"},
        {1023, {{VAR_HORIZONTAL_BARS, 1.0}, {VAR_CAST_BELOW_DEPTH, 12.0}}, {VAR_PSI_T, 1.0}, "\xA7y\xBBt = 1.0",
         "(12 inches or less cast below - 12.00 inches)"},
        {1023, {{VAR_HORIZONTAL_BARS, 1.0}, {VAR_CAST_BELOW_DEPTH, 12.01}}, {VAR_PSI_T, 1.3}, "\xA7y\xBBt = 1.30",
         "(more than 12 inches cast below - 12.01 inches)"},
        {1023, {{VAR_HORIZONTAL_BARS, 1.0}, {VAR_CAST_BELOW_DEPTH, -1.0}}, {VAR_PSI_T, 1.3}, "\xA7y\xBBt = 1.30",
         "(cannot assume 12 inches of fresh concrete cast below)"},
        {1023, {{VAR_HORIZONTAL_BARS, 0.0}, {VAR_CAST_BELOW_DEPTH, 30.0}}, {VAR_PSI_T, 1.0}, "\xA7y\xBBt = 1.0",
         "(bars are not horizontal)"},
        {1019, {{VAR_EPOXY_COATED, 1.0}}, {VAR_PSI_E, 1.2}, "\xA7y\xBB" "e = 1.20", "(epoxy-coated hooked bars)"},
        {1019, {{VAR_EPOXY_COATED, 0.0}}, {VAR_PSI_E, 1.0}, "\xA7y\xBB" "e = 1.0", "(uncoated hooked bars)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CRecordingProvider values;
        for (const TWrite& input : c.inputs)
            values.Give(input.first, input.second);
        const std::unique_ptr<CEquation> factor = Calculated(c.id, values);
        EXPECT_EQ(values.GetWrites().back(), c.published);
        const std::vector<CString> rows = ReportRows(*factor);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], c.line);
        const CEquation& lineOwner = factor->GetDisplayedItems().IsEmpty() ? *factor : *factor->GetDisplayedItems()[0];
        EXPECT_EQ(lineOwner.GetQualifier(), c.qualifier);
    }
    CRecordingProvider outside{{VAR_EPOXY_COATED, 0.5}};
    EXPECT_FALSE(Calculated(1019, outside)->IsCalculable());
}

TEST_F(ACI05StraightDevelopmentTest, EquationTwelveOneWithTheFactorsOfTheEdition)
{
    // #6 with ψt = ψe = λ = 1.0, ψs = 0.8, cb 1.5, Ktr 0: (cb + Ktr)/db = 2.0 and
    // ld = 0.75·(60000/63.246·0.075)·0.8/2.0 = 21.35 in.
    CRecordingProvider values{{VAR_FY, kFy},     {VAR_FC, 4000.0}, {VAR_PSI_T, 1.0}, {VAR_PSI_E, 1.0}, {VAR_PSI_S, 0.8},
                              {VAR_LAMBDA, 1.0}, {VAR_CB, 1.5},    {VAR_KTR, 0.0},   {VAR_DB, 0.75}};
    const std::unique_ptr<CEquation> normal = Calculated(1003, values);
    EXPECT_NEAR(normal->GetValue(), 0.75 * kBase * 0.8 / 2.0, 1e-9);
    EXPECT_NEAR(normal->GetValue(), 21.345, 0.0005);
    EXPECT_EQ(normal->GetFormulaText(),
              "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs*\xA7l}\xF7({c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b)})*d\xBB" "b = "
              "[{3.\xF7" "40}*{(60000 psi)\xF7\xA5(4000 psi)}*{{(1.0)*(1.0)*(0.80)*(1.0)}\xF7[{(1.5 in)+(0.0)}\xF7(0.75 in)]}]*(0.75 in) = 21.35 in");
    EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_LD, normal->GetValue()}}));

    const std::unique_ptr<CEquation> limited = Calculated(1004, values);
    EXPECT_NEAR(limited->GetValue(), 0.75 * kBase * 0.8 / 2.5, 1e-9);
    EXPECT_EQ(limited->GetFormulaText(),
              "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs*\xA7l}\xF7" "2.5})*d\xBB" "b = "
              "[{3.\xF7" "40}*{(60000 psi)\xF7\xA5(4000 psi)}*{{(1.0)*(1.0)*(0.80)*(1.0)}\xF7" "2.5}]*(0.75 in) = 17.08 in");
}

TEST_F(ACI05StraightDevelopmentTest, TheConfinementTermChoosesTheFormAtTwoAndAHalf)
{
    // #8 at 6 in: c = min(3.0, cover + 0.5).
    struct Case {
        double cover;
        double ld;
        bool limited;
    };
    const Case cases[] = {{1.9999, kBase / 2.4999, false}, {2.0, kBase / 2.5, true}};
    for (const Case& c : cases) {
        CRecordingProvider values = Bar(1.0, c.cover, 6.0);
        const std::unique_ptr<CEquation> ld = Calculated(1024, values);
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9) << c.cover;
        EXPECT_NEAR(values.GetValue(VAR_LD_UNMODIFIED), c.ld, 1e-9) << c.cover;
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LD) << "the final length last";
        const std::vector<int> shown = ShownIds(*ld);
        EXPECT_EQ(shown, (std::vector<int>{1023, 1018, 1022, 175, 173, 176, c.limited ? 1004 : 1003, 161}));
    }
    CRecordingProvider report = Bar(1.0, 2.0, 6.0);
    EXPECT_EQ(ReportRows(*Calculated(1024, report)),
              Texts({"\xA7y\xBBt = 1.0", "\xA7y\xBB" "e = 1.0", "\xA7y\xBBs = 1.0", "\xA7l = 1.0", "s/2 = (6 in)/2 = 3 in",
                     "cover+d\xBB" "b/2 = (2 in)+(1 in)/2 = 2.5 in", "c\xBB" "b = 2.5 in", "K\xBBt\xBBr = 0.0",
                     "{c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b = {(2.5 in)+(0.0)}\xF7(1 in) = 2.50",
                     "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs*\xA7l}\xF7" "2.5})*d\xBB" "b = "
                     "[{3.\xF7" "40}*{(60000 psi)\xF7\xA5(4000 psi)}*{{(1.0)*(1.0)*(1.0)*(1.0)}\xF7" "2.5}]*(1 in) = 28.46 in"}));
}

TEST_F(ACI05StraightDevelopmentTest, WithoutTheReductionAndInTheLapSpliceTheExcessSteelIsIgnored)
{
    // #6 at 12 in, cover 2.0: c = 2.375, term 3.1667 -> limited, ld = 0.75·71.151·0.8/2.5 =
    // 17.076 in; with the reduction of 12.2.5 at 0.8 it would be 13.661 in. Class B: 1.3·17.076 =
    // 22.199 in.
    const double ld = 0.75 * kBase * 0.8 / 2.5;
    EXPECT_NEAR(ld, 17.076, 0.0005);
    CRecordingProvider reduced = Bar(0.75, 2.0, 12.0);
    reduced.Give(VAR_EXCESS_REDUCTION, 1.0);
    reduced.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.8);
    Calculated(1024, reduced);
    EXPECT_NEAR(reduced.GetValue(VAR_LD), 0.8 * ld, 1e-9);

    CRecordingProvider without = Bar(0.75, 2.0, 12.0);
    without.Give(VAR_EXCESS_REDUCTION, 1.0);
    without.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.8);
    Calculated(1025, without);
    EXPECT_NEAR(without.GetValue(VAR_LD), ld, 1e-9);
    EXPECT_EQ(without.GetValue(VAR_EXCESS_REDUCTION), 0.0);
    EXPECT_EQ(without.GetValue(VAR_EXCESS_REINFORCEMENT_RATIO), 0.0);

    struct Case {
        double provided;
        bool passes;
    };
    for (const Case& c : {Case{22.2, true}, Case{22.19, false}}) {
        CRecordingProvider lap = Bar(0.75, 2.0, 12.0);
        lap.Give(VAR_EXCESS_REDUCTION, 1.0);
        lap.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.8);
        lap.Give(VAR_L_LAP_PROVIDED, c.provided);
        const std::unique_ptr<CEquation> check = Calculated(1030, lap);
        EXPECT_NEAR(lap.GetValue(VAR_L_LAP), 1.3 * ld, 1e-9);
        EXPECT_EQ(check->IsSatisfied(), c.passes) << c.provided;
        EXPECT_EQ(check->IsViolated(), !c.passes) << c.provided;
        EXPECT_EQ(ShownIds(*check), (std::vector<int>{1024, 70}));
    }
    CRecordingProvider noLap = Bar(0.75, 2.0, 12.0);
    const std::unique_ptr<CEquation> unchecked = Calculated(1030, noLap);
    EXPECT_FALSE(unchecked->IsCalculable()) << "the lap provided is required";
    EXPECT_TRUE(unchecked->IsViolated());
}

TEST_F(ACI05HookDevelopmentTest, TheHookedLengthPublishesItsBasicLengthLast)
{
    // 12.5.2: 0.02·1.0·1.0·60000/√4000·0.75 = 14.23 in; with both covers 0.7 of it, 9.96 in,
    // above 8·db = 6 in.
    const double basic = 0.02 * kFy / kRootFc * 0.75;
    CRecordingProvider values = Hook();
    const std::unique_ptr<CEquation> ldh = Calculated(1027, values);
    EXPECT_NEAR(values.GetValue(VAR_LDH_UNMODIFIED), basic, 1e-9);
    EXPECT_NEAR(values.GetValue(VAR_LDH), 0.7 * basic, 1e-9);
    EXPECT_EQ(values.GetWrittenIds().back(), VAR_LDH_UNMODIFIED) << "its own cell is only the basic length";
    EXPECT_EQ(ReportRows(*ldh),
              Texts({"\xA7y\xBB" "e = 1.0", "\xA7l = 1.0",
                     "l\xBB" "d\xBBh=0.02*\xA7y\xBB" "e*\xA7l*{f\xBBy\xF7\xA5" "F'\xBB" "c}*d\xBB" "b = 0.02*(1.0)*(1.0)*{(60000 psi)\xF7\xA5(4000 psi)}*(0.75 in) = 14.23 in",
                     "Factoring l\xBB" "d\xBBh by the 0.7 multiplier of 12.5.3(a):  l\xBB" "d\xBBh = 9.96 in",
                     "8*d\xBB" "b = 8*(0.75 in) = 6 in    (minimum limit, does not control)"}));

    CRecordingProvider reduced = Hook();
    reduced.Give(VAR_EXCESS_REDUCTION, 1.0);
    reduced.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
    Calculated(1028, reduced);
    EXPECT_NEAR(reduced.GetValue(VAR_LDH), 0.7 * basic, 1e-9) << "no reduction for excess steel";
}

TEST_F(ACI05GeneralDevelopmentTest, TheAnchorageFlagChoosesTheRoadAndItsCheck)
{
    // Straight #3 at 6 in, cover 1.5: c = 1.6875, term 4.5, ld = 0.375·71.151·0.8/2.5 = 8.54 in,
    // raised to 12 in. Hooked #6 as above: ldh 9.96 in.
    struct Case {
        double hooked, provided;
        int road;
        bool passes;
        double ld;
        const char* line;
    };
    const Case cases[] = {
        {0.0, 12.0, 1029, true, 12.0, "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 12 in    \xA7\xB3    l\xBB" "d = 12 in"},
        {0.0, 11.99, 1029, false, 12.0, "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 11.99 in    <    l\xBB" "d = 12 in"},
        {1.0, 10.0, 1026, true, 0.7 * 0.02 * kFy / kRootFc * 0.75,
         "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 10 in    \xA7\xB3    l\xBB" "d\xBBh = 9.96 in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CRecordingProvider values = c.hooked == 0.0 ? Bar(0.375, 1.5, 6.0) : Hook();
        values.Give(VAR_HOOKED, c.hooked);
        values.Give(c.hooked == 0.0 ? VAR_LD_PROVIDED : VAR_LDH_PROVIDED, c.provided);
        const std::unique_ptr<CEquation> check = Calculated(1011, values);
        EXPECT_EQ(ShownIds(*check), (std::vector<int>{c.road})) << "only the chosen road";
        const CEquation& road = *check->GetDisplayedItems()[0];
        const CEquation& verdict = c.hooked == 0.0 ? road : *road.GetDisplayedItems()[1];
        EXPECT_EQ(verdict.IsSatisfied(), c.passes);
        EXPECT_EQ(verdict.IsViolated(), !c.passes);
        EXPECT_EQ(verdict.GetFormulaText(), c.line);
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9);
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LD);
    }
    CRecordingProvider outside = Hook();
    outside.Give(VAR_HOOKED, 0.5);
    outside.Give(VAR_LDH_PROVIDED, 10.0);
    EXPECT_FALSE(Calculated(1011, outside)->IsCalculable()) << "an anchorage flag other than 0 and 1";

    CRecordingProvider development = Hook();
    development.Give(VAR_HOOKED, 1.0);
    development.Give(VAR_EXCESS_REDUCTION, 1.0);
    development.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
    const std::unique_ptr<CEquation> length = Calculated(1010, development);
    EXPECT_EQ(ShownIds(*length), (std::vector<int>{1009}));
    EXPECT_NEAR(development.GetValue(VAR_LD), 0.7 * 0.02 * kFy / kRootFc * 0.75, 1e-9) << "ldh without the reduction";
}
