#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC02ReinforcedShearTest : public MSJC02EquationTest {};

bool HasRow(const std::vector<CString>& rows, const char* row)
{
    return std::find(rows.begin(), rows.end(), CString(row)) != rows.end();
}

} // namespace

TEST_F(MSJC02ReinforcedShearTest, AllowableShearPerLengthOfAFlexuralMember)
{
    // Eqn 2-20: √1500 = 38.73 psi; Vallow,pl = 38.73 × 5.25 = 203.33 lb/in.
    CRecordingProvider values{{MVAR_AV_PROVIDED, 99999999.0}, {MVAR_SHEAR_REINF_CONSIDERED, 0.0}, {MVAR_D, 5.25},
                              {MVAR_V, 1e-09},                {MVAR_S, 99999999.0},             {MVAR_FPM, 1500.0},
                              {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> capacity = Calculated(7111, values);
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_FV_ALLOW), std::sqrt(1500.0));
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_V_ALLOW_PER_LENGTH), std::sqrt(1500.0) * 5.25);
    EXPECT_NEAR(values.GetValue(MVAR_V_ALLOW_PER_LENGTH), 203.33, 0.005);
    EXPECT_EQ(capacity->GetFormulaText(), "");
    const std::vector<CString> rows = ReportRows(*capacity);
    ASSERT_EQ(rows.size(), 2u) << "eqn 2-20 and the Vallow,pl note only";
    EXPECT_EQ(rows[0], "F\xBBv=\xA5" "f'\xBBm = \xA5(1500 psi) = 38.73 psi");

    // With enough shear steel, eqn 2-23: 3·√1500.
    CRecordingProvider reinforced{{MVAR_AV_PROVIDED, 1.0}, {MVAR_SHEAR_REINF_CONSIDERED, 1.0}, {MVAR_D, 5.25},
                                  {MVAR_V, 5000.0},        {MVAR_S, 16.0},                    {MVAR_FPM, 1500.0},
                                  {MVAR_FY, 60000.0}};
    const std::vector<CString> steel = ReportRows(*Calculated(7111, reinforced));
    EXPECT_DOUBLE_EQ(reinforced.GetValue(MVAR_FV_ALLOW), 3.0 * std::sqrt(1500.0));
    ASSERT_EQ(steel.size(), 5u);
    EXPECT_EQ(steel[2], "Provided shear reinf. is sufficient.  Masonry stresses must still satisfy 2.3.5.2.3");
}

TEST_F(MSJC02ReinforcedShearTest, AllowableShearPerLengthHeldToTheLimitsOfItsEquations)
{
    // f'm 3000: eqn 2-20 gives √3000 = 54.77 psi, held to 50 psi; with enough shear steel eqn
    // 2-23 gives 3·√3000 = 164.32 psi, held to 150 psi. Each equation still shows its own value.
    struct TCase {
        double reinforced;
        double limit;
        const char* shown;
    };
    for (const TCase& c : {TCase{0.0, 50.0, "F\xBBv=\xA5" "f'\xBBm = \xA5(3000 psi) = 54.77 psi"},
                           TCase{1.0, 150.0, "F\xBBv=3*\xA5" "f'\xBBm = 3*\xA5(3000 psi) = 164.3 psi"}}) {
        SCOPED_TRACE(c.limit);
        CRecordingProvider values{{MVAR_AV_PROVIDED, 1.0}, {MVAR_SHEAR_REINF_CONSIDERED, c.reinforced}, {MVAR_D, 5.25},
                                  {MVAR_V, 5000.0},        {MVAR_S, 16.0},                            {MVAR_FPM, 3000.0},
                                  {MVAR_FY, 60000.0}};
        const std::unique_ptr<CEquation> capacity = Calculated(7111, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_FV_ALLOW), c.limit);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_V_ALLOW_PER_LENGTH), c.limit * 5.25);
        const std::vector<CString> rows = ReportRows(*capacity);
        EXPECT_TRUE(HasRow(rows, c.shown));
        EXPECT_TRUE(HasRow(rows, "(limit on F\xBBv controls)"));
    }
    // At f'm 2500 eqn 2-20 meets its limit exactly and is not said to be held.
    CRecordingProvider atLimit{{MVAR_SHEAR_REINF_CONSIDERED, 0.0}, {MVAR_D, 5.25}, {MVAR_FPM, 2500.0}, {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> capacity = Calculated(7111, atLimit);
    EXPECT_DOUBLE_EQ(atLimit.GetValue(MVAR_FV_ALLOW), 50.0);
    EXPECT_FALSE(HasRow(ReportRows(*capacity), "(limit on F\xBBv controls)"));
}

TEST_F(MSJC02ReinforcedShearTest, ShearSteelOfEqn226AndItsSufficiency)
{
    // Av = V·s/(Fs·d) = 5000·16/(24000·5.25) = 0.6349 in²; provided exactly that suffices.
    const double av = 5000.0 * 16.0 / (24000.0 * 5.25);
    EXPECT_NEAR(av, 0.6349, 5e-5);
    CRecordingProvider values{{MVAR_AV_PROVIDED, av}, {MVAR_M, 0.0},      {MVAR_V, 5000.0},  {MVAR_D, 5.25},
                              {MVAR_SHEAR_REINF_CONSIDERED, 1.0},          {MVAR_SHEAR_WALL, 0.0},
                              {MVAR_B, 12.0},         {MVAR_S, 16.0},     {MVAR_FPM, 1500.0}, {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> check = Calculated(7104, values);
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_AV), av);
    const std::vector<CString> rows = ReportRows(*check);
    EXPECT_TRUE(HasRow(rows, "A\xBBv\xBB_\xBBp\xBBr\xBBo\xBBv = 0.63 in\xB2    \xA7\xB3    A\xBBv = 0.63 in\xB2"));
    EXPECT_TRUE(HasRow(rows, "Provided shear reinf. is sufficient - masonry stresses must still satisfy 2.3.5.2.3"));
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_FV_ALLOW), 3.0 * std::sqrt(1500.0)) << "eqn 2-23";
    EXPECT_EQ(values.GetWrittenIds().back(), MVAR_FV);
}

