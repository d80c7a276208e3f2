/*
 * Tests the bar detailing equations of CSA A23.3-94: hooked development lengths, the choice
 * between straight and hooked bars, the extension of cut-off bars, lap splices and the horizontal
 * steel of walls. Inputs go into a CRecordingProvider, an equation is calculated on it by number,
 * and the tests read the verdict, the report rows and the values written back. Bar sizes and
 * lengths are given in inches while several limits are set in millimetres, so expected values pass
 * through Inches or a division by 25.4. Equations 5087, 5088, 5104 and 5107 show the results of
 * other equations, and their tests look into those displayed items.
 */
#include "equations/csa/tests/CSA94TestSupport.h"

using namespace csa94test;

namespace {

class CSA94HookTest : public CSA94EquationTest {};
class CSA94DevelopmentSelectionTest : public CSA94EquationTest {};
class CSA94CutoffAndLapTest : public CSA94EquationTest {};
class CSA94WallHorizontalSteelTest : public CSA94EquationTest {};

// fy in psi of a stress in MPa, by the program's factor.
constexpr double Psi(double mpa)
{
    // 400 MPa becomes 400/0.006895 = 58,013 psi, so an equation that converts back with the same
    // factor meets the round MPa figure of the cases.
    return mpa / kMPaPerPsiByHand;
}

// A hooked bar of db in, f'c in MPa and fy in MPa, without the 12.5.2 reduction.
CRecordingProvider HookedBar(double db, double fcMPa, double fyMPa, double epoxy)
{
    // fy goes in as psi and db as inches, while f'c is already in MPa. With VAR_EXCESS_REDUCTION
    // at 0 no moments are needed; a test that sets it to 1 has to give both Mf and Mr.
    return CRecordingProvider{{VAR_DB, db}, {VAR_FY, Psi(fyMPa)}, {VAR_EXCESS_REDUCTION, 0.0}, {VAR_EPOXY_COATED, epoxy},
                              {VAR_FC_MPA, fcMPa}};
}

} // namespace

TEST_F(CSA94HookTest, TheBasicLengthInMillimetres)
{
    // 12.5.2: lhb = 100·db/√f'c = 100·25.4/5 = 508 mm.
    CRecordingProvider values{{VAR_DB_MM, 25.4}, {VAR_FC_MPA, 25.0}};
    const std::unique_ptr<CEquation> lhb = Calculated(5043, values);
    EXPECT_NEAR(lhb->GetValue(), 508.0, 1e-12);
    EXPECT_EQ(lhb->GetFormulaText(),
              "l\xBBh\xBB" "b~m~m={100*d\xBB" "b~m~m\xF7sqrt(f'\xBB" "c~M~P~a)} = {100*(25.40 mm)\xF7\xA5((25.0 MPa))} = 508.0 mm");
    // √0 in the divisor makes the length infinite, a result that no provided hook length can meet.
    CRecordingProvider noConcrete{{VAR_DB_MM, 25.4}, {VAR_FC_MPA, 0.0}};
    EXPECT_EQ(Calculated(5043, noConcrete)->GetValue(), kInf);
}

