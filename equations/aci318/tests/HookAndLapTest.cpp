#include "equations/aci318/tests/ACI14TestSupport.h"

#include <cmath>

using namespace aci318test;

namespace {

class HookDevelopmentTest : public ACI318EquationTest {};
class GeneralDevelopmentTest : public ACI318EquationTest {};
class LapSpliceTest : public ACI318EquationTest {};
class BarSpacingAndTiesTest : public ACI318EquationTest {};

// A hook of Grade 60 in 4000 psi concrete, uncoated, at 6 in centres; a #6 unless told.
CRecordingProvider Hook(double sideCover, double extensionCover, double db = 0.75)
{
    return CRecordingProvider{{VAR_EPOXY_COATED, 0.0}, {VAR_HOOK_EXTENSION_COVER, extensionCover},
                              {VAR_HOOK_SIDE_COVER, sideCover}, {VAR_FY, 60000.0}, {VAR_FC, 4000.0},
                              {VAR_DB, db}, {VAR_S, 6.0}};
}

// A #6 bar of Grade 60 in 4000 psi concrete, vertical, uncoated, cover 2 in at 12 in centres,
// straight (hooked 0) or hooked (1).
CRecordingProvider Bar(double hooked)
{
    return CRecordingProvider{{VAR_HOOKED, hooked}, {VAR_DB, 0.75}, {VAR_CAST_BELOW_DEPTH, 0.0},
                              {VAR_HORIZONTAL_BARS, 0.0}, {VAR_EPOXY_COATED, 0.0}, {VAR_COVER, 2.0},
                              {VAR_S_CLEAR, 11.25}, {VAR_S, 12.0}, {VAR_FY, 60000.0}, {VAR_FC, 4000.0},
                              {VAR_HOOK_EXTENSION_COVER, 2.0}, {VAR_HOOK_SIDE_COVER, 2.5}};
}

// ACI 318-14 25.4.2.3 for the #6 bar above: limited at 2.5, ψs 0.8.
const double kStraightLd = 3.0 / 40.0 * 60000.0 / kRootFc * 0.8 / 2.5 * 0.75;

} // namespace

TEST_F(HookDevelopmentTest, TheHookLengthAndItsCoverFactor)
{
    // ACI 318-14 25.4.3.1: ldh = 0.02·ψe·ψc·ψr·fy/(λ√f'c)·db; #6: ψc 0.7 → 9.96 in, 1.0 → 14.23 in.
    // The 0.7 of Table 25.4.3.2 is for hooks of No. 11 bars (1.41 in) and smaller: a No. 14
    // (1.693 in) or No. 18 (2.257 in) keeps 1.0 whatever its covers.
    struct Case {
        double side, extension;
        double psiC;
        double db = 0.75;
    };
    const Case cases[] = {{2.5, 2.0, 0.7},         {2.49, 2.0, 1.0},       {-1.0, 2.0, 1.0},
                          {-2.0, -2.0, 0.7},       {2.5, -1.0, 1.0},       {-2.0, -2.0, 0.7, 1.41},
                          {-2.0, -2.0, 1.0, 1.693}, {3.0, 3.0, 1.0, 2.257}};
    for (const Case& c : cases) {
        CRecordingProvider values = Hook(c.side, c.extension, c.db);
        const std::unique_ptr<CEquation> hook = Calculated(4211, values);
        const double ldh = 0.02 * c.psiC * 60000.0 / kRootFc * c.db;
        EXPECT_EQ(values.GetValue(VAR_PSI_C), c.psiC) << c.side << " " << c.extension << " " << c.db;
        EXPECT_NEAR(values.GetValue(VAR_LDH), ldh, 1e-9);
        EXPECT_NEAR(values.GetValue(VAR_LDH_UNMODIFIED), ldh, 1e-9);
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LDH_UNMODIFIED) << "120 last, after the modifiers' 117";
        EXPECT_TRUE(hook->IsCalculable());
    }
    EXPECT_NEAR(0.02 * 0.7 * 60000.0 / kRootFc * 0.75, 9.96, 0.005);
    EXPECT_NEAR(0.02 * 60000.0 / kRootFc * 0.75, 14.23, 0.005);

    CRecordingProvider values = Hook(2.5, 2.0);
    EXPECT_EQ(ReportRows(*Calculated(4211, values)), Texts({
        "\xA7y\xBB" "e = 1.0",
        "\xA7y\xBB" "c = 0.70",
        "\xA7y\xBBr = 1.0",
        "\xA7l = 1.0",
        "l\xBB" "d\xBBh=({f\xBBy*\xA7y\xBB" "e*\xA7y\xBB" "c*\xA7y\xBBr}\xF7{50*\xA7l*\xA5" "F'\xBB" "c})*d\xBB" "b = [{(60000 psi)*(1.0)*(0.70)*(1.0)}\xF7{50*(1.0)*\xA5(4000 psi)}]*(0.75 in) = 9.96 in",
        "8*d\xBB" "b = 8*(0.75 in) = 6 in    (minimum limit, does not control)",
    }));
}

