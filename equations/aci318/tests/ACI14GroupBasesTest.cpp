#include "equations/aci318/aci318_14/ACI14EquationFactory.h"
#include "equations/aci318/aci318_19/ACI19EquationFactory.h"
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

class CMinimumSteelGroup final : public CZentrovaACI19EqnGroupBase {
public:
    CMinimumSteelGroup() { AddDisplayGroup(0, "Minimum Steel Check (ACI 318-19 7.6.1.1)", {4151, 7009}); }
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

TEST_F(ACI14GroupBasesTest, TheACI19BaseCreatesBothLibrariesOnceTheyAreRegistered)
{
    CRecordingProvider inputs{{VAR_AG_PER_LENGTH, 12.0}, {VAR_AS_PER_LENGTH, 0.022}};
    CMinimumSteelGroup withoutACI19;
    withoutACI19.Calculate(&inputs);
    CEquationDisplayGroup shown;
    ASSERT_TRUE(withoutACI19.FillDisplayGroup(0, &shown));
    EXPECT_EQ(shown.GetEquationCount(), 1) << "7009 needs its library";

    RegisterACI19Equations();
    CMinimumSteelGroup group;
    group.Calculate(&inputs);
    EXPECT_NEAR(group.GetValue(VAR_AS_MIN_PER_LENGTH), 0.0216, 1e-12);
    CEquationDisplayGroup both;
    ASSERT_TRUE(group.FillDisplayGroup(0, &both));
    ASSERT_EQ(both.GetEquationCount(), 2);
    EXPECT_TRUE(both.GetEquation(1)->IsSatisfied());
}
