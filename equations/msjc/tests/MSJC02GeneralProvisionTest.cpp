#include "equations/msjc/tests/MSJC02TestSupport.h"
#include "model/units/TzqQuantityManager.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC02GeneralProvisionTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC02GeneralProvisionTest, EmIsNineHundredOrSevenHundredTimesFmBySwitch)
{
    const std::pair<double, double> cases[] = {{0.0, 900.0 * 1500.0}, {1.0, 700.0 * 1500.0}};
    for (const auto& [clay, em] : cases) {
        CRecordingProvider values{{MVAR_FPM, 1500.0}, {MVAR_CLAY_UNITS, clay}};
        const std::unique_ptr<CEquation> modulus = Calculated(7076, values);
        EXPECT_EQ(values.GetValue(MVAR_EM), em);
        EXPECT_EQ(modulus->GetValue(), 0.0);
        EXPECT_EQ(modulus->GetFormulaText(), "");
    }
    CRecordingProvider outside{{MVAR_FPM, 1500.0}, {MVAR_CLAY_UNITS, 2.0}};
    EXPECT_FALSE(Calculated(7076, outside)->IsCalculable()) << "a switch takes 0 or 1";
}

TEST_F(MSJC02GeneralProvisionTest, CrackedMomentOfInertiaByHand)
{
    // kd = 0.3·5.25 = 1.575; 12·1.575\xB3/3 = 15.6279; 21.5·0.31·(5.25 − 1.575)² = 90.0150.
    CRecordingProvider values{{MVAR_B, 12.0}, {MVAR_N, 21.5}, {MVAR_AS, 0.31}, {MVAR_K, 0.3}, {MVAR_D, 5.25}};
    const std::unique_ptr<CEquation> icr = Calculated(7001, values);
    EXPECT_NEAR(icr->GetValue(), 15.6279 + 90.0150, 1e-3);
    EXPECT_EQ(icr->GetFormulaText(), "I\xBB" "c\xBBr={{b*(k*d)^3}\xF7" "3}+n*A\xBBs*(d-k*d)^2 = "
                                     "{{(12 in)*[(0.30)*(5.25 in)]^3}\xF7" "3}+(21.50)*(0.31 in\xB2)*[(5.25 in)-(0.30)*(5.25 in)]^2 = 105.6 in^4");
}

TEST_F(MSJC02GeneralProvisionTest, TheGrossMomentOfInertiaOfAFootStripInEitherSystem)
{
    // A 12 in strip 8 in thick: Ig = 12·8³/12 = 512 in^4. In metric, at 39.37 in/m, 12 in is
    // 304.8 mm, 8 in 203.2 mm and 512 in^4 512/0.03937^4 = 213112195 mm^4 (213110490 at 25.4 mm).
    for (const bool metric : {false, true}) {
        if (metric)
            GetTzqQuantityManager()->SetMetricDefaults();
        CRecordingProvider values{{MVAR_B, 12.0}, {MVAR_D_TOTAL, 8.0}};
        const std::unique_ptr<CEquation> ig = Calculated(7002, values);
        EXPECT_NEAR(ig->GetValue(), 512.0, 1e-9);
        EXPECT_EQ(ig->GetFormulaText(), metric ? "I\xBBg={{b*d\xBBT^3}\xF7" "12} = {{(304.8 mm)*(203.2 mm)^3}\xF7" "12} = 213112195 mm^4"
                                               : "I\xBBg={{b*d\xBBT^3}\xF7" "12} = {{(12 in)*(8 in)^3}\xF7" "12} = 512 in^4");
    }
}

TEST_F(MSJC02GeneralProvisionTest, BeamDeflectionAgainstTheLesserOfSpanOver600AndThreeTenths)
{
    // Em = 1,350,000 psi, n = 29e6/Em, Icr as above with that n; δ = 5·Mser·L²/(48·Em·Icr).
    const double em = 1350000.0, n = 29000000.0 / em;
    const double icr = 12.0 * std::pow(1.575, 3.0) / 3.0 + n * 0.31 * std::pow(3.675, 2.0);
    struct Case {
        double span, mser, limit;
        bool passed;
    };
    const Case cases[] = {{120.0, 2000.0, 0.2, true}, {240.0, 2000.0, 0.3, true}, {240.0, 80000.0, 0.3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        CRecordingProvider values{{MVAR_L, c.span}, {MVAR_CHECK_BEAM_DEFLECTION, 1.0}, {MVAR_CLAY_UNITS, 0.0},
                                  {MVAR_FPM, 1500.0}, {MVAR_ES, 29000000.0},  {MVAR_B, 12.0},
                                  {MVAR_AS, 0.31},    {MVAR_K, 0.3},          {MVAR_D, 5.25},
                                  {MVAR_D_TOTAL, 7.625}, {MVAR_MSER, c.mser}};
        const std::unique_ptr<CEquation> check = Calculated(7077, values);
        EXPECT_NEAR(values.GetValue(MVAR_DELTA_ACTUAL), 5.0 * c.mser * c.span * c.span / (48.0 * em * icr), 1e-9);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_DELTA_ALLOW), c.limit);
        EXPECT_EQ(check->IsSatisfied(), c.passed);
        EXPECT_NE(check->IsViolated(), c.passed);
        const std::vector<CString> rows = ReportRows(*check);
        ASSERT_EQ(rows.size(), 6u) << "Em shows no line: n, Icr, Ig, δ, the span note and the check";
        EXPECT_EQ(rows[4], c.span == 120.0 ? "L/600 = (120 in)/600 = 0.2 in    \xA7\xA3    0.3 in"
                                           : "L/600 = (240 in)/600 = 0.4 in    >    0.3 in");
    }
}