TEST_F(GeneralDevelopmentTest, TheDevelopmentLengthsTakeRootFcAtMost100Psi)
{
    // 25.4.1.4 with λ·√f'c = 100: 25.4.2.3 (3/40)·(60000/100)·(0.8/(1.5/0.75))·0.75 = 13.5 in and,
    // with the term at 2.5, 45·(0.8/2.5)·0.75 = 10.8 in; 25.4.3.1 60000/(50·100)·0.75 = 9.0 in;
    // 25.4.9.2 60000/(50·100)·0.75 = 9.0 in.
    {
        const CACI19ModeGuard mode(false);
        ExpectDevelopmentRootFcLimited(CreateACI14Equation, "25.4.1.4",
                                       {{4064, 13.5}, {4065, 10.8}, {4068, 9.0}, {4069, 9.0}});
    }
    // ACI 318-19 keeps the limit in 25.4.1.4; its straight forms are those of 318-14 (ψg 1.0 for
    // Grade 60).
    const CACI19ModeGuard mode(true);
    ExpectDevelopmentRootFcLimited(CreateACI14Equation, "25.4.1.4", {{4064, 13.5}, {4065, 10.8}});
}

TEST_F(HookDevelopmentTest, TheLeastHookLength)
{
    // max(8db, 6 in): #4 with a computed 3 in ends at 6 in, #8 with 7 in at 8 in.
    struct Case {
        double db, ldh;
        double expected;
        std::vector<CString> notes;
    };
    const Case cases[] = {
        {0.5, 3.0, 6.0, Texts({"8*d\xBB" "b = 8*(0.5 in) = 4 in    (minimum limit, does not control)", "6 inch minimum controls"})},
        {1.0, 7.0, 8.0, Texts({"8*d\xBB" "b = 8*(1 in) = 8 in", "8d\xBB" "b minimum controls"})},
        {1.0, 9.0, 9.0, Texts({"8*d\xBB" "b = 8*(1 in) = 8 in    (minimum limit, does not control)"})},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_DB, c.db}, {VAR_LDH_UNMODIFIED, c.ldh}};
        const std::unique_ptr<CEquation> modifiers = Calculated(4213, values);
        EXPECT_EQ(values.GetValue(VAR_LDH), c.expected) << c.db << " " << c.ldh;
        EXPECT_EQ(ReportRows(*modifiers), c.notes);
    }
}

