#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <algorithm>
#include <cmath>

using namespace msjc02test;

namespace {

class MSJC02StrengthMemberTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC02StrengthMemberTest, NominalAxialStrengthBySlendernessAndTheAxialCheck)
{
    // 0.80·(0.80·1500·(100 − 2) + 60000·2) = 0.80·237600, times 1 − (h/140r)² up to h/r 99, else (70r/h)².
    const double section = 0.8 * (0.8 * 1500.0 * 98.0 + 60000.0 * 2.0);
    struct Case {
        double h, pn;
        bool lowSlenderness;
    };
    const Case cases[] = {
        {140.0, section * 0.75, true},
        {198.0, section * (1.0 - std::pow(99.0 / 140.0, 2.0)), true},
        {200.0, section * std::pow(140.0 / 200.0, 2.0), false},
    };
    EXPECT_DOUBLE_EQ(section * 0.75, 142560.0);
    EXPECT_DOUBLE_EQ(std::pow(140.0 / 200.0, 2.0), 0.49);
    EXPECT_NEAR(1.0 - std::pow(99.0 / 140.0, 2.0), 0.499949, 5e-7);
    EXPECT_NEAR(std::pow(70.0 / 99.0, 2.0), 0.499949, 5e-7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        CRecordingProvider values{{MVAR_H, c.h},    {MVAR_R, 2.0},  {MVAR_P, 0.9 * c.pn}, {MVAR_FPM, 1500.0},
                                  {MVAR_AN, 100.0}, {MVAR_AS, 2.0}, {MVAR_FY, 60000.0},   {MVAR_AST, 2.0}};
        const std::unique_ptr<CEquation> check = Calculated(7125, values);
        EXPECT_NEAR(values.GetValue(MVAR_PN), c.pn, 1e-6);
        EXPECT_NEAR(values.GetValue(MVAR_PA), 0.9 * c.pn, 1e-6) << "φ·Pn";
        EXPECT_EQ(values.GetValue(MVAR_PU), 0.9 * c.pn);
        EXPECT_TRUE(check->IsSatisfied()) << "Pu = φ·Pn";
        const std::vector<CString> rows = ReportRows(*check);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_NE(rows[0].Find(c.lowSlenderness ? "    \xA7\xA3    99" : "    >    99"), -1) << rows[0];
        EXPECT_NE(rows[1].Find(c.lowSlenderness ? "*(1-[h" : "*({70*r}"), -1) << rows[1];
        EXPECT_EQ(rows[2].Find("P\xBBu = "), 0);
        EXPECT_NE(rows[2].Find("    \xA7\xA3    \xA7" "f~r*P\xBBn = (0.90)*("), -1) << rows[2];
    }
    CRecordingProvider tooMuch{{MVAR_H, 140.0}, {MVAR_R, 2.0}, {MVAR_P, 130000.0}, {MVAR_FPM, 1500.0}, {MVAR_AN, 100.0}};
    const std::unique_ptr<CEquation> check = Calculated(7125, tooMuch);
    EXPECT_DOUBLE_EQ(tooMuch.GetValue(MVAR_PN), 0.8 * 0.8 * 1500.0 * 100.0 * 0.75) << "no steel given is none";
    EXPECT_TRUE(check->IsViolated());
}

TEST_F(MSJC02StrengthMemberTest, FlexureAndCrackingChecksPassAtEquality)
{
    CRecordingProvider computed{{MVAR_MN, 1000.0}, {MVAR_M, 900.0}};
    const std::unique_ptr<CEquation> flexure = Calculated(7123, computed);
    EXPECT_TRUE(flexure->IsSatisfied());
    EXPECT_EQ(computed.GetWrittenIds(), (std::vector<int>{MVAR_PHI_REINFORCED, MVAR_M_ALLOW, MVAR_MU}));
    EXPECT_DOUBLE_EQ(computed.GetValue(MVAR_M_ALLOW), 900.0) << "φMn under the allowable moment";

    CRecordingProvider given{{MVAR_PHI_MN, 500.0}, {MVAR_M, 500.0}, {MVAR_M_ALLOW, 450.0}};
    EXPECT_TRUE(Calculated(7124, given)->IsSatisfied());
    EXPECT_EQ(given.GetValue(MVAR_MN), 450.0);
    CRecordingProvider short_{{MVAR_PHI_MN, 500.0}, {MVAR_M, 500.1}};
    EXPECT_TRUE(Calculated(7124, short_)->IsViolated());

    // Mcr = Sn·fr = 10·2 = 20; Mn = 1.3·Mcr = 26 passes.
    CRecordingProvider cracking{{MVAR_MN, 26.0}, {MVAR_SN, 10.0}, {MVAR_FR, 2.0}};
    const std::unique_ptr<CEquation> crackingCheck = Calculated(7127, cracking);
    EXPECT_EQ(cracking.GetValue(MVAR_MCR), 20.0);
    EXPECT_EQ(cracking.GetValue(MVAR_MCR_LIMIT), 26.0);
    EXPECT_TRUE(crackingCheck->IsSatisfied());
    CRecordingProvider noFr{{MVAR_MN, 26.0}, {MVAR_SN, 10.0}};
    EXPECT_TRUE(Calculated(7127, noFr)->IsViolated()) << "without fr the cracking moment would be 0";
}

