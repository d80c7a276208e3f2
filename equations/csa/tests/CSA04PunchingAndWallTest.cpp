#include "equations/csa/tests/CSA04TestSupport.h"

using namespace csa04test;

namespace {

class CSA04PunchingShearTest : public CSA04EquationTest {};
class CSA04WallHorizontalSteelTest : public CSA04EquationTest {};

// λ·φc·√f'c = 1.0 × 0.65 × √25 = 3.25 MPa; d 10 in.
CRecordingProvider PunchingColumn25MPa(double betaC, double dOverBo, double location)
{
    return CRecordingProvider{{VAR_BO, 10.0 / dOverBo}, {VAR_BETA, betaC}, {VAR_COLUMN_LOCATION, location},
                              {VAR_LAMBDA_DENSITY, 1.0}, {VAR_PHI_CONCRETE, 0.65}, {VAR_FC_MPA, 25.0},
                              {VAR_D, 10.0}};
}

} // namespace

TEST_F(CSA04PunchingShearTest, TheLeastOfTheThreeResistancesInMPaAndPsi)
{
    // (a) (1 + 2/βc)·0.19, (b) αs·d/bo + 0.19, (c) 0.38, each × 3.25 MPa.
    struct Case {
        double betaC;
        double dOverBo;
        double location;
        double vc;
        int controlling;
    };
    const Case cases[] = {
        {1.0, 0.05, 0.0, 0.38 * 3.25, 6020},  // (a) 0.57, (b) 0.39, (c) 0.38
        {2.0, 0.05, 0.0, 0.38 * 3.25, 6020},  // (a) 0.38 = (c): the later one
        {1.0, 0.025, 0.0, 0.29 * 3.25, 6019}, // (b) 4 × 0.025 + 0.19
        {2.0, 0.03, 2.0, 0.25 * 3.25, 6019},  // corner: 2 × 0.03 + 0.19
    };
    for (const Case& c : cases) {
        CRecordingProvider values = PunchingColumn25MPa(c.betaC, c.dOverBo, c.location);
        const std::unique_ptr<CEquation> vc = CalculateCSA04(6085, values);
        EXPECT_TRUE(vc->IsCalculable()) << c.controlling;
        EXPECT_NEAR(values.GetValue(VAR_VC_STRESS_MPA), c.vc, 1e-12) << c.betaC << " " << c.dOverBo;
        EXPECT_NEAR(vc->GetValue(), c.vc / kMPaPerPsiByHand, 1e-9);
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_VC_STRESS_MPA);
    }
    EXPECT_NEAR(0.38 * 3.25 / kMPaPerPsiByHand, 179.12, 0.005);

    CRecordingProvider values = PunchingColumn25MPa(1.0, 0.05, 0.0);
    const std::unique_ptr<CEquation> vc = CalculateCSA04(6085, values);
    EXPECT_EQ(vc->GetFormulaText(), "v\xBB" "c~M~P~a = 1.2350 MPa");
    const CEquationList& shown = vc->GetDisplayedItems();
    ASSERT_EQ(shown.GetSize(), 6) << "two notes, αs, (a), (b), (c)";
    EXPECT_EQ(shown[3]->GetFormulaText(),
              "v\xBB" "c~M~P~a=(1+{2\xF7\xA7" "b\xBB" "c})*0.19*\xA7l*\xA7" "f\xBB" "c*\xA5" "f'\xBB" "c~M~P~a = "
              "[1+{2\xF7(1.0)}]*0.19*(1.0)*(0.650)*\xA5(25.0 MPa) = 1.8525 MPa");
    EXPECT_EQ(shown[4]->GetEquationNumber(), "(b)");
    EXPECT_NEAR(shown[4]->GetValue(), 0.39 * 3.25, 1e-12);

    CRecordingProvider outside = PunchingColumn25MPa(1.0, 0.05, 3.0);
    EXPECT_FALSE(CalculateCSA04(6085, outside)->IsCalculable()) << "a location outside 0, 1, 2";
}

TEST_F(CSA04PunchingShearTest, TheSizeFactorAppliesAboveThreeHundredMillimetres)
{
    for (const auto& [dMM, factor] : std::vector<std::pair<double, double>>{{300.0, 1.0}, {400.0, 1300.0 / 1400.0}}) {
        CRecordingProvider values = PunchingColumn25MPa(1.0, 0.05, 0.0);
        values.Give(VAR_D_MM, dMM);
        const std::unique_ptr<CEquation> modified = CalculateCSA04(6086, values);
        EXPECT_TRUE(modified->IsCalculable());
        EXPECT_NEAR(values.GetValue(VAR_VC_STRESS_MPA), factor * 0.38 * 3.25, 1e-12) << dMM;
        EXPECT_NEAR(values.GetValue(VAR_PHI_VN_STRESS), factor * 0.38 * 3.25 / kMPaPerPsiByHand, 1e-9) << dMM;
        EXPECT_EQ(modified->GetDisplayedItems().GetSize(), dMM > 300.0 ? 5 : 1) << dMM;
    }
    CRecordingProvider values = PunchingColumn25MPa(1.0, 0.05, 0.0);
    values.Give(VAR_D_MM, 400.0);
    const std::vector<CString> rows = ReportRows(*CalculateCSA04(6086, values));
    EXPECT_EQ(std::vector<CString>(rows.end() - 5, rows.end()),
              Texts({"d~m~m = 400.0 mm    >    300", "Modify value based on 13.3.4.3",
                     "factor={1300\xF7(1000+d~m~m)} = {1300\xF7[1000+(400.0 mm)]} = 0.9286",
                     "(factor)*v\xBB" "c~M~P~a = ((0.9286))*(1.2350 MPa) = 1.1468", "v\xBB" "c~M~P~a = 1.1468 MPa"}));
}

TEST_F(CSA04WallHorizontalSteelTest, SpacedAtMostThreeThicknessesAndFiveHundredMillimetresWithTheLeastArea)
{
    struct Case {
        double t;
        double spacing;
        double limit;
        bool satisfied;
        int notes;
    };
    const Case cases[] = {
        {6.0, 18.0, 18.0, true, 2},
        {6.0, 18.01, 18.0, false, 2},
        {7.0, 500.0 / 25.4, 500.0 / 25.4, true, 3}, // 21 in, above 500 mm
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_S_HORZ, c.spacing}, {VAR_T_ST, c.t}};
        const std::unique_ptr<CEquation> spacing = CalculateCSA04(6087, values);
        EXPECT_NEAR(values.GetValue(VAR_S_MAX), c.limit, 1e-12) << c.t;
        EXPECT_EQ(spacing->IsSatisfied(), c.satisfied) << c.spacing;
        EXPECT_EQ(spacing->GetDisplayedItems().GetSize(), c.notes) << c.t;
    }

    // 0.002 × 10 in²/in = 0.02 in²/in
    for (const auto& [provided, satisfied] : std::vector<std::pair<double, bool>>{{0.02, true}, {0.0199, false}}) {
        CRecordingProvider values{{VAR_AS_HORZ_PER_LENGTH, provided}, {VAR_AG_PER_LENGTH, 10.0}};
        const std::unique_ptr<CEquation> area = CalculateCSA04(6088, values);
        EXPECT_NEAR(values.GetValue(VAR_AS_HORZ_MIN_PER_LENGTH), 0.02, 1e-15);
        EXPECT_EQ(area->IsSatisfied(), satisfied) << provided;
    }
    CRecordingProvider noThickness{{VAR_S_HORZ, 12.0}};
    EXPECT_TRUE(CalculateCSA04(6087, noThickness)->IsViolated());
}