TEST_F(MSJC02ReinforcedShearTest, ShearWallStressesAndTheirLimits)
{
    // r = M/(V·d) with V·d = 1000; 2-21: (4 − r)·√f'm/3 ≤ 80 − 45r; 2-22: √f'm ≤ 35;
    // 2-24: (4 − r)·√f'm/2 ≤ 120 − 45r; 2-25: 1.5·√f'm.
    struct Case {
        double ratio, fm, reinforced, fv;
        bool limited;
    };
    const double root1500 = std::sqrt(1500.0);
    const Case cases[] = {
        {1.0, 1500.0, 0.0, 35.0, true},                          // 38.73 held to 35
        {0.5, 1500.0, 0.0, 3.5 * root1500 / 3.0, false},        // 45.18
        {0.0, 3600.0, 0.0, 80.0, false},                         // exactly 80: not held
        {1.5, 1600.0, 0.0, 35.0, true},                          // 2-22: 40 held to 35
        {-0.5, 1500.0, 0.0, 4.5 * root1500 / 3.0, false},       // a negative moment: 58.09 under 102.5
        {1.0, 1500.0, 1.0, 1.5 * root1500, false},               // 2-24: 58.09 under 75
        {0.5, 1500.0, 1.0, 1.75 * root1500, false},              // 67.78
        {1.5, 1500.0, 1.0, 1.5 * root1500, false},               // 2-25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio + 10 * c.reinforced);
        CRecordingProvider values{{MVAR_AV_PROVIDED, 10.0}, {MVAR_M, c.ratio * 1000.0}, {MVAR_V, 100.0}, {MVAR_D, 10.0},
                                  {MVAR_SHEAR_REINF_CONSIDERED, c.reinforced},       {MVAR_SHEAR_WALL, 1.0},
                                  {MVAR_B, 12.0},           {MVAR_S, 16.0},          {MVAR_FPM, c.fm}, {MVAR_FY, 60000.0}};
        const std::unique_ptr<CEquation> check = Calculated(7104, values);
        EXPECT_NEAR(values.GetValue(MVAR_FV_ALLOW), c.fv, 1e-9);
        EXPECT_EQ(HasRow(ReportRows(*check), "(limit on F\xBBv controls)"), c.limited);
        EXPECT_TRUE(check->IsSatisfied()) << "fv = 100/120 psi";
    }
    EXPECT_NEAR(root1500, 38.73, 0.005);
    EXPECT_NEAR(3.5 * root1500 / 3.0, 45.18, 0.005);
    EXPECT_NEAR(1.75 * root1500, 67.78, 0.005);
}

