#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "equations/msjc/MSJC13EquationFactory.h"
#include "equations/msjc/MSJC13UnavailableEqns.h"
#include "equations/msjc/tests/MSJC02TestSupport.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/LogicalEquationGroup.h"

using namespace msjc02test;

namespace {

class MSJC13UnavailableTest : public EquationLibrariesTest {
protected:
    void SetUp() override
    {
        EquationLibrariesTest::SetUp();
        RegisterMSJC02Equations();
        RegisterMSJC05Equations();
        RegisterMSJC08Equations();
        RegisterMSJC11Equations();
        RegisterMSJC13Equations();
    }
};

const char kNotAvailable[] = "The equations of this masonry edition are not available in this version: no value is calculated";

} // namespace

TEST_F(MSJC13UnavailableTest, EveryIdentifierOfTheBlockSaysItIsNotAvailable)
{
    for (int id : {11000, 11009, 11016}) {
        CRecordingProvider values{{MVAR_FPM, 1500.0}};
        const std::unique_ptr<CEquation> equation = CalculateEquation(CreateMSJC13Equation, id, values);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id);
        EXPECT_EQ(equation->GetTitle(), "@EQN_NAME@");
        EXPECT_EQ(equation->GetFormulaText(), kNotAvailable);
        EXPECT_FALSE(equation->IsCalculable());
        EXPECT_EQ(equation->GetNotCalculableVariables(), Texts({"equation not available"}));
        EXPECT_TRUE(values.GetWrites().empty()) << id << " publishes nothing";
    }
    const std::unique_ptr<CEquation> vallow(CreateMSJC13Equation(11009));
    EXPECT_NE(dynamic_cast<C8_3_5VallowEqn_MSJC13*>(vallow.get()), nullptr);
    for (int id : {10999, 11017}) {
        EXPECT_FALSE(IsMSJC13EquationId(id)) << id;
        EXPECT_EQ(CreateMSJC13Equation(id), nullptr) << id;
    }
}

TEST_F(MSJC13UnavailableTest, TheShearCapacityGroupsOf2013ShowWhyTheyHaveNoValue)
{
    for (int code : {MASONRY_MSJC13, MASONRY_TMS402_16}) {
        SCOPED_TRACE(code);
        const std::unique_ptr<CLogicalEquationGroup> group(CreateMasonryEquationGroup(code, 2));
        CRecordingProvider values{{MVAR_M, 2000.0}, {MVAR_V, 500.0}, {MVAR_D, 5.25}, {MVAR_FPM, 1500.0}, {MVAR_AN, 7.625}, {MVAR_FY, 60000.0}};
        group->Calculate(&values);
        CEquationDisplayGroup shown;
        ASSERT_TRUE(group->FillDisplayGroup(2, &shown));
        ASSERT_EQ(shown.GetEquationCount(), 1);
        const CEquation* member = shown.GetEquation(0);
        EXPECT_NE(dynamic_cast<const C8_3_5VallowEqn_MSJC13*>(member), nullptr);
        EXPECT_EQ(member->GetFormulaText(), kNotAvailable);
        EXPECT_FALSE(member->IsCalculable());
        double capacity = 0.0;
        EXPECT_FALSE(group->GetValues().TryGetValue(MVAR_V_ALLOW_PER_LENGTH, &capacity));
    }
}

TEST_F(MSJC13UnavailableTest, TheOtherGroupsOf2013CalculateWithTheMembersOf2011And2002)
{
    CRecordingProvider values{{MVAR_K, 0.3}, {MVAR_CLAY_UNITS, 0.0}, {MVAR_FPM, 1500.0}, {MVAR_FY, 60000.0}, {MVAR_D, 5.25},
                              {MVAR_AS_PER_LENGTH, 0.02}, {MVAR_M_ALLOW_PER_LENGTH, 2000.0}, {MVAR_M_PER_LENGTH, 1000.0},
                              {MVAR_V_ALLOW_PER_LENGTH, 200.0}, {MVAR_V_PER_LENGTH, 100.0}, {MVAR_COVER, 2.0},
                              {MVAR_S_CLEAR, 6.0}, {MVAR_DB, 0.625}, {MVAR_LLAP_PROVIDED, 40.0}};
    const int members[] = {10019, 7110, -1, 7112, 10014, 10015};
    for (int groupId : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(groupId);
        const std::unique_ptr<CLogicalEquationGroup> group(CreateMasonryEquationGroup(MASONRY_MSJC13, groupId));
        group->Calculate(&values);
        CEquationDisplayGroup shown;
        ASSERT_TRUE(group->FillDisplayGroup(groupId, &shown));
        ASSERT_EQ(shown.GetEquationCount(), 1);
        EXPECT_EQ(shown.GetEquation(0)->GetId(), members[groupId]);
        EXPECT_TRUE(shown.GetEquation(0)->IsCalculable());
    }
}
