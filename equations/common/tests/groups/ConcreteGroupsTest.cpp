/*
 * Checks the concrete equation groups that the factory makes for every pairing of eight editions
 * with twelve groups. A table holds the expected class and equation identifiers for each pair, and
 * the first test creates each group, calculates it without inputs and compares the record left by
 * the library doubles. Later tests cover the display groups and their titles, pairs that have no
 * group, a missing equation and separate ownership of equations. That record is shared and is
 * cleared by each call of Calculated, so the identifiers have to be read before another group is
 * calculated.
 */
#include "equations/common/groups/ACI11EqnGroups.h"
#include "equations/common/groups/ACI19EqnGroups.h"
#include "equations/common/groups/CSAEqnGroups.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "equations/common/groups/ZentrovaEquationGroupFactory.h"
#include "equations/common/retwall/RetainingWallEquationFactory.h"
#include "equations/common/tests/groups/GroupTestSupport.h"

#include <climits>

using namespace grouptest;

namespace {

using enum EEquationLibrary;

// Adds nothing to its base, whose SetUp registers doubles for the concrete and masonry libraries
// before each test. The separate name gives these tests their own suite.
class ConcreteGroupsTest : public EditionGroupsTest {};

// One expected result of the factory. The class is kept as type_info so that rows of unrelated
// classes fit in one array.
struct TConcreteCell {
    int edition;
    int group;
    const std::type_info* type; // NULL: no group
    // Order matters, since the vector is compared element by element with the order of
    // calculation. It is empty where type is null.
    std::vector<int> members;
};

// Every cell of the factory: the class named by edition and group, and the identifiers its
// members ask for, in field order.
const TConcreteCell kConcreteCells[] = {
    {CONCRETE_ACI02, EGS_TOE_HEEL_CHECKS, Is<CZentrovaACI02_EGS_TOE_HEEL_CHECKS_EqnGroup>(), {243, 240, 127, 254, 177, 157, 111, 112}},
    {CONCRETE_ACI02, EGS_MOMENT_CAPACITY, Is<CZentrovaACI02_EGS_MOMENT_CAPACITY_EqnGroup>(), {239}},
    {CONCRETE_ACI02, EGS_MOMENT_CHECK, Is<CZentrovaACI02_EGS_MOMENT_CHECK_EqnGroup>(), {241}},
    {CONCRETE_ACI02, EGS_SHEAR_CAPACITY, Is<CZentrovaACI02_EGS_SHEAR_CAPACITY_EqnGroup>(), {242}},
    {CONCRETE_ACI02, EGS_SHEAR_CHECK, Is<CZentrovaACI02_EGS_SHEAR_CHECK_EqnGroup>(), {244}},
    {CONCRETE_ACI02, EGS_DEVELOPMENT_LENGTH_CALC, Is<CZentrovaACI02_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), {156}},
    {CONCRETE_ACI02, EGS_MIN_REINF_CHECK, Is<CZentrovaACI02_EGS_MIN_REINF_CHECK_EqnGroup>(), {129}},
    {CONCRETE_ACI02, EGS_MAX_REINF_CHECK, Is<CZentrovaACI02_EGS_MAX_REINF_CHECK_EqnGroup>(), {127}},
    {CONCRETE_ACI02, EGS_DEVELOPMENT_CHECK, Is<CZentrovaACI02_EGS_DEVELOPMENT_CHECK_EqnGroup>(), {177, 157}},
    {CONCRETE_ACI02, EGS_BAR_CUTOFF_CHECKS, Is<CZentrovaACI02_EGS_BAR_CUTOFF_CHECKS_EqnGroup>(), {186, 188}},
    {CONCRETE_ACI02, EGS_LAP_SPLICE_CHECKS, Is<CZentrovaACI02_EGS_LAP_SPLICE_CHECKS_EqnGroup>(), {190, 189}},
    {CONCRETE_ACI02, EGS_WALL_HORZ_REINF_CHECKS, Is<CZentrovaACI02_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>(), {193, 196}},

