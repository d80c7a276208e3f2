#include "equations/aci318/aci318_02/tests/ACI02TestSupport.h"

#include <algorithm>
#include <cmath>

using namespace aci02test;

namespace {

class ACI02DevelopmentFactorsTest : public ACI02EquationTest {};
class ACI02StraightDevelopmentTest : public ACI02EquationTest {};
class ACI02HookDevelopmentTest : public ACI02EquationTest {};
class ACI02GeneralDevelopmentTest : public ACI02EquationTest {};

// (3/40)·fy/√f'c of Grade 60 in 4000 psi concrete: 71.151 in per unit of the factor term.
const double kBase = 0.075 * kFy / kRootFc;

// An uncoated vertical #8 bar (db 1.0) at 6 in in 4000 psi concrete: c = min(6/2, cover + 0.5).
CRecordingProvider Bar(double cover)
{
    return CRecordingProvider{{VAR_DB, 1.0}, {VAR_HORIZONTAL_BARS, 0.0}, {VAR_EPOXY_COATED, 0.0}, {VAR_COVER, cover},
                              {VAR_S_CLEAR, 5.0}, {VAR_S, 6.0}, {VAR_FY, kFy}, {VAR_FC, 4000.0}};
}


} // namespace

TEST_F(ACI02DevelopmentFactorsTest, AlphaByTheConcreteCastBelowHorizontalBars)
{
    // 12.2.4: 1.3 for horizontal bars with more than 12 in of fresh concrete below them.
    struct Case {
        double horizontal, depth;
        double alpha;
        const char* qualifier;
    };
    const Case cases[] = {
        {0.0, 30.0, 1.0, "(bars are not horizontal)"},
        {1.0, 12.0, 1.0, "(12 inches or less cast below - 12.00 inches)"},
        {1.0, 12.01, 1.3, "(more than 12 inches cast below - 12.01 inches)"},
        {1.0, -1.0, 1.3, "(cannot assume 12 inches of fresh concrete cast below)"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_HORIZONTAL_BARS, c.horizontal}, {VAR_CAST_BELOW_DEPTH, c.depth}};
        const std::unique_ptr<CEquation> alpha = Calculated(174, values);
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_PSI_T, c.alpha}})) << c.qualifier;
        EXPECT_EQ(alpha->GetQualifier(), c.qualifier);
        EXPECT_EQ(alpha->GetFormulaText(), c.alpha == 1.0 ? "\xA7" "a = 1.0" : "\xA7" "a = 1.30");
    }
}

TEST_F(ACI02DevelopmentFactorsTest, BetaOfACoatedBarTakesTheLargerOfItsTwoJudgements)
{
    // db 0.75: cover 2.25 = 3·db gives 1.2, clear spacing 4.0 < 6·db = 4.5 gives 1.5, so β = 1.5;
    // cover 1.0 < 3·db gives 1.5 whatever the spacing.
    struct Case {
        double cover, clearSpacing;
        const char* qualifier;
    };
    const Case cases[] = {
        {2.25, 4.0, "(bar is epoxy coated, cover<3d\xBB" "b or s<6d\xBB" "b)"},
        {1.0, 10.0, "(bar is epoxy coated, cover<3d\xBB" "b or s<6d\xBB" "b)"},
        {2.25, 4.5, "(bar is epoxy coated, cover\xA7\xB3" "3d\xBB" "b, s\xA7\xB3" "6d\xBB" "b)"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_EPOXY_COATED, 1.0}, {VAR_COVER, c.cover}, {VAR_DB, 0.75}, {VAR_S_CLEAR, c.clearSpacing}};
        const std::unique_ptr<CEquation> beta = Calculated(168, values);
        const std::vector<CString> rows = ReportRows(*beta);
        ASSERT_EQ(rows.size(), 1u) << "the governing constant only";
        const bool crowded = c.clearSpacing < 4.5 || c.cover < 2.25;
        EXPECT_EQ(rows[0], crowded ? "\xA7" "b = 1.50" : "\xA7" "b = 1.20");
        EXPECT_EQ(beta->GetDisplayedItems()[0]->GetDisplayedItems()[0]->GetDisplayedItems()[0]->GetQualifier(), c.qualifier);
        EXPECT_EQ(values.GetWrites().back(), (TWrite{VAR_PSI_E, crowded ? 1.5 : 1.2})) << "the governing β is the last";
    }

    CRecordingProvider uncoated{{VAR_EPOXY_COATED, 0.0}};
    EXPECT_EQ(ReportRows(*Calculated(168, uncoated)), Texts({"\xA7" "b = 1.0"}));
    CRecordingProvider outside{{VAR_EPOXY_COATED, 0.5}};
    const std::unique_ptr<CEquation> neither = Calculated(168, outside);
    EXPECT_FALSE(neither->IsCalculable()) << "a coating flag outside 0 and 1";
    EXPECT_TRUE(ReportRows(*neither).empty());
}

