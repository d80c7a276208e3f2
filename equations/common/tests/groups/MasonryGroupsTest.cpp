/*
 * Checks the masonry equation groups edition by edition against a table of expected class, member
 * equation, library and title. The tests ask CreateMasonryEquationGroup for a group by edition
 * code and group number, then read back what it calculated, displayed or remapped. Remapping is
 * checked twice: through the whole chain of a 2013 group, then rule by rule without a group. The
 * last test covers the TMS 402-16 titles, which are changed afterwards in a filled display
 * collection and not by the group itself.
 */
#include "equations/common/groups/MSJCEqnGroups.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "equations/common/tests/groups/GroupTestSupport.h"

#include <climits>

using namespace grouptest;

namespace {

using enum EEquationLibrary;

class MasonryGroupsTest : public EditionGroupsTest {};

// One expected result: code and group are the arguments given to the factory, and the other fields
// are compared with the group it returns.
struct TMasonryCell {
    int code;
    int group;
    const std::type_info* type;
    // Holds the identifier after remapping, so a later edition can still carry an early number:
    // the moment check is 7110 in all five editions of the table.
    int member;
    // Need not match the edition of the row: group 0 of MSJC-13 shows 10019, which the 2011
    // library made.
    EEquationLibrary library;
    const char* title;
};

// Every cell of the factory but TMS 402-16's: the class, the equation its one member is after
// the remapping rules of its chain, the library that made it and the title after the rewrites.
const TMasonryCell kMasonryCells[] = {
    {MASONRY_MSJC02, 0, Is<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup>(), 7109, MSJC02, "Capacity (MSJC-02 2.3.3)"},
    {MASONRY_MSJC02, 1, Is<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup>(), 7110, MSJC02, "Check (MSJC-02 2.3.3)"},
    {MASONRY_MSJC02, 2, Is<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup>(), 7111, MSJC02, "Shear Capacity (MSJC-02 2.3.5)"},
    {MASONRY_MSJC02, 3, Is<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup>(), 7112, MSJC02, "Shear Check (MSJC-02 2.3.5)"},
    {MASONRY_MSJC02, 4, Is<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), 7005, MSJC02, "Development Length Calculation (MSJC-02 2.1.10.2)"},
    {MASONRY_MSJC02, 5, Is<CZentrovaMasonryMSJC02_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup>(), 7086, MSJC02, "Lap Splice Checks (MSJC-02 2.1.10.6.1.1)"},

    {MASONRY_MSJC05, 0, Is<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup>(), 7109, MSJC02, "Capacity (MSJC-05 2.3.3)"},
    {MASONRY_MSJC05, 1, Is<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup>(), 7110, MSJC02, "Check (MSJC-05 2.3.3)"},
    {MASONRY_MSJC05, 2, Is<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup>(), 7111, MSJC02, "Shear Capacity (MSJC-05 2.3.5)"},
    {MASONRY_MSJC05, 3, Is<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup>(), 7112, MSJC02, "Shear Check (MSJC-05 2.3.5)"},
    {MASONRY_MSJC05, 4, Is<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), 8013, MSJC05, "Development Length Calculation (MSJC-05 2.1.10.3)"},
    {MASONRY_MSJC05, 5, Is<CZentrovaMasonryMSJC05_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup>(), 8014, MSJC05, "Lap Splice Checks (MSJC-05 2.1.10.7.1.1)"},

    {MASONRY_MSJC08, 0, Is<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup>(), 7109, MSJC02, "Capacity (MSJC-08 2.3.3)"},
    {MASONRY_MSJC08, 1, Is<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup>(), 7110, MSJC02, "Check (MSJC-08 2.3.3)"},
    {MASONRY_MSJC08, 2, Is<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup>(), 7111, MSJC02, "Shear Capacity (MSJC-08 2.3.5)"},
    {MASONRY_MSJC08, 3, Is<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup>(), 7112, MSJC02, "Shear Check (MSJC-08 2.3.5)"},
    {MASONRY_MSJC08, 4, Is<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), 8013, MSJC05, "Development Length Calculation (MSJC-08 2.1.9.3)"},
    {MASONRY_MSJC08, 5, Is<CZentrovaMasonryMSJC08_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup>(), 8014, MSJC05, "Lap Splice Checks (MSJC-08 2.1.9.7.1.1)"},

    {MASONRY_MSJC11, 0, Is<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup>(), 10019, MSJC11, "Capacity (MSJC-11 2.3.4)"},
    {MASONRY_MSJC11, 1, Is<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup>(), 7110, MSJC02, "Check (MSJC-11 2.3.4)"},
    {MASONRY_MSJC11, 2, Is<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup>(), 10028, MSJC11, "Shear Capacity (MSJC-11 2.3.6)"},
    {MASONRY_MSJC11, 3, Is<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup>(), 7112, MSJC02, "Shear Check (MSJC-11 2.3.6)"},
    {MASONRY_MSJC11, 4, Is<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), 10014, MSJC11, "Development Length Calculation (MSJC-11 2.1.7.3)"},
    {MASONRY_MSJC11, 5, Is<CZentrovaMasonryMSJC11_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup>(), 10015, MSJC11, "Lap Splice Checks (TMS 402-11 2.1.7.7.1.1)"},

    {MASONRY_MSJC13, 0, Is<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH_EqnGroup>(), 10019, MSJC11, "Capacity (TMS 402-13 8.3.4)"},
    {MASONRY_MSJC13, 1, Is<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_MOMENT_CHECK_PER_LENGTH_EqnGroup>(), 7110, MSJC02, "Check (TMS 402-13 8.3.4)"},
    {MASONRY_MSJC13, 2, Is<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH_EqnGroup>(), 11009, MSJC13, "Shear Capacity (TMS 402-13 8.3.5)"},
    {MASONRY_MSJC13, 3, Is<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_SHEAR_CHECK_PER_LENGTH_EqnGroup>(), 7112, MSJC02, "Shear Check (TMS 402-13 8.3.5)"},
    {MASONRY_MSJC13, 4, Is<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), 10014, MSJC11, "Development Length Calculation (TMS 402-13 8.1.6.3)"},
    {MASONRY_MSJC13, 5, Is<CZentrovaMasonryMSJC13_ASD_EGS_MASONRY_LAP_SPLICE_CHECKS_EqnGroup>(), 10015, MSJC11, "Lap Splice Checks (TMS 402-13 8.1.6.7.1.1)"},
};

} // namespace

