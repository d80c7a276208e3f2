/*
 * Checks the 2005 factory and the single equations and collectors it makes, identifiers 8000 to
 * 8021. The factory test walks the whole block and probes just outside it; the others calculate
 * equations by identifier and compare the published values, the order of the writes and the report
 * text. The collector 8013 is tested as a chain, in which K and γ are published first and ld is
 * then worked from them.
 */
#include "equations/msjc/MSJC05EquationsBase.h"
#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC05LibraryTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC05LibraryTest, TheFactoryMakesEveryClassOfItsBlockAndNoOther)
{
    for (int id = 8000; id <= 8021; ++id) {
        const std::unique_ptr<CEquation> equation = Create05(id);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id);
        EXPECT_NE(dynamic_cast<CMSJC05EquationsBase*>(equation.get()), nullptr) << id;
        // Exactly one of the two layout answers may be true for an equation.
        EXPECT_TRUE(equation->FitsOnOneLine() != equation->IsLongFormula()) << id;
    }
    // 7999 and 8022 are the direct neighbours of the block, where an off-by-one in the range would
    // show.
    for (int id : {7000, 7999, 8022})
        EXPECT_EQ(Create05(id), nullptr) << id;
    EXPECT_FALSE(IsMSJC05EquationId(7999));
    EXPECT_TRUE(IsMSJC05EquationId(8000));
    EXPECT_TRUE(IsMSJC05EquationId(8021));
    EXPECT_FALSE(IsMSJC05EquationId(8022));
    EXPECT_EQ(Create05(8000)->GetTitle(), "2_1_10_3 ld");
    EXPECT_EQ(Create05(8013)->GetTitle(), "@EQN_NAME@");
    EXPECT_TRUE(Create05(8006)->IsLongFormula());
}

TEST_F(MSJC05LibraryTest, DevelopmentLengthByEqn29WithItsFactors)
{
    struct GammaCase {
        double db, gamma;
        const char* qualifier;
    };
    // The diameter alone selects γ. 0.875 still belongs to the middle group and 0.8751 already to
    // the largest, which pins the upper bound as inclusive.
    const GammaCase gammas[] = {
        {0.625, 1.0, "(#3-#5 bar)"}, {0.75, 1.3, "(#6-#7 bar)"}, {0.875, 1.3, "(#6-#7 bar)"}, {0.8751, 1.5, "(#8-#11 bar)"}};
    for (const GammaCase& c : gammas) {
        CRecordingProvider values{{MVAR_DB, c.db}};
        const std::unique_ptr<CEquation> gamma = Calculated05(8012, values);
        EXPECT_EQ(values.GetValue(MVAR_GAMMA), c.gamma) << c.db;
        EXPECT_EQ(gamma->GetQualifier(), c.qualifier) << c.db;
    }
    CRecordingProvider bar6{{MVAR_DB, 0.75}};
    // 1.3 is shown with two decimals, whereas a γ of 1.0 is shown as 1.0 further down.
    EXPECT_EQ(Calculated05(8012, bar6)->GetFormulaText(), "\xA7g = 1.30");

    // Five diameters are 2.5 in for both providers: cover and spacing of 1.5 stay below it, 3.0
    // and 4.0 do not.
    CRecordingProvider coverGoverns{{MVAR_COVER, 1.5}, {MVAR_S_CLEAR, 1.5}, {MVAR_DB, 0.5}};
    Calculated05(8011, coverGoverns);
    EXPECT_EQ(coverGoverns.GetValue(MVAR_K_DEVELOPMENT), 1.5);
    CRecordingProvider diameterGoverns{{MVAR_COVER, 3.0}, {MVAR_S_CLEAR, 4.0}, {MVAR_DB, 0.5}};
    Calculated05(8011, diameterGoverns);
    EXPECT_EQ(diameterGoverns.GetValue(MVAR_K_DEVELOPMENT), 2.5);

    // K = least of 2.0, 3.0 and 5·0.625; γ 1.0; ld = 0.13·0.625²·60000·1.0/(2.0·√1500) = 39.33 in, not divided by φ.
    CRecordingProvider values{{MVAR_COVER, 2.0}, {MVAR_S_CLEAR, 3.0}, {MVAR_DB, 0.625}, {MVAR_FY, 60000.0}, {MVAR_FPM, 1500.0}};
    const std::unique_ptr<CEquation> collector = Calculated05(8013, values);
    const double ld = 0.13 * 0.625 * 0.625 * 60000.0 * 1.0 / (2.0 * std::sqrt(1500.0));
    EXPECT_NEAR(ld, 39.33, 0.005);
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_LD), ld);
    // The order matters: ld reads K and γ, so both have to be written before it.
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{MVAR_K_DEVELOPMENT, MVAR_GAMMA, MVAR_LD}));
    const std::vector<CString> rows = ReportRows(*collector);
    ASSERT_EQ(rows.size(), 2u) << "the γ and ld lines";
    EXPECT_EQ(rows[0], "\xA7g = 1.0");
    EXPECT_EQ(rows[1].Find("l\xBB" "d={0.13*d\xBB" "b^2"), 0);
    // Without the clear spacing K has no complete set of inputs, and the collector as a whole must
    // report that it can't be calculated.
    CRecordingProvider noClearSpacing{{MVAR_COVER, 2.0}, {MVAR_DB, 0.625}, {MVAR_FY, 60000.0}, {MVAR_FPM, 1500.0}};
    EXPECT_FALSE(Calculated05(8013, noClearSpacing)->IsCalculable());
}

TEST_F(MSJC05LibraryTest, StrainsShearStrengthAndCopies)
{
    // fy/Es = 0.002: 1.5, 3 and 4 times.
    const std::pair<int, double> strains[] = {{8003, 0.003}, {8004, 0.006}, {8005, 0.008}};
    for (const auto& [id, strain] : strains) {
        CRecordingProvider values{{MVAR_FY, 60000.0}, {MVAR_ES, 30000000.0}};
        Calculated05(id, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_STRAIN_MIN), strain) << id;
    }
    // Mu/(Vu·dv) = 20000/(1000·10) = 2.0 is not held to 1.0: (4.0 − 3.5)·100·√2500 + 0.25·4000.
    CRecordingProvider shear{{MVAR_MU, 20000.0}, {MVAR_VU, 1000.0}, {MVAR_DV, 10.0}, {MVAR_AN, 100.0}, {MVAR_FPM, 2500.0},
                             {MVAR_PU, 4000.0}};
    // 2,500 + 1,000 = 3,500 lb. Holding the ratio at 1.0, as check 8020 does, would give 12,250.
    EXPECT_DOUBLE_EQ(Calculated05(8006, shear)->GetValue(), 0.5 * 100.0 * 50.0 + 1000.0);

    CRecordingProvider nothing;
    const std::unique_ptr<CEquation> copy = Calculated05(8007, nothing);
    // The copy still makes its one write, a 0, when its source was never given.
    EXPECT_EQ(nothing.GetWrites(), (std::vector<TWrite>{{MVAR_DV, 0.0}}));
    CRecordingProvider fr{{MVAR_FR, 100.0}};
    EXPECT_EQ(Calculated05(8016, fr)->GetQualifier(), "(from MSJC-05 table 3.1.8.2.1)");
}
