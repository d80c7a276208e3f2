/*
 * Checks development lengths of straight and hooked bars, lap splices and the extension of cut-off
 * bars under the 2004 edition. Each test fills a recording provider, runs an equation by id and
 * looks at the published values, the displayed rows or the order of writes. The straight-bar
 * length of 36.34 in, worked out in the first test, returns in the tests of the hooked flag and of
 * the lap. Lengths are in inches, and steel strength is given in psi or in MPa depending on the
 * id. Many cases sit exactly on a limit, to fix which side equality belongs to.
 */
#include "equations/csa/tests/CSA04TestSupport.h"

#include "framework/units/Quantity.h"

#include <cmath>

using namespace csa04test;

namespace {

// The fixtures add nothing to their base; they only group the tests by name.
class CSA04StraightDevelopmentTest : public CSA04EquationTest {};
class CSA04HookTest : public CSA04EquationTest {};
class CSA04SpliceAndExtensionTest : public CSA04EquationTest {};

// An uncoated, vertical bar, db 1 in (k1 = k2 = k3 = k4 = 1.0), fy 400 MPa, f'c 25 MPa,
// Ab 0.79 in², spacing 12 in; dcs = cover + db/2 (8 in from the spacing is larger).
CRecordingProvider UncoatedBar25MPa(double cover)
{
    // Cover is the one quantity left open, because it sets dcs: 1.5 gives 2.0, 2.0 gives 2.5 and
    // 2.5 gives 3.0 in. Strength is given only as VAR_FY_MPA, so a test that reaches the hook
    // equations must add VAR_FY in psi.
    return CRecordingProvider{{VAR_DB, 1.0},        {VAR_HORIZONTAL_BARS, 0.0}, {VAR_COVER, cover}, {VAR_S_CLEAR, 11.0},
                              {VAR_EPOXY_COATED, 0.0}, {VAR_HOOKED, 0.0},       {VAR_S, 12.0},      {VAR_FY_MPA, 400.0},
                              {VAR_FC_MPA, 25.0},   {VAR_AB, 0.79}};
}

// A hooked bar, f'c 25 MPa: lhb = 100·db/√25 = 20·db.
CRecordingProvider HookedBar25MPa(double db, double fyPsi, double epoxy)
{
    // Mixed units: fy goes in as psi and f'c as MPa, so callers convert fy first.
    return CRecordingProvider{{VAR_DB, db}, {VAR_FY, fyPsi}, {VAR_EPOXY_COATED, epoxy}, {VAR_FC_MPA, 25.0}};
}

} // namespace

TEST_F(CSA04StraightDevelopmentTest, TheNormalFormUpToTwoAndAHalfDiametersThenTheLimitedOne)
{
    // ld = 1.15·k1k2k3k4/divisor·(400/√25)·0.79: dcs 2.0: 36.34 in; dcs 3.0 over 2.5·db: 29.072 in;
    // dcs exactly 2.5 takes the normal form, 1.15/2.5·80·0.79 too.
    struct Case {
        double cover;
        double ld;
        bool limited;
    };
    // The last two covers give the same 29.072 in, one through the cap and one through dcs = 2.5
    // itself. Uncapped, dcs 3.0 would give 72.68/3 = 24.227 in.
    const Case cases[] = {{1.5, 36.34, false}, {2.5, 29.072, true}, {2.0, 29.072, false}};
    for (const Case& c : cases) {
        CRecordingProvider values = UncoatedBar25MPa(c.cover);
        const std::unique_ptr<CEquation> ld = CalculateCSA04(6075, values);
        EXPECT_TRUE(ld->IsCalculable()) << c.cover;
        EXPECT_EQ(ld->GetValue(), 0.0) << "ld is published, not the value";
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9) << c.cover;
        const CEquationList& shown = ld->GetDisplayedItems();
        // The limited form shows one row more, the sum dcs + Ktr at index 6, after the four k
        // factors, dcs and Ktr. ASSERT guards the indexing that follows.
        ASSERT_EQ(shown.GetSize(), c.limited ? 8 : 7) << c.cover;
        // The id of the last row tells the two forms apart where their lengths are equal.
        EXPECT_EQ(shown[shown.GetSize() - 1]->GetId(), c.limited ? 6014 : 6015) << c.cover;
        if (c.limited) {
            EXPECT_EQ(shown[6]->GetFormulaText(), "d\xBB" "c\xBBs+K\xBBt\xBBr = (3 in)+(0.0) = 3.0");
        }
        // The factors, dcs and Ktr must be written before the length that uses them. VAR_LD is
        // written twice in both forms.
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_PSI_T, VAR_PSI_E, VAR_LAMBDA, VAR_PSI_S, VAR_DCS, VAR_KTR,
                                                            VAR_LD, VAR_LD}));
    }
    CRecordingProvider values = UncoatedBar25MPa(1.5);
    const std::vector<CString> rows = ReportRows(*CalculateCSA04(6075, values));
    EXPECT_EQ(rows.back(), "l\xBB" "d=1.15*{{k\xBB" "1*k\xBB" "2*k\xBB" "3*k\xBB" "4}\xF7{d\xBB" "c\xBBs+K\xBBt\xBBr}}*"
                           "{f\xBBy~M~P~a\xF7\xA5" "f'\xBB" "c~M~P~a}*A\xBB" "b = "
                           "1.15*{{(1.0)*(1.0)*(1.0)*(1.0)}\xF7{(2 in)+(0.0)}}*{(400.0 MPa)\xF7\xA5(25.0 MPa)}*(0.79 in\xB2) = 36.34 in");
}