TEST_F(CSA94HookTest, TheFactorsOfTwelveFiveThreeAndTheLeastLengths)
{
    // 508 mm = 20 in; fy 500 MPa: × 500/400 = 1.25; db 1 in ≤ 35 mm: × 0.7 = 17.5 in; coated × 1.2
    // = 21.0 in. fy 400 MPa and db 38.1 mm: no factor, 100·38.1/5 = 762 mm = 30 in. db exactly
    // 35 mm: 0.7 applies. f'c 64 MPa (√f'c at its 8 MPa cap) and fy 300 MPa, db 1 in: 317.5 mm ×
    // 0.75 × 0.7 = 6.5625 in below 8·db = 8 in; db 0.5 in: 3.28 in below 150 mm.
    struct Case {
        double db;
        double fcMPa;
        double fyMPa;
        double epoxy;
        double ldh;
        // The rows expected between the basic length and the final one. Empty when no factor or
        // minimum applies, since the heading is then left out as well.
        std::vector<CString> notes;
    };
    // The fy factor works both ways: 500/400 lengthens the hook, 300/400 shortens it, and at 400
    // MPa it prints no row. The minima are compared after the factors: for the 1 in bar 8·db = 8
    // in exceeds 150 mm = 5.906 in, while for the 0.5 in bar 8·db is 4 in and 150 mm governs.
    const Case cases[] = {
        {1.0, 25.0, 500.0, 0.0, 17.5,
         Texts({"Modifiers applied:", "   1.250000 modifier applied per 12.5.3a (500.000000/400)",
                "   0.7 modifier applied per 12.5.3b"})},
        {1.0, 25.0, 500.0, 1.0, 21.0,
         Texts({"Modifiers applied:", "   1.250000 modifier applied per 12.5.3a (500.000000/400)",
                "   0.7 modifier applied per 12.5.3b", "   1.2 modifier applied per 12.5.3f (epoxy coated)"})},
        {1.5, 25.0, 400.0, 0.0, 30.0, {}},
        {Inches(35.0), 25.0, 400.0, 0.0, 0.7 * 100.0 * 35.0 / 5.0 / 25.4,
         Texts({"Modifiers applied:", "   0.7 modifier applied per 12.5.3b"})},
        {1.0, 64.0, 300.0, 0.0, 8.0,
         Texts({"Modifiers applied:", "   0.750000 modifier applied per 12.5.3a (300.000000/400)",
                "   0.7 modifier applied per 12.5.3b", "8d\xBB" "b minimum controls"})},
        {0.5, 64.0, 300.0, 0.0, Inches(150.0),
         Texts({"Modifiers applied:", "   0.750000 modifier applied per 12.5.3a (300.000000/400)",
                "   0.7 modifier applied per 12.5.3b", "150 mm minimum controls"})},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = HookedBar(c.db, c.fcMPa, c.fyMPa, c.epoxy);
        const std::unique_ptr<CEquation> ldh = Calculated(5102, values);
        EXPECT_TRUE(ldh->IsCalculable());
        EXPECT_NEAR(values.GetValue(VAR_LDH), c.ldh, 1e-9) << c.db << " " << c.fyMPa;
        std::vector<CString> rows = ReportRows(*ldh);
        // Two rows are the least for which begin + 1 and end − 1 below still form a valid range.
        ASSERT_GE(rows.size(), 2u);
        // The first row, the basic length, and the last, the resulting ldh, are cut off, so the
        // comparison covers the notes alone.
        EXPECT_EQ(std::vector<CString>(rows.begin() + 1, rows.end() - 1), c.notes) << "after the basic length";
        // The list records each write in order, repeats included, so VAR_LHB_MM stands in it
        // twice: before the lengths in inches and again after VAR_LDH.
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_LHB_MM, VAR_LHB, VAR_LDH, VAR_LHB_MM}));
    }
    // VAR_LHB keeps the basic length, 508/25.4 = 20 in, before any factor; for the same bar
    // VAR_LDH holds 17.5 in.
    CRecordingProvider values = HookedBar(1.0, 25.0, 500.0, 0.0);
    Calculated(5102, values);
    EXPECT_NEAR(values.GetValue(VAR_LHB), 20.0, 1e-12);
}

TEST_F(CSA94HookTest, TheExcessReinforcementRatioAndTheCheck)
{
    // db 1.5 in, fy 400 MPa: 30 in × Mf/Mr 0.5 = 15 in.
    CRecordingProvider values = HookedBar(1.5, 25.0, 400.0, 0.0);
    // Setting the flag brings in the ratio Mf/Mr = 1000/2000, so both moments must be given with
    // it. The provided 15 in equals the required length, which makes this a pass at equality.
    values.Give(VAR_EXCESS_REDUCTION, 1.0);
    values.Give(VAR_MU_PER_LENGTH, 1000.0);
    values.Give(VAR_PHI_MN_PER_LENGTH, 2000.0);
    values.Give(VAR_LDH_PROVIDED, 15.0);
    const std::unique_ptr<CEquation> check = Calculated(5101, values);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_NEAR(values.GetValue(VAR_LDH), 15.0, 1e-9);
    const std::vector<CString> rows = ReportRows(*check);
    // The size comes first because rows up to index 5 are read. The ratio has a row of its own
    // ahead of the modifier that uses it.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1], "{M\xBB" "f~p~l\xF7M\xBBr~p~l} = {(1 ft\xB7k/ft)\xF7(2 ft\xB7k/ft)} = 0.50");
    EXPECT_EQ(rows[3], "   0.5000 modifier applied (excess reinforcement ratio) per 12.5.3(d)");
    EXPECT_EQ(rows[4], "l\xBB" "d\xBBh = 15 in");
    EXPECT_EQ(rows[5], "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = 15 in    \xA7\xB3    l\xBB" "d\xBBh = 15 in");
}

