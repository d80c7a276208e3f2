/*
 * Checks the ACI 318-08 development lengths of straight and hooked bars, from the single formulas
 * up to the check that picks between the two. Helpers fill a recording provider with the inputs of
 * one bar; a test runs an equation by its identifier against that provider, then compares the
 * value, the rows shown and the writes recorded. The order of the writes is part of what is
 * tested: some tests look at the first two and some at the last. Where the concrete is 4000 psi,
 * most expected lengths are built from two shared constants, per unit of the factor term or per
 * inch of diameter.
 */
#include "equations/aci318/aci318_08/tests/ACI08TestSupport.h"

using namespace aci08test;

namespace {

class ACI08StraightDevelopmentTest : public ACI08EquationTest {};
class ACI08HookDevelopmentTest : public ACI08EquationTest {};
class ACI08GeneralDevelopmentTest : public ACI08EquationTest {};

// (3/40)·fy/(λ·√f'c) of Grade 60 in 4000 psi concrete, λ 1.0: 71.151 in per unit of the factor term.
const double kBase = 0.075 * kFy / kRootFc;
// 12.5.2 of an uncoated bar: 0.02·fy/(λ·√f'c) per inch of diameter.
const double kHookPerDb = 0.02 * kFy / kRootFc;

// An uncoated vertical bar in 4000 psi concrete: c = min(s/2, cover + db/2).
CRecordingProvider Bar(double db, double cover, double spacing)
{
    // λ is left out on purpose of the inputs: the lengths that use this bar show equation 2019 for
    // it. The clear spacing is derived from s, so the two cannot disagree: #8 at 6 in gives 5 in.
    return CRecordingProvider{{VAR_DB, db},       {VAR_HORIZONTAL_BARS, 0.0}, {VAR_EPOXY_COATED, 0.0},
                              {VAR_COVER, cover}, {VAR_S_CLEAR, spacing - db}, {VAR_S, spacing},
                              {VAR_FY, kFy},      {VAR_FC, 4000.0}};
}

// An uncoated hooked bar in 4000 psi concrete with the covers given (side, extension).
CRecordingProvider Hook(double db, double sideCover = 2.5, double extensionCover = 2.0)
{
    // The default covers sit exactly on the limits of 12.5.3(a), 2.5 in and 2 in, so a hook built
    // with the diameter alone gets the 0.7 factor.
    return CRecordingProvider{{VAR_HOOK_EXTENSION_COVER, extensionCover}, {VAR_HOOK_SIDE_COVER, sideCover}, {VAR_EPOXY_COATED, 0.0},
                              {VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_DB, db}};
}

} // namespace

TEST_F(ACI08StraightDevelopmentTest, EquationTwelveOneDividesByLambda)
{
    // #6, ψt = ψe = 1.0, ψs = 0.8, cb 1.5, Ktr 0: term 2.0, ld = 0.075·(60000/(1.0·63.246))·0.8/2.0·0.75
    // = 21.35 in; at the limit 2.5: 17.08 in. λ 0.75 (lightweight) divides: 21.35/0.75 = 28.46 in.
    CRecordingProvider values{{VAR_FY, kFy},     {VAR_FC, 4000.0}, {VAR_PSI_T, 1.0}, {VAR_PSI_E, 1.0}, {VAR_PSI_S, 0.8},
                              {VAR_LAMBDA, 1.0}, {VAR_CB, 1.5},    {VAR_KTR, 0.0},   {VAR_DB, 0.75}};
    // Both forms read the same inputs. 2009 works out its term, (1.5 + 0)/0.75 = 2.0, while 2010
    // puts 2.5 in its place whatever cb and Ktr are, which shortens the length by 2.0/2.5:
    // 21.345·0.8 = 17.08 in.
    const std::unique_ptr<CEquation> normal = Calculated(2009, values);
    EXPECT_NEAR(normal->GetValue(), 21.345, 0.0005);
    EXPECT_EQ(normal->GetFormulaText(),
              "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs}\xF7({c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b)})*d\xBB" "b = "
              "[{3.\xF7" "40}*{(60000 psi)\xF7{(1.0)*\xA5(4000 psi)}}*{{(1.0)*(1.0)*(0.80)}\xF7[{(1.5 in)+(0.0)}\xF7(0.75 in)]}]*(0.75 in) = 21.35 in");
    const std::unique_ptr<CEquation> limited = Calculated(2010, values);
    EXPECT_NEAR(limited->GetValue(), 0.75 * kBase * 0.8 / 2.5, 1e-9);
    EXPECT_EQ(limited->GetFormulaText(),
              "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs}\xF7" "2.5})*d\xBB" "b = "
              "[{3.\xF7" "40}*{(60000 psi)\xF7{(1.0)*\xA5(4000 psi)}}*{{(1.0)*(1.0)*(0.80)}\xF7" "2.5}]*(0.75 in) = 17.08 in");

    // Only λ changes between the two runs of 2009. Were λ to multiply instead of divide, the
    // result would be 16.01 in and not 28.46 in. The tolerance is wider because dividing by 0.75
    // also stretches the rounding of 21.345.
    values.Give(VAR_LAMBDA, 0.75);
    EXPECT_NEAR(Calculated(2009, values)->GetValue(), 21.345 / 0.75, 0.001);
}