TEST_F(ACI02DevelopmentFactorsTest, GammaAndTheSpacingOrCoverDimension)
{
    for (double db : {0.8, 0.75}) {
        CRecordingProvider values{{VAR_DB, db}};
        Calculated(172, values);
        EXPECT_EQ(values.GetValue(VAR_PSI_S), db >= 0.8 ? 1.0 : 0.8) << db;
    }

    // s 6, db 1: s/2 = 3.0 against cover + db/2 = 2.5 (cover 2.0) or 3.0 (cover 2.5).
    for (double cover : {2.0, 2.5}) {
        CRecordingProvider values{{VAR_S, 6.0}, {VAR_COVER, cover}, {VAR_DB, 1.0}};
        const std::unique_ptr<CEquation> c = Calculated(173, values);
        EXPECT_EQ(c->GetValue(), cover + 0.5) << cover;
        EXPECT_EQ(ReportRows(*c), Texts({"s/2 = (6 in)/2 = 3 in",
                                         cover == 2.0 ? "cover+d\xBB" "b/2 = (2 in)+(1 in)/2 = 2.5 in"
                                                      : "cover+d\xBB" "b/2 = (2.5 in)+(1 in)/2 = 3 in",
                                         cover == 2.0 ? "c\xBB" "b = 2.5 in" : "c\xBB" "b = 3 in"}));
    }
}

TEST_F(ACI02StraightDevelopmentTest, EquationTwelveOneInItsTwoForms)
{
    // α = β = γ = λ = 1, c 1.5, Ktr 0, db 0.625: (c + Ktr)/db = 2.4, ld = 0.625·(1/2.4)·71.151 = 18.53 in.
    CRecordingProvider values{{VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_PSI_T, 1.0}, {VAR_PSI_E, 1.0}, {VAR_PSI_S, 1.0},
                              {VAR_LAMBDA, 1.0}, {VAR_CB, 1.5}, {VAR_KTR, 0.0}, {VAR_DB, 0.625}};
    const std::unique_ptr<CEquation> normal = Calculated(56, values);
    EXPECT_NEAR(normal->GetValue(), 0.625 / 2.4 * kBase, 1e-9);
    EXPECT_NEAR(normal->GetValue(), 18.53, 0.005);
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_LD}));
    EXPECT_EQ(normal->GetFormulaText(),
              "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7" "a*\xA7" "b*\xA7g*\xA7l}\xF7({c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b)})*d\xBB" "b = "
              "[{3.\xF7" "40}*{(60000 psi)\xF7\xA5(4000 psi)}*{{(1.0)*(1.0)*(1.0)*(1.0)}\xF7[{(1.5 in)+(0.0)}\xF7(0.62 in)]}]*(0.62 in) = 18.53 in");
    const std::unique_ptr<CEquation> limited = Calculated(57, values);
    EXPECT_NEAR(limited->GetValue(), 0.625 / 2.5 * kBase, 1e-9);
}

