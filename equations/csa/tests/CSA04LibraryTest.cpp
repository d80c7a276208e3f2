#include "equations/common/groups/EquationDispatchers.h"
#include "equations/csa/CSA04EquationsBase.h"
#include "equations/csa/CSA04ResistanceFactorEqns.h"
#include "equations/csa/StressBlockEqns.h"
#include "equations/csa/tests/CSA04TestSupport.h"

using namespace csa04test;

namespace {

class CSA04LibraryTest : public CSA04EquationTest {};
class CSA04DispatcherTest : public EquationLibrariesTest {};
class CSA04SIInputsTest : public CSA04EquationTest {};
class CSA04SharedValuesTest : public CSA04EquationTest {};

} // namespace

TEST_F(CSA04LibraryTest, TheFactoryMakesTheClassOfEachIdentifierAndTheTitledOnesCarryTheirTitles)
{
    for (int id = 6000; id <= 6094; ++id) {
        const std::unique_ptr<CEquation> equation = CreateCSA04(id);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id) << "the row makes the class of its identifier";
        EXPECT_NE(dynamic_cast<CCSA04EquationsBase*>(equation.get()), nullptr) << id;
        EXPECT_EQ(equation->GetTitle() != "@EQN_NAME@", id < 6040) << id;
        EXPECT_EQ(equation->IsLongFormula(), id == 6006 || id == 6007 || id == 6058) << id;
        EXPECT_NE(equation->FitsOnOneLine(), equation->IsLongFormula()) << id;
    }
    EXPECT_NE(dynamic_cast<C8_4_2PhiCEqn_CSA04*>(CreateCSA04(6043).get()), nullptr);
    EXPECT_EQ(CreateCSA04(6003)->GetTitle(), "10_1_7c Alpha1");
    EXPECT_EQ(CreateCSA04(6039)->GetTitle(), "CDH3_9_4_5 Reduced Lever Arm Zero M");
    EXPECT_EQ(CreateCSA04(6011)->GetTitle(), "11_3_4 Concrete Shear Capacity Vc Per Length Eqn 11_6");
    EXPECT_EQ(CreateCSA04(6022)->GetTitle(), "14_1_8_6 Wall Horz Reinf Min Area Per Length");
    for (int id : {5999, 6095, 5003})
        EXPECT_EQ(CreateCSA04(id), nullptr) << id;
    EXPECT_FALSE(IsCSA04EquationId(5999));
    EXPECT_TRUE(IsCSA04EquationId(6000));
    EXPECT_TRUE(IsCSA04EquationId(6094));
    EXPECT_FALSE(IsCSA04EquationId(6095));
}

TEST_F(CSA04SIInputsTest, TheEditionDerivesTheSIInputsOfCSA94AndThreeOfItsOwn)
{
    // By hand: 4000 psi × 0.006895 = 27.58 MPa; 150 psi = 1.03425 MPa; 100 lb/in × 0.1751 = 17.51 N/mm;
    // 9 in × 25.4 = 228.6 mm.
    struct Case {
        int siId;
        std::vector<TWrite> given;
        bool found;
        double value;
    };
    const Case cases[] = {
        {VAR_FC_MPA, {{VAR_FC, 4000.0}}, true, 4000.0 * kMPaPerPsiByHand},
        {VAR_FC_MPA, {}, false, 0.0},
        {VAR_F_TENS_ALLOWABLE_MPA, {{VAR_F_TENS_ALLOWABLE, 150.0}}, true, 1.03425},
        {VAR_VR_PER_LENGTH_SI, {{VAR_PHI_VN_PER_LENGTH, 100.0}}, true, 17.51},
        {VAR_DV_MM, {{VAR_DV, 9.0}}, true, 228.6},
        {VAR_D_MM, {{VAR_D, 10.0}}, true, 254.0},
        {999, {{VAR_FC, 4000.0}}, false, 0.0},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        for (const auto& [id, value] : c.given)
            values.Give(id, value);
        double value = 0.0;
        EXPECT_EQ(CreateCSA04(6003)->GetDefaultInput(c.siId, &value, &values), c.found) << c.siId;
        EXPECT_NEAR(value, c.value, 1e-9) << c.siId;
    }
    // α1 = 0.85 − 0.0015·f'c: the provider's own 30 MPa wins over 4000 psi (27.58 MPa).
    CRecordingProvider both{{VAR_FC, 4000.0}, {VAR_FC_MPA, 30.0}};
    EXPECT_NEAR(CalculateCSA04(6003, both)->GetValue(), 0.805, 1e-12);
}

