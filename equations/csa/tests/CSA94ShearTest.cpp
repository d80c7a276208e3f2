/*
 * Tests the shear equations of CSA A23.3-94 in two groups: forces on a whole section, worked in
 * newtons and pounds, and forces per length, worked in N/mm and lb/in. Both groups go from the
 * single concrete terms to the equations that choose between them by depth or by limit, and then
 * to the resistance Vr. Besides the values, the tests fix which sub-equation is displayed and what
 * is written last, since a later write replaces the earlier value of a variable. Expected figures
 * use the rounded factors 4.448 and 0.1751.
 */
#include "equations/csa/tests/CSA94TestSupport.h"

using namespace csa94test;

namespace {

class CSA94SectionShearTest : public CSA94EquationTest {};
class CSA94ShearPerLengthTest : public CSA94EquationTest {};

// f'c 25 MPa, λ 1, φc 0.6: λ·φc·√f'c = 3.0 MPa.
CRecordingProvider ShearSection(double dMm)
{
    // The depth is given twice, in millimetres and in inches, both from dMm, so an equation may
    // read either and find the same depth.
    return CRecordingProvider{{VAR_LAMBDA_DENSITY, 1.0}, {VAR_PHI_CONCRETE, 0.6}, {VAR_FC_MPA, 25.0},
                              {VAR_BW_MM, 1000.0}, {VAR_D_MM, dMm}, {VAR_D, Inches(dMm)}};
}

} // namespace

TEST_F(CSA94SectionShearTest, TheConcreteTermsOfASectionInNewtons)
{
    // 11.3.5.1: 0.2·3·1000·300 = 180,000 N; 11.3.5.2 at d 600: 260/1600·3·1000·600 = 292,500 N
    // against its limit 0.1·3·1000·600 = 180,000 N.
    CRecordingProvider shallow = ShearSection(300.0);
    const std::unique_ptr<CEquation> plain = Calculated(5023, shallow);
    EXPECT_NEAR(plain->GetValue(), 180000.0, 1e-6);
    // The terms are in newtons and millimetres but the result prints per foot: 180,000/4.448 =
    // 40,467.6, times 12/1000 = 485.6 k/ft.
    EXPECT_EQ(plain->GetFormulaText(),
              "V\xBB" "c=0.2*\xA7l*\xA7" "f\xBB" "c*\xA5" "f'\xBB" "c~M~P~a*b\xBBw~m~m*d~m~m = "
              "0.2*(1.0)*(0.60)*\xA5(25.0 MPa)*(1000.0 mm)*(300.0 mm) = 485.6 k/ft");
    EXPECT_EQ(shallow.GetWrites(), (std::vector<TWrite>{{VAR_VC_N, 180000.0}}));

    CRecordingProvider deep = ShearSection(600.0);
    const std::unique_ptr<CEquation> controller = Calculated(5084, deep);
    // Stops the test here if the list is empty, before its first item is used.
    ASSERT_EQ(controller->GetDisplayedItems().GetSize(), 1);
    EXPECT_EQ(controller->GetDisplayedItems()[0]->GetId(), 5025);
    EXPECT_EQ(controller->GetDisplayedItems()[0]->GetQualifier(), "(controlled over limit)");
    EXPECT_NEAR(deep.GetValue(VAR_VC_N), 292500.0, 1e-6) << "the controlling value is published last";
    // The same controlling value in pounds: 292,500/4.448 = 65,759.9.
    EXPECT_NEAR(deep.GetValue(VAR_PHI_VC), 292500.0 * kPoundsPerNewtonByHand, 1e-6);
    EXPECT_NEAR(Calculated(5026, deep)->GetValue(), 180000.0, 1e-6);
}

TEST_F(CSA94SectionShearTest, ThreeHundredMillimetresIsTheLastDepthOfTheSimpleMethod)
{
    // The second depth is a thousandth of a millimetre past the limit, which shows that 300 itself
    // still belongs to the simple method.
    for (const double dMm : {300.0, 300.001}) {
        CRecordingProvider values = ShearSection(dMm);
        const std::unique_ptr<CEquation> vc = Calculated(5082, values);
        ASSERT_EQ(vc->GetDisplayedItems().GetSize(), 1);
        // Comparing doubles with == is sound here because dMm is a copy of the same literal,
        // 300.0.
        EXPECT_EQ(vc->GetDisplayedItems()[0]->GetId(), dMm == 300.0 ? 5023 : 5084) << dMm;
    }
}

