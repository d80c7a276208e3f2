/*
 * Checks the CSA A23.3-94 development lengths against hand figures, first the k factors and the
 * cover term dcs, then the straight bar in tension built from them, and last the bar in
 * compression. StraightBar and SmallBar supply complete sets of inputs from which a test varies
 * one or two. Calculated runs an equation on the provider, which afterwards holds the length,
 * while the displayed items tell which form was used and whether a limit, a reduction or a minimum
 * added its note. Items are read by position, so their order matters here.
 */
#include "equations/csa/tests/CSA94TestSupport.h"

using namespace csa94test;

namespace {

class CSA94DevelopmentFactorsTest : public CSA94EquationTest {};
class CSA94StraightDevelopmentTest : public CSA94EquationTest {};
class CSA94CompressionDevelopmentTest : public CSA94EquationTest {};

// A straight bar by 12.2.2 with every k 1.0 (vertical, uncoated, db 1 in = 25.4 mm), fy 400 MPa,
// f'c 25 MPa, Ab 0.79 in², the spacing giving dcs = 2s/3 (the cover is deep).
CRecordingProvider StraightBar(double spacing)
{
    // 10 in of cover puts the surface 10.5 in from the bar's centre, so 2s/3 governs for spacings
    // below 15.75 in. The 20 in cast below has no effect while VAR_HORIZONTAL_BARS is 0, and with
    // the reduction at 0 no moments are needed.
    return CRecordingProvider{{VAR_DB, 1.0},          {VAR_EXCESS_REDUCTION, 0.0}, {VAR_CAST_BELOW_DEPTH, 20.0},
                              {VAR_HORIZONTAL_BARS, 0.0}, {VAR_COVER, 10.0},        {VAR_S_CLEAR, 20.0},
                              {VAR_EPOXY_COATED, 0.0}, {VAR_HOOKED, 0.0},          {VAR_S, spacing},
                              {VAR_FY_MPA, 400.0},     {VAR_FC_MPA, 25.0},         {VAR_AB, 0.79}};
}

// The same with a #20-sized bar (k4 0.8): db 0.625 in, Ab 0.31 in², dcs 1.5 in from the spacing.
CRecordingProvider SmallBar(double mf, double mr, double reduction)
{
    // The 1.5 in of dcs is just under 2.5·db = 1.5625 in, so the cover term is not limited and the
    // normal form applies. VAR_CAST_BELOW_DEPTH is left out because bars that are not horizontal
    // do not need it.
    return CRecordingProvider{{VAR_DB, 0.625},       {VAR_MU, mf},          {VAR_PHI_MN, mr},
                              {VAR_EXCESS_REDUCTION, reduction}, {VAR_HORIZONTAL_BARS, 0.0}, {VAR_COVER, 10.0},
                              {VAR_S_CLEAR, 20.0},    {VAR_EPOXY_COATED, 0.0}, {VAR_HOOKED, 0.0},
                              {VAR_S, 2.25},          {VAR_FY_MPA, 400.0},   {VAR_FC_MPA, 25.0},
                              {VAR_AB, 0.31}};
}

} // namespace

