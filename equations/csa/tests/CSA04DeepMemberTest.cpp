/*
 * Checks the deep-beam lever arm z and the moment resistance built on it, by running equations by
 * id on a provider that holds the inputs and records what is written back. The first two tests
 * drive the lever-arm selectors for a section and per length, and the last runs the whole
 * analysis, in which z feeds Mr. Values are compared in inches and pounds, the report rows in feet
 * and kips.
 */
#include "equations/csa/tests/CSA04TestSupport.h"

using namespace csa04test;

namespace {

class CSA04DeepMemberTest : public CSA04EquationTest {};

} // namespace

TEST_F(CSA04DeepMemberTest, TheLeverArmByTheRatioOfDepthTimesShearToMoment)
{
    // Park and Paulay: r = d·Vf/Mf; Mf 0: 0.4·d; r ≤ 1: 0.8·d; r ≥ 2: 1.2·Mf/Vf; else 0.4·(d + Mf/Vf).
    // d = 20 in.
    struct Case {
        double vf;
        double mf;
        double z;
        const char* ratio;
        const char* line;
        const char* qualifier;
    };
    // At r = 1 and r = 2 the neighbouring forms agree: 0.8·20 = 0.4·(20 + 20) = 16 and 1.2·10 =
    // 0.4·(20 + 10) = 12. There z alone can't show which form was taken; the expected line and
    // qualifier do.
    const Case cases[] = {
        {10000.0, 400000.0, 16.0, "0.50", "z=0.8*d = 0.8*(20 in) = 16 in",
         "(assumed for dV\xBB" "f/M\xBB" "f below 1.0; max value of CDH3 eqn 9.8a)"},
        {10000.0, 200000.0, 16.0, "1.0", "z=0.8*d = 0.8*(20 in) = 16 in",
         "(assumed for dV\xBB" "f/M\xBB" "f below 1.0; max value of CDH3 eqn 9.8a)"},
        // 0.4 × (20 + 200000/15000) = 13.3333 in
        {15000.0, 200000.0, 0.4 * (20.0 + 200000.0 / 15000.0), "1.50",
         "z=0.4*(d+M\xBB" "f/V\xBB" "f~s~u~p) = 0.4*[(20 in)+(200 ft\xB7k/ft)/(180 k/ft)] = 13.33 in",
         "(here V\xBB" "f is taken at support)"},
        {20000.0, 200000.0, 12.0, "2.0", "z=1.2*(M\xBB" "f/V\xBB" "f~s~u~p) = 1.2*[(200 ft\xB7k/ft)/(240 k/ft)] = 12 in",
         "(here V\xBB" "f is taken at support)"},
        {10000.0, 0.0, 8.0, "INF", "z=0.4*d = 0.4*(20 in) = 8 in", "(where M\xBB" "f is zero)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        CRecordingProvider values{{VAR_D, 20.0}, {VAR_VF_SUPPORT, c.vf}, {VAR_MU, c.mf}};
        const std::unique_ptr<CEquation> selector = CalculateCSA04(6093, values);
        EXPECT_TRUE(selector->IsCalculable());
        // The lever arm is written twice and the ratio not at all; the ratio is seen only as a
        // displayed row.
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_LEVER_ARM, VAR_LEVER_ARM}));
        EXPECT_NEAR(values.GetValue(VAR_LEVER_ARM), c.z, 1e-12);
        // An ASSERT, because the indexing below needs both items: the ratio first, then the chosen
        // form.
        ASSERT_EQ(selector->GetDisplayedItems().GetSize(), 2);
        const CEquation& chosen = *selector->GetDisplayedItems()[1];
        // Takes the ratio's length plus 3 characters for " = ", so the whole number is compared: "
        // = 1.0" would not match a row ending in 11.0.
        EXPECT_EQ(selector->GetDisplayedItems()[0]->GetFormulaText().Right(static_cast<int>(strlen(c.ratio)) + 3),
                  CString(" = ") + c.ratio);
        EXPECT_EQ(chosen.GetFormulaText(), c.line);
        EXPECT_EQ(chosen.GetQualifier(), c.qualifier);
    }
}