TEST_F(CSA94DevelopmentSelectionTest, StraightOrHookedByTheHookedFlag)
{
    // Straight: 1.15/2.0·(400/5)·0.79 = 36.34 in; hooked: db 1 in, 25 MPa, 400 MPa: 508 mm × 0.7
    // = 14.0 in.
    struct Case {
        int id;
        double hooked;
        double ld;
        // Identifier of the equation the selector displays: 5090 or 5101 under 5087, 5093 or 5102
        // under 5088.
        int shown;
    };
    const Case cases[] = {{5087, 0.0, 36.34, 5090}, {5087, 1.0, 14.0, 5101}, {5088, 0.0, 36.34, 5093}, {5088, 1.0, 14.0, 5102}};
    for (const Case& c : cases) {
        // The inputs of both branches are given together, so the flag alone decides which length
        // results. The provided lengths, 40 in straight and 14 in hooked, cover the 36.34 and 14.0
        // in required.
        CRecordingProvider values{{VAR_HOOKED, c.hooked},  {VAR_DB, 1.0},         {VAR_EXCESS_REDUCTION, 0.0},
                                  {VAR_HORIZONTAL_BARS, 0.0}, {VAR_COVER, 10.0},   {VAR_S_CLEAR, 20.0},
                                  {VAR_EPOXY_COATED, 0.0}, {VAR_S, 3.0},           {VAR_FY_MPA, 400.0},
                                  {VAR_FC_MPA, 25.0},      {VAR_AB, 0.79},         {VAR_FY, Psi(400.0)},
                                  {VAR_LD_PROVIDED, 40.0}, {VAR_LDH_PROVIDED, 14.0}};
        const std::unique_ptr<CEquation> selector = Calculated(c.id, values);
        EXPECT_TRUE(selector->IsCalculable()) << c.id << " " << c.hooked;
        ASSERT_EQ(selector->GetDisplayedItems().GetSize(), 1);
        EXPECT_EQ(selector->GetDisplayedItems()[0]->GetId(), c.shown);
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9);
        // The chosen length ends up in VAR_LD for a hook as well, so whoever reads VAR_LD gets
        // 14.0 in without asking for the bar's shape.
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LD);
        EXPECT_FALSE(selector->IsSatisfied() || selector->IsViolated()) << "the state is the shown check's";
    }
    CRecordingProvider halfHooked{{VAR_HOOKED, 0.5}};
    EXPECT_FALSE(Calculated(5087, halfHooked)->IsCalculable());

    // 5130 compares VAR_LD with a required length given directly, and equal lengths pass.
    CRecordingProvider required{{VAR_LD, 36.34}, {VAR_LD_REQ, 36.34}};
    const std::unique_ptr<CEquation> check = Calculated(5130, required);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_EQ(check->GetFormulaText(), "l\xBB" "d = 36.34 in    \xA7\xB3    l\xBB" "d\xBBr\xBB" "e\xBBq = 36.34 in");
}