TEST_F(HookDevelopmentTest, TheExcessReinforcementRatioShortensAHookOnlyByACI318_14)
{
    for (bool aci19 : {false, true}) {
        const CACI19ModeGuard mode(aci19);
        CRecordingProvider values{{VAR_DB, 0.75}, {VAR_LDH_UNMODIFIED, 14.0}, {VAR_EXCESS_REDUCTION, 1.0},
                                  {VAR_EXCESS_REINFORCEMENT_RATIO, 0.75}};
        const std::unique_ptr<CEquation> modifiers = Calculated(4213, values);
        EXPECT_EQ(values.GetValue(VAR_LDH), aci19 ? 14.0 : 10.5) << aci19;
        EXPECT_EQ(ReportRows(*modifiers).front() == "Factoring l\xBB" "d\xBBh by the excess reinforcement ratio (0.7500) per 25.4.10:  "
                                                    "l\xBB" "d\xBBh = 10.5 in",
                  !aci19);
    }
}

TEST_F(HookDevelopmentTest, InACI19ModeTheHookTakesTheFormOfACI318_19)
{
    // ACI 318-19 25.4.3.1: ldh = fy·ψe·ψr·ψo·ψc/(55λ√f'c)·db^1.5; #6 at 4000 psi: ψc = f'c/15000 + 0.6
    // = 0.8667, ψo 1.0; s 6 in ≥ 6db: ψr 1.0, ldh 9.71 in; s 4 in: ψr 1.6, 15.54 in.
    const CACI19ModeGuard mode(true);
    const double psiC = 4000.0 / 15000.0 + 0.6;
    struct Case {
        double spacing;
        double psiR;
        double ldh;
        const char* psiRLine;
    };
    const Case cases[] = {{6.0, 1.0, 9.71, "\xA7y\xBBr = 1.0"}, {4.0, 1.6, 15.54, "\xA7y\xBBr = 1.60"}};
    for (const Case& c : cases) {
        EXPECT_NEAR(60000.0 * c.psiR * psiC / (55.0 * kRootFc) * std::pow(0.75, 1.5), c.ldh, 0.005);
        CRecordingProvider values = Hook(0.0, 0.0);
        values.Give(VAR_S, c.spacing);
        const std::unique_ptr<CEquation> hook = Calculated(4211, values);
        EXPECT_NEAR(values.GetValue(VAR_LDH_UNMODIFIED), 60000.0 * c.psiR * psiC / (55.0 * kRootFc) * std::pow(0.75, 1.5), 1e-9);
        const std::vector<CString> rows = ReportRows(*hook);
        ASSERT_EQ(rows.size(), 5u) << "no ψc line";
        EXPECT_EQ(rows[0], "\xA7y\xBB" "e = 1.0");
        EXPECT_EQ(rows[1], c.psiRLine) << "the factor the equation uses";
        EXPECT_EQ(rows[3].Left(47), "l\xBB" "d\xBBh=({f\xBBy*\xA7y\xBB" "e*\xA7y\xBB" "c*\xA7y\xBBr*\xA7y\xBBo}\xF7{55*\xA7l*\xA5" "F'\xBB" "c})");
        EXPECT_NE(rows[3].Find("*(0.8667)*(" + CString(c.psiR == 1.0 ? "1.0" : "1.60") + ")*(1.0)}"), -1) << rows[3];
        EXPECT_NE(rows[3].Find("(0.75 in)^1.5 = "), -1);
        EXPECT_EQ(values.GetValue(VAR_PSI_C), 1.0) << "4209 still publishes its ACI 318-14 factor";
    }
}