TEST_F(CSA94SectionShearTest, VrIsTheLesserOfVcPlusVsAndItsUpperLimit)
{
    // d 300 mm: Vc = 180,000 N = 40,467.6 lb; Vr = Vc + Vs = 50,467.6 lb against
    // Vr,lim = 180,000 + 0.8·3·1000·300 = 900,000 N = 202,338 lb.
    CRecordingProvider values = ShearSection(300.0);
    // Vs is given in pounds, while the concrete term starts in newtons and must be converted
    // before the two are added.
    values.Give(VAR_PHI_VS, 10000.0);
    const std::unique_ptr<CEquation> total = Calculated(5081, values);
    EXPECT_NEAR(values.GetValue(VAR_PHI_VN), 180000.0 * kPoundsPerNewtonByHand + 10000.0, 1e-6);
    EXPECT_NEAR(values.GetValue(VAR_VR_LIMIT), 900000.0 * kPoundsPerNewtonByHand, 1e-6);
    // 50,467.6 taken per inch is 50,467.6·12/1000 = 605.6 k/ft.
    EXPECT_EQ(total->GetFormulaText(), "V\xBBr = 605.6 k/ft");
    EXPECT_EQ(total->GetQualifier(), "(lesser value controls)");

    // A large Vs lets the limit control.
    CRecordingProvider heavy = ShearSection(300.0);
    // Vc + Vs would be 340,467.6 lb, well above the limit of 202,338 lb.
    heavy.Give(VAR_PHI_VS, 300000.0);
    Calculated(5081, heavy);
    EXPECT_NEAR(heavy.GetValue(VAR_PHI_VN), 900000.0 * kPoundsPerNewtonByHand, 1e-6);

    // Vs = φs·Av·fy·d/s = 0.85·0.4·60000·10/12 = 17,000 lb; Av given in in² per s in in.
    CRecordingProvider steel{{VAR_PHI_STEEL, 0.85}, {VAR_AV, 0.4}, {VAR_FY, 60000.0}, {VAR_D, 10.0}, {VAR_S, 12.0}};
    EXPECT_NEAR(Calculated(5028, steel)->GetValue(), 17000.0, 1e-9);
    // 4448 N is chosen to give exactly 1000 lb, printed as 12 k/ft.
    CRecordingProvider newtons{{VAR_VC_N, 4448.0}};
    const std::unique_ptr<CEquation> converter = Calculated(5029, newtons);
    EXPECT_NEAR(converter->GetValue(), 1000.0, 1e-12);
    EXPECT_EQ(converter->GetFormulaText(), "V\xBB" "c=V\xBB" "c~N/4.448 = (4448.0 N)/4.448 = 12 k/ft");
}