// Four formulas share one helper because the limit on the root applies to each of them; 60000/100
// = 600 is their common factor.
TEST_F(ACI08StraightDevelopmentTest, RootFcIsLimitedTo100Psi)
{
    // 12.1.2 with λ·√f'c = 100: eqn 12-1 (3/40)·(60000/100)·(0.8/(1.5/0.75))·0.75 = 13.5 in and,
    // with the term at 2.5, 45·(0.8/2.5)·0.75 = 10.8 in; 12.3.2 0.02·600·0.75 = 9.0 in; 12.5.2
    // 0.02·1.0·600·0.75 = 9.0 in.
    ExpectDevelopmentRootFcLimited(CreateACI08Equation, "12.1.2", {{2009, 13.5}, {2010, 10.8}, {2011, 9.0}, {2012, 9.0}});
}

TEST_F(ACI08StraightDevelopmentTest, TheStraightLengthShowsTheEditionsFactorsAndChoosesTheForm)
{
    // #8 at 6 in: c = min(3.0, cover + 0.5); 2.4999 takes the normal form, 2.5 the limited one.
    struct Case {
        double cover;
        double ld;
        int form;
    };
    // With db 1 in the term equals c, so the covers fall just below 2.5 and exactly on it. The
    // expected lengths, 28.4615 and 28.4604 in, differ by about 0.001 in, which the tolerance of
    // 1e-9 tells apart.
    const Case cases[] = {{1.9999, kBase / 2.4999, 2009}, {2.0, kBase / 2.5, 2010}};
    for (const Case& c : cases) {
        CRecordingProvider values = Bar(1.0, c.cover, 6.0);
        const std::unique_ptr<CEquation> ld = Calculated(2028, values);
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9) << c.cover;
        // The rows must come in this order: the chosen form follows the factors it uses, and the
        // other form is not shown at all.
        EXPECT_EQ(ShownIds(*ld), (std::vector<int>{1023, 1018, 1022, 2019, 173, 176, c.form, 161}));
        // The row that works out the term belongs to the limited form only, whose own formula
        // shows just 2.5 and not where it came from. The normal form has the term written into its
        // formula.
        EXPECT_EQ(Shows(*ld, "{c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b = {(2.5 in)+(0.0)}\xF7(1 in) = 2.50"), c.form == 2010);
    }
    // Without the reduction the ratio is ignored and the switch and ratio are left 0.0.
    CRecordingProvider without = Bar(0.75, 2.0, 12.0);
    // Here c = min(6, 2.0 + 0.375) = 2.375 in and the term 3.17 is held at 2.5, which gives 17.08
    // in. Applying the ratio 0.5 would halve that to 8.54 in, so the expected length proves it
    // unused.
    without.Give(VAR_EXCESS_REDUCTION, 1.0);
    without.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
    Calculated(2029, without);
    EXPECT_NEAR(without.GetValue(VAR_LD), 0.75 * kBase * 0.8 / 2.5, 1e-9);
    // The 1.0 and 0.5 given above must be overwritten before anything else is written, so that
    // whatever reads them afterwards finds the reduction off.
    EXPECT_EQ(without.GetWrites()[0], (TWrite{VAR_EXCESS_REDUCTION, 0.0}));
    EXPECT_EQ(without.GetWrites()[1], (TWrite{VAR_EXCESS_REINFORCEMENT_RATIO, 0.0}));
}

