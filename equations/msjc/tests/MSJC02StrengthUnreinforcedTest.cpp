#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <algorithm>
#include <cmath>

using namespace msjc02test;

namespace {

class MSJC02StrengthUnreinforcedTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC02StrengthUnreinforcedTest, CompressionCheckByEqns333And334)
{
    // 0.80·0.80·100·1500 = 96,000 lb, times 1 − (h/140r)² up to h/r 99 (0.75 at 70), else (70r/h)² (0.49 at 100).
    struct Case {
        double h, pn;
        const char* sign;
    };
    const Case cases[] = {{140.0, 72000.0, "    \xA7\xA3    99"},
                          {198.0, 96000.0 * (1.0 - std::pow(99.0 / 140.0, 2.0)), "    \xA7\xA3    99"},
                          {200.0, 47040.0, "    >    99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        CRecordingProvider values{{MVAR_H, c.h}, {MVAR_R, 2.0}, {MVAR_P, 0.6 * c.pn}, {MVAR_AN, 100.0}, {MVAR_FPM, 1500.0}};
        const std::unique_ptr<CEquation> check = Calculated(7146, values);
        EXPECT_NEAR(values.GetValue(MVAR_PN), c.pn, 1e-9);
        EXPECT_TRUE(check->IsSatisfied()) << "Pu = φ·Pn";
        EXPECT_NE(ReportRows(*check)[0].Find(c.sign), -1);
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{MVAR_PHI_UNREINFORCED, MVAR_PN, MVAR_PA, MVAR_PU, MVAR_PN}));
    }
    CRecordingProvider fm{{MVAR_FPM, 1500.0}};
    EXPECT_EQ(Calculated(7060, fm)->GetValue(), 1200.0);
}

TEST_F(MSJC02StrengthUnreinforcedTest, CombinedCompressionWithAndWithoutAmplification)
{
    // fa = 1000/10 = 100 psi, fb = 2000/20 = 100 psi; amplified at h/r 70 by 1 − 0.25: fa = 133.33.
    // φ·Fm = 0.6·0.8·500 = 240 psi.
    for (double amplify : {0.0, 1.0}) {
        CRecordingProvider values{{MVAR_H, 140.0},   {MVAR_R, 2.0},   {MVAR_AMPLIFY_AXIAL_STRESS, amplify},
                                  {MVAR_A, 10.0},    {MVAR_SC, 20.0}, {MVAR_FPM, 500.0},
                                  {MVAR_P, 1000.0},  {MVAR_M, 2000.0}};
        const std::unique_ptr<CEquation> check = Calculated(7144, values);
        const double fa = amplify != 0.0 ? 100.0 / 0.75 : 100.0;
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_FA), fa) << amplify;
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_FM), fa + 100.0) << amplify;
        EXPECT_TRUE(check->IsSatisfied());
        const std::vector<CString> rows = ReportRows(*check);
        const bool noted = std::find(rows.begin(), rows.end(), "Option selected to amplify axial stress due to slenderness") != rows.end();
        EXPECT_EQ(noted, amplify != 0.0);
    }
    // fa + fb = 240 = φ·Fm passes.
    CRecordingProvider atLimit{{MVAR_A, 10.0}, {MVAR_SC, 20.0}, {MVAR_FPM, 500.0}, {MVAR_P, 1400.0}, {MVAR_M, 2000.0}};
    EXPECT_TRUE(Calculated(7144, atLimit)->IsSatisfied());
}

