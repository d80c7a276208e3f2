#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <algorithm>
#include <cmath>

using namespace msjc02test;

namespace {

class MSJC02StrengthShearTest : public MSJC02EquationTest {};

// An = 100 in², f'm = 2500 psi (√f'm = 50), P = 0, V = 1000 lb, d = dv = 10 in: M = r·10,000.
CRecordingProvider ShearValues(double m, double v, double fy)
{
    return CRecordingProvider{{MVAR_M, m},    {MVAR_V, v},        {MVAR_AN, 100.0},          {MVAR_FPM, 2500.0}, {MVAR_P, 0.0},
                              {MVAR_S, 2.0},  {MVAR_FY, fy},      {MVAR_AV_PROVIDED, 1.0},   {MVAR_D_TOTAL, 10.0}};
}

} // namespace

TEST_F(MSJC02StrengthShearTest, MasonryShearFormByRatioAndTheLimitsOnVn)
{
    // Vs = 0.5·(1/2)·fy·10 = 2.5·fy; L6 = 6·100·50 = 30,000 lb, L4 = 20,000 lb, between them
    // L4 + (L6 − L4)·(1 − r)/0.75.
    struct Case {
        double r, vm, limit;
        const char* note;
    };
    const Case cases[] = {
        {0.25, (4.0 - 1.75 * 0.25) * 5000.0, 30000.0, "from eqn (3-19): controls"},
        {1.0, 2.25 * 5000.0, 20000.0, "from eqn (3-20): controls"},
        {0.625, (4.0 - 1.75 * 0.625) * 5000.0, 25000.0, "(3-19) and (3-20): controls"},
        {-0.5, (4.0 + 1.75 * 0.5) * 5000.0, 30000.0, "from eqn (3-19): controls"},
        {2.0, 2.25 * 5000.0, 20000.0, "from eqn (3-20): controls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        CRecordingProvider values = ShearValues(c.r * 10000.0, 1000.0, 60000.0);
        const std::unique_ptr<CEquation> check = Calculated(7126, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_VM), c.vm);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_VN), c.limit) << "Vm + 150,000 held to the limit";
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_PHI_VN), 0.8 * c.limit);
        EXPECT_TRUE(HasRowContaining(ReportRows(*check), c.note));
        EXPECT_TRUE(check->IsSatisfied());
    }
    EXPECT_DOUBLE_EQ(25000.0, 5.0 * 100.0 * 50.0);

    // r = 1.0 with Vs = 2.5·3500 = 8750: Vn = 11,250 + 8,750 = L4 exactly, which does not
    // control; Vu = 16,000 = 0.8·Vn passes.
    CRecordingProvider atLimit = ShearValues(160000.0, 16000.0, 3500.0);
    const std::unique_ptr<CEquation> check = Calculated(7126, atLimit);
    EXPECT_EQ(atLimit.GetValue(MVAR_VN), 20000.0);
    const std::vector<CString> rows = ReportRows(*check);
    EXPECT_TRUE(HasRowContaining(rows, "upper limit on V\xBBn from eqn (3-20): did not control"));
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_NE(rows.back().Find("    \xA7\xA3    \xA7" "f~s*V\xBBn = (0.80)*("), -1) << rows.back();
    EXPECT_EQ(atLimit.GetValue(MVAR_VU), 16000.0);
}

TEST_F(MSJC02StrengthShearTest, NoShearTakesTheLimitedMasonryForm)
{
    // V = 0: the limited form 2.25·100·50 = 11,250 lb whatever M/(V·dv) is.
    for (double m : {0.0, 5000.0, -5000.0}) {
        CRecordingProvider values = ShearValues(m, 0.0, 60000.0);
        const std::unique_ptr<CEquation> check = Calculated(7126, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_VM), 11250.0) << m;
        EXPECT_TRUE(check->IsSatisfied()) << m;
    }
    CRecordingProvider noMoment{{MVAR_V, 1000.0}, {MVAR_AN, 100.0}, {MVAR_FPM, 2500.0}, {MVAR_S, 2.0}, {MVAR_FY, 60000.0},
                                {MVAR_AV_PROVIDED, 1.0}, {MVAR_D_TOTAL, 10.0}};
    EXPECT_TRUE(Calculated(7126, noMoment)->IsViolated()) << "M is required";
}

TEST_F(MSJC02StrengthShearTest, ShearStrengthFormulas)
{
    CRecordingProvider values{{MVAR_M, 5000.0}, {MVAR_V, 1000.0}, {MVAR_DV, 10.0}, {MVAR_AN, 100.0}, {MVAR_FPM, 2500.0},
                              {MVAR_P, 4000.0}, {MVAR_AV, 0.2},   {MVAR_S, 8.0},   {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> full = Calculated(7045, values);
    EXPECT_DOUBLE_EQ(full->GetValue(), (4.0 - 1.75 * 0.5) * 100.0 * 50.0 + 0.25 * 4000.0);
    EXPECT_TRUE(full->IsLongFormula());
    const std::unique_ptr<CEquation> limited = Calculated(7046, values);
    EXPECT_DOUBLE_EQ(limited->GetValue(), 2.25 * 100.0 * 50.0 + 1000.0);
    EXPECT_EQ(limited->GetFormulaText().Find("V\xBBm=[4.0-1.75*(1.0)]*A\xBBn*\xA5" "f'\xBBm+0.25*P = [4.0-1.75*(1.0)]*("), 0);
    EXPECT_DOUBLE_EQ(Calculated(7047, values)->GetValue(), 0.5 * (0.2 / 8.0) * 60000.0 * 10.0);
    CRecordingProvider sum{{MVAR_VM, 100.0}, {MVAR_VS, 50.0}};
    EXPECT_EQ(Calculated(7048, sum)->GetValue(), 150.0);
}
