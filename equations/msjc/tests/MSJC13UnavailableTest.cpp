#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "equations/msjc/MSJC13EquationFactory.h"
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

TEST_F(MSJC13UnavailableTest, EveryOtherIdentifierOfTheBlockSaysItIsNotAvailable)
{
    for (int id : {11000, 11008, 11010, 11016}) {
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
    for (int id : {10999, 11017}) {
        EXPECT_FALSE(IsMSJC13EquationId(id)) << id;
        EXPECT_EQ(CreateMSJC13Equation(id), nullptr) << id;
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
