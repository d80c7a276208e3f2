#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/aci318/aci318_02/tests/ACI02TestSupport.h"

using namespace aci02test;

namespace {

class ACI02LibraryTest : public ACI02EquationTest {};
class ACI02StrengthReductionFactorsTest : public ACI02EquationTest {};

} // namespace

TEST_F(ACI02LibraryTest, TheFactoryMakesTheClassOfEachIdentifierInsideItsBlockOnly)
{
    int made = 0;
    for (int id = 0; id <= 254; ++id) {
        const std::unique_ptr<CEquation> equation = Create(id);
        if (equation == nullptr)
            continue;
        ++made;
        EXPECT_EQ(equation->GetId(), id) << "the row makes the class of its identifier";
        EXPECT_NE(dynamic_cast<CACI02EquationsBase*>(equation.get()), nullptr) << id;
        EXPECT_TRUE(equation->FitsOnOneLine() != equation->IsLongFormula()) << id;
    }
    EXPECT_EQ(made, 255) << "every identifier of the block";
    for (int id : {-1, 255, 1000})
        EXPECT_EQ(Create(id), nullptr) << id;
    EXPECT_FALSE(IsACI02EquationId(-1));
    EXPECT_TRUE(IsACI02EquationId(0));
    EXPECT_TRUE(IsACI02EquationId(254));
    EXPECT_FALSE(IsACI02EquationId(255));
}

TEST_F(ACI02LibraryTest, TitledClassesSpellTheirNamesTheOthersThePlaceholder)
{
    EXPECT_EQ(Create(89)->GetTitle(), "22_5_1 Mn Eqn 22_2 Per Length");
    EXPECT_EQ(Create(26)->GetTitle(), "Stress Block Depth a Per Length");
    EXPECT_EQ(Create(19)->GetTitle(), "10_5_1 Min Reinf For Flexural Member Per Length");
    EXPECT_EQ(Create(239)->GetTitle(), "@EQN_NAME@");
    EXPECT_EQ(Create(113)->GetTitle(), "@EQN_NAME@");
    EXPECT_EQ(Create(4)->GetTitle(), "7_12_2_1 Shrink Temp 40 or 50");
    EXPECT_EQ(Create(48)->GetTitle(), "11_10_9_4 Eqn 11_32");
    EXPECT_EQ(Create(16)->GetTitle(), "10_3_6_2 Compression Capacity Tied");
    EXPECT_EQ(Create(111)->GetTitle(), "@EQN_NAME@");
    EXPECT_EQ(Create(113)->GetVariableSymbol(VAR_PHI_CS), "\xA7" "f~cs");
}

TEST_F(ACI02StrengthReductionFactorsTest, TheFixedFactorsShowTheirConstantsBeforeAndAfterCalculation)
{
    // ACI 318-02 9.3.2 and 9.3.5.
    struct Case {
        int id;
        int variable;
        double phi;
        const char* line;
    };
    const Case cases[] = {
        {113, VAR_PHI_M, 0.90, "\xA7" "f~m = 0.90"},   {116, VAR_PHI_T, 0.90, "\xA7" "f~t = 0.90"},
        {115, VAR_PHI_B, 0.65, "\xA7" "f~b = 0.650"},  {117, VAR_PHI_CS, 0.70, "\xA7" "f~cs = 0.70"},
        {118, VAR_PHI_CS, 0.65, "\xA7" "f~cs = 0.650"}, {120, VAR_PHI_U, 0.55, "\xA7" "f~u = 0.550"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CEquation> phi = Create(c.id);
        EXPECT_EQ(phi->GetFormulaText(), c.line) << "before calculation";
        CRecordingProvider values;
        phi->Calculate(&values);
        EXPECT_EQ(phi->GetFormulaText(), c.line);
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{c.variable, c.phi}}));
        EXPECT_EQ(phi->GetValue(), c.phi);
    }
}

TEST_F(ACI02StrengthReductionFactorsTest, TheShearFactorIsReducedOnlyWhenBothSeismicConditionsHold)
{
    struct Case {
        std::vector<TWrite> flags;
        double phi;
        const char* line;
    };
    const Case cases[] = {
        {{}, 0.75, "\xA7" "f~v = 0.750"},
        {{{VAR_SEISMIC_SHEAR_FIRST, 1.0}, {VAR_SEISMIC_SHEAR_SECOND, 0.0}}, 0.75, "\xA7" "f~v = 0.750"},
        {{{VAR_SEISMIC_SHEAR_FIRST, 0.0}, {VAR_SEISMIC_SHEAR_SECOND, 1.0}}, 0.75, "\xA7" "f~v = 0.750"},
        {{{VAR_SEISMIC_SHEAR_FIRST, 1.0}, {VAR_SEISMIC_SHEAR_SECOND, 1.0}}, 0.60, "\xA7" "f~v = 0.60"},
        {{{VAR_SEISMIC_SHEAR_FIRST, -3.0}, {VAR_SEISMIC_SHEAR_SECOND, 2.0}}, 0.60, "\xA7" "f~v = 0.60"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        for (const auto& [id, value] : c.flags)
            values.Give(id, value);
        const std::unique_ptr<CEquation> phi = Calculated(114, values);
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_PHI_V, c.phi}})) << c.line;
        EXPECT_EQ(phi->GetFormulaText(), c.line);
        EXPECT_EQ(phi->GetValue(), 0.0) << "the factor travels only as its variable";
        EXPECT_TRUE(phi->IsCalculable());
    }
}

TEST_F(ACI02StrengthReductionFactorsTest, TheCompressionFactorFollowsTheKindOfMember)
{
    struct Case {
        double kind;
        double phi;
        bool calculable;
    };
    const Case cases[] = {{0.0, 0.65, true}, {1.0, 0.70, true}, {2.0, 0.0, false}};
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_TRANSVERSE_KIND, c.kind}};
        const std::unique_ptr<CEquation> phi = Calculated(119, values);
        EXPECT_EQ(phi->IsCalculable(), c.calculable) << c.kind;
        EXPECT_EQ(phi->GetValue(), c.phi);
        EXPECT_EQ(phi->GetFormulaText(), "") << "shows no line of its own";
        if (c.calculable) {
            EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_PHI_CS, c.phi}, {VAR_PHI_C, c.phi}})) << c.kind;
        } else {
            EXPECT_TRUE(values.HoldsUntrustedValue(VAR_PHI_C)) << "a kind outside 0 and 1 gives no factor to trust";
        }
    }
}
