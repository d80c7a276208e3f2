/*
 * Exercises the member-list group on two tiny equations and one identifier that nothing creates,
 * so that creation, calculation, display order and title rewriting can be checked with hand-worked
 * numbers. One equation publishes 2·x and the other reads that result from the group's store,
 * which makes the order of the members matter. A later edition built on the same group changes
 * nothing but a title, to show what it inherits.
 */
#include "equations/common/groups/EditionEqnGroupBases.h"
#include "equations/common/groups/LaterEditionEqnGroup.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/MemberListEqnGroup.h"
#include "framework/equations/SimpleVariableValueCollection.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

enum { VAR_X = 1, VAR_DOUBLE = 10, VAR_NEXT = 11 };
enum { ID_DOUBLE = 1, ID_NEXT = 2, ID_UNKNOWN = 3 };

class CTestEqn : public CEquation {
public:
    explicit CTestEqn(int id) : m_id(id) {}
    CString GetTitle() const override { return "@EQN_NAME@"; }
    int GetId() const override { return m_id; }

private:
    int m_id;
};

// 2·x
class CDoubleEqn : public CTestEqn {
public:
    // The cells tie fields to variables: m_x is filled from VAR_X before Compute runs, and
    // m_result is published under VAR_DOUBLE.
    CDoubleEqn() : CTestEqn(ID_DOUBLE) { DeclareCells({{m_result, VAR_DOUBLE, CELL_PUBLISHED}, {m_x, VAR_X, CELL_INPUT}}); }
    double Compute() override { return m_result = 2 * m_x; }
    CGuardedDouble m_result, m_x;
};

// The doubled value plus one: it reads what the other member published.
class CNextEqn : public CTestEqn {
public:
    // Its input is VAR_DOUBLE, the variable the other equation publishes, so this member has to be
    // calculated second.
    CNextEqn() : CTestEqn(ID_NEXT) { DeclareCells({{m_result, VAR_NEXT, CELL_PUBLISHED}, {m_doubled, VAR_DOUBLE, CELL_INPUT}}); }
    double Compute() override { return m_result = m_doubled + 1; }
    CGuardedDouble m_result, m_doubled;
};

// Returns null for an identifier it does not know, which is how ID_UNKNOWN becomes a member
// without an equation.
CEquation* CreateTestEquation(int id)
{
    if (id == ID_DOUBLE)
        return new CDoubleEqn;
    if (id == ID_NEXT)
        return new CNextEqn;
    return nullptr;
}

class CTestEditionBase : public CEditionEqnGroupBase<CreateTestEquation> {};

// Members 1, 2 and one no library has; display groups 5, 0 and 3, the first member in two.
class CTestGroup : public CMemberListEqnGroup<CTestEditionBase> {
public:
    // The numbers in the inner braces are positions in the member list, not equation identifiers:
    // {1} means ID_NEXT. Display groups are declared out of order on purpose of the ordering test,
    // which expects 0, 3, 5.
    CTestGroup()
        : CMemberListEqnGroup({ID_DOUBLE, ID_NEXT, ID_UNKNOWN},
                              {{5, "Both (ACI 318-02 1.1)", {0, 1, 2}}, {0, "Doubled (ACI 318-02)", {0}}, {3, "Next", {1}}})
    {
    }
};

// Inherits the rule that remaps nothing and uses the same dispatcher, so the title replacement is
// the only difference from CTestGroup.
struct TLaterEdition : TNoRemappingRule {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateTestEquation;
    static constexpr TTitleReplacement kTitles[] = {{"ACI 318-02", "ACI 318-05"}};
};

class CLaterTestGroup : public CLaterEditionEqnGroup<CTestGroup, TLaterEdition> {};

// Collects the pointers themselves, so a comparison tests that two places show the same object and
// not merely equal ones.
std::vector<CEquation*> Equations(const CEquationDisplayGroup& group)
{
    std::vector<CEquation*> equations;
    for (int i = 0; i < group.GetEquationCount(); ++i)
        equations.push_back(group.GetEquation(i));
    return equations;
}

} // namespace

TEST(MemberListGroup, AnUncalculatedGroupShowsItsUncalculatedMembers)
{
    CTestGroup group;
    CEquationDisplayGroup both;
    ASSERT_TRUE(group.FillDisplayGroup(5, &both));
    EXPECT_EQ(both.GetTitle(), "Both (ACI 318-02 1.1)");
    EXPECT_EQ(Equations(both), (std::vector<CEquation*>{group.GetMember(0), group.GetMember(1)})) << "no library has the third";
    // Filling a display group creates the members but does not calculate them; DBL_MAX is the
    // value of an equation not yet calculated.
    EXPECT_EQ(both.GetEquation(0)->GetValue(), DBL_MAX);

    CEquationDisplayGroup missing;
    // A title is set beforehand to show that a failed fill leaves the target untouched.
    missing.SetTitle("kept");
    EXPECT_FALSE(group.FillDisplayGroup(4, &missing));
    EXPECT_EQ(missing.GetTitle(), "kept");
}

