#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC11ShearTest : public MSJC02EquationTest {};

const double kRootOf1500 = std::sqrt(1500.0);

// The section's forces for a ratio M/(V·d): V 1000 lb, d 10 in.
void GiveShearAtRatio(CRecordingProvider& values, double ratio)
{
    values.Give(MVAR_M, ratio * 10000.0);
    values.Give(MVAR_V, 1000.0);
    values.Give(MVAR_D, 10.0);
}

} // namespace

TEST_F(MSJC11ShearTest, FvIsHeldToTheLimitsOfEqns226And227AndTheLineBetween)
{
    // f'm 1500: 3√f'm = 116.19 psi up to M/(V·d) 0.25, 2√f'm = 77.46 psi from 1.0, between them
    // (2 + (1 − r)/0.75)·√f'm.
    struct Case {
        double ratio, sum, fv;
        const char* conditionEnd; // how the first condition line ends
        const char* outcome;
    };
    const Case cases[] = {
        {0.25, 120.0, 3.0 * kRootOf1500, "    \xA7\xA3    0.25", "       \xA7\\F\xBBv = 116.2 psi"},
        {0.2, 120.0, 3.0 * kRootOf1500, "    \xA7\xA3    0.25", "       \xA7\\F\xBBv = 116.2 psi"},
        {0.2, 100.0, 100.0, "    \xA7\xA3    0.25", "   ...greater than F\xBBv, no limit imposed."},
        {-2.0, 120.0, 3.0 * kRootOf1500, "    \xA7\xA3    0.25", "       \xA7\\F\xBBv = 116.2 psi"},
        {1.0, 100.0, 2.0 * kRootOf1500, "    \xA7\xB3    1.0", "       \xA7\\F\xBBv = 77.46 psi"},
        {0.5, 120.0, (2.0 + 0.5 / 0.75) * kRootOf1500, "    >    0.25", "       \xA7\\F\xBBv = 103.3 psi"},
        {0.5, 100.0, 100.0, "    >    0.25", "   ...greater than F\xBBv, no limit imposed."},
    };
    EXPECT_NEAR(3.0 * kRootOf1500, 116.19, 0.005);
    EXPECT_NEAR(2.0 * kRootOf1500, 77.46, 0.005);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " " << c.sum);
        CRecordingProvider values{{MVAR_FPM, 1500.0}, {MVAR_FVM_ALLOW, c.sum - 20.0}, {MVAR_FVS_ALLOW, 20.0}};
        GiveShearAtRatio(values, c.ratio);
        const std::unique_ptr<CEquation> fv = Calculated11(10024, values);
        EXPECT_TRUE(fv->IsCalculable());
        EXPECT_NEAR(values.GetValue(MVAR_FV_ALLOW), c.fv, 1e-12);
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{MVAR_FV_ALLOW, MVAR_FV_ALLOW})) << "the sum, then the limited value";
        const std::vector<CString> rows = ReportRows(*fv);
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[0].Find("F\xBBv=F\xBBv\xBBm+F\xBBv\xBBs = "), 0);
        EXPECT_EQ(rows[1].Find("{M\xF7{V*d}} = "), 0);
        EXPECT_EQ(rows[1].Right(CString(c.conditionEnd).GetLength()), c.conditionEnd) << rows[1];
        EXPECT_EQ(rows.back().Right(CString(c.outcome).GetLength()), c.outcome) << rows.back();
    }
}

TEST_F(MSJC11ShearTest, FvmByTheKindOfWallAndTheMagnitudeOfMOverVd)
{
    struct Case {
        double ratio, specialWall;
        int chosen;
        bool specialLine, limitedLine;
    };
    const Case cases[] = {
        {1.0, 0.0, 10006, false, false}, {1.2, 0.0, 10007, false, true}, {-2.0, 0.0, 10007, false, true},
        {1.0, 1.0, 10008, true, false},  {1.2, 1.0, 10009, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " " << c.specialWall);
        CRecordingProvider values{{MVAR_SPECIAL_SHEAR_WALL, c.specialWall}, {MVAR_FPM, 1500.0}, {MVAR_P, 0.0}, {MVAR_AN, 10.0}};
        GiveShearAtRatio(values, c.ratio);
        const std::unique_ptr<CEquation> fvm = Calculated11(10023, values);
        EXPECT_EQ(ShownIds(*fvm), std::vector<int>{c.chosen});
        const std::vector<CString> rows = ReportRows(*fvm);
        EXPECT_EQ(HasRow(rows, "Use equation 2-29 for specially reinforced masonry shear wall:"), c.specialLine);
        EXPECT_EQ(HasRow(rows, "   with term M/Vd limited to 1.0"), c.limitedLine);
        EXPECT_TRUE(fvm->IsCalculable());
    }
    // No shear leaves M/(V·d) undefined or infinite: nothing decides the equation.
    for (double m : {0.0, 5000.0}) {
        CRecordingProvider values{{MVAR_M, m}, {MVAR_V, 0.0}, {MVAR_D, 10.0}, {MVAR_FPM, 1500.0}, {MVAR_AN, 10.0},
                                  {MVAR_FVM_ALLOW, 50.0}, {MVAR_FVS_ALLOW, 0.0}};
        EXPECT_FALSE(Calculated11(10023, values)->IsCalculable()) << m;
        EXPECT_FALSE(Calculated11(10024, values)->IsCalculable()) << m;
    }
}