TEST_F(CSA04LibraryTest, ASecondCalculationFetchesAddsAndPublishesNothing)
{
    CRecordingProvider values{{VAR_D, 10.0}, {VAR_H_OVERALL, 12.0}};
    const std::unique_ptr<CEquation> dv = CalculateCSA04(6041, values);
    const std::vector<TWrite> writes = values.GetWrites();
    const std::vector<CString> rows = ReportRows(*dv);
    values.Give(VAR_D, 20.0);
    dv->Calculate(&values);
    EXPECT_EQ(values.GetWrites(), writes);
    EXPECT_EQ(ReportRows(*dv), rows);
    EXPECT_EQ(dv->GetValue(), 9.0);
}

TEST_F(CSA04DispatcherTest, TheCSA04DispatcherAsksCSA94FirstThenItsOwnLibrary)
{
    RegisterCSA94Equations();
    RegisterCSA04Equations();
    const std::unique_ptr<CEquation> alpha94(CreateGroupEquationCSA04(5003));
    EXPECT_NE(dynamic_cast<C10_1_7Alpha1CalculationEqn_CSA94*>(alpha94.get()), nullptr);
    const std::unique_ptr<CEquation> phiC(CreateGroupEquationCSA04(6043));
    EXPECT_NE(dynamic_cast<C8_4_2PhiCEqn_CSA04*>(phiC.get()), nullptr);
    EXPECT_EQ(CreateGroupEquationCSA04(6095), nullptr);
    EXPECT_EQ(CreateGroupEquationCSA94(6043), nullptr);
}

TEST_F(CSA04SharedValuesTest, TheFactorsShowTheirConstantsAndTheDummyMomentIsZero)
{
    // CSA A23.3-04 8.4.2, 8.4.3 and 8.6.5.
    struct Case {
        int id;
        int variable;
        double value;
        const char* line;
    };
    const Case cases[] = {
        {6043, VAR_PHI_CONCRETE, 0.65, "\xA7" "f\xBB" "c = 0.650"},
        {6044, VAR_PHI_STEEL, 0.85, "\xA7" "f\xBBs = 0.850"},
        {6045, VAR_LAMBDA_DENSITY, 1.0, "\xA7l = 1.0"},
        {6040, VAR_PHI_MN, 0.0, ""},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        const std::unique_ptr<CEquation> factor = CalculateCSA04(c.id, values);
        EXPECT_EQ(factor->GetFormulaText(), c.line);
        EXPECT_EQ(factor->GetQualifier(), "");
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{c.variable, c.value}}));
        EXPECT_TRUE(factor->IsCalculable());
    }
}

TEST_F(CSA04SharedValuesTest, TheShearDepthIsTheLargerOfNineTenthsOfDAndSeventyTwoHundredthsOfH)
{
    // 2.3: dv = max(0.9·d, 0.72·h); 0.72 × 12 = 8.64 in.
    struct Case {
        double d;
        double dv;
        const char* note;
        const char* line;
    };
    const Case cases[] = {
        {10.0, 9.0, "0.9*d = 0.9*(10 in) = 9 in    \xA7\xB3    0.72*h = 0.72*(12 in) = 8.64 in", "d\xBBv = 9 in"},
        {9.6, 8.64, "0.9*d = 0.9*(9.6 in) = 8.64 in    \xA7\xB3    0.72*h = 0.72*(12 in) = 8.64 in", "d\xBBv = 8.64 in"},
        {8.0, 8.64, "0.9*d = 0.9*(8 in) = 7.2 in    <    0.72*h = 0.72*(12 in) = 8.64 in", "d\xBBv = 8.64 in"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_D, c.d}, {VAR_H_OVERALL, 12.0}};
        const std::unique_ptr<CEquation> dv = CalculateCSA04(6041, values);
        EXPECT_NEAR(dv->GetValue(), c.dv, 1e-12) << c.d;
        EXPECT_EQ(ReportRows(*dv), Texts({c.note, c.line}));
        ASSERT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_DV_MM, VAR_DV}));
        EXPECT_NEAR(values.GetWrites()[0].second, c.dv * 25.4, 1e-9);
        EXPECT_TRUE(dv->IsCalculable());
    }
    CRecordingProvider none;
    const std::unique_ptr<CEquation> dv = CalculateCSA04(6041, none);
    EXPECT_EQ(dv->GetValue(), 0.0);
    EXPECT_FALSE(dv->IsCalculable());
    EXPECT_EQ(dv->GetNotCalculableVariables(), Texts({"d", "h"}));
}