TEST_F(ACI08StraightDevelopmentTest, TheCompressionLengthIsTheGreaterTermAtLeastEightInches)
{
    // 12.3.2: 0.02·fy/(λ·√f'c)·db against 0.0003·fy·db; 12.3.1: at least 8 in.
    // #8 Grade 60 in 4000 psi: 0.02·60000/63.246 = 18.97 in against 18.0 in.
    // #3 Grade 40 in 5000 psi: 0.02·40000/70.711·0.375 = 4.24 in against 4.5 in, raised to 8 in.
    struct Case {
        double db, fy, fc;
        double ldc;
        const char* line;
    };
    const Case cases[] = {
        {1.0, 60000.0, 4000.0, 0.02 * 60000.0 / std::sqrt(4000.0), "l\xBB" "d\xBB" "c = 18.97 in"},
        {0.375, 40000.0, 5000.0, 8.0, "l\xBB" "d\xBB" "c = 8 in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CRecordingProvider values{{VAR_FY, c.fy}, {VAR_LAMBDA, 1.0}, {VAR_FC, c.fc}, {VAR_DB, c.db}};
        const std::unique_ptr<CEquation> ldc = Calculated(2030, values);
        EXPECT_NEAR(values.GetValue(VAR_LDC), c.ldc, 1e-9);
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LDC);
        EXPECT_EQ(ldc->GetFormulaText(), c.line);
        EXPECT_EQ(ldc->GetQualifier(), "(max value governs)");
        // λ is absent from the rows, as it is taken from the inputs here.
        EXPECT_EQ(ShownIds(*ldc), (std::vector<int>{2011, 61}));
        // The exact comparison works because 8.0 is typed in the table, not computed. It expects
        // the row of the minimum in the second case and its absence in the first, where 18.97 in
        // governs.
        EXPECT_EQ(Shows(*ldc, "8 inch minimum controls"), c.ldc == 8.0);
    }
    // Every other input of the cases above is present, so the missing λ alone must stop the
    // calculation.
    CRecordingProvider noLambda{{VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_DB, 1.0}};
    EXPECT_FALSE(Calculated(2030, noLambda)->IsCalculable()) << "λ is given, not worked out";
}