TEST_F(ACI02StraightDevelopmentTest, TheConfinementTermChoosesTheForm)
{
    // #8 at 6 in: c = min(3.0, cover + 0.5); the limit 2.5 takes the limited form with its note.
    struct Case {
        double cover;
        double ld;
        bool limited;
    };
    const Case cases[] = {
        {1.5, kBase / 2.0, false},      // (2.0 + 0)/1.0 = 2.0: 35.58 in
        {1.9999, kBase / 2.4999, false}, // 2.4999
        {2.0, kBase / 2.5, true},        // exactly 2.5: 28.46 in
        {3.0, kBase / 2.5, true},        // c = 3.0, term 3.0
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Bar(c.cover);
        const std::unique_ptr<CEquation> ld = Calculated(158, values);
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9) << c.cover;
        EXPECT_NEAR(values.GetValue(VAR_LD_UNMODIFIED), c.ld, 1e-9) << c.cover;
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LD) << "the final length last";
        const std::vector<CString> rows = ReportRows(*ld);
        const bool noted = std::find_if(rows.begin(), rows.end(), [](const CString& row) {
                               return row.Find("{c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b = ") == 0;
                           }) != rows.end();
        EXPECT_EQ(noted, c.limited) << c.cover;
        EXPECT_TRUE(ld->IsCalculable());
    }
    EXPECT_NEAR(kBase / 2.0, 35.576, 0.0005);

    CRecordingProvider report = Bar(2.0);
    const std::unique_ptr<CEquation> ld = Calculated(158, report);
    EXPECT_EQ(ReportRows(*ld), Texts({
        "\xA7" "a = 1.0", "\xA7" "b = 1.0", "\xA7g = 1.0", "\xA7l = 1.0", "s/2 = (6 in)/2 = 3 in",
        "cover+d\xBB" "b/2 = (2 in)+(1 in)/2 = 2.5 in", "c\xBB" "b = 2.5 in", "K\xBBt\xBBr = 0.0",
        "{c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b = {(2.5 in)+(0.0)}\xF7(1 in) = 2.50",
        "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7" "a*\xA7" "b*\xA7g*\xA7l}\xF7" "2.5})*d\xBB" "b = "
        "[{3.\xF7" "40}*{(60000 psi)\xF7\xA5(4000 psi)}*{{(1.0)*(1.0)*(1.0)*(1.0)}\xF7" "2.5}]*(1 in) = 28.46 in",
    }));
}

TEST_F(ACI02StraightDevelopmentTest, TheModifiersReduceForExcessSteelThenKeepTwelveInches)
{
    struct Case {
        double basic, reduction, ratio;
        double ld;
        std::vector<const char*> notes;
    };
    const Case cases[] = {
        {15.0, 1.0, 0.5, 12.0,
         {"Factoring l\xBB" "d by the excess reinforcement ratio (0.5000) per 12.2.5:  l\xBB" "d = 7.5 in", "12 inch minimum controls"}},
        {15.0, 1.0, 1.0, 15.0, {}},
        {15.0, 0.0, 0.5, 15.0, {}},
        {30.0, 1.0, 0.5, 15.0, {"Factoring l\xBB" "d by the excess reinforcement ratio (0.5000) per 12.2.5:  l\xBB" "d = 15 in"}},
        {12.0, 0.0, 0.0, 12.0, {}},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_LD_UNMODIFIED, c.basic}, {VAR_EXCESS_REDUCTION, c.reduction},
                                  {VAR_EXCESS_REINFORCEMENT_RATIO, c.ratio}};
        const std::unique_ptr<CEquation> modifiers = Calculated(161, values);
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_LD, c.ld}})) << c.basic << " " << c.ratio;
        EXPECT_EQ(ReportRows(*modifiers), std::vector<CString>(c.notes.begin(), c.notes.end()));
    }
}