TEST_F(CSA94DevelopmentFactorsTest, KFactorsAtTheirLimits)
{
    // 12.2.4: k1 1.3 above 300 mm cast below horizontal bars; k4 0.8 up to 20 mm.
    struct Case {
        int id;
        std::vector<TWrite> given;
        double factor;
        const char* qualifier;
    };
    // 12.00 in is 304.8 mm, just past the limit, while exactly 300 mm still gives 1.0. The hooked
    // case passes without cover or spacing. Otherwise 3·db and 6·db are enough at equality, and
    // 5.9 in of spacing brings 1.5 even though the cover still suffices.
    const Case cases[] = {
        {5095, {{VAR_HORIZONTAL_BARS, 1.0}, {VAR_CAST_BELOW_DEPTH, Inches(300.0)}}, 1.0,
         "(300 mm or less cast below - 11.81 inches)"},
        {5095, {{VAR_HORIZONTAL_BARS, 1.0}, {VAR_CAST_BELOW_DEPTH, 12.0}}, 1.3, "(more than 300 mm cast below - 12.00 inches)"},
        {5095, {{VAR_HORIZONTAL_BARS, 0.0}, {VAR_CAST_BELOW_DEPTH, 40.0}}, 1.0, "(bars are not horizontal)"},
        {5098, {{VAR_DB, Inches(20.0)}}, 0.8, "(bars are No. 20 or smaller)"},
        {5098, {{VAR_DB, Inches(25.2)}}, 1.0, "(bars are No. 25 or larger)"},
        {5096, {{VAR_EPOXY_COATED, 0.0}, {VAR_HOOKED, 0.0}}, 1.0, "(bars are not epoxy coated)"},
        {5096, {{VAR_EPOXY_COATED, 1.0}, {VAR_HOOKED, 1.0}}, 1.2, "(hooked bars, epoxy coated)"},
        {5096, {{VAR_EPOXY_COATED, 1.0}, {VAR_HOOKED, 0.0}, {VAR_COVER, 3.0}, {VAR_S_CLEAR, 6.0}, {VAR_DB, 1.0}}, 1.2,
         "(bar is epoxy-coated, cover\xA7\xB3" "3d\xBB" "b, s\xA7\xB3" "6d\xBB" "b)"},
        {5096, {{VAR_EPOXY_COATED, 1.0}, {VAR_HOOKED, 0.0}, {VAR_COVER, 3.0}, {VAR_S_CLEAR, 5.9}, {VAR_DB, 1.0}}, 1.5,
         "(bar is epoxy-coated, cover<3d\xBB" "b or s<6d\xBB" "b)"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        for (const auto& [id, value] : c.given)
            values.Give(id, value);
        const std::unique_ptr<CEquation> factor = Calculated(c.id, values);
        EXPECT_EQ(factor->GetQualifier(), c.qualifier);
        // A factor writes its own value and nothing else; index 0 below relies on that.
        ASSERT_EQ(values.GetWrites().size(), 1u);
        EXPECT_EQ(values.GetWrites()[0].second, c.factor) << c.qualifier;
        EXPECT_TRUE(factor->IsCalculable()) << c.qualifier;
    }

    CRecordingProvider atTheLimits{{VAR_EPOXY_COATED, 1.0}, {VAR_HOOKED, 0.0}, {VAR_COVER, 3.0}, {VAR_S_CLEAR, 6.0}, {VAR_DB, 1.0}};
    EXPECT_EQ(ReportRows(*Calculated(5096, atTheLimits)),
              Texts({"cover = 3 in    >=    3*d\xBB" "b = 3*(1 in) = 3 in", "s\xBB" "c = 6 in    >=    6*d\xBB" "b = 6*(1 in) = 6 in",
                     "k\xBB" "2 = 1.20"}));

    CRecordingProvider halfCoated{{VAR_EPOXY_COATED, 0.5}, {VAR_HOOKED, 0.0}};
    EXPECT_FALSE(Calculated(5096, halfCoated)->IsCalculable()) << "a coating flag is 0 or 1";
}

TEST_F(CSA94DevelopmentFactorsTest, DcsIsTheLesserOfTwoThirdsOfTheSpacingAndTheCoverToTheBarsCentre)
{
    // cover 2, db 1: 2.5 in to the centre; s 3 gives 2s/3 = 2.0, s 3.75 gives 2.5, a tie that
    // takes the cover's.
    struct Case {
        double spacing;
        double dcs;
    };
    // 2·3/3 and 2·3.75/3 come out exact in binary, so EXPECT_EQ needs no tolerance. The qualifier
    // is the same whichever of the two governs.
    for (const Case& c : {Case{3.0, 2.0}, Case{3.75, 2.5}}) {
        CRecordingProvider values{{VAR_S, c.spacing}, {VAR_COVER, 2.0}, {VAR_DB, 1.0}};
        const std::unique_ptr<CEquation> dcs = Calculated(5091, values);
        EXPECT_EQ(dcs->GetValue(), c.dcs);
        EXPECT_EQ(dcs->GetQualifier(), "(lesser of 2/3 spacing, ctr to surface)");
    }
    CRecordingProvider values{{VAR_S, 3.0}, {VAR_COVER, 2.0}, {VAR_DB, 1.0}};
    EXPECT_EQ(ReportRows(*Calculated(5091, values)),
              Texts({"2*s/3 = 2*(3 in)/3 = 2 in", "cover+d\xBB" "b/2 = (2 in)+(1 in)/2 = 2.5 in", "d\xBB" "c\xBBs = 2 in"}));
}

TEST_F(CSA94StraightDevelopmentTest, TheFormOfTwelveTwoTwoByTheCoverTermAgainstTwoAndAHalfDb)
{
    // ld = 1.15·k1k2k3k4/(dcs + Ktr)·(fy/√f'c)·Ab = 1.15/2.0·(400/5)·0.79 = 36.340 in at dcs 2.0;
    // dcs 3.0 > 2.5·db: 1.15/2.5·80·0.79 = 29.072 in; dcs exactly 2.5 in: the normal form.
    struct Case {
        double spacing;
        double ld;
        int form;
        bool limitNote;
    };
    // The last two cases give the same 29.072 in; what tells them apart is the form's id and the
    // note. 3.75 in of spacing gives exactly 2.5 in, and the limit applies above that, not at it.
    const Case cases[] = {
        {3.0, 36.34, 5034, false},
        {4.5, 29.072, 5033, true},
        {3.75, 1.15 / 2.5 * 80.0 * 0.79, 5034, false},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = StraightBar(c.spacing);
        const std::unique_ptr<CEquation> ld = Calculated(5093, values);
        EXPECT_TRUE(ld->IsCalculable());
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9) << c.spacing;
        const CEquationList& shown = ld->GetDisplayedItems();
        // Six items come before the form. When the term is limited, a line with the unlimited sum
        // takes index 6 and the form moves to 7.
        ASSERT_EQ(shown.GetSize(), c.limitNote ? 8 : 7);
        EXPECT_EQ(shown[shown.GetSize() - 1]->GetId(), c.form);
        if (c.limitNote) {
            EXPECT_EQ(shown[6]->GetFormulaText(), "d\xBB" "c\xBBs+K\xBBt\xBBr = (3 in)+(0.0) = 3.0");
            EXPECT_EQ(shown[7]->GetQualifier(), "(term 'c plus Ktr' limited to 2.5d\xBB" "b)");
        }
    }
    CRecordingProvider values = StraightBar(3.0);
    EXPECT_EQ(ReportRows(*Calculated(5093, values)).back(),
              "l\xBB" "d=1.15*{{k\xBB" "1*k\xBB" "2*k\xBB" "3*k\xBB" "4}\xF7{d\xBB" "c\xBBs+K\xBBt\xBBr}}*"
              "{f\xBBy~M~P~a\xF7\xA5" "f'\xBB" "c~M~P~a}*A\xBB" "b = 1.15*{{(1.0)*(1.0)*(1.0)*(1.0)}\xF7{(2 in)+(0.0)}}*"
              "{(400.0 MPa)\xF7\xA5(25.0 MPa)}*(0.79 in\xB2) = 36.34 in");
}