TEST_F(HookDevelopmentTest, TheCompressionLengthIsTheGreaterExpressionAndAtLeast8Inches)
{
    // ACI 318-14 25.4.9.2 and 25.4.9.1: ldc = max(0.02·fy/(λ√f'c), 0.0003·fy)·db ≥ 8 in.
    struct Case {
        double db, fc;
        double ldc;
        const char* shown;
        bool floor;
    };
    const Case cases[] = {
        {1.0, 4000.0, 0.02 * 60000.0 / kRootFc, "l\xBB" "d\xBB" "c = 18.97 in", false},
        {1.0, 5000.0, 18.0, "l\xBB" "d\xBB" "c = 18 in", false},
        {0.375, 4000.0, 8.0, "l\xBB" "d\xBB" "c = 8 in", true},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_FY, 60000.0}, {VAR_FC, c.fc}, {VAR_DB, c.db}};
        const std::unique_ptr<CEquation> compression = Calculated(4216, values);
        EXPECT_NEAR(values.GetValue(VAR_LDC), c.ldc, 1e-9) << c.db << " " << c.fc;
        EXPECT_NEAR(compression->GetValue(), c.ldc, 1e-9) << "it answers ldc";
        EXPECT_EQ(compression->GetFormulaText(), c.shown);
        EXPECT_EQ(compression->GetQualifier(), "(max value governs)");
        const std::vector<CString> rows = ReportRows(*compression);
        EXPECT_EQ(rows[rows.size() - 2] == "8 inch minimum controls", c.floor);
    }
    CRecordingProvider bar3{{VAR_FY, 60000.0}, {VAR_FC, 4000.0}, {VAR_DB, 0.375}};
    const std::vector<CString> rows = ReportRows(*Calculated(4216, bar3));
    EXPECT_EQ(rows[2], "l\xBB" "d\xBB" "c=([{f\xBBy*\xA7y\xBBr}/{50*\xA7l*\xA5" "F'\xBB" "c}])*d\xBB" "b = [[{(60000 psi)*(1.0)}/{50*(1.0)*\xA5(4000 psi)}]]*(0.38 in) = 7.12 in")
        << "7.115 before rounding";
}

TEST_F(GeneralDevelopmentTest, TheFlagChoosesTheStraightOrTheHookedBar)
{
    // Straight: ld of 25.4.2.3 (17.08 in); hooked: ldh of 25.4.3.1 with ψc 0.7 (9.96 in), which
    // stands for ld.
    struct Case {
        double hooked;
        int shown;
        double ld;
    };
    const Case cases[] = {{0.0, 4206, kStraightLd}, {1.0, 4214, 0.02 * 0.7 * 60000.0 / kRootFc * 0.75}};
    for (const Case& c : cases) {
        CRecordingProvider values = Bar(c.hooked);
        values.Give(VAR_LD_PROVIDED, 20.0);
        values.Give(VAR_LDH_PROVIDED, 10.0);
        const std::unique_ptr<CEquation> check = Calculated(4189, values);
        ASSERT_EQ(check->GetDisplayedItems().GetSize(), 1);
        const CEquation& calcAndCheck = *check->GetDisplayedItems()[0];
        EXPECT_EQ(calcAndCheck.GetId(), c.shown);
        EXPECT_TRUE(calcAndCheck.GetDisplayedItems()[1]->IsSatisfied());
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9);
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LD);
        EXPECT_TRUE(check->IsCalculable());
    }

    CRecordingProvider outside = Bar(2.0);
    outside.Give(VAR_LDH_PROVIDED, 100.0);
    const std::unique_ptr<CEquation> check = Calculated(4189, outside);
    EXPECT_FALSE(check->IsCalculable()) << "a flag neither straight nor hooked";
}

TEST_F(GeneralDevelopmentTest, WithoutTheReductionTheRatioIsZeroBeforeAnyLength)
{
    CRecordingProvider values = Bar(1.0);
    values.Give(VAR_EXCESS_REDUCTION, 1.0);
    values.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
    const std::unique_ptr<CEquation> development = Calculated(4188, values);
    const std::vector<CRecordingProvider::TWrite>& writes = values.GetWrites();
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(writes[0], (CRecordingProvider::TWrite{VAR_EXCESS_REDUCTION, 0.0}));
    EXPECT_EQ(writes[1], (CRecordingProvider::TWrite{VAR_EXCESS_REINFORCEMENT_RATIO, 0.0}));
    EXPECT_NEAR(values.GetValue(VAR_LD), 0.02 * 0.7 * 60000.0 / kRootFc * 0.75, 1e-9) << "not halved";
}