TEST_F(CSA04StraightDevelopmentTest, AShortLengthIsRaisedToThreeHundredMillimetres)
{
    // db 0.5, Ab 0.2: k4 0.8, dcs 2.25 above 1.25: 1.15·0.8/1.25·80·0.2 = 11.776 in < 11.811 in.
    CRecordingProvider values = UncoatedBar25MPa(2.0);
    // These replace the helper's 1.0 in and 0.79 in², bringing the length just under the minimum.
    values.Give(VAR_DB, 0.5);
    values.Give(VAR_AB, 0.2);
    const std::unique_ptr<CEquation> ld = CalculateCSA04(6075, values);
    EXPECT_NEAR(values.GetValue(VAR_LD), 300.0 / 25.4, 1e-12);
    EXPECT_EQ(ReportRows(*ld).back(), "300 mm minimum controls");
    // Index 7 is the limited form's row, as in the test above. It keeps 11.776 in while the
    // published VAR_LD is raised to 11.811 in.
    EXPECT_NEAR(ld->GetDisplayedItems()[7]->GetValue(), 11.776, 1e-9) << "the form's own length";

    CRecordingProvider noArea{{VAR_DB, 1.0}, {VAR_COVER, 1.5}, {VAR_S, 12.0}, {VAR_FY_MPA, 400.0}, {VAR_FC_MPA, 25.0}};
    EXPECT_FALSE(CalculateCSA04(6075, noArea)->IsCalculable()) << "no Ab";
}