TEST_F(ACI02StraightDevelopmentTest, WithoutTheReductionTheCallersSwitchAndRatioEndAtZero)
{
    CRecordingProvider values = Bar(1.5);
    values.Give(VAR_EXCESS_REDUCTION, 1.0);
    values.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
    Calculated(159, values);
    EXPECT_NEAR(values.GetValue(VAR_LD), kBase / 2.0, 1e-9) << "not reduced";
    EXPECT_EQ(values.GetValue(VAR_EXCESS_REDUCTION), 0.0);
    EXPECT_EQ(values.GetValue(VAR_EXCESS_REINFORCEMENT_RATIO), 0.0);

    CRecordingProvider reduced = Bar(1.5);
    reduced.Give(VAR_EXCESS_REDUCTION, 1.0);
    reduced.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
    Calculated(158, reduced);
    EXPECT_NEAR(reduced.GetValue(VAR_LD), kBase / 4.0, 1e-9) << "17.79 in";
}

TEST_F(ACI02StraightDevelopmentTest, RootFcIsLimitedTo100Psi)
{
    // 12.1.2 with √f'c = 100: eqn 12-1 (3/40)·(60000/100)·(0.8/(1.5/0.75))·0.75 = 13.5 in and,
    // with the term at 2.5, 45·(0.8/2.5)·0.75 = 10.8 in; 12.3.2 0.02·600·0.75 = 9.0 in; 12.5.2
    // 0.02·1.0·1.0·600·0.75 = 9.0 in.
    ExpectDevelopmentRootFcLimited(CreateACI02Equation, "12.1.2", {{56, 13.5}, {57, 10.8}, {60, 9.0}, {62, 9.0}});
}

TEST_F(ACI02StraightDevelopmentTest, ABarOfNoDiameterIsNotCalculable)
{
    for (double db : {0.0, -1.0}) {
        CRecordingProvider values = Bar(1.5);
        values.Give(VAR_DB, db);
        values.Give(VAR_LD_PROVIDED, 100.0);
        const std::unique_ptr<CEquation> check = Calculated(157, values);
        EXPECT_FALSE(check->IsCalculable()) << db;
        const CEquation& calcAndCheck = *check->GetDisplayedItems()[0];
        EXPECT_TRUE(calcAndCheck.IsViolated()) << "not on 12 in of a bar of no size";
        EXPECT_TRUE(Shows(calcAndCheck, "Not calculable: d\xBB" "b, l\xBB" "d")) << db;
    }
}

TEST_F(ACI02HookDevelopmentTest, TheBasicLengthAndTheCoverFactor)
{
    // 12.5.2: 0.02·β·λ·fy/√f'c·db = 0.02·60000/√4000·0.75 = 14.23 in; × 0.7 = 9.96 in. The 0.7
    // of 12.5.3(a) is for hooks of No. 11 bars and smaller: a No. 14 (1.693 in) or No. 18
    // (2.257 in) keeps its length whatever its covers.
    EXPECT_NEAR(0.02 * kFy / kRootFc * 0.75, 14.23, 0.005);
    struct Case {
        double side, extension, db;
        bool reduced;
    };
    const Case cases[] = {
        {2.5, 2.0, 0.75, true},   {2.49, 2.0, 0.75, false},  {-2.0, 3.0, 0.75, true},  {3.0, -1.0, 0.75, false},
        {-1.0, 3.0, 0.75, false}, {-2.0, -2.0, 0.75, true},  {-2.0, -2.0, 1.41, true}, {-2.0, -2.0, 1.693, false},
        {3.0, 3.0, 2.257, false},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_HOOK_EXTENSION_COVER, c.extension}, {VAR_HOOK_SIDE_COVER, c.side}, {VAR_EPOXY_COATED, 0.0},
                                  {VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_DB, c.db}};
        const double basic = 0.02 * kFy / kRootFc * c.db;
        const std::unique_ptr<CEquation> ldh = Calculated(179, values);
        EXPECT_NEAR(values.GetValue(VAR_LDH_UNMODIFIED), basic, 1e-9);
        EXPECT_NEAR(values.GetValue(VAR_LDH), c.reduced ? 0.7 * basic : basic, 1e-9) << c.side << " " << c.extension << " " << c.db;
        EXPECT_EQ(Shows(*ldh, "Factoring l\xBB" "d\xBBh by the 0.7 multiplier of 12.5.3(a):  l\xBB" "d\xBBh = 9.96 in"),
                  c.reduced && c.db == 0.75);
    }
    CRecordingProvider report{{VAR_EPOXY_COATED, 1.0}, {VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_DB, 0.75}};
    EXPECT_EQ(ReportRows(*Calculated(179, report)),
              Texts({"\xA7" "b = 1.20", "\xA7l = 1.0",
                     "l\xBB" "d\xBBh=0.02*\xA7" "b*\xA7l*{f\xBBy\xF7\xA5" "F'\xBB" "c}*d\xBB" "b = 0.02*(1.20)*(1.0)*{(60000 psi)\xF7\xA5(4000 psi)}*(0.75 in) = 17.08 in",
                     "8*d\xBB" "b = 8*(0.75 in) = 6 in    (minimum limit, does not control)"}));
}