TEST_F(GeneralDevelopmentTest, AMissingEmbedmentOrValueFailsTheCheck)
{
    struct Case {
        const char* what;
        double hooked;
        int leftOut;
    };
    const Case cases[] = {
        {"a straight bar without its embedment", 0.0, VAR_LD_PROVIDED},
        {"a hook without its embedment", 1.0, VAR_LDH_PROVIDED},
        {"a hook without f'c", 1.0, VAR_FC},
        {"a hook without d\xBB" "b", 1.0, VAR_DB},
        {"a hook without fy", 1.0, VAR_FY},
    };
    for (const Case& c : cases) {
        CRecordingProvider full = Bar(c.hooked);
        full.Give(VAR_LD_PROVIDED, 100.0);
        full.Give(VAR_LDH_PROVIDED, 100.0);
        CRecordingProvider values;
        GiveAllBut(values, full, c.leftOut);
        const std::unique_ptr<CEquation> check = Calculated(4189, values);
        EXPECT_FALSE(check->IsCalculable()) << c.what;
        const CEquation& calcAndCheck = *check->GetDisplayedItems()[0];
        const CEquation& simple = *calcAndCheck.GetDisplayedItems()[1];
        EXPECT_TRUE(simple.IsViolated()) << c.what;
        EXPECT_FALSE(simple.GetDisplayedItems().IsEmpty()) << c.what;
    }
}

TEST_F(LapSpliceTest, TheClassBLapAndItsCheck)
{
    // 25.5.2.1: l_lap = 1.3·ld = 1.3·17.08 = 22.2 in, never reduced for excess reinforcement.
    for (double provided : {1.3 * kStraightLd, 22.0}) {
        CRecordingProvider values = Bar(0.0);
        values.Give(VAR_L_LAP_PROVIDED, provided);
        values.Give(VAR_EXCESS_REDUCTION, 1.0);
        values.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
        const std::unique_ptr<CEquation> check = Calculated(4220, values);
        EXPECT_NEAR(values.GetValue(VAR_L_LAP), 1.3 * kStraightLd, 1e-9);
        const std::vector<CString> rows = ReportRows(*check);
        EXPECT_EQ(rows[rows.size() - 2], "l\xBBl\xBB" "a\xBBp=1.3*l\xBB" "d = 1.3*(17.08 in) = 22.2 in");
        EXPECT_EQ(check->IsSatisfied(), provided > 22.0);
        EXPECT_EQ(rows.back(), provided > 22.0 ? "l\xBBl\xBB" "a\xBBp\xBB_\xBBp\xBBr\xBBo\xBBv = 22.2 in    \xA7\xB3    l\xBBl\xBB" "a\xBBp = 22.2 in"
                                              : "l\xBBl\xBB" "a\xBBp\xBB_\xBBp\xBBr\xBBo\xBBv = 22 in    <    l\xBBl\xBB" "a\xBBp = 22.2 in");
        EXPECT_EQ(values.GetWrittenIds().front(), VAR_EXCESS_REDUCTION);
    }
    CRecordingProvider without = Bar(0.0);
    EXPECT_TRUE(Calculated(4220, without)->IsViolated()) << "no lap provided is never a pass";
}

TEST_F(LapSpliceTest, TheTransverseSpacingOfSplicedBars)
{
    // 25.5.1.3: the lesser of l_lap/5 and 6 in.
    struct Case {
        double lap, spacing;
        double limit;
        bool satisfied;
    };
    const Case cases[] = {{30.0, 6.0, 6.0, true}, {25.0, 5.0, 5.0, true}, {25.0, 5.01, 5.0, false},
                          {40.0, 6.0, 6.0, true}, {40.0, 6.5, 6.0, false}};
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_S_SPLICE, c.spacing}, {VAR_L_LAP, c.lap}};
        const std::unique_ptr<CEquation> check = Calculated(4219, values);
        EXPECT_DOUBLE_EQ(values.GetValue(VAR_S_SPLICE_MAX), c.limit) << c.lap;
        EXPECT_EQ(check->IsSatisfied(), c.satisfied) << c.lap << " " << c.spacing;
        EXPECT_EQ(ReportRows(*check).size(), 2u) << "the note of l_lap/5 against 6, then the comparison";
    }
}