    {CONCRETE_ACI05, EGS_TOE_HEEL_CHECKS, Is<CZentrovaACI05_EGS_TOE_HEEL_CHECKS_EqnGroup>(), {243, 240, 127, 254, 177, 1011, 111, 112}},
    {CONCRETE_ACI05, EGS_MOMENT_CAPACITY, Is<CZentrovaACI05_EGS_MOMENT_CAPACITY_EqnGroup>(), {239}},
    {CONCRETE_ACI05, EGS_MOMENT_CHECK, Is<CZentrovaACI05_EGS_MOMENT_CHECK_EqnGroup>(), {241}},
    {CONCRETE_ACI05, EGS_SHEAR_CAPACITY, Is<CZentrovaACI05_EGS_SHEAR_CAPACITY_EqnGroup>(), {242}},
    {CONCRETE_ACI05, EGS_SHEAR_CHECK, Is<CZentrovaACI05_EGS_SHEAR_CHECK_EqnGroup>(), {244}},
    {CONCRETE_ACI05, EGS_DEVELOPMENT_LENGTH_CALC, Is<CZentrovaACI05_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), {1010}},
    {CONCRETE_ACI05, EGS_MIN_REINF_CHECK, Is<CZentrovaACI05_EGS_MIN_REINF_CHECK_EqnGroup>(), {129}},
    {CONCRETE_ACI05, EGS_MAX_REINF_CHECK, Is<CZentrovaACI05_EGS_MAX_REINF_CHECK_EqnGroup>(), {127}},
    {CONCRETE_ACI05, EGS_DEVELOPMENT_CHECK, Is<CZentrovaACI05_EGS_DEVELOPMENT_CHECK_EqnGroup>(), {177, 1011}},
    {CONCRETE_ACI05, EGS_BAR_CUTOFF_CHECKS, Is<CZentrovaACI05_EGS_BAR_CUTOFF_CHECKS_EqnGroup>(), {186, 188}},
    {CONCRETE_ACI05, EGS_LAP_SPLICE_CHECKS, Is<CZentrovaACI05_EGS_LAP_SPLICE_CHECKS_EqnGroup>(), {1030, 189}},
    {CONCRETE_ACI05, EGS_WALL_HORZ_REINF_CHECKS, Is<CZentrovaACI05_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>(), {193, 196}},

    {CONCRETE_ACI08, EGS_TOE_HEEL_CHECKS, Is<CZentrovaACI08_EGS_TOE_HEEL_CHECKS_EqnGroup>(), {2050, 2048, 127, 254, 177, 2033, 111, 112}},
    {CONCRETE_ACI08, EGS_MOMENT_CAPACITY, Is<CZentrovaACI08_EGS_MOMENT_CAPACITY_EqnGroup>(), {2047}},
    {CONCRETE_ACI08, EGS_MOMENT_CHECK, Is<CZentrovaACI08_EGS_MOMENT_CHECK_EqnGroup>(), {241}},
    {CONCRETE_ACI08, EGS_SHEAR_CAPACITY, Is<CZentrovaACI08_EGS_SHEAR_CAPACITY_EqnGroup>(), {2051}},
    {CONCRETE_ACI08, EGS_SHEAR_CHECK, Is<CZentrovaACI08_EGS_SHEAR_CHECK_EqnGroup>(), {244}},
    {CONCRETE_ACI08, EGS_DEVELOPMENT_LENGTH_CALC, Is<CZentrovaACI08_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), {2027}},
    {CONCRETE_ACI08, EGS_MIN_REINF_CHECK, Is<CZentrovaACI08_EGS_MIN_REINF_CHECK_EqnGroup>(), {129}},
    {CONCRETE_ACI08, EGS_MAX_REINF_CHECK, Is<CZentrovaACI08_EGS_MAX_REINF_CHECK_EqnGroup>(), {127}},
    {CONCRETE_ACI08, EGS_DEVELOPMENT_CHECK, Is<CZentrovaACI08_EGS_DEVELOPMENT_CHECK_EqnGroup>(), {177, 2033}},
    {CONCRETE_ACI08, EGS_BAR_CUTOFF_CHECKS, Is<CZentrovaACI08_EGS_BAR_CUTOFF_CHECKS_EqnGroup>(), {186, 188}},
    {CONCRETE_ACI08, EGS_LAP_SPLICE_CHECKS, Is<CZentrovaACI08_EGS_LAP_SPLICE_CHECKS_EqnGroup>(), {1030, 189}},
    {CONCRETE_ACI08, EGS_WALL_HORZ_REINF_CHECKS, Is<CZentrovaACI08_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>(), {193, 196}},

    {CONCRETE_ACI11, EGS_TOE_HEEL_CHECKS, Is<CZentrovaACI11_EGS_TOE_HEEL_CHECKS_EqnGroup>(), {2050, 2048, 127, 254, 177, 2033, 111, 112}},
    {CONCRETE_ACI11, EGS_MOMENT_CAPACITY, Is<CZentrovaACI11_EGS_MOMENT_CAPACITY_EqnGroup>(), {2047}},
    {CONCRETE_ACI11, EGS_MOMENT_CHECK, Is<CZentrovaACI11_EGS_MOMENT_CHECK_EqnGroup>(), {241}},
    {CONCRETE_ACI11, EGS_SHEAR_CAPACITY, Is<CZentrovaACI11_EGS_SHEAR_CAPACITY_EqnGroup>(), {2051}},
    {CONCRETE_ACI11, EGS_SHEAR_CHECK, Is<CZentrovaACI11_EGS_SHEAR_CHECK_EqnGroup>(), {244}},
    {CONCRETE_ACI11, EGS_DEVELOPMENT_LENGTH_CALC, Is<CZentrovaACI11_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), {2027}},
    {CONCRETE_ACI11, EGS_MIN_REINF_CHECK, Is<CZentrovaACI11_EGS_MIN_REINF_CHECK_EqnGroup>(), {129}},
    {CONCRETE_ACI11, EGS_MAX_REINF_CHECK, Is<CZentrovaACI11_EGS_MAX_REINF_CHECK_EqnGroup>(), {127}},
    {CONCRETE_ACI11, EGS_DEVELOPMENT_CHECK, Is<CZentrovaACI11_EGS_DEVELOPMENT_CHECK_EqnGroup>(), {177, 2033}},
    {CONCRETE_ACI11, EGS_BAR_CUTOFF_CHECKS, Is<CZentrovaACI11_EGS_BAR_CUTOFF_CHECKS_EqnGroup>(), {186, 188}},
    {CONCRETE_ACI11, EGS_LAP_SPLICE_CHECKS, Is<CZentrovaACI11_EGS_LAP_SPLICE_CHECKS_EqnGroup>(), {1030, 189}},
    {CONCRETE_ACI11, EGS_WALL_HORZ_REINF_CHECKS, Is<CZentrovaACI11_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>(), {193, 196}},

    {CONCRETE_ACI14, EGS_TOE_HEEL_CHECKS, Is<CZentrovaACI14_EGS_TOE_HEEL_CHECKS_EqnGroup>(), {4170, 4163, 4087, 4095, 4217, 4189, 4184, 4185}},
    {CONCRETE_ACI14, EGS_MOMENT_CAPACITY, Is<CZentrovaACI14_EGS_MOMENT_CAPACITY_EqnGroup>(), {4162}},
    {CONCRETE_ACI14, EGS_MOMENT_CHECK, Is<CZentrovaACI14_EGS_MOMENT_CHECK_EqnGroup>(), {4164}},
    {CONCRETE_ACI14, EGS_SHEAR_CAPACITY, Is<CZentrovaACI14_EGS_SHEAR_CAPACITY_EqnGroup>(), {4169}},
    {CONCRETE_ACI14, EGS_SHEAR_CHECK, Is<CZentrovaACI14_EGS_SHEAR_CHECK_EqnGroup>(), {4171}},
    {CONCRETE_ACI14, EGS_DEVELOPMENT_LENGTH_CALC, Is<CZentrovaACI14_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), {4188}},
    {CONCRETE_ACI14, EGS_MIN_REINF_CHECK, Is<CZentrovaACI14_EGS_MIN_REINF_CHECK_EqnGroup>(), {4095}},
    {CONCRETE_ACI14, EGS_MAX_REINF_CHECK, Is<CZentrovaACI14_EGS_MAX_REINF_CHECK_EqnGroup>(), {4087}},
    {CONCRETE_ACI14, EGS_DEVELOPMENT_CHECK, Is<CZentrovaACI14_EGS_DEVELOPMENT_CHECK_EqnGroup>(), {4217, 4189}},
    {CONCRETE_ACI14, EGS_BAR_CUTOFF_CHECKS, Is<CZentrovaACI14_EGS_BAR_CUTOFF_CHECKS_EqnGroup>(), {4090, 4091}},
    {CONCRETE_ACI14, EGS_LAP_SPLICE_CHECKS, Is<CZentrovaACI14_EGS_LAP_SPLICE_CHECKS_EqnGroup>(), {4220, 4219}},
    {CONCRETE_ACI14, EGS_WALL_HORZ_REINF_CHECKS, Is<CZentrovaACI14_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>(), {4104, 4105}},

    {CONCRETE_ACI19, EGS_TOE_HEEL_CHECKS, Is<CZentrovaACI19_EGS_TOE_HEEL_CHECKS_EqnGroup>(), {4170, 4163, 4087, 7009, 4217, 4189, 4184, 4185}},
    {CONCRETE_ACI19, EGS_MOMENT_CAPACITY, Is<CZentrovaACI19_EGS_MOMENT_CAPACITY_EqnGroup>(), {4162}},
    {CONCRETE_ACI19, EGS_MOMENT_CHECK, Is<CZentrovaACI19_EGS_MOMENT_CHECK_EqnGroup>(), {4164}},
    {CONCRETE_ACI19, EGS_SHEAR_CAPACITY, Is<CZentrovaACI19_EGS_SHEAR_CAPACITY_EqnGroup>(), {4169}},
    {CONCRETE_ACI19, EGS_SHEAR_CHECK, Is<CZentrovaACI19_EGS_SHEAR_CHECK_EqnGroup>(), {4171}},
    {CONCRETE_ACI19, EGS_DEVELOPMENT_LENGTH_CALC, Is<CZentrovaACI19_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), {4188}},
    {CONCRETE_ACI19, EGS_MIN_REINF_CHECK, Is<CZentrovaACI19_EGS_MIN_REINF_CHECK_EqnGroup>(), {7009}},
    {CONCRETE_ACI19, EGS_MAX_REINF_CHECK, Is<CZentrovaACI19_EGS_MAX_REINF_CHECK_EqnGroup>(), {4087}},
    {CONCRETE_ACI19, EGS_DEVELOPMENT_CHECK, Is<CZentrovaACI19_EGS_DEVELOPMENT_CHECK_EqnGroup>(), {4217, 4189}},
    {CONCRETE_ACI19, EGS_BAR_CUTOFF_CHECKS, Is<CZentrovaACI19_EGS_BAR_CUTOFF_CHECKS_EqnGroup>(), {4090, 4091}},
    {CONCRETE_ACI19, EGS_LAP_SPLICE_CHECKS, Is<CZentrovaACI19_EGS_LAP_SPLICE_CHECKS_EqnGroup>(), {4220, 4219}},
    {CONCRETE_ACI19, EGS_WALL_HORZ_REINF_CHECKS, Is<CZentrovaACI19_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>(), {4184, 4185}},

    {CONCRETE_CSA94, EGS_TOE_HEEL_CHECKS, Is<CZentrovaCSA94_EGS_TOE_HEEL_CHECKS_EqnGroup>(), {5079, 5069, 5132, 5087, 5061, 5062}},
    {CONCRETE_CSA94, EGS_MOMENT_CAPACITY, Is<CZentrovaCSA94_EGS_MOMENT_CAPACITY_EqnGroup>(), {5066}},
    {CONCRETE_CSA94, EGS_MOMENT_CHECK, Is<CZentrovaCSA94_EGS_MOMENT_CHECK_EqnGroup>(), {5070}},
    {CONCRETE_CSA94, EGS_SHEAR_CAPACITY, Is<CZentrovaCSA94_EGS_SHEAR_CAPACITY_EqnGroup>(), {5078}},
    {CONCRETE_CSA94, EGS_SHEAR_CHECK, Is<CZentrovaCSA94_EGS_SHEAR_CHECK_EqnGroup>(), {5080}},
    {CONCRETE_CSA94, EGS_DEVELOPMENT_LENGTH_CALC, Is<CZentrovaCSA94_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), {5088}},
    {CONCRETE_CSA94, EGS_MIN_REINF_CHECK, Is<CZentrovaCSA94_EGS_MIN_REINF_CHECK_EqnGroup>(), {5072}},
    {CONCRETE_CSA94, EGS_MAX_REINF_CHECK, nullptr, {}},
    {CONCRETE_CSA94, EGS_DEVELOPMENT_CHECK, Is<CZentrovaCSA94_EGS_DEVELOPMENT_CHECK_EqnGroup>(), {5087}},
    {CONCRETE_CSA94, EGS_BAR_CUTOFF_CHECKS, Is<CZentrovaCSA94_EGS_BAR_CUTOFF_CHECKS_EqnGroup>(), {5104, 5105}},
    {CONCRETE_CSA94, EGS_LAP_SPLICE_CHECKS, Is<CZentrovaCSA94_EGS_LAP_SPLICE_CHECKS_EqnGroup>(), {5107, 5106}},
    {CONCRETE_CSA94, EGS_WALL_HORZ_REINF_CHECKS, Is<CZentrovaCSA94_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>(), {5122, 5121}},

    {CONCRETE_CSA04, EGS_TOE_HEEL_CHECKS, Is<CZentrovaCSA04_EGS_TOE_HEEL_CHECKS_EqnGroup>(), {6061, 6049, 5132, 6070, 5061, 5062}},
    {CONCRETE_CSA04, EGS_MOMENT_CAPACITY, Is<CZentrovaCSA04_EGS_MOMENT_CAPACITY_EqnGroup>(), {6048}},
    {CONCRETE_CSA04, EGS_MOMENT_CHECK, Is<CZentrovaCSA04_EGS_MOMENT_CHECK_EqnGroup>(), {5070}},
    {CONCRETE_CSA04, EGS_SHEAR_CAPACITY, Is<CZentrovaCSA04_EGS_SHEAR_CAPACITY_EqnGroup>(), {6059}},
    {CONCRETE_CSA04, EGS_SHEAR_CHECK, Is<CZentrovaCSA04_EGS_SHEAR_CHECK_EqnGroup>(), {6062}},
    {CONCRETE_CSA04, EGS_DEVELOPMENT_LENGTH_CALC, Is<CZentrovaCSA04_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>(), {5088}},
    {CONCRETE_CSA04, EGS_MIN_REINF_CHECK, Is<CZentrovaCSA04_EGS_MIN_REINF_CHECK_EqnGroup>(), {5072}},
    {CONCRETE_CSA04, EGS_MAX_REINF_CHECK, nullptr, {}},
    {CONCRETE_CSA04, EGS_DEVELOPMENT_CHECK, Is<CZentrovaCSA04_EGS_DEVELOPMENT_CHECK_EqnGroup>(), {5087}},
    {CONCRETE_CSA04, EGS_BAR_CUTOFF_CHECKS, Is<CZentrovaCSA04_EGS_BAR_CUTOFF_CHECKS_EqnGroup>(), {6082}},
    {CONCRETE_CSA04, EGS_LAP_SPLICE_CHECKS, Is<CZentrovaCSA04_EGS_LAP_SPLICE_CHECKS_EqnGroup>(), {5107, 5106}},
    {CONCRETE_CSA04, EGS_WALL_HORZ_REINF_CHECKS, Is<CZentrovaCSA04_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>(), {6087, 6088}},
};

