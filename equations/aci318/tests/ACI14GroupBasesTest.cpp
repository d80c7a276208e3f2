#include "equations/aci318/ACI14EquationFactory.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/EditionEqnGroupBases.h"
#include "equations/common/groups/EquationLibraries.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/MemberListEqnGroup.h"

namespace {

class CFactorsGroup final : public CMemberListEqnGroup<CZentrovaACI14EqnGroupBase> {
public:
    CFactorsGroup() : CMemberListEqnGroup({4154, 4151}, {{0, "Factors (ACI 318-14 21.2)", {0, 1}}}) {}
};

class CDeclaredFactorsGroup final : public CZentrovaACI19EqnGroupBase {
public:
    CDeclaredFactorsGroup() { AddDisplayGroup(0, "Factors (ACI 318-19 21.2)", {4154, 4151}); }
};

class ACI14GroupBasesTest : public EquationLibrariesTest {
protected:
    void SetUp() override
    {
        EquationLibrariesTest::SetUp();
        RegisterACI14Equations();
    }
};

} // namespace

TEST_F(ACI14GroupBasesTest, BothBasesCreateTheACI14Classes)
{
    CRecordingProvider inputs;
    CFactorsGroup listed;
    listed.Calculate(&inputs);
    EXPECT_EQ(listed.GetValue(VAR_PHI_V), 0.75);
    EXPECT_EQ(listed.GetValue(VAR_LAMBDA), 1.0);

    CDeclaredFactorsGroup declared;
    declared.Calculate(&inputs);
    EXPECT_EQ(declared.GetValue(VAR_PHI_U), 0.60);
    CEquationDisplayGroup shown;
    ASSERT_TRUE(declared.FillDisplayGroup(0, &shown));
    ASSERT_EQ(shown.GetEquationCount(), 2);
    EXPECT_EQ(shown.GetEquation(1)->GetFormulaText(), "\xA7l = 1.0");
}