TEST_F(MSJC02ReinforcedShearTest, AllowableShearStressHeldToTheLimitOfItsEquation)
{
    // f'm 3000 psi: √3000 = 54.77 psi. b = 12 in, d = 10 in, V = 6240 lb: fv = 6240/(12·10) = 52 psi.
    // Av = V·s/(Fs·d) = 6240·16/(24000·10) = 0.416 in², so 1.0 in² provided suffices.
    // Flexural members: eqn 2-20 √f'm ≤ 50 psi, eqn 2-23 3·√f'm = 164.3 ≤ 150 psi. Shear walls:
    // at M/(V·d) = 1.5 eqn 2-25 1.5·√f'm = 82.16 ≤ 75 psi and eqn 2-22 √f'm ≤ 35 psi; at 0.75
    // eqn 2-21 (4 − 0.75)·√f'm/3 = 59.34 ≤ 80 − 45·0.75 = 46.25 psi and eqn 2-24
    // (4 − 0.75)·√f'm/2 = 89.00 ≤ 120 − 45·0.75 = 86.25 psi.
    struct TCase {
        const char* member;
        double shearWall, ratio, reinforced, fvAllow;
        bool satisfied;
    };
    const TCase cases[] = {
        {"2-20", 0.0, 0.0, 0.0, 50.0, false},
        {"2-23", 0.0, 0.0, 1.0, 150.0, true},
        {"2-25", 1.0, 1.5, 1.0, 75.0, true},
        {"2-22", 1.0, 1.5, 0.0, 35.0, false},
        {"2-21", 1.0, 0.75, 0.0, 46.25, false},
        {"2-24", 1.0, 0.75, 1.0, 86.25, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.member);
        CRecordingProvider values{{MVAR_AV_PROVIDED, 1.0}, {MVAR_M, c.ratio * 6240.0 * 10.0}, {MVAR_V, 6240.0},
                                  {MVAR_D, 10.0},         {MVAR_SHEAR_REINF_CONSIDERED, c.reinforced},
                                  {MVAR_SHEAR_WALL, c.shearWall},                    {MVAR_B, 12.0},
                                  {MVAR_S, 16.0},         {MVAR_FPM, 3000.0},       {MVAR_FY, 60000.0}};
        const std::unique_ptr<CEquation> check = Calculated(7104, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_FV), 52.0);
        EXPECT_NEAR(values.GetValue(MVAR_FV_ALLOW), c.fvAllow, 1e-9);
        EXPECT_EQ(check->IsSatisfied(), c.satisfied);
        EXPECT_TRUE(HasRow(ReportRows(*check), "(limit on F\xBBv controls)"));
    }
    EXPECT_NEAR(std::sqrt(3000.0), 54.77, 0.005);
    EXPECT_NEAR(3.25 * std::sqrt(3000.0) / 3.0, 59.34, 0.005);
    EXPECT_NEAR(3.25 * std::sqrt(3000.0) / 2.0, 89.00, 0.005);

    // The check per length always takes eqn 2-20: fv = 520/10 = 52 psi against 50 psi.
    CRecordingProvider perLength{{MVAR_V_PER_LENGTH, 520.0}, {MVAR_D, 10.0}, {MVAR_FPM, 3000.0}};
    const std::unique_ptr<CEquation> check = Calculated(7105, perLength);
    EXPECT_TRUE(check->IsViolated());
    const std::vector<CString> rows = ReportRows(*check);
    EXPECT_TRUE(HasRow(rows, "F\xBBv=\xA5" "f'\xBBm = \xA5(3000 psi) = 54.77 psi")) << "the equation shows its own value";
    EXPECT_TRUE(HasRow(rows, "(limit on F\xBBv controls)"));
    EXPECT_EQ(check->GetFormulaText(), "f\xBBv = 52 psi    >    F\xBBv = 50 psi");
}

TEST_F(MSJC02ReinforcedShearTest, NoShearNoCalculation)
{
    CRecordingProvider values{{MVAR_V, 0.0}, {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> check = Calculated(7104, values);
    EXPECT_EQ(ReportRows(*check), Texts({"There is zero applied shear force in this load case"}));
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_EQ(values.GetValue(MVAR_FV), 0.0);
    EXPECT_EQ(values.GetValue(MVAR_FV_ALLOW), 0.0);
}

TEST_F(MSJC02ReinforcedShearTest, PerLengthShearCheckAlwaysByEqn220)
{
    const double fv = std::sqrt(1500.0);
    CRecordingProvider values{{MVAR_V_PER_LENGTH, fv * 5.25}, {MVAR_D, 5.25}, {MVAR_FPM, 1500.0}, {MVAR_SHEAR_WALL, 1.0}};
    const std::unique_ptr<CEquation> check = Calculated(7105, values);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_EQ(ReportRows(*check).size(), 3u);
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{MVAR_FV, MVAR_FV_ALLOW}));
}

TEST_F(MSJC02ReinforcedShearTest, SpacingOfShearSteelAndThePerpendicularSteel)
{
    const std::pair<double, const char*> depths[] = {{96.0, "d/2 = (96 in)/2 = 48.0    \xA7\xA3    48"},
                                                     {100.0, "d/2 = (100 in)/2 = 50.0    >    48"}};
    for (const auto& [d, note] : depths) {
        CRecordingProvider values{{MVAR_S, 48.0}, {MVAR_D, d}};
        const std::unique_ptr<CEquation> check = Calculated(7106, values);
        EXPECT_EQ(values.GetValue(MVAR_S_REQUIRED), 48.0);
        EXPECT_EQ(ReportRows(*check)[0], note);
        EXPECT_TRUE(check->IsSatisfied());
    }
    // 0.6/24 = 0.025 in²/in; a third of it: 0.008333.
    CRecordingProvider perpendicular{{MVAR_AV_PERP_PROVIDED_PER_LENGTH, 0.01}, {MVAR_AV_PROVIDED, 0.6}, {MVAR_S, 24.0},
                                     {MVAR_S_PERP, 96.0}};
    EXPECT_TRUE(Calculated(7107, perpendicular)->IsSatisfied());
    EXPECT_DOUBLE_EQ(perpendicular.GetValue(MVAR_AV_PER_LENGTH), 0.025);
    EXPECT_NEAR(perpendicular.GetValue(MVAR_AV_PERP_REQUIRED_PER_LENGTH), 0.008333, 5e-7);
    EXPECT_TRUE(Calculated(7108, perpendicular)->IsSatisfied());
    EXPECT_EQ(perpendicular.GetValue(MVAR_S_PERP_REQUIRED), 96.0);
}