TEST_F(MSJC11ShearTest, FvsByEqn230OrNoneWithoutShearSteel)
{
    CRecordingProvider none{{MVAR_AV_PROV, 0.0}, {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> without = Calculated11(10022, none);
    EXPECT_EQ(none.GetValue(MVAR_FVS_ALLOW), 0.0);
    EXPECT_EQ(none.GetValue(MVAR_FS), 32000.0);
    EXPECT_TRUE(without->IsCalculable()) << "d, An and s are not needed";
    EXPECT_TRUE(HasRow(ReportRows(*without), "F\xBBv\xBBs = 0 psi     ...no shear reinforcement"));

    // 0.5·0.2·32000·10/(10·8) = 400 psi.
    CRecordingProvider steel{{MVAR_AV_PROV, 0.2}, {MVAR_D, 10.0}, {MVAR_AN, 10.0}, {MVAR_S, 8.0}, {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> with = Calculated11(10022, steel);
    EXPECT_DOUBLE_EQ(steel.GetValue(MVAR_FVS_ALLOW), 400.0);
    EXPECT_EQ(ShownIds(*with), std::vector<int>{10010});

    CRecordingProvider noSpacing{{MVAR_AV_PROV, 0.2}, {MVAR_D, 10.0}, {MVAR_AN, 10.0}, {MVAR_FY, 60000.0}};
    EXPECT_FALSE(Calculated11(10022, noSpacing)->IsCalculable());
}

TEST_F(MSJC11ShearTest, StressCheckComparesFvWithFv)
{
    // f'm 1600 (√ = 40), M/(V·d) 0.2, P 2000 over An 10: Fvm = 0.5·3.65·40 + 50 = 123 psi, held
    // to 3·40 = 120 psi.
    CRecordingProvider values{{MVAR_FV, 120.0}, {MVAR_FPM, 1600.0}, {MVAR_SPECIAL_SHEAR_WALL, 0.0}, {MVAR_P, 2000.0}, {MVAR_AN, 10.0}, {MVAR_AV_PROV, 0.0}, {MVAR_FY, 60000.0}};
    GiveShearAtRatio(values, 0.2);
    const std::unique_ptr<CEquation> check = Calculated11(10027, values);
    EXPECT_NEAR(values.GetValue(MVAR_FVM_ALLOW), 123.0, 1e-12);
    EXPECT_EQ(values.GetValue(MVAR_FV_ALLOW), 120.0);
    EXPECT_TRUE(check->IsSatisfied()) << "fv = Fv";
    EXPECT_EQ(check->GetFormulaText(), "f\xBBv = 120 psi    \xA7\xA3    F\xBBv = 120 psi");
    EXPECT_EQ(ShownIds(*check), (std::vector<int>{10023, 10022, 10024}));

    CRecordingProvider over{{MVAR_FV, 120.01}, {MVAR_FPM, 1600.0}, {MVAR_P, 2000.0}, {MVAR_AN, 10.0}, {MVAR_FY, 60000.0}};
    GiveShearAtRatio(over, 0.2);
    EXPECT_TRUE(Calculated11(10027, over)->IsViolated());

    CRecordingProvider noShear{{MVAR_FV, 0.0}};
    const std::unique_ptr<CEquation> zero = Calculated11(10027, noShear);
    EXPECT_TRUE(zero->IsSatisfied());
    EXPECT_EQ(zero->GetFormulaText(), "There is zero applied shear force in this load case");
    EXPECT_EQ(noShear.GetValue(MVAR_FV_ALLOW), 0.0);
    EXPECT_TRUE(ShownIds(*zero).empty());
}

TEST_F(MSJC11ShearTest, SectionAndPerLengthChecksOverTheNetShearArea)
{
    // b 12, d 5: Anv 60, V 600 gives fv 10 psi; M/(V·d) 0.5, f'm 1600: Fvm = 0.5·3.125·40 = 62.5
    // psi, below the limit (2 + 0.5/0.75)·40 = 106.67 psi.
    CRecordingProvider section{{MVAR_B, 12.0}, {MVAR_D, 5.0}, {MVAR_V, 600.0}, {MVAR_M, 1500.0}, {MVAR_FPM, 1600.0},
                               {MVAR_P, 0.0}, {MVAR_AN, 7.625}, {MVAR_AV_PROV, 0.0}, {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> check = Calculated11(10025, section);
    EXPECT_EQ(section.GetValue(MVAR_ANV), 60.0);
    EXPECT_EQ(section.GetValue(MVAR_FV), 10.0);
    EXPECT_DOUBLE_EQ(section.GetValue(MVAR_FV_ALLOW), 62.5);
    EXPECT_EQ(ShownIds(*check), (std::vector<int>{10000, 10003, 10027}));
    EXPECT_FALSE(check->IsSatisfied() || check->IsViolated()) << "the stress check carries the verdict";
    EXPECT_TRUE(check->IsCalculable());

    // Per length: Anv,pl = d = 5, Vpl 50 gives 10 psi.
    CRecordingProvider perLength{{MVAR_D, 5.0}, {MVAR_V_PER_LENGTH, 50.0}, {MVAR_M, 1500.0}, {MVAR_V, 600.0}, {MVAR_FPM, 1600.0},
                                 {MVAR_AN, 7.625}, {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> perLengthCheck = Calculated11(10026, perLength);
    EXPECT_EQ(perLength.GetValue(MVAR_ANV_PER_LENGTH), 5.0);
    EXPECT_EQ(perLength.GetValue(MVAR_FV), 10.0);
    EXPECT_TRUE(perLengthCheck->IsCalculable());

    CRecordingProvider noDepth{{MVAR_V_PER_LENGTH, 50.0}, {MVAR_M, 1500.0}, {MVAR_V, 600.0}, {MVAR_FPM, 1600.0}, {MVAR_AN, 7.625}, {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> undefined = Calculated11(10026, noDepth);
    EXPECT_FALSE(undefined->IsCalculable());
    const std::vector<CString> rows = ReportRows(*undefined);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].Find("f\xBBv={V~p~l\xF7" "A\xBBn\xBBv~p~l} = "), 0);
    EXPECT_EQ(rows[1].Right(5), "= INF") << "no depth, no area per length";
}

TEST_F(MSJC11ShearTest, AllowableShearPerLengthIsFvTimesD)
{
    // f'm 1500, d 5.25, M/(V·d) 1e-9-ish shear from the stem: M 2000, V 500: r = 0.7619; no steel.
    const double r = 2000.0 / (500.0 * 5.25);
    const double fvm = 0.5 * (4.0 - 1.75 * r) * kRootOf1500 + 0.25 * 300.0 / 7.625;
    const double limit = (2.0 + (1.0 - r) / 0.75) * kRootOf1500;
    ASSERT_LT(fvm, limit);
    CRecordingProvider values{{MVAR_M, 2000.0}, {MVAR_V, 500.0}, {MVAR_D, 5.25}, {MVAR_SPECIAL_SHEAR_WALL, 0.0}, {MVAR_FPM, 1500.0},
                              {MVAR_P, 300.0}, {MVAR_AN, 7.625}, {MVAR_AV_PROV, 0.0}, {MVAR_S, 99999999.0}, {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> capacity = Calculated11(10028, values);
    EXPECT_TRUE(capacity->IsCalculable());
    EXPECT_NEAR(values.GetValue(MVAR_V_ALLOW_PER_LENGTH), fvm * 5.25, 1e-9);
    EXPECT_EQ(ShownIds(*capacity), (std::vector<int>{10023, 10022, 10024, 7035}));
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{MVAR_FVM_ALLOW, MVAR_FVM_ALLOW, MVAR_FS, MVAR_FVS_ALLOW, MVAR_FV_ALLOW,
                                                        MVAR_FV_ALLOW, MVAR_V_ALLOW_PER_LENGTH}));
    EXPECT_FALSE(capacity->IsSatisfied() || capacity->IsViolated());
}