TEST_F(CSA94ShearPerLengthTest, TheSizeEffectAboveThreeHundredMillimetresHeldToItsLowerLimit)
{
    // 11.3.5.2 at d 600 mm: 260/1600·3·600 = 292.5 N/mm over the limit 0.1·3·600 = 180 N/mm, so
    // 181 = 292.5/0.1751 = 1,670.47 lb/in; at d 2000 mm: 260/3000·3·2000 = 520 N/mm under the limit
    // 0.1·3·2000 = 600 N/mm, which controls.
    struct Case {
        // notes holds the lines expected after the main equation; the row saying that the limit
        // controlled belongs only to the deep case.
        double dMm;
        double vcNewtonsPerMm;
        std::vector<CString> notes;
    };
    // The limits print in k/ft: 180 N/mm is 180/0.1751·12/1000 = 12.34, and 600 N/mm is 41.12.
    const Case cases[] = {
        {600.0, 292.5,
         Texts({"Check limit:", "0.1*\xA7l*\xA7" "f\xBB" "c*sqrt(f'\xBB" "c~M~P~a)*d~m~m = 0.1*(1.0)*(0.60)*\xA5((25.0 MPa))*(600.0 mm) = 12.34 k/ft"})},
        {2000.0, 600.0,
         Texts({"Check limit:", "0.1*\xA7l*\xA7" "f\xBB" "c*sqrt(f'\xBB" "c~M~P~a)*d~m~m = 0.1*(1.0)*(0.60)*\xA5((25.0 MPa))*(2000.0 mm) = 41.12 k/ft",
                "     limit controlled"})},
    };
    for (const Case& c : cases) {
        // λ and φc are not supplied; the equation is expected to write both itself, ahead of any
        // shear value.
        CRecordingProvider values{{VAR_FC_MPA, 25.0}, {VAR_D, Inches(c.dMm)}};
        const std::unique_ptr<CEquation> vc = Calculated(5083, values);
        EXPECT_TRUE(vc->IsCalculable());
        EXPECT_NEAR(values.GetValue(VAR_VC_PER_LENGTH), c.vcNewtonsPerMm, 1e-9);
        EXPECT_NEAR(values.GetValue(VAR_VC_PER_LENGTH_LB), c.vcNewtonsPerMm * kLbPerInPerNPerMmByHand, 1e-9);
        const CEquationList& shown = vc->GetDisplayedItems();
        // The size is asserted before the loop indexes the list: one item for equation 5027, then
        // one for each note.
        ASSERT_EQ(shown.GetSize(), static_cast<int>(c.notes.size()) + 1);
        EXPECT_EQ(shown[0]->GetId(), 5027);
        for (std::size_t i = 0; i < c.notes.size(); ++i)
            EXPECT_EQ(shown[static_cast<int>(i) + 1]->GetFormulaText(), c.notes[i]);
        // Only ids and their order are compared. The N/mm value is expected twice, before and
        // after the lb/in one.
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_LAMBDA_DENSITY, VAR_PHI_CONCRETE, VAR_VC_PER_LENGTH,
                                                           VAR_VC_PER_LENGTH_LB, VAR_VC_PER_LENGTH}))
            << "182 in N/mm; 181 once, in lb/in";
    }
}

TEST_F(CSA94ShearPerLengthTest, VrPerLengthIsVcAndPassesAtEqualShear)
{
    // d 300 mm from 11.811 in, f'c 25 MPa from psi: 0.2·3·300 = 180 N/mm = 1,027.98 lb/in.
    const double vr = 180.0 * kLbPerInPerNPerMmByHand;
    // f'c is given in psi and d in inches, so this run also covers the conversion to the 25.0 MPa
    // and 300.0 mm seen in the rows. Vu equals the expected Vr, so the check passes only if
    // equality counts.
    CRecordingProvider values{{VAR_FC, 25.0 / kMPaPerPsiByHand}, {VAR_D, Inches(300.0)}, {VAR_VU_PER_LENGTH, vr}};
    const std::unique_ptr<CEquation> check = Calculated(5079, values);
    EXPECT_NEAR(values.GetValue(VAR_PHI_VN_PER_LENGTH), vr, 1e-9);
    EXPECT_TRUE(check->IsSatisfied());
    const std::vector<CString> rows = ReportRows(*check);
    ASSERT_EQ(rows.size(), 3u) << "Vc per length, Vr = Vc, the comparison";
    EXPECT_EQ(rows[0], "V\xBB" "c~p~l=0.2*\xA7l*\xA7" "f\xBB" "c*sqrt(f'\xBB" "c~M~P~a)*d~m~m = 0.2*(1.0)*(0.60)*\xA5((25.0 MPa))*(300.0 mm) = 12.34 k/ft");
    EXPECT_EQ(rows[2], "V\xBBr~p~l = 12.34 k/ft    \xA7\xB3    V\xBB" "f~p~l = 12.34 k/ft");

    // 5080 takes Vr per length as an input rather than calculating it, so no f'c or depth is
    // needed.
    CRecordingProvider simple{{VAR_PHI_VN_PER_LENGTH, vr}, {VAR_VU_PER_LENGTH, vr}};
    EXPECT_TRUE(Calculated(5080, simple)->IsSatisfied());
    // Without a depth there is no resistance; even a shear of 1 lb/in must end as violated, with d
    // named first among the missing variables.
    CRecordingProvider noDepth{{VAR_FC, 3000.0}, {VAR_VU_PER_LENGTH, 1.0}};
    const std::unique_ptr<CEquation> without = Calculated(5079, noDepth);
    EXPECT_TRUE(without->IsViolated());
    EXPECT_EQ(without->GetNotCalculableVariables().front(), "d");
}