TEST_F(MSJC02StrengthMemberTest, StirrupDetailsOnlyWhereStirrupsAreRequired)
{
    CRecordingProvider notRequired{{MVAR_STIRRUPS_REQUIRED, 0.0}};
    const std::unique_ptr<CEquation> none = Calculated(7128, notRequired);
    EXPECT_EQ(ReportRows(*none), Texts({"Shear capacity from masonry alone exceeds factored shear, so stirrups are not required."}));
    EXPECT_TRUE(notRequired.GetWrites().empty());

    // dv = d = 96: the first stirrup at most 24 in, the spacing at most 48 in (dv/2 ≤ 48 holds at 48);
    // the least area 0.0007·b = 0.0056 in²/in at b = 8.
    CRecordingProvider required{{MVAR_STIRRUPS_REQUIRED, 1.0}, {MVAR_B, 8.0}, {MVAR_AV_PROV_PER_LENGTH, 0.0056},
                                {MVAR_D_TOTAL, 96.0},          {MVAR_STIRRUP_OFFSET, 24.0}, {MVAR_S, 48.0}};
    const std::unique_ptr<CEquation> details = Calculated(7128, required);
    EXPECT_NEAR(required.GetValue(MVAR_AV_MIN_STIRRUP_PER_LENGTH), 0.0056, 1e-15);
    EXPECT_EQ(required.GetValue(MVAR_FIRST_STIRRUP_LIMIT), 24.0);
    EXPECT_EQ(required.GetValue(MVAR_S_REQUIRED), 48.0);
    EXPECT_FALSE(details->IsSatisfied() || details->IsViolated()) << "the collector is no check";
    for (CEquation* check : details->GetDisplayedItems())
        EXPECT_TRUE(check->IsSatisfied()) << check->GetId();
    EXPECT_TRUE(HasRow(ReportRows(*details), "d\xBBv/2 = (96 in)/2 = 48.0    \xA7\xA3    48"));

    CRecordingProvider deep{{MVAR_S, 48.0}, {MVAR_D_TOTAL, 100.0}};
    const std::unique_ptr<CEquation> spacing = Calculated(7131, deep);
    EXPECT_EQ(deep.GetValue(MVAR_S_REQUIRED), 48.0);
    EXPECT_TRUE(HasRow(ReportRows(*spacing), "d\xBBv/2 = (100 in)/2 = 50.0    >    48"));
    EXPECT_TRUE(spacing->IsSatisfied());
}

TEST_F(MSJC02StrengthMemberTest, BeamDepthAndColumnRatioPassAtTheirLimits)
{
    CRecordingProvider beam{{MVAR_D_TOTAL, 8.0}};
    const std::unique_ptr<CEquation> depth = Calculated(7132, beam);
    EXPECT_TRUE(depth->IsSatisfied());
    EXPECT_EQ(depth->GetFormulaText(), "depth = 8 in    \xA7\xB3    depth\xBBm\xBBi\xBBn = 8 in");
    EXPECT_EQ(beam.GetWrittenIds(), (std::vector<int>{MVAR_DEPTH, MVAR_DEPTH_MIN}));

    CRecordingProvider column{{MVAR_D_TOTAL, 24.0}, {MVAR_B, 8.0}};
    const std::unique_ptr<CEquation> ratio = Calculated(7133, column);
    EXPECT_TRUE(ratio->IsSatisfied());
    EXPECT_EQ(ratio->GetFormulaText(), "d\xBBT/b = (24 in)/(8 in) = 3.0    \xA7\xA3    3.0");
    EXPECT_EQ(column.GetValue(MVAR_DEPTH_WIDTH_RATIO), 3.0);

    CRecordingProvider noWidth{{MVAR_D_TOTAL, 24.0}, {MVAR_B, 0.0}};
    EXPECT_TRUE(Calculated(7133, noWidth)->IsViolated()) << "an infinite ratio";
}