TEST_F(CSA04DeepMemberTest, PerLengthTheZeroMomentTakesFourTenthsOfTheDepth)
{
    // Not 1.2·0/Vf = 0: a zero moment leaves a lever arm of 0.4·d = 8 in.
    CRecordingProvider values{{VAR_D, 20.0}, {VAR_VF_SUPPORT_PER_LENGTH, 500.0}, {VAR_MU_PER_LENGTH, 0.0}};
    const std::unique_ptr<CEquation> selector = CalculateCSA04(6094, values);
    // Dividing by the zero moment gives a ratio shown as INF, which must not fall into the r ≥ 2
    // form.
    EXPECT_EQ(values.GetValue(VAR_LEVER_ARM), 8.0);
    EXPECT_EQ(ReportRows(*selector),
              Texts({"d*V\xBB" "f~s~u~p~p~l/M\xBB" "f~p~l = (20 in)*(6 k/ft)/(0 ft\xB7k/ft) = INF",
                     "z=0.4*d = 0.4*(20 in) = 8 in"}));
    // r = 20 × 500/8000 = 1.25: 0.4 × (20 + 16) = 14.4 in by Eqn 9-8a per length.
    CRecordingProvider between{{VAR_D, 20.0}, {VAR_VF_SUPPORT_PER_LENGTH, 500.0}, {VAR_MU_PER_LENGTH, 8000.0}};
    CalculateCSA04(6094, between);
    EXPECT_NEAR(between.GetValue(VAR_LEVER_ARM), 14.4, 1e-12);

    CRecordingProvider noShear{{VAR_D, 20.0}, {VAR_MU_PER_LENGTH, 8000.0}};
    // Without the shear there is no ratio to choose by, so the selector must report that it can't
    // be calculated.
    EXPECT_FALSE(CalculateCSA04(6094, noShear)->IsCalculable());
}

TEST_F(CSA04DeepMemberTest, TheAnalysisShowsItsNoteTheLeverArmAndMr)
{
    // r = 20 × 10000/400000 = 0.5: z = 16 in; Mr = φs·fy·z·As = 0.85 × 60000 × 16 × 1.0 = 816,000 lb·in.
    CRecordingProvider values{{VAR_D, 20.0}, {VAR_VF_SUPPORT, 10000.0}, {VAR_MU, 400000.0}, {VAR_FY, 60000.0},
                              {VAR_AS, 1.0}};
    const std::unique_ptr<CEquation> analysis = CalculateCSA04(6056, values);
    EXPECT_TRUE(analysis->IsCalculable());
    // The moment is published under VAR_PHI_MN and the equation's own value stays 0.
    EXPECT_EQ(analysis->GetValue(), 0.0);
    // φs comes first and Mr last, after the z it multiplies.
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_PHI_STEEL, VAR_LEVER_ARM, VAR_LEVER_ARM, VAR_PHI_MN}));
    EXPECT_NEAR(values.GetValue(VAR_PHI_MN), 816000.0, 1e-6);
    EXPECT_EQ(ReportRows(*analysis),
              Texts({"Deep beam analysis per Park and Paulay method.  See Concrete Design Handbook 3rd ed. p. 9-7.",
                     "d*V\xBB" "f~s~u~p/M\xBB" "f = (20 in)*(120 k/ft)/(400 ft\xB7k/ft) = 0.50",
                     "z=0.8*d = 0.8*(20 in) = 16 in",
                     "M\xBBr={\xA7" "f\xBBs*f\xBBy*z}*A\xBBs = {(0.850)*(60000 psi)*(16 in)}*(1 in\xB2) = 816 ft\xB7k/ft"}));

    // Per length the analysis still takes the section's Vf and Mf, whose ratio is all it needs.
    CRecordingProvider perLength{{VAR_D, 20.0}, {VAR_VF_SUPPORT, 10000.0}, {VAR_MU, 400000.0}, {VAR_FY, 60000.0},
                                 {VAR_AS_PER_LENGTH, 0.02}, {VAR_VF_SUPPORT_PER_LENGTH, 1.0}, {VAR_MU_PER_LENGTH, 1.0}};
    // The per-length shear and moment of 1.0 are there to expose a wrong choice of inputs: they
    // would give r = 20, z = 1.2·1/1 = 1.2 in and Mr = 0.85·60000·1.2·0.02 = 1,224 instead of
    // 16,320.
    CalculateCSA04(6057, perLength);
    // 0.85 × 60000 × 16 × 0.02 = 16,320 lb·in/in
    EXPECT_NEAR(perLength.GetValue(VAR_PHI_MN_PER_LENGTH), 16320.0, 1e-9);
}