TEST_F(CSA94CutoffAndLapTest, TheExtensionPastNeed)
{
    // 11.3.8.1: the greater of d and 12·db, d on a tie.
    struct Case {
        double d;
        double extension;
        double notNeeded;
        double required;
        bool satisfied;
        std::vector<CString> rows;
    };
    // With db 1 in, 12·db is 12 in. At d = 12 the two are equal and the report names d; at d = 10
    // the 12·db governs and an extension of 11 in falls short. The last case has no extension at
    // all, yet passes because the flag says that the bars are not needed for flexure.
    const Case cases[] = {
        {12.0, 12.0, 0.0, 12.0, true,
         Texts({"d = 12 in    \xA7\xB3    12*d\xBB" "b = 12*(1 in) = 12.0",
                "l\xBB" "e\xBBx\xBBt = 12 in    \xA7\xB3    d = 12 in"})},
        {10.0, 11.0, 0.0, 12.0, false,
         Texts({"d = 10 in    <    12*d\xBB" "b = 12*(1 in) = 12.0",
                "l\xBB" "e\xBBx\xBBt = 11 in    <    12*d\xBB" "b = 12*(1 in) = 12.0"})},
        {10.0, 0.0, 1.0, 0.0, true, Texts({"No need to check cutoff bar extension. Cutoff bars are not required for flexure"})},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_D, c.d}, {VAR_L_EXT, c.extension}, {VAR_DB, 1.0}, {VAR_CUTOFF_CHECK_NOT_NEEDED, c.notNeeded}};
        const std::unique_ptr<CEquation> check = Calculated(5104, values);
        EXPECT_FALSE(check->IsSatisfied() || check->IsViolated()) << "it only shows the extension";
        ASSERT_EQ(check->GetDisplayedItems().GetSize(), 1);
        const CEquation& extension = *check->GetDisplayedItems()[0];
        EXPECT_EQ(extension.IsSatisfied(), c.satisfied);
        EXPECT_EQ(ReportRows(extension), c.rows);
        // When the check is not needed the required extension is written as 0, and not as the 12
        // in that 12·db would give.
        EXPECT_EQ(values.GetValue(VAR_L_EXT_REQUIRED), c.required);
    }
}

TEST_F(CSA94CutoffAndLapTest, TheTerminationInATensionZone)
{
    // 12.10.5: Vf at most (2/3)·Vr; 600 = (2/3)·900 passes.
    CRecordingProvider values{{VAR_VU_PER_LENGTH, 600.0}, {VAR_PHI_VN_PER_LENGTH, 900.0}};
    const std::unique_ptr<CEquation> check = Calculated(5105, values);
    EXPECT_TRUE(check->IsSatisfied());
    // The shears are given in lb/in and shown in k/ft: 600·12/1000 = 7.2 and 900·12/1000 = 10.8.
    // The closing 600.0 is the limit in lb/in, the same shear as the 7.2 k/ft on the left.
    EXPECT_EQ(check->GetFormulaText(),
              "V\xBB" "f~p~l = 7.2 k/ft    \xA7\xA3    {2\xF7" "3}*V\xBBr~p~l = {2\xF7" "3}*(10.8 k/ft) = 600.0");
    // A single lb/in above the limit of 600 is enough to fail.
    CRecordingProvider more{{VAR_VU_PER_LENGTH, 601.0}, {VAR_PHI_VN_PER_LENGTH, 900.0}};
    EXPECT_TRUE(Calculated(5105, more)->IsViolated());
}

TEST_F(CSA94CutoffAndLapTest, TheTransverseSpacingOfLappedBars)
{
    // 12.14.2.3: the lesser of l,lap/5 and 150 mm; a fifth of exactly 150 mm takes the fifth.
    struct Case {
        double lap;
        double limit;
        const char* line;
    };
    // 29.5276/5 = 5.9055 in is 150 mm, a tie, and the line shows the fifth as the limit. 30/5 = 6
    // in is above 150 mm, so the cap governs and the line names it as 150/25.4. The spacing is 150
    // mm in both, so each case passes exactly at its limit.
    const Case cases[] = {
        {29.52755905511811, Inches(150.0),
         "s\xBBt\xBBr\xBB" "a\xBBn\xBBs = 5.91 in    \xA7\xA3    {1/5}*l\xBBl\xBB" "a\xBBp = {1/5}*(29.53 in) = 5.9055"},
        {30.0, Inches(150.0), "s\xBBt\xBBr\xBB" "a\xBBn\xBBs = 5.91 in    \xA7\xA3    150/25.4"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_S_SPLICE, Inches(150.0)}, {VAR_L_LAP, c.lap}};
        const std::unique_ptr<CEquation> check = Calculated(5106, values);
        EXPECT_TRUE(check->IsSatisfied());
        // The written limit is compared without a tolerance, so the fifth of the first lap must
        // come out as the very same double as Inches(150.0).
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_S_SPLICE_MAX, c.limit}}));
        EXPECT_EQ(check->GetFormulaText(), c.line);
    }
    CRecordingProvider values{{VAR_S_SPLICE, 6.0}, {VAR_L_LAP, 30.0}};
    const std::unique_ptr<CEquation> check = Calculated(5106, values);
    EXPECT_TRUE(check->IsViolated());
    // The first row tells why the cap was chosen: a fifth of the lap, 6.0 in, exceeds 150/25.4 =
    // 5.906 in. The spacing of 6 in is then measured against the cap and fails, although it would
    // meet the fifth.
    EXPECT_EQ(ReportRows(*check).front(), "{1/5}*l\xBBl\xBB" "a\xBBp = {1/5}*(30 in) = 6.0    >    150/25.4");
}