TEST_F(ACI02HookDevelopmentTest, TheLeastLengthIsTheGreaterOfEightDiametersAndSixInches)
{
    struct Case {
        double db, length;
        double ldh;
        const char* eightDbNote;
        const char* controls;
    };
    const Case cases[] = {
        {1.0, 7.0, 8.0, "8*d\xBB" "b = 8*(1 in) = 8 in", "8d\xBB" "b minimum controls"},
        {1.0, 8.0, 8.0, "8*d\xBB" "b = 8*(1 in) = 8 in    (minimum limit, does not control)", nullptr},
        {0.75, 5.0, 6.0, "8*d\xBB" "b = 8*(0.75 in) = 6 in    (minimum limit, does not control)", "6 inch minimum controls"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_DB, c.db}, {VAR_LDH_UNMODIFIED, c.length}};
        const std::unique_ptr<CEquation> modifiers = Calculated(181, values);
        EXPECT_EQ(values.GetValue(VAR_LDH), c.ldh) << c.db << " " << c.length;
        std::vector<CString> notes = {c.eightDbNote};
        if (c.controls)
            notes.emplace_back(c.controls);
        EXPECT_EQ(ReportRows(*modifiers), notes);
    }
}

TEST_F(ACI02HookDevelopmentTest, TheHookCheckAndItsCoating)
{
    CRecordingProvider values{{VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_DB, 0.75}, {VAR_LDH_PROVIDED, 0.02 * kFy / kRootFc * 0.75}};
    const std::unique_ptr<CEquation> check = Calculated(182, values);
    EXPECT_EQ(check->GetFormulaText(), "");
    const CEquation& verdict = *check->GetDisplayedItems()[1];
    EXPECT_TRUE(verdict.IsSatisfied());
    EXPECT_EQ(verdict.GetFormulaText(), "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 14.23 in    \xA7\xB3    l\xBB" "d\xBBh = 14.23 in");

    CRecordingProvider outside{{VAR_EPOXY_COATED, 2.0}, {VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_DB, 0.75}};
    EXPECT_FALSE(Calculated(179, outside)->IsCalculable()) << "a coating flag outside 0 and 1";
}