// Runs the rows through the factory and compares the class, the single calculated member, the
// value in the store and the display title.
TEST_F(MasonryGroupsTest, EveryCellGivesItsClassWithTheEquationItsEditionSubstitutesAndItsTitle)
{
    for (const TMasonryCell& cell : kMasonryCells) {
        // TMS 402-16 has no rows of its own. The factory is expected to answer that code with the
        // 2013 class, member and title, so the 2013 rows run under both codes. For the other rows
        // the two entries are the same code and the check simply repeats.
        for (int code : {cell.code, cell.code == MASONRY_MSJC13 ? int(MASONRY_TMS402_16) : cell.code}) {
            // Puts the code and group into the failure messages, since one test body covers the
            // whole table.
            SCOPED_TRACE(testing::Message() << "code " << code << ", group " << cell.group);
            // The caller owns the returned group. Holding it in a unique_ptr at once frees it even
            // when an ASSERT below leaves the test early.
            const std::unique_ptr<CLogicalEquationGroup> group(CreateMasonryEquationGroup(code, cell.group));
            ASSERT_NE(group, nullptr);
            EXPECT_STREQ(ClassOf(*group), cell.type->name());

            const std::vector<TCalculatedDouble>& calculated = Calculated(*group);
            // Must stop the test on failure, because the next lines index element 0.
            ASSERT_EQ(calculated.size(), 1u);
            EXPECT_EQ(calculated[0].equationId, cell.member);
            EXPECT_EQ(calculated[0].library, cell.library);
            // The double's result is read back from the group under the equation's own identifier,
            // which shows that it reached the group's store.
            EXPECT_EQ(group->GetValue(cell.member), DoubleValueOf(cell.member));

            // The display number equals the group number, and that display group holds the one
            // member. Group 4 of MSJC-05 therefore expects {4, {8013}} and nothing else.
            EXPECT_EQ(DisplayedGroups(*group), (std::vector<TDisplayed>{{cell.group, {cell.member}}}));
            CEquationDisplayGroup shown;
            group->FillDisplayGroup(cell.group, &shown);
            EXPECT_EQ(shown.GetTitle(), cell.title);
        }
    }
}