// Depends on the order of EEquationLibrary: what stands before MSJC02 counts as concrete, except
// RETAINING_WALL, which is ruled out by name. A concrete library added at or after MSJC02 would be
// rejected here, and any other kind added before it would be accepted.
bool IsConcreteLibrary(EEquationLibrary library)
{
    return library != RETAINING_WALL && library < MSJC02;
}

} // namespace

// Walks the whole table. For each cell it checks the class first, then the calculation, then the
// display group, because each later step needs the object from the one before.
TEST_F(ConcreteGroupsTest, EveryCellGivesItsClassWhichCalculatesTheMembersItAsksForInOrder)
{
    // Eight editions times twelve groups make 96 rows. A new edition or group changes one of these
    // factors and needs its rows in the table, including those that expect no group.
    ASSERT_EQ(std::size(kConcreteCells), 8u * 12u);
    for (const TConcreteCell& cell : kConcreteCells) {
        // The trace puts the edition and group into every failure message below, which would
        // otherwise not tell which of the 96 rows failed.
        SCOPED_TRACE(testing::Message() << "edition " << cell.edition << ", group " << cell.group);
        // The factory hands over a raw pointer that the caller owns, so it goes straight into a
        // unique_ptr.
        const std::unique_ptr<CLogicalEquationGroup> group(CreateConcreteEquationGroup(cell.edition, cell.group));
        // Two rows take this path: EGS_MAX_REINF_CHECK for CONCRETE_CSA94 and for CONCRETE_CSA04.
        // With no object there is nothing further to check.
        if (cell.type == nullptr) {
            EXPECT_EQ(group, nullptr);
            continue;
        }
        // An ASSERT rather than an EXPECT, because the lines below dereference the group. A
        // failure here leaves the test, so the remaining rows are not tried.
        ASSERT_NE(group, nullptr);
        // Compares the names of the dynamic types, so a group of a base or derived class does not
        // pass. Editions that ask for the same identifiers, such as ACI08 and ACI11, are told
        // apart by this check alone.
        EXPECT_STREQ(ClassOf(*group), cell.type->name());

        // Calculated empties the shared record, runs the group with no inputs and returns what the
        // doubles noted. The loop then looks at both ends: which library each equation came from,
        // and whether the group reports that equation's value under its identifier.
        for (const TCalculatedDouble& calculated : Calculated(*group)) {
            // The fixture registers masonry doubles too, so a concrete group that asked a masonry
            // library would still receive an equation. This check is what exposes it.
            EXPECT_TRUE(IsConcreteLibrary(calculated.library)) << calculated.equationId;
            EXPECT_EQ(group->GetValue(calculated.equationId), DoubleValueOf(calculated.equationId));
        }
        // Reads the same record that Calculated filled above, so it has to follow the loop. A
        // missing, extra, repeated or reordered equation makes the vectors differ. For
        // CONCRETE_ACI05 and EGS_DEVELOPMENT_CHECK the record has to be 177 and then 1011.
        EXPECT_EQ(CalculatedIds(), cell.members);
        // The toe and heel members are spread over several display groups, which the next test
        // lists by hand. For the other groups the number is the group's own plus 5:
        // EGS_MOMENT_CHECK is 2, so its members appear in display group 7.
        if (cell.group == EGS_TOE_HEEL_CHECKS)
            continue;
        // One display group, numbered after the toe and heel's six, showing every member.
        EXPECT_EQ(DisplayedGroups(*group), (std::vector<TDisplayed>{{cell.group + 5, cell.members}}));
    }
}