TEST_F(CSA04StraightDevelopmentTest, TheFactorsAndDcsByTheirLimits)
{
    struct Case {
        int id;
        std::vector<TWrite> given;
        int resultId;
        double value;
        const char* qualifier;
    };
    // The first depth is 300/25.4 in, exactly 300 mm, and still takes 1.0, while 12 in is 304.8 mm
    // and takes 1.3. A depth of 40 in changes nothing for bars that are not horizontal. For the
    // coated bar 3·db = 1.875 in and 6·db = 3.75 in: a cover of 1.5 in falls short and gives 1.5,
    // while 2.0 in with 4.0 in clear passes both and gives 1.2. The hooked case needs neither
    // cover nor spacing. A 20 mm bar is still in the smaller group.
    const Case cases[] = {
        {6076, {{VAR_HORIZONTAL_BARS, 1.0}, {VAR_CAST_BELOW_DEPTH, 11.811023622047244}}, VAR_PSI_T, 1.0,
         "(300 mm or less cast below - 11.81 inches)"},
        {6076, {{VAR_HORIZONTAL_BARS, 1.0}, {VAR_CAST_BELOW_DEPTH, 12.0}}, VAR_PSI_T, 1.3,
         "(more than 300 mm cast below - 12.00 inches)"},
        {6076, {{VAR_HORIZONTAL_BARS, 0.0}, {VAR_CAST_BELOW_DEPTH, 40.0}}, VAR_PSI_T, 1.0, "(bars are not horizontal)"},
        {6077, {{VAR_EPOXY_COATED, 1.0}, {VAR_HOOKED, 0.0}, {VAR_DB, 0.625}, {VAR_COVER, 1.5}, {VAR_S_CLEAR, 6.0}},
         VAR_PSI_E, 1.5, ""},
        {6077, {{VAR_EPOXY_COATED, 1.0}, {VAR_HOOKED, 0.0}, {VAR_DB, 0.625}, {VAR_COVER, 2.0}, {VAR_S_CLEAR, 4.0}},
         VAR_PSI_E, 1.2, ""},
        {6077, {{VAR_EPOXY_COATED, 1.0}, {VAR_HOOKED, 1.0}}, VAR_PSI_E, 1.2, "(hooked bars, epoxy coated)"},
        {6079, {{VAR_DB, 20.0 / 25.4}}, VAR_PSI_S, 0.8, "(bars are No. 20 or smaller)"},
        {6079, {{VAR_DB, 1.0}}, VAR_PSI_S, 1.0, "(bars are No. 25 or larger)"},
        // cover + db/2 = 2.5 against 2/3 of 3.0 = 2.0; of 3.75 = 2.5, equal.
        {6073, {{VAR_COVER, 2.0}, {VAR_DB, 1.0}, {VAR_S, 3.0}}, VAR_DCS, 2.0, "(lesser of two thirds spacing, ctr to surface)"},
        {6073, {{VAR_COVER, 2.0}, {VAR_DB, 1.0}, {VAR_S, 3.75}}, VAR_DCS, 2.5, "(lesser of two thirds spacing, ctr to surface)"},
    };
    for (const Case& c : cases) {
        // A new provider for each case, so that an equation sees only the inputs listed and
        // nothing left by the case before.
        CRecordingProvider values;
        for (const auto& [id, value] : c.given)
            values.Give(id, value);
        const std::unique_ptr<CEquation> factor = CalculateCSA04(c.id, values);
        EXPECT_TRUE(factor->IsCalculable()) << c.id << " " << c.value;
        EXPECT_EQ(values.GetValue(c.resultId), c.value) << c.id;
        EXPECT_EQ(factor->GetQualifier(), c.qualifier) << c.id << " " << c.value;
    }

    CRecordingProvider thin{{VAR_EPOXY_COATED, 1.0}, {VAR_HOOKED, 0.0}, {VAR_DB, 0.625}, {VAR_COVER, 1.5}, {VAR_S_CLEAR, 6.0}};
    // 0.625 shows as 0.62 and 1.875 as 1.88: both are exact ties at two decimals and go to the
    // even digit.
    EXPECT_EQ(ReportRows(*CalculateCSA04(6077, thin)),
              Texts({"cover = 1.5 in    <    3*d\xBB" "b = 3*(0.62 in) = 1.88 in",
                     "s\xBB" "c = 6 in    >=    6*d\xBB" "b = 6*(0.62 in) = 3.75 in", "k\xBB" "2 = 1.50"}));
    CRecordingProvider unknownCover{{VAR_EPOXY_COATED, 1.0}, {VAR_HOOKED, 0.0}, {VAR_DB, 0.625}, {VAR_COVER, std::nan("")},
                                    {VAR_S_CLEAR, 6.0}};
    // NaN compares false with < and with >= alike, so a plain if/else would quietly settle on one
    // of the factors.
    EXPECT_FALSE(CalculateCSA04(6077, unknownCover)->IsCalculable()) << "no branch taken on a cover that is not a number";
    CRecordingProvider ktr;
    // Ktr needs no input at all: an empty provider still gives 0.0.
    EXPECT_EQ(ReportRows(*CalculateCSA04(6074, ktr)), Texts({"K\xBBt\xBBr = 0.0"}));
}

