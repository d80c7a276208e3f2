/*
 * Tests what the CSA A23.3-94 equations share: creation by identifier, titles and symbols, the
 * derivation of SI inputs from imperial ones, the fixed factors and the link to the CSA-04
 * dispatcher. An input in MPa, mm or N is taken as given if the provider has it and otherwise
 * converted from its imperial counterpart. The tests follow that rule from GetDefaultInput itself,
 * through an equation calculated on a provider, to a sub-equation whose parent holds an SI cell
 * without a value.
 */
#include "equations/common/groups/EquationDispatchers.h"
#include "equations/csa/CSA94EquationsBase.h"
#include "equations/csa/DowelEqns.h"
#include "equations/csa/StressBlockEqns.h"
#include "equations/csa/tests/CSA94TestSupport.h"

using namespace csa94test;

namespace {

class CSA94LibraryTest : public CSA94EquationTest {};
// Built on EquationLibrariesTest and not on CSA94EquationTest; its test registers the CSA-94
// equations itself before it asks a dispatcher for one.
class CSA94DispatcherTest : public EquationLibrariesTest {};
class CSA94SIInputsTest : public CSA94EquationTest {};
class CSA94ResistanceFactorsTest : public CSA94EquationTest {};

// A parent that binds f'c in MPa without ever setting it, and works α1 as its sub-equation.
class CUnsetSIParentEqn : public CEquation {
public:
    // m_fcMPa is declared as a bound cell but never assigned, while m_fc is an input filled from
    // the provider. The sub-equation thus meets a parent that knows VAR_FC_MPA but has no value
    // for it.
    CUnsetSIParentEqn() { DeclareCells({{m_fcMPa, VAR_FC_MPA, CELL_BOUND}, {m_fc, VAR_FC, CELL_INPUT}}); }
    CString GetTitle() const override { return "@EQN_NAME@"; }
    int GetId() const override { return -1; }
    // The parent's value is that of α1, so a wrong f'c reaching the sub-equation shows directly in
    // the result.
    double Compute() override { return GetSubEquationValue(m_alpha1.get()); }

    CGuardedDouble m_fcMPa, m_fc;
    const std::unique_ptr<CEquation> m_alpha1 = Create(5003);
};

} // namespace

TEST_F(CSA94LibraryTest, TheFactoryMakesTheClassOfEachIdentifierOfItsBlockAndNoOther)
{
    // Both ends of the block are included, 133 identifiers. An equation added after 5132 moves
    // this bound and the 5133 expected to fail further down.
    for (int id = 5000; id <= 5132; ++id) {
        const std::unique_ptr<CEquation> equation = Create(id);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id) << "the row makes the class of its identifier";
        EXPECT_NE(dynamic_cast<CCSA94EquationsBase*>(equation.get()), nullptr) << id;
        // An equation is either short enough for one line or a long formula, never both or
        // neither; the next line pins the four long ones.
        EXPECT_TRUE(equation->FitsOnOneLine() != equation->IsLongFormula()) << id;
        EXPECT_EQ(equation->IsLongFormula(), id == 5025 || id == 5015 || id == 5016 || id == 5076) << id;
    }
    EXPECT_NE(dynamic_cast<CDowelDevelopmentLengthCheckEqn_CSA94*>(Create(5131).get()), nullptr);
    for (int id : {4999, 5133, 0, 6000})
        EXPECT_EQ(Create(id), nullptr) << id;
    EXPECT_FALSE(IsCSA94EquationId(4999));
    EXPECT_TRUE(IsCSA94EquationId(5000));
    EXPECT_TRUE(IsCSA94EquationId(5132));
    EXPECT_FALSE(IsCSA94EquationId(5133));
}

TEST_F(CSA94LibraryTest, TitledClassesSpellTheirNamesTheOthersThePlaceholder)
{
    EXPECT_EQ(Create(5003)->GetTitle(), "10_1_7 Alpha1 Calculation");
    EXPECT_EQ(Create(5017)->GetTitle(), "a Calculation");
    EXPECT_EQ(Create(5024)->GetTitle(), "11_3_5_1 Concrete Shear Capacity Vc Per Length Eqn 11_6");
    // Classes without a title of their own return this literal text.
    EXPECT_EQ(Create(5066)->GetTitle(), "@EQN_NAME@");
    EXPECT_EQ(Create(5063)->GetTitle(), "@EQN_NAME@");
    EXPECT_EQ(Create(5070)->GetVariableSymbol(VAR_MU_PER_LENGTH), "M\xBB" "f~p~l") << "the CSA symbol";
    EXPECT_EQ(Create(5070)->GetVariableSymbol(VAR_D), "d") << "the shared symbol";
}

