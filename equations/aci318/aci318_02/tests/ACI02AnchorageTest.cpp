#include "equations/aci318/aci318_02/tests/ACI02TestSupport.h"
#include "framework/util/Numbers.h"

#include <cmath>

using namespace aci02test;

namespace {

class ACI02CompressionDevelopmentTest : public ACI02EquationTest {};
class ACI02SeismicDevelopmentTest : public ACI02EquationTest {};
class ACI02CutoffAndLapTest : public ACI02EquationTest {};

} // namespace

TEST_F(ACI02CompressionDevelopmentTest, TheGreaterTermAtLeastEightInches)
{
    // 12.3.2: max(0.02·fy/√f'c·db, 0.0003·fy·db); 12.3.1: at least 8 in.
    struct Case {
        double db, fy, fc;
        double first, second, ldc;
    };
    const Case cases[] = {
        {1.0, 60000.0, 4000.0, 18.974, 18.0, 18.974},
        {1.0, 60000.0, 5000.0, 16.971, 18.0, 18.0},
        {0.375, 40000.0, 5000.0, 4.243, 4.5, 8.0},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_FY, c.fy}, {VAR_FC, c.fc}, {VAR_DB, c.db}};
        const std::unique_ptr<CEquation> ldc = Calculated(178, values);
        EXPECT_NEAR(ldc->GetSubEquations()[0]->GetValue(), c.first, 5e-4);
        EXPECT_NEAR(ldc->GetSubEquations()[1]->GetValue(), c.second, 5e-4);
        EXPECT_NEAR(values.GetValue(VAR_LDC), c.ldc, 5e-4) << c.db << " " << c.fc;
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_LDC, VAR_LDC, VAR_LDC})) << "the governing length last";
        EXPECT_EQ(ldc->GetQualifier(), "(max value governs)");
        EXPECT_EQ(ReportRows(*ldc).size(), c.ldc == 8.0 ? 4u : 3u) << "the floor's note";
    }
    CRecordingProvider values{{VAR_FY, 60000.0}, {VAR_FC, 4000.0}, {VAR_DB, 1.0}};
    EXPECT_EQ(ReportRows(*Calculated(178, values)),
              Texts({"l\xBB" "d\xBB" "c=0.02*[f\xBBy/\xA5" "F'\xBB" "c]*d\xBB" "b = 0.02*[(60000 psi)/\xA5(4000 psi)]*(1 in) = 18.97 in",
                     "l\xBB" "d\xBB" "c=0.0003*f\xBBy*d\xBB" "b = 0.0003*(60000 psi)*(1 in) = 18 in", "l\xBB" "d\xBB" "c = 18.97 in"}));
}

TEST_F(ACI02SeismicDevelopmentTest, TheHookedLengthAndItsLeastValues)
{
    // 21.5.4.1: fy·db/(65·√f'c), at least 8·db and 6 in.
    struct Case {
        double fy, fc, db;
        double formula, ldh;
        const char* qualifier;
    };
    const Case cases[] = {
        {60000.0, 4000.0, 1.0, 14.595, 14.595, nullptr},
        {30000.0, 10000.0, 1.0, 4.615, 8.0, "(enforce minimum of 8d\xBB" "b)"},
        {40000.0, 10000.0, 0.5, 3.077, 6.0, "(enforce minimum of 6 in)"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_FY, c.fy}, {VAR_FC, c.fc}, {VAR_DB, c.db}};
        const std::unique_ptr<CEquation> ldh = Calculated(231, values);
        EXPECT_NEAR(ldh->GetSubEquations()[0]->GetValue(), c.formula, 5e-4);
        EXPECT_NEAR(values.GetValue(VAR_LDH_SEISMIC), c.ldh, 5e-4) << c.fy;
        const std::vector<CString> rows = ReportRows(*ldh);
        ASSERT_EQ(rows.size(), c.qualifier ? 2u : 1u);
        if (c.qualifier) {
            EXPECT_EQ(ldh->GetDisplayedItems()[1]->GetQualifier(), c.qualifier);
            EXPECT_EQ(rows[1], FormatString("l\xBB" "d\xBBh~s = %g in", c.ldh));
        }
    }
}

TEST_F(ACI02SeismicDevelopmentTest, TheStraightLengthIsThreeAndAHalfHookedLengths)
{
    // 21.5.4.2: 3.5·14.595 = 51.08 in; fy 30000, f'c 10000: 3.5·4.615 = 16.15 in, yet the
    // hooked length is at least 8·db = 8 in, so 28 in.
    CRecordingProvider values{{VAR_FY, 60000.0}, {VAR_FC, 4000.0}, {VAR_DB, 1.0}};
    const std::unique_ptr<CEquation> ld = Calculated(85, values);
    EXPECT_NEAR(values.GetValue(VAR_LD_SEISMIC), 51.08, 0.005);
    EXPECT_EQ(ld->GetFormulaText(), "l\xBB" "d~s=3.5*{{f\xBBy*d\xBB" "b}\xF7{65*\xA5" "F'\xBB" "c}} = 3.5*{{(60000 psi)*(1 in)}\xF7{65*\xA5(4000 psi)}} = 51.08 in");
    EXPECT_TRUE(ReportRows(*ld).size() == 1u);

    CRecordingProvider low{{VAR_FY, 30000.0}, {VAR_FC, 10000.0}, {VAR_DB, 1.0}};
    const std::unique_ptr<CEquation> floored = Calculated(85, low);
    EXPECT_EQ(floored->GetValue(), 28.0);
    EXPECT_EQ(ReportRows(*floored).front(), "l\xBB" "d~s=3.5*l\xBB" "d\xBBh~s = 3.5*(8 in) = 28 in");

    CRecordingProvider lap{{VAR_LD_SEISMIC, 51.08}};
    const std::unique_ptr<CEquation> spliced = Calculated(87, lap);
    EXPECT_NEAR(spliced->GetValue(), 66.404, 1e-9);
    EXPECT_EQ(spliced->GetFormulaText(), "l\xBBs\xBBp\xBBl=1.3*l\xBB" "d~s = 1.3*(51.08 in) = 66.4 in");
}

