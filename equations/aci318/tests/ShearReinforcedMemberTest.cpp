#include "equations/aci318/aci318_19/ACI19EquationFactory.h"
#include "equations/aci318/tests/ACI14TestSupport.h"

#include <cmath>

using namespace aci318test;

namespace {

class ShearReinforcedMemberTest : public ACI318EquationTest {};

// A beam 12 in wide and 12 in deep, d 10 in, 4000 psi concrete, stirrups of Grade 60 at 6 in:
// Av,min = max(0.75·√4000·12·6/60000, 50·12·6/60000) = max(0.0569, 0.06) = 0.06 in² (10.6.2.2).
CRecordingProvider Beam(double av, double rho, double nu)
{
    return CRecordingProvider{{VAR_PHI_V, 0.75}, {VAR_FC, 4000.0}, {VAR_D, 10.0},  {VAR_BW, 12.0},
                              {VAR_NU, nu},      {VAR_AV, av},     {VAR_RHO, rho}, {VAR_H, 12.0},
                              {VAR_S, 6.0},      {VAR_FYT, 60000.0}, {VAR_FOOTING_SECTION, 0.0}};
}

} // namespace

TEST_F(ShearReinforcedMemberTest, TheSmallerOfCasesAAndBGovernsWithTheMinimumReinforcement)
{
    // ACI 318-19 Table 22.5.5.1, Nu 0: (a) 2·√4000 = 126.49 psi; (b) 8·ρw^(1/3)·√4000: ρw 0.002
    // gives 63.75 psi (governs, case 2), ρw 0.02 gives 137.34 psi ((a) governs, case 1).
    struct Case {
        double av, rho;
        double stress;
        double governing;
        const char* note;
    };
    const Case cases[] = {
        {0.22, 0.002, 8.0 * std::cbrt(0.002) * kRootFc, 2.0, "Case (b) controls, and will control for all load cases (all N\xBBu values)."},
        {0.22, 0.02, 2.0 * kRootFc, 1.0, "Case (a) controls, and will control for all load cases (all N\xBBu values)."},
        {0.06, 0.02, 2.0 * kRootFc, 1.0, "Case (a) controls, and will control for all load cases (all N\xBBu values)."},
        {0.0599, 0.002, 8.0 * std::cbrt(0.002) * kRootFc, 3.0, nullptr}, // below Av,min: (c), λs 1.0 at d 10 in
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Beam(c.av, c.rho, 0.0);
        const std::unique_ptr<CEquation> shear = CalculatedACI19(7007, values);
        EXPECT_EQ(values.GetValue(VAR_SHEAR_CASE), c.governing) << c.av << " " << c.rho;
        EXPECT_NEAR(values.GetValue(VAR_VC), c.stress * 120.0, 1e-6) << c.av << " " << c.rho;
        EXPECT_NEAR(values.GetValue(VAR_PHI_VC), 0.75 * c.stress * 120.0, 1e-6);
        EXPECT_NEAR(shear->GetValue(), 0.75 * c.stress * 120.0, 1e-6);
        const std::vector<int> written = values.GetWrittenIds();
        EXPECT_EQ(std::vector<int>(written.end() - 3, written.end()), (std::vector<int>{VAR_PHI_VC, VAR_VC, VAR_SHEAR_CASE}));
        const std::vector<CString> rows = ReportRows(*shear);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), CString(c.note ? c.note : "")), c.note ? 1 : 0) << c.av;
        EXPECT_TRUE(shear->IsCalculable()) << c.av;
    }
    EXPECT_NEAR(8.0 * std::cbrt(0.002) * kRootFc, 63.75, 0.005);
    EXPECT_NEAR(8.0 * std::cbrt(0.02) * kRootFc, 137.34, 0.005);
}

TEST_F(ShearReinforcedMemberTest, TheAxialTermAndVcAreLimited)
{
    // Nu 200,000 lb: Nu/(6·Ag) = 200000/864 = 231.5 psi > 0.05·4000 = 200 psi, so (a) takes
    // (126.49 + 200)·120 = 39,178.9 lb, above 5·√4000·12·10 = 37,947.3 lb, which governs.
    CRecordingProvider values = Beam(0.22, 0.02, 200000.0);
    const std::unique_ptr<CEquation> shear = CalculatedACI19(7007, values);
    const double limit = 5.0 * kRootFc * 120.0;
    EXPECT_NEAR(values.GetValue(VAR_VC), limit, 1e-6) << "the limited Vc is the last 161 published";
    EXPECT_NEAR(values.GetValue(VAR_PHI_VC), 0.75 * limit, 1e-6);
    EXPECT_NEAR(limit, 37947.3, 0.05);
    bool limitShown = false;
    for (const CString& row : ReportRows(*shear))
        limitShown |= row.Find("(greater than 0.05f'\xBB" "c=200 psi....limit controls)") >= 0;
    EXPECT_TRUE(limitShown);
}

TEST_F(ShearReinforcedMemberTest, TheCheckWorksOutTheCaseItIsGiven)
{
    for (double governing : {1.0, 2.0, 3.0}) {
        CRecordingProvider values = Beam(0.22, 0.002, 0.0);
        values.Give(VAR_SHEAR_CASE, governing);
        const std::unique_ptr<CEquation> check = CalculatedACI19(7008, values);
        const double stress = governing == 1.0 ? 2.0 * kRootFc : 8.0 * std::cbrt(0.002) * kRootFc;
        EXPECT_NEAR(values.GetValue(VAR_PHI_VC), 0.75 * stress * 120.0, 1e-6) << governing;
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_PHI_VC);
        EXPECT_FALSE(check->IsSatisfied());
        EXPECT_FALSE(check->IsViolated());
        for (int i = 0; i < check->GetDisplayedItems().GetSize(); ++i)
            EXPECT_EQ(check->GetDisplayedItems()[i]->GetEquationNumber(), "") << "no case label";
    }
    CRecordingProvider values = Beam(0.22, 0.002, 0.0);
    values.Give(VAR_SHEAR_CASE, 4.0);
    const std::unique_ptr<CEquation> check = CalculatedACI19(7008, values);
    EXPECT_FALSE(check->IsCalculable());
    EXPECT_EQ(values.GetValue(VAR_PHI_VC), 0.0);
}