TEST_F(CSA94SIInputsTest, AnSIInputMissingFromTheProviderComesFromItsImperialValue)
{
    // By hand: 4000 psi × 0.006895 = 27.58 MPa; 10 in × 25.4 = 254 mm; 1000 lb × 4.448 = 4448 N;
    // 100 lb/in × 0.1751 = 17.51 N/mm.
    struct Case {
        int siId;
        std::vector<TWrite> given;
        bool found;
        double value;
    };
    // The first ten cases convert an imperial value to its SI counterpart. The last four must find
    // nothing: no input, the wrong input, an identifier without a conversion, and the reverse
    // direction, since an SI value does not yield an imperial one.
    const Case cases[] = {
        {VAR_FC_MPA, {{VAR_FC, 4000.0}}, true, 4000.0 * kMPaPerPsiByHand},
        {VAR_FY_MPA, {{VAR_FY, 60000.0}}, true, 413.7},
        {VAR_D_MM, {{VAR_D, 10.0}}, true, 254.0},
        {VAR_DB_MM, {{VAR_DB, 1.0}}, true, 25.4},
        {VAR_BW_MM, {{VAR_BW, 12.0}}, true, 304.8},
        {VAR_H_OVERALL_MM, {{VAR_H_OVERALL, 12.0}}, true, 304.8},
        {VAR_LHB_MM, {{VAR_LHB, 20.0}}, true, 508.0},
        {VAR_VC_N, {{VAR_PHI_VC, 1000.0}}, true, 4448.0},
        {VAR_VR_LIMIT_N, {{VAR_VR_LIMIT, 1000.0}}, true, 4448.0},
        {VAR_VC_PER_LENGTH, {{VAR_VC_PER_LENGTH_LB, 100.0}}, true, 17.51},
        {VAR_FC_MPA, {}, false, 0.0},
        {VAR_FC_MPA, {{VAR_FY, 60000.0}}, false, 0.0},
        {VAR_FC_FAILURE, {{VAR_FC, 4000.0}}, false, 0.0},
        {VAR_FC, {{VAR_FC_MPA, 27.58}}, false, 0.0},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        for (const auto& [id, value] : c.given)
            values.Give(id, value);
        // 5003 serves for all the conversions, even of d or Vc, which α1 does not use: the
        // derivation does not depend on the inputs of the equation asked.
        const std::unique_ptr<CEquation> equation = Create(5003);
        double value = 0.0;
        EXPECT_EQ(equation->GetDefaultInput(c.siId, &value, &values), c.found) << c.siId;
        EXPECT_NEAR(value, c.value, 1e-9) << c.siId;
    }
    const std::unique_ptr<CEquation> equation = Create(5003);
    double value = -1.0;
    // Without a provider the call must return false and leave the output alone, which the starting
    // value of −1 makes visible.
    EXPECT_FALSE(equation->GetDefaultInput(VAR_FC_MPA, &value, nullptr));
    EXPECT_EQ(value, -1.0);
}

TEST_F(CSA94SIInputsTest, TheEquationsTakeTheDerivedValueTheGivenOneOrNone)
{
    // α1 = 0.85 − 0.0015·f'c: 27.58 MPa gives 0.80863, 30 MPa 0.805.
    CRecordingProvider imperial{{VAR_FC, 4000.0}};
    EXPECT_NEAR(Calculated(5003, imperial)->GetValue(), 0.85 - 0.0015 * 27.58, 1e-12);
    CRecordingProvider both{{VAR_FC, 4000.0}, {VAR_FC_MPA, 30.0}};
    EXPECT_NEAR(Calculated(5003, both)->GetValue(), 0.805, 1e-12) << "the SI value given wins";
    CRecordingProvider none;
    const std::unique_ptr<CEquation> alpha1 = Calculated(5003, none);
    EXPECT_FALSE(alpha1->IsCalculable());
    // The symbol reported is that of the SI input the equation reads, not of the imperial value it
    // could have been derived from.
    EXPECT_EQ(alpha1->GetNotCalculableVariables(), Texts({"f'\xBB" "c~M~P~a"}));
}

TEST_F(CSA94SIInputsTest, AParentsUnsetSICellIsDerivedLikeAMissingOne)
{
    CRecordingProvider values{{VAR_FC, 4000.0}};
    CUnsetSIParentEqn parent;
    // Had the unset cell been read as 0 MPa, α1 would be 0.85 and not 0.80863, far outside the
    // tolerance.
    parent.Calculate(&values);
    EXPECT_NEAR(parent.GetValue(), 0.85 - 0.0015 * 27.58, 1e-12) << "27.58 MPa, not 0";
    EXPECT_TRUE(parent.IsCalculable());

    CRecordingProvider noImperial;
    CUnsetSIParentEqn without;
    without.Calculate(&noImperial);
    EXPECT_FALSE(without.IsCalculable()) << "an unset imperial cell gives nothing to derive from";
}

TEST_F(CSA94ResistanceFactorsTest, TheFixedFactorsShowTheirConstants)
{
    // CSA A23.3-94 8.4.2, 8.4.3, 8.6.5 and 10.1.3.
    struct Case {
        int id;
        int variable;
        double value;
        const char* line;
        const char* qualifier;
    };
    const Case cases[] = {
        {5063, VAR_PHI_CONCRETE, 0.6, "\xA7" "f\xBB" "c = 0.60", ""},
        {5064, VAR_PHI_STEEL, 0.85, "\xA7" "f\xBBs = 0.850", ""},
        {5065, VAR_LAMBDA_DENSITY, 1.0, "\xA7l = 1.0", "(normal density concrete)"},
        {5071, VAR_EPSILON_C, 0.0035, "\xA7" "e\xBB" "c = 0.0035", ""},
    };
    // The provider is empty, so a pass also shows that these factors need no input and write one
    // value each.
    for (const Case& c : cases) {
        CRecordingProvider values;
        const std::unique_ptr<CEquation> factor = Calculated(c.id, values);
        EXPECT_EQ(factor->GetFormulaText(), c.line);
        EXPECT_EQ(factor->GetQualifier(), c.qualifier);
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{c.variable, c.value}}));
    }
}

TEST_F(CSA94DispatcherTest, TheCSA04DispatcherAnswersTheCSA94EquationOfAnIdentifierOfItsBlock)
{
    // Registration has to come first: the lookup below goes through the CSA-04 dispatcher and
    // still expects the CSA-94 class for 5003.
    RegisterCSA94Equations();
    const std::unique_ptr<CEquation> alpha1(CreateGroupEquationCSA04(5003));
    EXPECT_NE(dynamic_cast<C10_1_7Alpha1CalculationEqn_CSA94*>(alpha1.get()), nullptr);
    EXPECT_EQ(CreateGroupEquationCSA94(5133), nullptr);
}