TEST_F(MasonryGroupsTest, CodesAndGroupsOutsideTheTableGiveNoGroup)
{
    // The first five pairs fail on the code, with 999 and 1006 lying just outside 1000 to 1005.
    // The other four fail on the group, where 0 to 5 are in range. The INT_MIN and INT_MAX entries
    // cover arguments on which index arithmetic done before a range check could overflow.
    const int outside[][2] = {{999, 0},  {1006, 0}, {MASONRY_NONE, 0}, {INT_MIN, 0}, {INT_MAX, 0},
                              {1000, 6}, {1005, 6}, {1000, -1},        {1004, INT_MIN}};
    for (const auto& [code, group] : outside)
        EXPECT_EQ(CreateMasonryEquationGroup(code, group), nullptr) << code << ", " << group;
}

// Uses a group whose chain spans every rule: first with a null third argument, which asks for the
// identifier only, then with a pointer to receive the equation.
TEST_F(MasonryGroupsTest, AnMSJC2013GroupRemapsThroughEveryEditionWithoutCreatingWhenNotAsked)
{
    const std::unique_ptr<CLogicalEquationGroup> group(CreateMasonryEquationGroup(MASONRY_MSJC13, 2));
    int mapped = 0;
    EXPECT_TRUE(group->RemapEquationId(7111, mapped, nullptr));
    EXPECT_EQ(mapped, 11009) << "2011 maps 7111 to 10028, 2013 that to 11009";
    // False means that no rule applied, yet mapped is still written with the identifier asked for:
    // 7110 replaces the 11009 left by the call before.
    EXPECT_FALSE(group->RemapEquationId(7110, mapped, nullptr));
    EXPECT_EQ(mapped, 7110);
    // Still empty after both calls, since a null pointer requests no equation.
    EXPECT_TRUE(GetCalculatedDoubles().empty());

    CEquation* created = nullptr;
    EXPECT_TRUE(group->RemapEquationId(7005, mapped, &created));
    // The created equation belongs to the caller, so it is taken over before the ASSERT can leave
    // the test.
    const std::unique_ptr<CEquation> owned(created);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetId(), 10014) << "7005 to 8013 by 2005, to 10014 by 2011";
}

// Calls the rules directly, each without the editions before it. The 2011 rule knows 8013 but not
// 7005, and the 2013 rule knows 10028 but not 7111: they expect the identifier as earlier editions
// left it, so the chain has to run from the oldest edition to the newest.
TEST_F(MasonryGroupsTest, TheRulesMapOnlyTheirOwnIdentifiers)
{
    struct Case {
        bool (*rule)(int, int&);
        int equationId;
        int target; // -1: left alone
    };
    const Case cases[] = {
        {RemapEquationIdMSJC05, 7005, 8013},   {RemapEquationIdMSJC05, 7109, -1},
        {RemapEquationIdMSJC11, 7109, 10019},  {RemapEquationIdMSJC11, 7111, 10028},
        {RemapEquationIdMSJC11, 8013, 10014},  {RemapEquationIdMSJC11, 7005, -1},
        {RemapEquationIdMSJC13, 10028, 11009}, {RemapEquationIdMSJC13, 7111, -1},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a rule which declines but still writes is caught. This differs from
        // RemapEquationId on a group, which writes the identifier even when it returns false.
        int target = -1;
        EXPECT_EQ(c.rule(c.equationId, target), c.target != -1) << c.equationId;
        EXPECT_EQ(target, c.target) << c.equationId;
    }
}

// Shows the two stages: the group fills the collection with 2013 titles, then
// ApplyTms402_16References changes them in place.
TEST_F(MasonryGroupsTest, TMS402_16ReferencesRelabelTheMSJC2013Titles)
{
    struct Case {
        int group;
        const char* title;
    };
    const Case cases[] = {
        {EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH, "Capacity (TMS 402-16 8.3.4)"},
        {EGS_MASONRY_DEVELOPMENT_LENGTH_CALC, "Development Length Calculation (TMS 402-16 6.1.5.1.1)"},
        {EGS_MASONRY_LAP_SPLICE_CHECKS, "Lap Splice Checks (TMS 402-16 6.1.6.1.1.1)"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CLogicalEquationGroup> group(CreateMasonryEquationGroup(MASONRY_TMS402_16, c.group));
        CDisplayGroupedEquationCollection collection;
        group->FillDisplayCollection(&collection);
        // Find gives the position of the text or -1, so 0 or more means found. Without this check
        // the test could not tell a relabelled title from one the group had already written that
        // way.
        EXPECT_TRUE(collection.GetGroup(0)->GetTitle().Find("TMS 402-13") >= 0) << "as the group titles it";
        ApplyTms402_16References(&collection);
        EXPECT_EQ(collection.GetGroup(0)->GetTitle(), c.title);
    }
}