TEST_F(ACI08HookDevelopmentTest, TheHookedLengthWithItsModifiersAndMinimums)
{
    // 12.5.2: 0.02·1.0·60000/(1.0·√4000)·db; 12.5.3(a) 0.7 with side cover ≥ 2.5 in and extension
    // cover ≥ 2 in (−2 counts as met, −1 as not available); then at least 8·db and 6 in.
    struct Case {
        double db, side, extension;
        double ldh;
        const char* last; // the last row the modifiers show
    };
    // Both covers must be met for the 0.7: a side cover of −1 keeps 14.23 in even when the
    // extension cover is 2 or −2. A −2 on either side with the other cover met still gives 9.96
    // in.
    const Case cases[] = {
        {0.75, 2.5, 2.0, 0.7 * kHookPerDb * 0.75, "8*d\xBB" "b = 8*(0.75 in) = 6 in    (minimum limit, does not control)"},
        {0.75, -1.0, 2.0, kHookPerDb * 0.75, "8*d\xBB" "b = 8*(0.75 in) = 6 in    (minimum limit, does not control)"},
        {0.75, -1.0, -2.0, kHookPerDb * 0.75, "8*d\xBB" "b = 8*(0.75 in) = 6 in    (minimum limit, does not control)"},
        {0.75, -2.0, 2.0, 0.7 * kHookPerDb * 0.75, "8*d\xBB" "b = 8*(0.75 in) = 6 in    (minimum limit, does not control)"},
        {0.75, 2.5, -2.0, 0.7 * kHookPerDb * 0.75, "8*d\xBB" "b = 8*(0.75 in) = 6 in    (minimum limit, does not control)"},
        // 7.12 in, 4.98 after 0.7, raised to 6 in; 8·db = 3 in does not control
        {0.375, 2.5, 2.0, 6.0, "6 inch minimum controls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.db << " " << c.side << " " << c.extension);
        CRecordingProvider values = Hook(c.db, c.side, c.extension);
        const std::unique_ptr<CEquation> ldh = Calculated(2031, values);
        EXPECT_NEAR(values.GetValue(VAR_LDH_UNMODIFIED), kHookPerDb * c.db, 1e-9);
        EXPECT_NEAR(values.GetValue(VAR_LDH), c.ldh, 1e-9);
        // The length before the modifiers is written after the final one, so the last write is not
        // the governing ldh.
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LDH_UNMODIFIED);
        EXPECT_EQ(ShownIds(*ldh), (std::vector<int>{1019, 2019, 2012, 181}));
        EXPECT_EQ(ReportRows(*ldh).back(), c.last);
    }
    // These three hold the rounded figures quoted in the comments to the constants, so that the
    // two cannot drift apart.
    EXPECT_NEAR(kHookPerDb * 0.75, 14.23, 0.005);
    EXPECT_NEAR(0.7 * kHookPerDb * 0.75, 9.96, 0.005);
    EXPECT_NEAR(kHookPerDb * 0.375, 7.12, 0.005);
    CRecordingProvider values = Hook(0.75);
    // The third row is the formula of 12.5.2 before the 0.7, hence 14.23 in although this hook
    // ends at 9.96 in.
    EXPECT_EQ(ReportRows(*Calculated(2031, values))[2],
              "l\xBB" "d\xBBh=0.02*\xA7y\xBB" "e*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*d\xBB" "b = 0.02*(1.0)*{(60000 psi)\xF7{(1.0)*\xA5(4000 psi)}}*(0.75 in) = 14.23 in");

    CRecordingProvider without = Hook(0.75);
    // A ratio of 0.5 would take 9.96 in to 4.98 in, below the 6 in minimum, so a reduction applied
    // by mistake cannot pass as the expected length.
    without.Give(VAR_EXCESS_REDUCTION, 1.0);
    without.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
    Calculated(2032, without);
    EXPECT_NEAR(without.GetValue(VAR_LDH), 0.7 * kHookPerDb * 0.75, 1e-9) << "no reduction for excess steel";
    EXPECT_EQ(without.GetWrites()[0], (TWrite{VAR_EXCESS_REDUCTION, 0.0}));
    EXPECT_EQ(without.GetWrites()[1], (TWrite{VAR_EXCESS_REINFORCEMENT_RATIO, 0.0}));
}