TEST_F(CSA04HookTest, TheBasicLengthTimesTheFactorsThatApply)
{
    // lhb = 100·1.0/√25 = 20 in; fy 500 MPa: × 500/400 = 1.25; db 1 in ≤ 35 mm: × 0.7 = 17.5 in;
    // coated: × 1.2 = 21.0 in.
    const double fy500 = 500.0 / kMPaPerPsiByHand;
    CRecordingProvider values = HookedBar25MPa(1.0, fy500, 0.0);
    const std::unique_ptr<CEquation> ldh = CalculateCSA04(6081, values);
    EXPECT_TRUE(ldh->IsCalculable());
    EXPECT_NEAR(values.GetValue(VAR_LHB), 20.0, 1e-12);
    EXPECT_NEAR(values.GetValue(VAR_LDH), 17.5, 1e-9);
    // VAR_DB is written as well, although it was given as an input, and this comes between the
    // basic and the final length.
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_LHB, VAR_DB, VAR_LDH}));
    EXPECT_EQ(ReportRows(*ldh),
              Texts({"l\xBBh\xBB" "b={100*d\xBB" "b\xF7sqrt(f'\xBB" "c~M~P~a)} = {100*(1 in)\xF7\xA5((25.0 MPa))} = 20 in",
                     "Modifiers applied:", "   1.250000 modifier applied per 12.5.3a (500.000000/400)",
                     "   0.7 modifier applied per 12.5.3b", "l\xBB" "d\xBBh = 17.5 in"}));

    CRecordingProvider coated = HookedBar25MPa(1.0, fy500, 1.0);
    CalculateCSA04(6081, coated);
    // Only the coating flag differs from the run above: 17.5·1.2 = 21.0 in.
    EXPECT_NEAR(coated.GetValue(VAR_LDH), 21.0, 1e-9);

    // At exactly 35 mm the 0.7 applies; above it, not; fy exactly 400 MPa takes no factor.
    CRecordingProvider at35 = HookedBar25MPa(35.0 / 25.4, MPaToPsi(400.0), 0.0);
    // 35 mm is 1.378 in, so lhb = 27.56 in and the length is 0.7·27.56 = 19.29 in.
    CalculateCSA04(6081, at35);
    EXPECT_NEAR(at35.GetValue(VAR_LDH), 0.7 * 20.0 * 35.0 / 25.4, 1e-9);
    CRecordingProvider plain = HookedBar25MPa(1.5, MPaToPsi(400.0), 0.0);
    const std::unique_ptr<CEquation> bare = CalculateCSA04(6081, plain);
    // 1.5 in is 38.1 mm, beyond the 35 mm limit, so the basic 20·1.5 = 30 in stands.
    EXPECT_NEAR(plain.GetValue(VAR_LDH), 30.0, 1e-9);
    // The row count also guards the 400 MPa limit: a factor that missed 1 by a rounding error
    // would pass the tolerance above, but it would add a note.
    EXPECT_EQ(ReportRows(*bare).size(), 2u) << "lhb and ldh, no modifier notes";
}

TEST_F(CSA04HookTest, AShortHookIsRaisedToEightDiametersOrOneHundredFiftyMillimetres)
{
    // f'c 64 MPa (√f'c at its 8 MPa cap), fy 300 MPa: lhb = 12.5·db; × 0.75 × 0.7 = 6.5625·db.
    // db 0.5: 3.28 in, 8·db = 4 in, both below 150 mm; db 1.0: 6.5625 in, 8·db = 8 in, above 150 mm.
    struct Case {
        double db;
        double fcMPa;
        double ldh;
        const char* note;
    };
    // db 0.5: the larger of 3.28, 4 and 5.906 in is the 150 mm minimum. db 1.0: the larger of
    // 6.5625, 8 and 5.906 in is 8·db.
    const Case cases[] = {{0.5, 64.0, 150.0 / 25.4, "150 mm minimum controls"}, {1.0, 64.0, 8.0, "8d\xBB" "b minimum controls"}};
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_DB, c.db}, {VAR_FY, MPaToPsi(300.0)}, {VAR_EPOXY_COATED, 0.0}, {VAR_FC_MPA, c.fcMPa}};
        const std::unique_ptr<CEquation> ldh = CalculateCSA04(6081, values);
        EXPECT_NEAR(values.GetValue(VAR_LDH), c.ldh, 1e-12) << c.note;
        const std::vector<CString> rows = ReportRows(*ldh);
        // For a hook the note stands just before the final length, unlike the straight bar, whose
        // minimum note is the last row.
        EXPECT_EQ(rows[rows.size() - 2], c.note);
    }
}