TEST_F(MSJC02StrengthUnreinforcedTest, CombinedTensionTakesNoCompressionAndFrByTheSwitch)
{
    // fbt = 1000/100 − 1000/10 < 0: none, which passes.
    CRecordingProvider compressed{{MVAR_FR, 100.0}, {MVAR_FR_FROM_TABLE, 1.0}, {MVAR_M, 1000.0}, {MVAR_ST, 100.0},
                                  {MVAR_P, 1000.0}, {MVAR_A, 10.0}};
    const std::unique_ptr<CEquation> check = Calculated(7145, compressed);
    EXPECT_EQ(compressed.GetValue(MVAR_FBT), 0.0);
    EXPECT_TRUE(check->IsSatisfied());
    const std::vector<CString> rows = ReportRows(*check);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Entire cross section is in compression: f\xBB" "b\xBBt=0"), rows.end());
    EXPECT_DOUBLE_EQ(compressed.GetValue(MVAR_FBT_ALLOW), 0.6 * 100.0);

    // fbt = 15000/100 − 0 = 150 psi = 0.6·250 with fr 250 psi whatever fr given.
    CRecordingProvider table{{MVAR_FR, 100.0}, {MVAR_FR_FROM_TABLE, 0.0}, {MVAR_M, 15000.0}, {MVAR_ST, 100.0},
                             {MVAR_P, 0.0},    {MVAR_A, 10.0}};
    EXPECT_TRUE(Calculated(7145, table)->IsSatisfied());
    EXPECT_DOUBLE_EQ(table.GetValue(MVAR_FBT_ALLOW), 150.0);
    table.Give(MVAR_FR_FROM_TABLE, 1.0);
    EXPECT_TRUE(Calculated(7145, table)->IsViolated()) << "fr 100 psi taken as given";
}

TEST_F(MSJC02StrengthUnreinforcedTest, ShearLimitByBondAndGrouting)
{
    // An 100, f'm 2500: 3.8·100·50 = 19,000 and 300·100 = 30,000 lb; Nv 1000 lb.
    struct Case {
        double runningBond, grouted, openEnds, vn;
    };
    const Case cases[] = {
        {1.0, 0.0, 1.0, 56.0 * 100.0 + 450.0}, {1.0, 1.0, 0.0, 90.0 * 100.0 + 450.0}, {0.0, 1.0, 1.0, 56.0 * 100.0 + 450.0},
        {0.0, 1.0, 0.0, 2300.0},               {0.0, 0.0, 1.0, 2300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runningBond * 100 + c.grouted * 10 + c.openEnds);
        CRecordingProvider values{{MVAR_AN, 100.0},          {MVAR_FPM, 2500.0},           {MVAR_NV, 1000.0},
                                  {MVAR_RUNNING_BOND, c.runningBond}, {MVAR_SOLIDLY_GROUTED, c.grouted},
                                  {MVAR_OPEN_END_UNITS, c.openEnds},  {MVAR_V, c.vn * 0.8}};
        const std::unique_ptr<CEquation> check = Calculated(7147, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_VN), c.vn);
        EXPECT_TRUE(check->IsSatisfied()) << "Vu = φ·Vn";
    }
    // Weak masonry in running bond grouted solid: 3.8·An·√f'm = 3.8·100·25 = 9,500 governs.
    CRecordingProvider weak{{MVAR_AN, 100.0}, {MVAR_FPM, 625.0}, {MVAR_NV, 2000.0}, {MVAR_RUNNING_BOND, 1.0},
                            {MVAR_SOLIDLY_GROUTED, 1.0}, {MVAR_OPEN_END_UNITS, 0.0}, {MVAR_V, 8000.0}};
    const std::unique_ptr<CEquation> check = Calculated(7147, weak);
    EXPECT_DOUBLE_EQ(weak.GetValue(MVAR_VN), 9500.0);
    EXPECT_TRUE(check->IsViolated()) << "8000 > 0.8·9500";
    CRecordingProvider noNv{{MVAR_AN, 100.0}, {MVAR_FPM, 2500.0}, {MVAR_RUNNING_BOND, 1.0}, {MVAR_SOLIDLY_GROUTED, 0.0},
                            {MVAR_OPEN_END_UNITS, 0.0}, {MVAR_V, 100.0}};
    EXPECT_FALSE(Calculated(7147, noNv)->IsCalculable()) << "the limit needs Nv";
}