TEST_F(MSJC02GeneralProvisionTest, TheBeamDeflectionReadsToATenthOfAMillimetreInMetres)
{
    // L = 120 in = 3048 mm; L/600 = 0.2 in = 0.00508 m; 0.3 in = 0.00762 m;
    // δ = 5·2000·120²/(48·1350000·105.6) = 0.0210 in = 0.00053 m.
    GetTzqQuantityManager()->SetMetricDefaults();
    CRecordingProvider values{{MVAR_L, 120.0},    {MVAR_CHECK_BEAM_DEFLECTION, 1.0}, {MVAR_CLAY_UNITS, 0.0},
                              {MVAR_FPM, 1500.0}, {MVAR_ES, 29000000.0},             {MVAR_B, 12.0},
                              {MVAR_AS, 0.31},    {MVAR_K, 0.3},                     {MVAR_D, 5.25},
                              {MVAR_D_TOTAL, 7.625}, {MVAR_MSER, 2000.0}};
    const std::unique_ptr<CEquation> check = Calculated(7077, values);
    const std::vector<CString> rows = ReportRows(*check);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[4], "L/600 = (3048 mm)/600 = 0.0051 m    \xA7\xA3    0.0076 m");
    EXPECT_EQ(check->GetFormulaText(), "\xA7" "d\xBB" "a\xBB" "c\xBBt\xBBu\xBB" "a\xBBl = 0.0005 m    \xA7\xA3    \xA7" "d\xBB" "a = 0.0051 m");
}

TEST_F(MSJC02GeneralProvisionTest, BeamDeflectionLeftUncheckedByTheUsersOption)
{
    CRecordingProvider values{{MVAR_L, 120.0}, {MVAR_CHECK_BEAM_DEFLECTION, 0.0}, {MVAR_FPM, 1500.0}, {MVAR_MSER, 1.0}};
    const std::unique_ptr<CEquation> check = Calculated(7077, values);
    EXPECT_EQ(check->GetFormulaText(), "(not checked against any limit, per user option)");
    EXPECT_EQ(values.GetValue(MVAR_DELTA_ALLOW), 9999999.0);
    EXPECT_FALSE(check->IsSatisfied());
    EXPECT_FALSE(check->IsViolated());
    EXPECT_EQ(check->GetSubEquations().GetSize(), 5) << "the section values are still worked out";
}

TEST_F(MSJC02GeneralProvisionTest, ClearDistanceAndCoverOfBars)
{
    // Clear distance at least db and 1 in; equality passes.
    const std::pair<double, double> clear[] = {{0.625, 1.0}, {1.128, 1.128}};
    for (const auto& [db, least] : clear) {
        CRecordingProvider values{{MVAR_S_CLEAR, least}, {MVAR_DB, db}};
        const std::unique_ptr<CEquation> check = Calculated(7078, values);
        EXPECT_EQ(values.GetValue(MVAR_S_CLEAR_MIN), least);
        EXPECT_TRUE(check->IsSatisfied()) << db;
    }
    CRecordingProvider small{{MVAR_S_CLEAR, 0.9}, {MVAR_DB, 0.625}};
    const std::unique_ptr<CEquation> tooClose = Calculated(7078, small);
    EXPECT_EQ(ReportRows(*tooClose),
              Texts({"d\xBB" "b = 0.62 in    <    1.0",
                     "s\xBB" "c\xBBl\xBB" "e\xBB" "a\xBBr = 0.9 in    <    s\xBB" "c\xBBl\xBB" "e\xBB" "a\xBBr\xBB_\xBBm\xBBi\xBBn = 1 in"}));
    EXPECT_TRUE(tooClose->IsViolated());

    struct Cover {
        double exposed, db, required;
        const char* qualifier;
    };
    const Cover covers[] = {{1.0, 0.625, 1.5, "(Exposed to earth or weather, bars No. 5 or smaller)"},
                            {1.0, 0.75, 2.0, "(Exposed to earth or weather, bars larger than No. 5)"},
                            {0.0, 1.0, 1.5, "(Not exposed to earth or weather)"}};
    for (const Cover& c : covers) {
        CRecordingProvider values{{MVAR_COVER, 1.75}, {MVAR_DB, c.db}, {MVAR_EXPOSED, c.exposed}};
        const std::unique_ptr<CEquation> check = Calculated(7079, values);
        EXPECT_EQ(values.GetValue(MVAR_COVER_MIN), c.required);
        EXPECT_EQ(check->GetQualifier(), c.qualifier);
        EXPECT_EQ(check->IsSatisfied(), 1.75 >= c.required) << c.db;
    }
}