// The CSA groups have no display group 2, and the later ones keep their numbers instead of moving
// up. Minimum steel is therefore number 3 in every edition, and callers can use one numbering for
// all of them.
TEST_F(ConcreteGroupsTest, TheToeAndHeelGroupsShowTheirChecksInSixDisplayGroupsOrFiveForCSA)
{
    struct Case {
        int edition;
        // Pairs of display group number and the identifiers shown there, in ascending number. Read
        // in sequence, the identifiers are the same as in the edition's toe and heel row of the
        // table above.
        std::vector<TDisplayed> shown;
    };
    // Shared by ACI08 and ACI11, whose toe and heel rows hold the same eight identifiers. If one
    // of the two editions changes an equation, it needs a list of its own.
    const std::vector<TDisplayed> aci08 = {{0, {2050}}, {1, {2048}}, {2, {127}}, {3, {254}}, {4, {177, 2033}}, {5, {111, 112}}};
    const Case cases[] = {
        {CONCRETE_ACI02, {{0, {243}}, {1, {240}}, {2, {127}}, {3, {254}}, {4, {177, 157}}, {5, {111, 112}}}},
        {CONCRETE_ACI05, {{0, {243}}, {1, {240}}, {2, {127}}, {3, {254}}, {4, {177, 1011}}, {5, {111, 112}}}},
        {CONCRETE_ACI08, aci08},
        {CONCRETE_ACI11, aci08},
        {CONCRETE_ACI14, {{0, {4170}}, {1, {4163}}, {2, {4087}}, {3, {4095}}, {4, {4217, 4189}}, {5, {4184, 4185}}}},
        {CONCRETE_ACI19, {{0, {4170}}, {1, {4163}}, {2, {4087}}, {3, {7009}}, {4, {4217, 4189}}, {5, {4184, 4185}}}},
        {CONCRETE_CSA94, {{0, {5079}}, {1, {5069}}, {3, {5132}}, {4, {5087}}, {5, {5061, 5062}}}},
        {CONCRETE_CSA04, {{0, {6061}}, {1, {6049}}, {3, {5132}}, {4, {6070}}, {5, {5061, 5062}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition);
        const std::unique_ptr<CLogicalEquationGroup> group(CreateConcreteEquationGroup(c.edition, EGS_TOE_HEEL_CHECKS));
        // The whole list is compared, so a display group that should be absent fails the test just
        // as a missing one does.
        EXPECT_EQ(DisplayedGroups(*group), c.shown);
    }

    // Asks directly for the number that CSA skips, to pin down what a caller sees: a false result
    // and an untouched argument.
    const std::unique_ptr<CLogicalEquationGroup> csa(CreateConcreteEquationGroup(CONCRETE_CSA04, EGS_TOE_HEEL_CHECKS));
    CEquationDisplayGroup strain;
    // A title is set beforehand because an empty one could not show whether the refused call had
    // cleared or overwritten it.
    strain.SetTitle("kept");
    EXPECT_FALSE(csa->FillDisplayGroup(2, &strain));
    EXPECT_EQ(strain.GetTitle(), "kept");
}

// Compares complete titles, since an edition may change the code name, the clause list or the
// wording. EGS_MAX_REINF_CHECK reads "Maximum Steel Check" for ACI02 but "Flexural Phi
// Determination" for ACI19, and CSA94 is written "CSA A23.3-94" where CSA04 is "CSA-04".
TEST_F(ConcreteGroupsTest, TitlesReadExactlyAfterTheirEditionsRewrites)
{
    struct Case {
        int edition;
        int group;
        // Runs from 0 to 5 for the toe and heel. For any other group it is the group number plus
        // 5, so EGS_LAP_SPLICE_CHECKS, which is group 10, uses 15. The pair has to match, or
        // FillDisplayGroup finds nothing.
        int displayGroupId;
        const char* title;
    };
    // The \xBB bytes are part of the expected text. Where a digit follows one, the literal is
    // split, as in "\xBB" "22.3", because the escape would otherwise take in the digits. A comma
    // or a closing bracket ends the escape by itself.
    const Case cases[] = {
        {CONCRETE_ACI02, EGS_TOE_HEEL_CHECKS, 0, "Shear Check (ACI 318-02 11.1.1, 11.3.1)"},
        {CONCRETE_ACI02, EGS_TOE_HEEL_CHECKS, 1, "Flexure Check (ACI 318-02 10.2)"},
        {CONCRETE_ACI02, EGS_TOE_HEEL_CHECKS, 2, "Minimum Strain Check (ACI 318-02 10.3.5)"},
        {CONCRETE_ACI02, EGS_TOE_HEEL_CHECKS, 3, "Minimum Steel Check (ACI 318-02 10.5.4, 7.12.2.1)"},
        {CONCRETE_ACI02, EGS_TOE_HEEL_CHECKS, 4, "Development Check (ACI 318-02 12.12, 12.2.3)"},
        {CONCRETE_ACI02, EGS_TOE_HEEL_CHECKS, 5, "Shrinkage and Temperature Steel (ACI 318-02 7.12.2)"},
        {CONCRETE_ACI02, EGS_MAX_REINF_CHECK, 12, "Maximum Steel Check (ACI 318-02 10.3.5)"},
        {CONCRETE_ACI05, EGS_SHEAR_CHECK, 9, "Shear Check (ACI 318-05 Ch 11.1.1)"},
        {CONCRETE_ACI08, EGS_MOMENT_CHECK, 7, "Check (ACI 318-08 Ch 10)"},
        {CONCRETE_ACI08, EGS_LAP_SPLICE_CHECKS, 15, "Lap Splice Checks (ACI 318-08 12.14.2.3, 12.15.1, 12.15.2)"},
        // 02 to 05 to 08 to 11, in turn.
        {CONCRETE_ACI11, EGS_MOMENT_CHECK, 7, "Check (ACI 318-11 Ch 10)"},
        {CONCRETE_ACI11, EGS_WALL_HORZ_REINF_CHECKS, 16, "Wall Horizontal Steel (ACI 318-11 14.3.3, 14.3.5)"},
        {CONCRETE_ACI11, EGS_LAP_SPLICE_CHECKS, 15, "Lap Splice Checks (ACI 318-11 12.14.2.3, 12.15.1, 12.15.2)"},
        // One-way Vc = 2·λ·√f'c·bw·d is 11.2.1.1 from ACI 318-08 on (11.11.3.1 is two-way shear
        // reinforcement); the wall's φMn ≥ Mu and φVn ≥ Vu of ACI 318-14 are 11.5.1.1(b) and (c).
        {CONCRETE_ACI08, EGS_TOE_HEEL_CHECKS, 0, "Shear Check (ACI 318-08 11.1.1, 11.2.1)"},
        // A footing of uniform thickness takes the shrinkage and temperature steel (10.5.4).
        {CONCRETE_ACI11, EGS_TOE_HEEL_CHECKS, 3, "Minimum Steel Check (ACI 318-11 10.5.4, 7.12.2.1)"},
        {CONCRETE_CSA04, EGS_TOE_HEEL_CHECKS, 3, "Minimum Steel Check (CSA-04 7.8.1)"},
        {CONCRETE_ACI11, EGS_TOE_HEEL_CHECKS, 0, "Shear Check (ACI 318-11 11.1.1, 11.2.1)"},
        {CONCRETE_ACI14, EGS_MOMENT_CHECK, 7, "Check (ACI 318-14 11.5.1.1b)"},
        {CONCRETE_ACI14, EGS_SHEAR_CHECK, 9, "Shear Check (ACI 318-14 11.5.1.1c)"},
        {CONCRETE_ACI14, EGS_MOMENT_CAPACITY, 6, "Capacity (ACI 318-14 11.5.2.2, \xBB" "22.3, \xBB" "22.2)"},
        {CONCRETE_ACI14, EGS_TOE_HEEL_CHECKS, 0, "Shear Check (ACI 318-14 13.3.2.1, 7.5.3.1, \xBB" "22.5.1, \xBB" "22.5.5, 7.5.1.1b)"},
        {CONCRETE_ACI19, EGS_MOMENT_CAPACITY, 6, "Capacity (ACI 318-19 13.3.6.1\xBB, 7.5.2.1\xBB, 22.3)"},
        {CONCRETE_ACI19, EGS_MOMENT_CHECK, 7, "Check (ACI 318-19 13.3.6.1\xBB, 7.5.1.1a)"},
        {CONCRETE_ACI19, EGS_SHEAR_CHECK, 9, "Shear Check (ACI 318-19 13.3.6.1\xBB, 7.5.1.1b)"},
        // The inserted clause list is not searched again.
        {CONCRETE_ACI19, EGS_BAR_CUTOFF_CHECKS, 14, "Cutoff Checks (ACI 318-19 13.3.6.1\xBB, 7.7.3.3, 7.7.3.5)"},
        {CONCRETE_ACI19, EGS_LAP_SPLICE_CHECKS, 15, "Lap Splice Checks (ACI 318-19 13.3.6.1\xBB, 7.7.1.3\xBB, 25.5.1.3, 25.5.2)"},
        {CONCRETE_ACI19, EGS_MIN_REINF_CHECK, 11, "Minimum Steel Check (ACI 318-19 Section 13.3.6.1\xBB, 7.6.1.1)"},
        {CONCRETE_ACI19, EGS_MAX_REINF_CHECK, 12, "Flexural Phi Determination (ACI 318-19 21.2.2)"},
        {CONCRETE_ACI19, EGS_TOE_HEEL_CHECKS, 2, "Minimum Strain Check + Flexural Phi Determination (ACI 318-19 13.3.2.1\xBB, 7.3.3.1\xBB, 21.2.2)"},
        {CONCRETE_CSA94, EGS_WALL_HORZ_REINF_CHECKS, 16, "Wall Horizontal Steel (CSA A23.3-94 14.3.3, 14.3.5)"},
        {CONCRETE_CSA04, EGS_MOMENT_CHECK, 7, "Check (CSA-04 Ch 10)"},
        {CONCRETE_CSA04, EGS_DEVELOPMENT_LENGTH_CALC, 10, "Development Length Calculation (CSA-04 Ch 12)"},
        {CONCRETE_CSA04, EGS_DEVELOPMENT_CHECK, 13, "Development Check (CSA-04 Ch 12)"},
        {CONCRETE_CSA04, EGS_LAP_SPLICE_CHECKS, 15, "Lap Splice Checks (CSA-04 12.14.2.3, 12.15.1, 12.15.2)"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CLogicalEquationGroup> group(CreateConcreteEquationGroup(c.edition, c.group));
        // A new object for each case, so that a title left by the case before cannot make this one
        // pass.
        CEquationDisplayGroup shown;
        // Shows the expected title on failure, because this loop sets no trace to name the case.
        EXPECT_TRUE(group->FillDisplayGroup(c.displayGroupId, &shown)) << c.title;
        EXPECT_EQ(shown.GetTitle(), c.title);
    }
}

// An edition that rewrites the title of the edition before it also runs when that one found no
// display group. The rewriting must then not turn an empty title into text.
TEST_F(ConcreteGroupsTest, ADerivedGroupAskedForADisplayGroupItLacksLeavesAnEmptyTitleEmpty)
{
    const std::unique_ptr<CLogicalEquationGroup> group(CreateConcreteEquationGroup(CONCRETE_ACI11, EGS_MOMENT_CHECK));
    CEquationDisplayGroup shown;
    // The moment check has only display group 7. Number 16 exists, but it belongs to
    // EGS_WALL_HORZ_REINF_CHECKS, so the group has to refuse a number that is valid elsewhere.
    EXPECT_FALSE(group->FillDisplayGroup(16, &shown));
    // The object was new, so both checks show that the refused call added neither a title nor an
    // equation.
    EXPECT_EQ(shown.GetTitle(), "");
    EXPECT_EQ(shown.GetEquationCount(), 0);
}

// The factory has to answer with null for any pair of integers that has no cell, not only for
// those next to the valid range.
TEST_F(ConcreteGroupsTest, EditionsAndGroupsOutsideTheTableGiveNoGroup)
{
    // Counting from 0, edition 8 and group 12 are the first past the end, and -1 is the first
    // before the start. INT_MIN is the extreme case, where subtracting from it or negating it
    // would overflow. The last pair lies inside the ranges but has no group: 7 is
    // EGS_MAX_REINF_CHECK, which CSA94 lacks.
    const int outside[][2] = {{8, 0}, {-1, 0}, {INT_MIN, 0}, {0, 12}, {0, -1}, {5, INT_MIN}, {CONCRETE_CSA94, 7}};
    for (const auto& [edition, group] : outside)
        EXPECT_EQ(CreateConcreteEquationGroup(edition, group), nullptr) << edition << ", " << group;
}

// An equation that cannot be made is dropped from its group, and neither the calculation nor the
// display may stumble over the gap.
TEST_F(ConcreteGroupsTest, AMemberNoLibraryHasIsLeftOutAndTheOthersStillCalculate)
{
    // Withheld before the group is created, so that its request for 157 finds no equation. Of the
    // ACI02 toe and heel members, only this one is affected.
    WithholdFromDoubles({157});
    const std::unique_ptr<CLogicalEquationGroup> group(CreateConcreteEquationGroup(CONCRETE_ACI02, EGS_TOE_HEEL_CHECKS));
    // Called for its effect on the shared record; the returned list is read through CalculatedIds
    // on the next line.
    Calculated(*group);
    // This is the table's row for ACI02 without 157. The two identifiers after the gap, 111 and
    // 112, are still calculated and keep their places.
    EXPECT_EQ(CalculatedIds(), (std::vector<int>{243, 240, 127, 254, 177, 111, 112}));

    CEquationDisplayGroup development;
    ASSERT_TRUE(group->FillDisplayGroup(4, &development));
    // The title still names 12.2.3 although one of the two equations is gone: it belongs to the
    // display group and is not built from the equations present.
    EXPECT_EQ(development.GetTitle(), "Development Check (ACI 318-02 12.12, 12.2.3)");
    // Normally 177 and 157 stand here. The missing one leaves no empty entry behind.
    EXPECT_EQ(ShownIds(development), (std::vector<int>{177}));
}

// In ACI14 both the toe and heel group and the maximum steel group ask for equation 4087. Each
// must get its own object, or the inputs and results of one would show up in the other.
TEST_F(ConcreteGroupsTest, GroupsThatShareAClassEachHoldTheirOwnObject)
{
    const std::unique_ptr<CLogicalEquationGroup> toeHeel(CreateConcreteEquationGroup(CONCRETE_ACI14, EGS_TOE_HEEL_CHECKS));
    const std::unique_ptr<CLogicalEquationGroup> maximum(CreateConcreteEquationGroup(CONCRETE_ACI14, EGS_MAX_REINF_CHECK));
    CEquationDisplayGroup strain, steel;
    // The results of the two fills are not tested here, because the ASSERTs on the shown
    // identifiers below fail if either display group stays empty.
    toeHeel->FillDisplayGroup(2, &strain);
    maximum->FillDisplayGroup(12, &steel);
    // These two have to hold before GetEquation(0) is used, since they prove that each display
    // group has a first entry and that it is the same equation in both.
    ASSERT_EQ(ShownIds(strain), (std::vector<int>{4087}));
    ASSERT_EQ(ShownIds(steel), (std::vector<int>{4087}));
    // The identifiers are equal, so only the identity of the objects can tell the two apart.
    EXPECT_NE(strain.GetEquation(0), steel.GetEquation(0));

    // Only the maximum steel group is calculated. A single 4087 in the record shows that the other
    // group's object did not run with it.
    Calculated(*maximum);
    EXPECT_EQ(CalculatedIds(), (std::vector<int>{4087})) << "the toe and heel group's object waits for its own inputs";
}

// Goes through the factory class instead of the free function used above, with one group each of
// retaining wall, concrete and masonry, to show that every method reaches its own kind.
TEST_F(ConcreteGroupsTest, TheProgramsGroupFactoryGivesTheGroupsOfEachKind)
{
    // The fixture's doubles do not include the retaining wall library, so its real equations are
    // registered here. This has to come before the group that needs equation 13040 is created.
    RegisterRetainingWallEquations();
    CZentrovaEquationGroupFactory factory;
    const std::unique_ptr<CLogicalEquationGroup> earth(factory.CreateRetainingWallEquationGroup(0, 8));
    const std::unique_ptr<CLogicalEquationGroup> concrete(factory.CreateConcreteEquationGroup(CONCRETE_CSA04, EGS_MOMENT_CHECK));
    const std::unique_ptr<CLogicalEquationGroup> masonry(factory.CreateMasonryEquationGroup(MASONRY_TMS402_16, 0));
    // All three are asserted before any is dereferenced below.
    ASSERT_NE(earth, nullptr);
    ASSERT_NE(concrete, nullptr);
    ASSERT_NE(masonry, nullptr);
    EXPECT_EQ(DisplayedGroups(*earth), (std::vector<TDisplayed>{{6, {13040}}}));
    // The same 7 and 5070 as the table gives for this cell, which ties the factory method to the
    // results checked in the first test.
    EXPECT_EQ(DisplayedGroups(*concrete), (std::vector<TDisplayed>{{7, {5070}}}));
    EXPECT_EQ(DisplayedGroups(*masonry), (std::vector<TDisplayed>{{0, {10019}}}));
    // Null has to pass through the factory class unchanged, both for a concrete cell without a
    // group and for MASONRY_NONE.
    EXPECT_EQ(factory.CreateConcreteEquationGroup(CONCRETE_CSA94, EGS_MAX_REINF_CHECK), nullptr);
    EXPECT_EQ(factory.CreateMasonryEquationGroup(MASONRY_NONE, 0), nullptr);
}