TEST_F(CSA94StraightDevelopmentTest, TheExcessReinforcementReductionAndTheThreeHundredMillimetreMinimum)
{
    // k4 0.8: 1.15·0.8/1.5·80·0.31 = 15.211 in; by Mf/Mr 0.5: 7.605 in, raised to 300 mm.
    struct Case {
        double mf;
        double mr;
        double reduction;
        double ld;
        std::vector<CString> notes;
    };
    // The reduction needs the flag at 1 and Mf/Mr below 1. A ratio of 1, an Mr of 0 and a flag of
    // 0 leave the full 15.211 in without notes. In the first case 15.211 × 0.5 = 7.605 in falls
    // below 300 mm = 11.811 in.
    const Case cases[] = {
        {1000.0, 2000.0, 1.0, Inches(300.0),
         Texts({"{M\xBB" "f/M\xBBr} = {(1 ft\xB7k/ft)/(2 ft\xB7k/ft)} = 0.50",
                "   Excess reinforcement reduction of 12.2.5 applies:  l\xBB" "d = 7.61 in", "300 mm minimum controls"})},
        {2000.0, 2000.0, 1.0, 1.15 * 0.8 / 1.5 * 80.0 * 0.31, {}},
        {1000.0, 0.0, 1.0, 1.15 * 0.8 / 1.5 * 80.0 * 0.31, {}},
        {1000.0, 2000.0, 0.0, 1.15 * 0.8 / 1.5 * 80.0 * 0.31, {}},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = SmallBar(c.mf, c.mr, c.reduction);
        const std::unique_ptr<CEquation> ld = Calculated(5093, values);
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9) << c.mf << " " << c.mr << " " << c.reduction;
        std::vector<CString> notes;
        const CEquationList& shown = ld->GetDisplayedItems();
        // Indices 0 to 6 are the seven items of the form without a limit, as in the test above;
        // what follows are the notes on the reduction and the minimum.
        for (int i = 7; i < shown.GetSize(); ++i)
            notes.push_back(shown[i]->GetFormulaText());
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(values.GetWrites().back(), (TWrite{VAR_LD, values.GetValue(VAR_LD)})) << "its own ld is the last";
    }

    CRecordingProvider noMoments{{VAR_DB, 0.625}, {VAR_EXCESS_REDUCTION, 1.0}, {VAR_HORIZONTAL_BARS, 0.0},
                                 {VAR_COVER, 10.0}, {VAR_S_CLEAR, 20.0}, {VAR_EPOXY_COATED, 0.0}, {VAR_HOOKED, 0.0},
                                 {VAR_S, 2.25}, {VAR_FY_MPA, 400.0}, {VAR_FC_MPA, 25.0}, {VAR_AB, 0.31}};
    EXPECT_FALSE(Calculated(5093, noMoments)->IsCalculable()) << "the reduction needs Mf and Mr";

    CRecordingProvider noConcrete = StraightBar(3.0);
    // fy/√0 makes ld infinite. That is already above 300 mm, so the value and the last report row
    // both keep the infinity.
    noConcrete.Give(VAR_FC_MPA, 0.0);
    const std::unique_ptr<CEquation> infinite = Calculated(5093, noConcrete);
    EXPECT_EQ(noConcrete.GetValue(VAR_LD), kInf) << "not raised by the minimum";
    EXPECT_EQ(ReportRows(*infinite).back().Right(5), "= INF");
}