TEST_F(BarSpacingAndTiesTest, TheLimitsOfCompressionMembers)
{
    // 25.2.3: the greatest of 1.5 in, 1.5db and (4/3)dagg.
    struct Spacing {
        double db, aggregate;
        double minimum;
    };
    for (const Spacing& c : {Spacing{1.0, 0.75, 1.5}, Spacing{1.128, 0.75, 1.692}, Spacing{0.5, 1.5, 2.0}}) {
        CRecordingProvider values{{VAR_S_CLEAR, c.minimum}, {VAR_D_AGG, c.aggregate}, {VAR_DB, c.db}};
        const std::unique_ptr<CEquation> check = Calculated(4186, values);
        EXPECT_NEAR(values.GetValue(VAR_SC_MIN), c.minimum, 1e-12) << c.db << " " << c.aggregate;
        EXPECT_TRUE(check->IsSatisfied()) << "a spacing equal to the minimum";
    }

    // 25.7.2.1(b): the least of the least dimension, 16db and 48dtie.
    CRecordingProvider ties{{VAR_S_TIE, 12.0}, {VAR_LEAST_DIMENSION, 12.0}, {VAR_DB, 1.0}, {VAR_D_TIE, 0.375}};
    const std::unique_ptr<CEquation> spacing = Calculated(4222, ties);
    EXPECT_EQ(ties.GetValue(VAR_S_TIE_MAX), 12.0);
    EXPECT_TRUE(spacing->IsSatisfied());
    EXPECT_EQ(ReportRows(*spacing)[1], "s\xBBt\xBBi\xBB" "e\xBB_\xBBm\xBB" "a\xBBx = 12 in     (least dimension, controlled over 16d\xBB" "b and 48d\xBBt\xBBi\xBB" "e)");
    CRecordingProvider slender{{VAR_S_TIE, 12.0}, {VAR_LEAST_DIMENSION, 24.0}, {VAR_DB, 0.75}, {VAR_D_TIE, 0.375}};
    Calculated(4222, slender);
    EXPECT_EQ(slender.GetValue(VAR_S_TIE_MAX), 12.0) << "16db = 12 governs over 48dtie = 18";

    // 25.7.2.2: No. 3 ties up to 1.25 in bars, No. 4 above.
    struct TieSize {
        double db, tie;
        bool satisfied;
        const char* line;
    };
    const TieSize sizes[] = {
        {1.27, 0.375, false, "Ties must be No. 4 or larger"},
        {1.27, 0.5, true, "Ties are No. 4 or larger"},
        {1.0, 0.25, false, "Ties must be No. 3 or larger"},
        {1.0, 0.375, true, "Ties are No. 3 or larger"},
        {1.25, 0.375, true, "Ties are No. 3 or larger"},
    };
    for (const TieSize& c : sizes) {
        CRecordingProvider values{{VAR_DB, c.db}, {VAR_D_TIE, c.tie}};
        const std::unique_ptr<CEquation> check = Calculated(4223, values);
        EXPECT_EQ(check->IsSatisfied(), c.satisfied) << c.db << " " << c.tie;
        EXPECT_EQ(check->GetFormulaText(), c.line);
        EXPECT_EQ(values.GetValue(VAR_D_TIE_MIN), c.db > 1.25 ? 0.5 : 0.375);
    }

    CRecordingProvider none;
    for (int id : {4224, 4225}) {
        const std::unique_ptr<CEquation> statement = Calculated(id, none);
        EXPECT_TRUE(statement->IsSatisfied()) << id;
        EXPECT_FALSE(statement->GetFormulaText().IsEmpty());
    }
    EXPECT_TRUE(none.GetWrites().empty());
}