TEST_F(ACI02GeneralDevelopmentTest, TheAnchorageFlagChoosesStraightOrHooked)
{
    // Straight: ld = 35.58 in (c 2.0); hooked #8: 0.02·60000/√4000 = 18.97 in.
    const double straight = kBase / 2.0;
    const double hooked = 0.02 * kFy / kRootFc;
    struct Case {
        double hookedFlag;
        double ld;
        const char* line;
    };
    const Case cases[] = {
        {0.0, straight, "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 35.58 in    \xA7\xB3    l\xBB" "d = 35.58 in"},
        {1.0, hooked, "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 18.97 in    \xA7\xB3    l\xBB" "d\xBBh = 18.97 in"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Bar(1.5);
        values.Give(VAR_HOOKED, c.hookedFlag);
        values.Give(VAR_LD_PROVIDED, straight);
        values.Give(VAR_LDH_PROVIDED, hooked);
        const std::unique_ptr<CEquation> check = Calculated(157, values);
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9) << c.hookedFlag;
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LD);
        EXPECT_EQ(ReportRows(*check).back(), c.line);
        EXPECT_EQ(check->GetFormulaText(), "");
        EXPECT_TRUE(check->IsCalculable());

        CRecordingProvider length = Bar(1.5);
        length.Give(VAR_HOOKED, c.hookedFlag);
        Calculated(155, length);
        EXPECT_NEAR(length.GetValue(VAR_LD), c.ld, 1e-9);
    }

    CRecordingProvider outside = Bar(1.5);
    outside.Give(VAR_HOOKED, 2.0);
    EXPECT_FALSE(Calculated(155, outside)->IsCalculable()) << "a flag outside 0 and 1";
    EXPECT_FALSE(Calculated(156, outside)->IsCalculable());

    CRecordingProvider shortEmbedment = Bar(1.5);
    shortEmbedment.Give(VAR_LD_PROVIDED, straight - 0.01);
    const std::unique_ptr<CEquation> failed = Calculated(157, shortEmbedment);
    EXPECT_TRUE(failed->GetDisplayedItems()[0]->IsViolated());
    CRecordingProvider missing = Bar(1.5);
    EXPECT_TRUE(Calculated(157, missing)->GetDisplayedItems()[0]->IsViolated()) << "a missing embedment fails";

    CRecordingProvider given{{VAR_LD_PROVIDED, 20.0}, {VAR_LD, 20.0}};
    EXPECT_TRUE(Calculated(251, given)->IsSatisfied());
}

TEST_F(ACI02GeneralDevelopmentTest, AGroupThatWorksTheRatioFirstReducesTheLength)
{
    // The ratio Mu/φMn = 3000/6000 = 0.5 halves ld = 35.58 in to 17.79 in.
    CRecordingProvider values = Bar(1.5);
    values.Give(VAR_EXCESS_REDUCTION, 1.0);
    values.Give(VAR_MU_PER_LENGTH, 3000.0);
    values.Give(VAR_PHI_MN_PER_LENGTH, 6000.0);
    values.Give(VAR_LD_PROVIDED, 20.0);
    const std::unique_ptr<CEquation> ratio = Calculated(177, values);
    EXPECT_EQ(ratio->GetFormulaText(), "{M\xBBu~p~l\xF7\xA7" "fM\xBBn~p~l} = {(3 ft\xB7k/ft)\xF7(6 ft\xB7k/ft)} = 0.50");
    EXPECT_EQ(ratio->GetQualifier(), "(ratio to represent excess reinforcement)");
    const std::unique_ptr<CEquation> check = Calculated(157, values);
    EXPECT_NEAR(values.GetValue(VAR_LD), kBase / 4.0, 1e-9);
    EXPECT_TRUE(check->GetDisplayedItems()[0]->IsSatisfied());

    CRecordingProvider off;
    const std::unique_ptr<CEquation> none = Calculated(177, off);
    EXPECT_EQ(none->GetFormulaText(), "");
    EXPECT_EQ(off.GetWrites(), (std::vector<TWrite>{{VAR_EXCESS_REINFORCEMENT_RATIO, 0.0}}));

    CRecordingProvider without = Bar(1.5);
    without.Give(VAR_EXCESS_REDUCTION, 1.0);
    without.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
    Calculated(156, without);
    EXPECT_NEAR(without.GetValue(VAR_LD), kBase / 2.0, 1e-9);
    EXPECT_EQ(without.GetWrittenIds().front(), VAR_EXCESS_REDUCTION) << "0.0 into the caller first";
    EXPECT_EQ(without.GetValue(VAR_EXCESS_REINFORCEMENT_RATIO), 0.0);
}