TEST_F(CSA94CutoffAndLapTest, TheClassBLapOfTheStraightDevelopmentLength)
{
    // 12.15.1: 1.3·ld = 1.3·36.34 = 47.242 in.
    CRecordingProvider values{{VAR_L_LAP_PROVIDED, 1.3 * 36.34}, {VAR_DB, 1.0},  {VAR_EXCESS_REDUCTION, 0.0},
                              {VAR_HORIZONTAL_BARS, 0.0},        {VAR_COVER, 10.0}, {VAR_S_CLEAR, 20.0},
                              {VAR_EPOXY_COATED, 0.0},           {VAR_HOOKED, 0.0}, {VAR_S, 3.0},
                              {VAR_FY_MPA, 400.0},               {VAR_FC_MPA, 25.0}, {VAR_AB, 0.79}};
    // ld is not among the inputs: 5107 works it for a straight bar as 1.15/2.0·(400/5)·0.79 =
    // 36.34 in, then takes 1.3 times that. The provided lap is built from the same product to test
    // equality.
    const std::unique_ptr<CEquation> check = Calculated(5107, values);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_NEAR(values.GetValue(VAR_L_LAP), 1.3 * 36.34, 1e-9);
    const CEquationList& shown = check->GetDisplayedItems();
    // The lap is read below as the second item, so the count is asserted before indexing.
    ASSERT_EQ(shown.GetSize(), 2);
    EXPECT_EQ(shown[1]->GetQualifier(), "(class B splice assumed)");
    EXPECT_EQ(shown[1]->GetFormulaText(), "l\xBBl\xBB" "a\xBBp=1.3*l\xBB" "d = 1.3*(36.34 in) = 47.24 in");
    EXPECT_EQ(check->GetFormulaText(),
              "l\xBBl\xBB" "a\xBBp\xBB_\xBBp\xBBr\xBBo\xBBv = 47.24 in    \xA7\xB3    l\xBBl\xBB" "a\xBBp = 47.24 in");
}

TEST_F(CSA94WallHorizontalSteelTest, AreaAndSpacingOfTheHorizontalBars)
{
    // 14.3.3: 0.002·Ag; 14.3.5: 3·t at most 500 mm. t 200 mm: 3t = 23.622 in, the limit governs;
    // t 150 mm: 17.717 in.
    CRecordingProvider area{{VAR_AS_HORZ_PER_LENGTH, 0.02}, {VAR_AG_PER_LENGTH, 10.0}};
    // 0.002·10 = 0.02 in²/in equals the steel given, so the minimum is met at equality.
    const std::unique_ptr<CEquation> steel = Calculated(5121, area);
    EXPECT_TRUE(steel->IsSatisfied());
    EXPECT_EQ(steel->GetFormulaText(),
              "A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz~p~l = 0.02 in\xB2/in    \xA7\xB3    A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz\xBB_\xBBm\xBBi\xBBn~p~l = 0.02 in\xB2/in");

    struct Case {
        double t;
        double sMax;
        // True where the 500 mm limit governs, which adds one row to the report.
        bool limitNote;
    };
    // 3·200 = 600 mm is cut to 500 mm = 19.685 in, while 3·150 = 450 mm stands. The spacing of 12
    // in is below both, so the cases differ in the limit and the rows, not in the verdict.
    for (const Case& c : {Case{Inches(200.0), Inches(500.0), true}, Case{Inches(150.0), 3.0 * Inches(150.0), false}}) {
        CRecordingProvider values{{VAR_S_HORZ, 12.0}, {VAR_T_ST, c.t}};
        const std::unique_ptr<CEquation> spacing = Calculated(5122, values);
        EXPECT_TRUE(spacing->IsSatisfied());
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_S_MAX, c.sMax}}));
        EXPECT_EQ(ReportRows(*spacing).size(), c.limitNote ? 4u : 3u);
    }
}