TEST_F(ACI08GeneralDevelopmentTest, TheAnchorageFlagChoosesTheRoadAndItsCheck)
{
    // Straight #3 at 6 in, cover 1.5: c = 1.6875, term 4.5, ld = 0.375·71.151·0.8/2.5 = 8.54 in,
    // raised to 12 in. Hooked #6: ldh 9.96 in.
    struct Case {
        double hooked, provided;
        int road;
        bool passes;
        double ld;
        const char* line;
    };
    // The straight pair lies on the limit and just under it, so equality must pass: 12 against 12
    // holds and 11.99 fails. The hooked pair has 10 in against 9.96 in, then nothing provided.
    const Case cases[] = {
        {0.0, 12.0, 2034, true, 12.0, "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 12 in    \xA7\xB3    l\xBB" "d = 12 in"},
        {0.0, 11.99, 2034, false, 12.0, "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 11.99 in    <    l\xBB" "d = 12 in"},
        {1.0, 10.0, 2035, true, 0.7 * kHookPerDb * 0.75,
         "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 10 in    \xA7\xB3    l\xBB" "d\xBBh = 9.96 in"},
        {1.0, 0.0, 2035, false, 0.7 * kHookPerDb * 0.75,
         "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 0 in    <    l\xBB" "d\xBBh = 9.96 in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case gets the inputs of its own kind of bar only, so the chosen road must work
        // without those of the other.
        CRecordingProvider values = c.hooked == 0.0 ? Bar(0.375, 1.5, 6.0) : Hook(0.75);
        values.Give(VAR_HOOKED, c.hooked);
        values.Give(c.hooked == 0.0 ? VAR_LD_PROVIDED : VAR_LDH_PROVIDED, c.provided);
        const std::unique_ptr<CEquation> check = Calculated(2033, values);
        EXPECT_EQ(ShownIds(*check), (std::vector<int>{c.road})) << "only the chosen road";
        const CEquation& road = *check->GetDisplayedItems()[0];
        // The straight road is itself the check, while the hooked road holds its check as the
        // second item it shows, after the length.
        const CEquation& verdict = c.hooked == 0.0 ? road : *road.GetDisplayedItems()[1];
        EXPECT_EQ(verdict.IsSatisfied(), c.passes);
        EXPECT_EQ(verdict.IsViolated(), !c.passes);
        EXPECT_EQ(verdict.GetFormulaText(), c.line);
        // The hooked road also gives its length as VAR_LD, so a caller reads one variable
        // whichever road was taken.
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9);
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LD);
    }
    // The flag must be exactly 0 or 1. The inputs of the hooked road are complete here and 10 in
    // would satisfy it, so the refusal comes from the flag and not from a road that passes by
    // default.
    for (double outside : {-1.0, 0.5}) {
        CRecordingProvider values = Hook(0.75);
        values.Give(VAR_HOOKED, outside);
        values.Give(VAR_LDH_PROVIDED, 10.0);
        EXPECT_FALSE(Calculated(2033, values)->IsCalculable()) << outside;
    }
}

TEST_F(ACI08GeneralDevelopmentTest, TheDevelopmentLengthWithoutTheReductionLeavesTheSwitchOff)
{
    // 2027 as the groups ask for it: the hooked road gives ldh as ld, no excess reduction, and
    // the switch and ratio reach the group as 0.0 first.
    CRecordingProvider hooked = Hook(0.75);
    hooked.Give(VAR_HOOKED, 1.0);
    hooked.Give(VAR_EXCESS_REDUCTION, 1.0);
    hooked.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
    const std::unique_ptr<CEquation> length = Calculated(2027, hooked);
    // A single row is shown, the general length, with the choice of road left inside it.
    EXPECT_EQ(ShownIds(*length), (std::vector<int>{2026}));
    EXPECT_NEAR(hooked.GetValue(VAR_LD), 0.7 * kHookPerDb * 0.75, 1e-9);
    EXPECT_EQ(hooked.GetWrites()[0], (TWrite{VAR_EXCESS_REDUCTION, 0.0}));
    EXPECT_EQ(hooked.GetWrites()[1], (TWrite{VAR_EXCESS_REINFORCEMENT_RATIO, 0.0}));
    EXPECT_EQ(hooked.GetWrittenIds().back(), VAR_LD);

    // The straight road gives 17.08 in, above the 12 in minimum. Halved by the ratio it would be
    // 8.54 in, so neither the minimum nor the reduction can hide behind the expected value.
    CRecordingProvider straight = Bar(0.75, 2.0, 12.0);
    straight.Give(VAR_HOOKED, 0.0);
    straight.Give(VAR_EXCESS_REDUCTION, 1.0);
    straight.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.5);
    Calculated(2027, straight);
    EXPECT_NEAR(straight.GetValue(VAR_LD), 0.75 * kBase * 0.8 / 2.5, 1e-9);
}