TEST_F(ACI02CutoffAndLapTest, TheExtensionOfCutoffBars)
{
    // 12.10.3: d or 12·db, the greater; a cut-off flag skips the check.
    struct Case {
        double d, extension, flag;
        bool passes;
        double required;
    };
    const Case cases[] = {
        {7.5, 7.5, 0.0, true, 7.5},  // d = 12·db exactly: d governs
        {6.0, 7.0, 0.0, false, 7.5}, // 12·0.625 governs
        {6.0, 0.0, 1.0, true, 0.0},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_D, c.d}, {VAR_L_EXT, c.extension}, {VAR_DB, 0.625}, {VAR_CUTOFF_CHECK_NOT_NEEDED, c.flag}};
        const std::unique_ptr<CEquation> check = Calculated(186, values);
        EXPECT_EQ(check->IsSatisfied(), c.passes) << c.d;
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_L_EXT_REQUIRED, c.required}}));
    }
    CRecordingProvider skipped{{VAR_CUTOFF_CHECK_NOT_NEEDED, 1.0}};
    EXPECT_EQ(ReportRows(*Calculated(186, skipped)),
              Texts({"No need to check cutoff bar extension. Cutoff bars are not required for flexure"}));
}

TEST_F(ACI02CutoffAndLapTest, TheShearWhereBarsAreCutOff)
{
    // 12.10.5: Vu at most (2/3)·φVn; (2/3)·3000 = 2000.
    for (double vu : {2000.0, 2000.5}) {
        CRecordingProvider section{{VAR_VU, vu}, {VAR_PHI_VN, 3000.0}};
        const std::unique_ptr<CEquation> check = Calculated(187, section);
        EXPECT_EQ(check->IsSatisfied(), vu == 2000.0) << vu;
        CRecordingProvider strip{{VAR_VU_PER_LENGTH, vu}, {VAR_PHI_VN_PER_LENGTH, 3000.0}};
        EXPECT_EQ(Calculated(188, strip)->IsSatisfied(), vu == 2000.0) << vu;
    }
    CRecordingProvider section{{VAR_VU, 2000.0}, {VAR_PHI_VN, 3000.0}};
    EXPECT_EQ(Calculated(187, section)->GetFormulaText(),
              "{2\xF7" "3}*\xA7" "fV\xBBn = {2\xF7" "3}*(36 k/ft) = 24 k/ft    \xA7\xB3    V\xBBu = 24 k/ft");
    CRecordingProvider noDemand{{VAR_PHI_VN, 3000.0}};
    EXPECT_TRUE(Calculated(187, noDemand)->IsViolated()) << "Vu is required";
}

TEST_F(ACI02CutoffAndLapTest, LapSplicesAndTheirTransverseSpacing)
{
    // 12.14.2.3: at most l_lap/5 and 6 in; 12.15.1: class B 1.3·ld.
    struct Case {
        double lap, spacing;
        bool passes;
        double limit;
    };
    const Case cases[] = {{30.0, 6.0, true, 6.0}, {40.0, 7.0, false, 6.0}, {25.0, 5.0, true, 5.0}};
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_S_SPLICE, c.spacing}, {VAR_L_LAP, c.lap}};
        const std::unique_ptr<CEquation> check = Calculated(189, values);
        EXPECT_EQ(check->IsSatisfied(), c.passes) << c.lap;
        EXPECT_NEAR(values.GetValue(VAR_S_SPLICE_MAX), c.limit, 1e-12) << c.lap;
    }

    CRecordingProvider classB{{VAR_LD, 20.0}};
    EXPECT_NEAR(Calculated(70, classB)->GetValue(), 26.0, 1e-12);

    // The lap of a #8 bar with c = 2.0: ld = 35.58 in unreduced, l_lap = 1.3·ld = 46.25 in.
    const double lap = 1.3 * 0.075 * kFy / kRootFc / 2.0;
    for (double provided : {lap, lap - 0.01}) {
        CRecordingProvider values{{VAR_L_LAP_PROVIDED, provided}, {VAR_DB, 1.0}, {VAR_COVER, 1.5}, {VAR_S_CLEAR, 5.0},
                                  {VAR_S, 6.0}, {VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_EXCESS_REDUCTION, 1.0},
                                  {VAR_EXCESS_REINFORCEMENT_RATIO, 0.5}};
        const std::unique_ptr<CEquation> check = Calculated(190, values);
        EXPECT_NEAR(values.GetValue(VAR_L_LAP), lap, 1e-9) << "without the reduction";
        EXPECT_EQ(check->IsSatisfied(), provided == lap);
        EXPECT_EQ(check->GetFormulaText(), provided == lap
                                               ? "l\xBBl\xBB" "a\xBBp\xBB_\xBBp\xBBr\xBBo\xBBv = 46.25 in    \xA7\xB3    l\xBBl\xBB" "a\xBBp = 46.25 in"
                                               : "l\xBBl\xBB" "a\xBBp\xBB_\xBBp\xBBr\xBBo\xBBv = 46.24 in    <    l\xBBl\xBB" "a\xBBp = 46.25 in");
    }
}