TEST_F(CSA04HookTest, TheChecksPassAtEqualityAndTheSelectorsFollowTheHookedFlag)
{
    // No modifier: ldh = lhb = 30 in at db 1.5 in.
    for (const auto& [provided, satisfied] : std::vector<std::pair<double, bool>>{{30.0, true}, {29.999, false}}) {
        // 1.5 in is over 35 mm, fy is 400 MPa and the bar is uncoated, so no factor moves the 30
        // in.
        CRecordingProvider values = HookedBar25MPa(1.5, MPaToPsi(400.0), 0.0);
        values.Give(VAR_LDH_PROVIDED, provided);
        const std::unique_ptr<CEquation> check = CalculateCSA04(6080, values);
        EXPECT_EQ(check->IsSatisfied(), satisfied) << provided;
        EXPECT_NE(check->IsViolated(), satisfied) << provided;
        // 29.999 in is printed as 30 in, so in the failing row only the sign tells the reader that
        // the check is not met.
        EXPECT_EQ(check->GetFormulaText(), satisfied ? "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 30 in    \xA7\xB3    l\xBB" "d\xBBh = 30 in"
                                                     : "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 30 in    <    l\xBB" "d\xBBh = 30 in");
    }

    // 6069 and 6070: straight (36.34 in) or hooked (lhb 20 in, × 0.7 = 14 in at 400 MPa).
    for (const auto& [hooked, length] : std::vector<std::pair<double, double>>{{0.0, 36.34}, {1.0, 14.0}}) {
        CRecordingProvider values = UncoatedBar25MPa(1.5);
        values.Give(VAR_HOOKED, hooked);
        // The hook equations read fy in psi, which the straight-bar helper does not supply.
        values.Give(VAR_FY, MPaToPsi(400.0));
        // The provided lengths are chosen to give opposite results, 40 in enough for the straight
        // bar and 12 in too short for the hook, so using the wrong one would show.
        values.Give(VAR_LD_PROVIDED, 40.0);
        values.Give(VAR_LDH_PROVIDED, 12.0);
        values.Give(VAR_PHI_MN_PER_LENGTH, 5000.0);
        const std::unique_ptr<CEquation> perLength = CalculateCSA04(6070, values);
        // Straight or hooked, the length ends up in VAR_LD, so what reads it afterwards need not
        // look at the flag.
        EXPECT_NEAR(values.GetValue(VAR_LD), length, 1e-9) << hooked;
        EXPECT_EQ(values.GetValue(VAR_PHI_MN), 5000.0) << "Mr per length handed on";
        // The moment is handed on after everything else has been written.
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_PHI_MN);
        // The check lies two levels down, as the first item of the first item. The pointer is used
        // only while perLength is alive.
        const CEquation* check = perLength->GetDisplayedItems()[0]->GetDisplayedItems()[0];
        EXPECT_EQ(check->GetId(), hooked == 0.0 ? 6072 : 6080);
        EXPECT_EQ(check->IsSatisfied(), hooked == 0.0) << "40 ≥ 36.34; 12 < 14";

        CRecordingProvider lengths = UncoatedBar25MPa(1.5);
        lengths.Give(VAR_HOOKED, hooked);
        lengths.Give(VAR_FY, MPaToPsi(400.0));
        // 6071 gives the same lengths without a provided length or a moment.
        CalculateCSA04(6071, lengths);
        EXPECT_NEAR(lengths.GetValue(VAR_LD), length, 1e-9) << hooked;
    }

    CRecordingProvider noProvided = UncoatedBar25MPa(1.5);
    const std::unique_ptr<CEquation> straight = CalculateCSA04(6072, noProvided);
    // With no provided length the check counts as violated as well as not calculable, so a missing
    // input can't pass for a met requirement.
    EXPECT_TRUE(straight->IsViolated());
    EXPECT_FALSE(straight->IsCalculable());
}

TEST_F(CSA04SpliceAndExtensionTest, TheClassBLapAndTheSpacingOfLappedBars)
{
    CRecordingProvider ld{{VAR_LD, 20.0}};
    const std::unique_ptr<CEquation> lap = CalculateCSA04(6017, ld);
    // 1.3·20 = 26 in. Here the result is the equation's own value, whereas 6075 leaves its value
    // at 0 and publishes the length.
    EXPECT_NEAR(lap->GetValue(), 26.0, 1e-12);
    EXPECT_EQ(lap->GetQualifier(), "(class B splice assumed)");

    // 6084: the straight bar's 36.34 in × 1.3 = 47.242 in against 47.242 and 47.
    for (const auto& [provided, satisfied] : std::vector<std::pair<double, bool>>{{1.3 * 36.34, true}, {47.0, false}}) {
        // Only the bar's data and the provided lap are given; the development length under the 1.3
        // has to be worked out by 6084 itself.
        CRecordingProvider values = UncoatedBar25MPa(1.5);
        values.Give(VAR_L_LAP_PROVIDED, provided);
        const std::unique_ptr<CEquation> check = CalculateCSA04(6084, values);
        EXPECT_NEAR(values.GetValue(VAR_L_LAP), 1.3 * 36.34, 1e-9);
        EXPECT_EQ(check->IsSatisfied(), satisfied) << provided;
    }

    // l,lap 30: a fifth is 6 in, above 150/25.4 = 5.9055 in, which governs; l,lap 25: 5 in.
    struct Case {
        double lap;
        double spacing;
        double limit;
        bool satisfied;
        const char* note;
    };
    // The spacing of 5.95 in lies between the 5.9055 in limit and a fifth of the lap, 6.0 in, so
    // it fails only if the smaller of the two governs. The other two rows sit exactly on their
    // limit and pass. The sign in the note compares the fifth with 150 mm, not with the spacing.
    const Case cases[] = {
        {30.0, 150.0 / 25.4, 150.0 / 25.4, true, "{1/5}*l\xBBl\xBB" "a\xBBp = {1/5}*(30 in) = 6.0    >    150/25.4"},
        {30.0, 5.95, 150.0 / 25.4, false, "{1/5}*l\xBBl\xBB" "a\xBBp = {1/5}*(30 in) = 6.0    >    150/25.4"},
        {25.0, 5.0, 5.0, true, "{1/5}*l\xBBl\xBB" "a\xBBp = {1/5}*(25 in) = 5.0    \xA7\xA3    150/25.4"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_S_SPLICE, c.spacing}, {VAR_L_LAP, c.lap}};
        const std::unique_ptr<CEquation> check = CalculateCSA04(6083, values);
        EXPECT_NEAR(values.GetValue(VAR_S_SPLICE_MAX), c.limit, 1e-12) << c.lap;
        EXPECT_EQ(check->IsSatisfied(), c.satisfied) << c.spacing;
        EXPECT_EQ(ReportRows(*check)[0], c.note);
    }
}

