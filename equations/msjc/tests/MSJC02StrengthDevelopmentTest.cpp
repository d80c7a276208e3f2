#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC02StrengthDevelopmentTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC02StrengthDevelopmentTest, BarSizeFactorByDiameterWithInclusiveThresholds)
{
    struct Case {
        double db, gamma;
        const char* qualifier;
        const char* line;
    };
    const Case cases[] = {
        {0.625, 1.0, "(#3-#5 bar)", "\xA7g = 1.0"},
        {0.626, 1.4, "(#6-#7 bar)", "\xA7g = 1.40"},
        {0.875, 1.4, "(#6-#7 bar)", "\xA7g = 1.40"},
        {0.876, 1.5, "(#8-#9 bar)", "\xA7g = 1.50"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{MVAR_DB, c.db}};
        const std::unique_ptr<CEquation> gamma = Calculated(7120, values);
        EXPECT_EQ(values.GetValue(MVAR_GAMMA), c.gamma) << c.db;
        EXPECT_EQ(gamma->GetQualifier(), c.qualifier) << c.db;
        EXPECT_EQ(gamma->GetFormulaText(), c.line) << c.db;
    }
}

TEST_F(MSJC02StrengthDevelopmentTest, KIsTheLeastOfCoverClearSpacingAndFiveDiameters)
{
    struct Case {
        double cover, clear, db, k;
    };
    const Case cases[] = {{1.5, 3.0, 0.25, 1.25}, {2.0, 1.0, 0.5, 1.0}, {2.0, 2.0, 1.0, 2.0}, {3.0, 4.0, 1.0, 3.0}};
    for (const Case& c : cases) {
        CRecordingProvider values{{MVAR_COVER, c.cover}, {MVAR_S_CLEAR, c.clear}, {MVAR_DB, c.db}};
        const std::unique_ptr<CEquation> k = Calculated(7119, values);
        EXPECT_EQ(values.GetValue(MVAR_K_DEVELOPMENT), c.k) << c.cover << " " << c.clear << " " << c.db;
        EXPECT_TRUE(ReportRows(*k).empty()) << "K writes no line";
    }
    CRecordingProvider noCover{{MVAR_S_CLEAR, 3.0}, {MVAR_DB, 0.25}};
    EXPECT_FALSE(Calculated(7119, noCover)->IsCalculable()) << "a missing cover would give K = 0";
}

TEST_F(MSJC02StrengthDevelopmentTest, DevelopmentLengthAndStirrupEmbedments)
{
    // lde = 0.13·0.625²·60000·1.0/(2.0·√1500) = 39.33 in; ld = lde/0.8 = 49.17 in.
    const double lde = 0.13 * 0.625 * 0.625 * 60000.0 * 1.0 / (2.0 * std::sqrt(1500.0));
    CRecordingProvider values{{MVAR_DB, 0.625}, {MVAR_FY, 60000.0}, {MVAR_GAMMA, 1.0}, {MVAR_K_DEVELOPMENT, 2.0}, {MVAR_FPM, 1500.0}};
    const std::unique_ptr<CEquation> basic = Calculated(7036, values);
    EXPECT_NEAR(lde, 39.33, 0.005);
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_LDE), lde);
    EXPECT_EQ(basic->GetTitle(), "3_2_3_3 lde");

    Calculated(7116, values);
    Calculated(7037, values);
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_LD), lde / 0.8);
    EXPECT_NEAR(lde / 0.8, 49.17, 0.005);

    const std::unique_ptr<CEquation> standard = Calculated(7038, values);
    EXPECT_DOUBLE_EQ(standard->GetValue(), 0.5 * lde / 0.8);
    EXPECT_EQ(standard->GetQualifier(), "(when ended in a standard hook)");
    const std::unique_ptr<CEquation> bent = Calculated(7039, values);
    EXPECT_DOUBLE_EQ(bent->GetValue(), 0.33 * lde / 0.8);
    EXPECT_EQ(bent->GetQualifier(), "(when hooked 135 deg around a flexural bar, No. 5 & smaller only)");

    CRecordingProvider noK{{MVAR_DB, 0.625}, {MVAR_FY, 60000.0}, {MVAR_GAMMA, 1.0}, {MVAR_K_DEVELOPMENT, 0.0}, {MVAR_FPM, 1500.0}};
    const CString text = Calculated(7036, noK)->GetFormulaText();
    EXPECT_EQ(text.Right(6), " = INF") << text;
}

TEST_F(MSJC02StrengthDevelopmentTest, LeastStrainByResponseFactorAndKindOfMember)
{
    // fy/Es = 60000/30000000 = 0.002: factors 5, 1.3 and 2 give 0.01, 0.0026 and 0.004.
    const std::pair<int, double> equations[] = {{7040, 0.01}, {7041, 0.0026}, {7042, 0.004}};
    for (const auto& [id, strain] : equations) {
        CRecordingProvider values{{MVAR_FY, 60000.0}, {MVAR_ES, 30000000.0}};
        Calculated(id, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_STRAIN_MIN), strain) << id;
    }

    struct Case {
        double r, wall, factor;
        const char* line;
    };
    const Case cases[] = {
        {1.5, 1.0, 2.0, "                    (R \xA7\xA3 1.5)"},
        {2.0, 1.0, 1.3, "                    (R > 1.5, wall loaded out of plane)"},
        {2.0, 0.0, 5.0, "                    (R > 1.5, not a wall loaded out of plane)"},
    };
    for (const Case& c : cases) {
        const double strainMin = 60000.0 / 30000000.0 * c.factor;
        CRecordingProvider values{{MVAR_STRAIN, strainMin}, {MVAR_R_FACTOR, c.r}, {MVAR_WALL_OUT_OF_PLANE, c.wall},
                                  {MVAR_FY, 60000.0},         {MVAR_ES, 30000000.0}};
        const std::unique_ptr<CEquation> limit = Calculated(7121, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_STRAIN_MIN), strainMin) << c.r << " " << c.wall;
        const std::vector<CString> rows = ReportRows(*limit);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0], "The analysis below is based on special parameters in MSJC-02 3.2.3.5.");
        EXPECT_EQ(rows[3], c.line);

        CRecordingProvider atLimit{{MVAR_STRAIN, strainMin}, {MVAR_R_FACTOR, c.r}, {MVAR_WALL_OUT_OF_PLANE, c.wall},
                                   {MVAR_FY, 60000.0},         {MVAR_ES, 30000000.0}};
        const std::unique_ptr<CEquation> check = Calculated(7122, atLimit);
        EXPECT_TRUE(check->IsSatisfied()) << "ε = εmin";
        EXPECT_EQ(atLimit.GetWrittenIds(), (std::vector<int>{MVAR_STRAIN_MIN, MVAR_STRAIN_MIN})) << "the chosen equation's, then the choice's";
    }
    CRecordingProvider low{{MVAR_STRAIN, 0.0039}, {MVAR_R_FACTOR, 1.0}, {MVAR_FY, 60000.0}, {MVAR_ES, 30000000.0}};
    const std::unique_ptr<CEquation> check = Calculated(7122, low);
    EXPECT_TRUE(check->IsViolated());
    EXPECT_EQ(check->GetFormulaText(), "\xA7" "e = 0.0039    <    \xA7" "e\xBBm\xBBi\xBBn = 0.0040");
}