TEST(MemberListGroup, EachCollectionHoldsTheSameMembersInAscendingDisplayOrder)
{
    CTestGroup group;
    CDisplayGroupedEquationCollection collection;
    // Set to false first, so that the true found below must come from the fill.
    collection.SetOwnsGroups(false);
    group.FillDisplayCollection(&collection);
    // A second fill appends to the collection: three display groups twice make six.
    group.FillDisplayCollection(&collection);

    EXPECT_TRUE(collection.OwnsGroups());
    ASSERT_EQ(collection.GetGroupCount(), 6);
    const char* titles[] = {"Doubled (ACI 318-02)", "Next", "Both (ACI 318-02 1.1)"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(collection.GetGroup(i)->GetTitle(), titles[i % 3]);
    // Rows 0 and 3 are display group 0 from the first and the second fill; both point to the one
    // member the group holds.
    EXPECT_EQ(collection.GetGroup(0)->GetEquation(0), collection.GetGroup(3)->GetEquation(0));
    EXPECT_EQ(collection.GetGroup(0)->GetEquation(0), collection.GetGroup(2)->GetEquation(0)) << "one member, two rows";
}

TEST(MemberListGroup, MembersCalculateInOrderAgainstTheStore)
{
    CSimpleVariableValueCollection inputs;
    inputs.SetValue(VAR_X, 4.0);
    // A decoy: if the input won over the published result, VAR_NEXT would be -1 + 1 = 0. With x =
    // 4 the members give 2·4 = 8 and then 8 + 1 = 9.
    inputs.SetValue(VAR_DOUBLE, -1.0);
    CTestGroup group;
    group.Calculate(&inputs);

    EXPECT_EQ(group.GetValue(VAR_DOUBLE), 8.0) << "the member's result overwrites the input";
    EXPECT_EQ(group.GetValue(VAR_NEXT), 9.0) << "a later member reads an earlier one's result";
    // A variable that nobody published or supplied reads as 0.
    EXPECT_EQ(group.GetValue(99), 0.0);

    // Drops both the members and the stored values; the next Calculate has to create the members
    // again.
    group.ResetCalculation();
    EXPECT_EQ(group.GetMember(0), nullptr);
    EXPECT_EQ(group.GetValues().GetCount(), 0);
    group.Calculate(&inputs);
    ASSERT_NE(group.GetMember(0), nullptr) << "made anew";
    EXPECT_EQ(group.GetValue(VAR_NEXT), 9.0);
}

TEST(MemberListGroup, ALaterEditionRewritesTheTitlesItInherits)
{
    CLaterTestGroup group;
    CEquationDisplayGroup both;
    EXPECT_TRUE(group.FillDisplayGroup(5, &both));
    EXPECT_EQ(both.GetTitle(), "Both (ACI 318-05 1.1)");

    CEquationDisplayGroup missing;
    EXPECT_FALSE(group.FillDisplayGroup(4, &missing));
    EXPECT_EQ(missing.GetTitle(), "");

    CDisplayGroupedEquationCollection collection;
    group.FillDisplayCollection(&collection);
    EXPECT_EQ(collection.GetGroup(0)->GetTitle(), "Doubled (ACI 318-05)") << "the inherited collection rewrites too";
}

TEST(MemberListGroup, TitleRewritesApplyInTurnAndNeverSearchWhatTheyInserted)
{
    // The first step turns both occurrences into 318-05 and the second turns those into 318-08, so
    // a later replacement sees the result of an earlier one.
    const TTitleReplacement twoSteps[] = {{"ACI 318-02", "ACI 318-05"}, {"ACI 318-05", "ACI 318-08"}};
    CEquationDisplayGroup group;
    group.SetTitle("ACI 318-02 7.12, ACI 318-02 10.5");
    RewriteTitle(&group, twoSteps);
    EXPECT_EQ(group.GetTitle(), "ACI 318-08 7.12, ACI 318-08 10.5");

    // The inserted text contains the text searched for. If the search resumed inside it, the title
    // would keep growing; resuming after it gives one replacement.
    const TTitleReplacement growing[] = {{"-02", "-02-02"}};
    group.SetTitle("ACI 318-02");
    RewriteTitle(&group, growing);
    EXPECT_EQ(group.GetTitle(), "ACI 318-02-02");
}