TEST_F(CSA04SpliceAndExtensionTest, TheExtensionPastNeedIsDvCotThetaWhereTheBarsAreCut)
{
    // dv 10 in, θ 35°: 10 × cot 35° = 14.281480067421146 in.
    struct Case {
        double notNeeded;
        double theta;
        double extension;
        bool satisfied;
        bool calculable;
    };
    // θ is in radians, 0.61087 being 35°. 14.28 in is about 0.0015 in short and fails. With the
    // flag set, a zero angle and no extension still pass. With the flag clear, cot 0 has no finite
    // value, so even 100 in fails and the whole equation is not calculable.
    const Case cases[] = {
        {0.0, 0.6108652381980153, 14.281480067421146, true, true},
        {0.0, 0.6108652381980153, 14.28, false, true},
        {1.0, 0.0, 0.0, true, true},
        {0.0, 0.0, 100.0, false, false},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_L_EXT, c.extension}, {VAR_DV, 10.0}, {VAR_THETA, c.theta},
                                  {VAR_CUTOFF_CHECK_NOT_NEEDED, c.notNeeded}};
        const std::unique_ptr<CEquation> cutoff = CalculateCSA04(6082, values);
        const CEquation* extension = cutoff->GetDisplayedItems()[0];
        EXPECT_EQ(extension->IsSatisfied(), c.satisfied) << c.extension;
        EXPECT_NE(extension->IsViolated(), c.satisfied) << c.extension;
        EXPECT_EQ(cutoff->IsCalculable(), c.calculable) << c.theta;
        // The required length is compared only where it is really computed from dv and θ.
        if (c.notNeeded == 0.0 && c.calculable) {
            EXPECT_DOUBLE_EQ(values.GetValue(VAR_L_EXT_REQUIRED), 14.281480067421146);
        }
    }
    CRecordingProvider notNeeded{{VAR_CUTOFF_CHECK_NOT_NEEDED, 1.0}};
    const std::unique_ptr<CEquation> cutoff = CalculateCSA04(6082, notNeeded);
    // With the flag set, dv, θ and the extension may all be absent, and a required length of 0 is
    // published.
    EXPECT_EQ(notNeeded.GetValue(VAR_L_EXT_REQUIRED), 0.0);
    EXPECT_EQ(ReportRows(*cutoff)[0], "No need to check cutoff bar extension. Cutoff bars are not required for flexure");
    CRecordingProvider shown{{VAR_L_EXT, 15.0}, {VAR_DV, 10.0}, {VAR_THETA, 0.6108652381980153}, {VAR_CUTOFF_CHECK_NOT_NEEDED, 0.0}};
    // 6068 is the extension check run on its own, with the angle shown in radians.
    EXPECT_EQ(CalculateCSA04(6068, shown)->GetFormulaText(),
              "l\xBB" "e\xBBx\xBBt = 15 in    \xA7\xB3    d\xBBv*cot(\xA7q) = (10 in)*cot ((0.6109)) = 14.2815");
}