TEST_F(CSA94StraightDevelopmentTest, TheStraightChecksAgainstTheLengthAvailable)
{
    // 36.34 in is the ld of this bar at 3 in of spacing, so the check stands at equality. 5089 is
    // given moments here; 5090 further down runs without them.
    CRecordingProvider values = StraightBar(3.0);
    values.Give(VAR_LD_PROVIDED, 36.34);
    values.Give(VAR_MU, 1.0);
    values.Give(VAR_PHI_MN, 1.0);
    const std::unique_ptr<CEquation> check = Calculated(5089, values);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_EQ(check->GetFormulaText(), "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 36.34 in    \xA7\xB3    l\xBB" "d = 36.34 in");

    CRecordingProvider shorter = StraightBar(3.0);
    shorter.Give(VAR_LD_PROVIDED, 36.0);
    EXPECT_TRUE(Calculated(5090, shorter)->IsViolated());
    // A length that was never given has to read as violated, the same as one that is too short, so
    // an incomplete input cannot pass.
    CRecordingProvider missing = StraightBar(3.0);
    EXPECT_TRUE(Calculated(5090, missing)->IsViolated()) << "no length available given";
}

TEST_F(CSA94CompressionDevelopmentTest, TheGreaterFormAtLeastTwoHundredMillimetres)
{
    // 12.3: 0.24·db·fy/√f'c against 0.044·db·fy. db 1 in, 400 MPa, 25 MPa: 19.2 in against 17.6;
    // db 0.375, 300 MPa, 40 MPa: 4.269 against 4.95 in, raised to 200 mm = 7.874 in.
    struct Case {
        double db;
        double fy;
        double fc;
        double ldc;
        bool raised;
    };
    for (const Case& c : {Case{1.0, 400.0, 25.0, 19.2, false}, Case{0.375, 300.0, 40.0, Inches(200.0), true}}) {
        CRecordingProvider values{{VAR_DB, c.db}, {VAR_FY_MPA, c.fy}, {VAR_FC_MPA, c.fc}};
        const std::unique_ptr<CEquation> ldc = Calculated(5099, values);
        EXPECT_NEAR(values.GetValue(VAR_LDC), c.ldc, 1e-12);
        // VAR_LDC is written three times whether or not the minimum applies: raising the length to
        // 200 mm adds no fourth write, and the value read above is the final one.
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_LDC, VAR_LDC, VAR_LDC}));
        const std::vector<CString> rows = ReportRows(*ldc);
        // The rows are the two forms and the result; the minimum's note goes in between, at index
        // 2.
        ASSERT_EQ(rows.size(), c.raised ? 4u : 3u) << "both forms, always";
        EXPECT_EQ(ldc->GetQualifier(), "(max value governs)");
        if (c.raised) {
            EXPECT_EQ(rows[2], "200 mm minimum controls");
        }
    }
    CRecordingProvider first{{VAR_DB, 1.0}, {VAR_FY_MPA, 400.0}, {VAR_FC_MPA, 25.0}};
    EXPECT_EQ(Calculated(5037, first)->GetFormulaText(),
              "l\xBB" "d\xBB" "c=0.24*d\xBB" "b*[f\xBBy~M~P~a/\xA5" "f'\xBB" "c~M~P~a] = 0.24*(1 in)*[(400.0 MPa)/\xA5(25.0 MPa)] = 19.2 in");

    // Equal forms: 0.24/√f'c = 0.044 at √f'c = 60/11; the second's value is taken.
    const double fc = (60.0 / 11.0) * (60.0 / 11.0);
    // Both forms give 176 in: 0.24·10·400·11/60 and 0.044·10·400. The returned equation is
    // dropped, as the value is read from the provider.
    CRecordingProvider equal{{VAR_DB, 10.0}, {VAR_FY_MPA, 400.0}, {VAR_FC_MPA, fc}};
    Calculated(5099, equal);
    EXPECT_NEAR(equal.GetValue(VAR_LDC), 176.0, 1e-9);
}
