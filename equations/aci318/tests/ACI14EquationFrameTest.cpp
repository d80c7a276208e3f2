#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/tests/ACI14TestSupport.h"

#include <memory>

using namespace aci318test;

namespace {

class ACI14EquationFrameTest : public EnglishUnitsTest {};

} // namespace

TEST_F(ACI14EquationFrameTest, TheFixedPhiFactorsArePublishedTogetherInTheirOrder)
{
    // ACI 318-14 Table 21.2.1 (tension-controlled 0.90, shear 0.75, bearing 0.65, plain
    // concrete 0.60) and Table 21.2.2 (axial tension 0.90).
    const std::unique_ptr<CEquation> factors = Create(4154);
    ASSERT_NE(factors, nullptr);
    CRecordingProvider values;
    factors->Calculate(&values);

    const std::vector<CRecordingProvider::TWrite> expected = {
        {VAR_PHI_M, 0.90}, {VAR_PHI_V, 0.75}, {VAR_PHI_T, 0.90}, {VAR_PHI_B, 0.65}, {VAR_PHI_U, 0.60}};
    EXPECT_EQ(values.GetWrites(), expected);
    EXPECT_EQ(factors->GetValue(), 0.0);
    EXPECT_EQ(factors->GetFormulaText(), "") << "never shown";
    EXPECT_TRUE(factors->IsCalculable());
}

TEST_F(ACI14EquationFrameTest, LambdaShowsItsConstantWithItsQualifier)
{
    const std::unique_ptr<CEquation> lambda = Create(4151);
    ASSERT_NE(lambda, nullptr);
    EXPECT_EQ(lambda->GetFormulaText(), "\xA7l = 1.0") << "the constant, even before calculation";
    CRecordingProvider values;
    lambda->Calculate(&values);

    EXPECT_EQ(values.GetWrites(), (std::vector<CRecordingProvider::TWrite>{{VAR_LAMBDA, 1.0}}));
    EXPECT_EQ(lambda->GetValue(), 1.0);
    EXPECT_EQ(lambda->GetFormulaText(), "\xA7l = 1.0");
    EXPECT_EQ(lambda->GetQualifier(), "(normal weight concrete)");
    EXPECT_EQ(lambda->GetTitle(), "@EQN_NAME@");
    EXPECT_EQ(lambda->GetEquationNumber(), "");
    EXPECT_FALSE(lambda->IsLongFormula());
    EXPECT_TRUE(lambda->FitsOnOneLine());
}

TEST_F(ACI14EquationFrameTest, TheFactoryMakesItsClassesInsideItsBlockOnly)
{
    for (int id = 4000; id <= 4236; ++id) {
        const std::unique_ptr<CEquation> equation = Create(id);
        if (equation == nullptr)
            continue;
        EXPECT_EQ(equation->GetId(), id) << "the row makes the class of its identifier";
        EXPECT_NE(dynamic_cast<CACI14EquationsBase*>(equation.get()), nullptr) << id;
    }
    EXPECT_EQ(Create(4045)->GetTitle(), "22_3 Moment Capacity phiMn Per Length");
    EXPECT_EQ(Create(4162)->GetTitle(), "@EQN_NAME@");
    for (int id : {3999, 4237, -4151})
        EXPECT_EQ(Create(id), nullptr) << id;

    EXPECT_FALSE(IsACI14EquationId(3999));
    EXPECT_TRUE(IsACI14EquationId(4000));
    EXPECT_TRUE(IsACI14EquationId(4236));
    EXPECT_FALSE(IsACI14EquationId(4237));
}

TEST_F(ACI14EquationFrameTest, VariablesAreNamedByTheirSymbols)
{
    const std::unique_ptr<CEquation> lambda = Create(4151);
    EXPECT_EQ(lambda->GetVariableSymbol(VAR_FC), "F'\xBB" "c");
    EXPECT_EQ(lambda->GetVariableSymbol(VAR_HOOKED), "hooked");
    EXPECT_EQ(lambda->GetVariableSymbol(21), "variable 21");
}
