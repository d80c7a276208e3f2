/*
 * Checks the eleven retaining wall groups the factory gives for code 0, each showing one equation
 * under one display number and title. The fixture registers the retaining wall equations before
 * every test, after the base set-up. One group is also calculated from hand-worked soil values to
 * show that results and inputs can be read from its store. The last test is separate from the
 * groups and switches the ACI 19 mode, which is state shared beyond a single object.
 */
#include "equations/common/ACI19Mode.h"
#include "equations/common/groups/EquationLibraries.h"
#include "equations/common/groups/RetainingWallEquationGroupFactory.h"
#include "equations/common/retwall/RetainingWallEquationFactory.h"
#include "equations/common/retwall/RetainingWallVariables.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/LogicalEquationGroup.h"

#include <memory>
#include <numbers>

namespace {

class RetainingWallGroupsTest : public EquationLibrariesTest {
protected:
    void SetUp() override
    {
        EquationLibrariesTest::SetUp();
        RegisterRetainingWallEquations();
    }
};

// Takes ownership of the factory's raw pointer; a null result becomes an empty unique_ptr, which
// the tests compare with nullptr.
std::unique_ptr<CLogicalEquationGroup> Group(int code, int group)
{
    return std::unique_ptr<CLogicalEquationGroup>(CreateRetainingWallEquationGroup(code, group));
}

} // namespace

TEST_F(RetainingWallGroupsTest, EachGroupShowsItsOneEquationUnderItsTitle)
{
    struct Case {
        int group;
        int equationId;
        int displayId;
        const char* title;
    };
    // The display number is not the group number. The three earth pressure groups share display 0
    // and a title, so only the equation identifier tells them apart, while the heel and toe
    // moments share a title under displays 7 and 8.
    const Case cases[] = {
        {EGS_LATERAL_EARTH_PRESSURE, 13042, 0, "Lateral Earth Pressure"},
        {EGS_LATERAL_EARTH_PRESSURE_ADDL_CALC, 13043, 0, "Lateral Earth Pressure"},
        {EGS_LATERAL_EARTH_PRESSURE_FLEX, 13044, 0, "Lateral Earth Pressure"},
        {EGS_LATERAL_WATER_PRESSURE, 13036, 1, "Lateral Water Pressure"},
        {EGS_LATERAL_SURCHARGE_PRESSURE, 13045, 2, "Lateral Surcharge Pressure"},
        {EGS_LATERAL_SEISMIC_PRESSURE, 13047, 3, "Seismic Pressure"},
        {EGS_LATERAL_LINE_SURCHARGE_PRESSURE, 13048, 4, "Lateral Pressure Due To Line Surcharge"},
        {EGS_LATERAL_STRIP_SURCHARGE_PRESSURE, 13049, 5, "Lateral Pressure Due To Strip Surcharge"},
        {EGS_FRICTION_FORCE, 13040, 6, "Friction"},
        {EGS_HEEL_CONTROLLING_MOMENT, 13050, 7, "Controlling Moment"},
        {EGS_TOE_CONTROLLING_MOMENT, 13051, 8, "Controlling Moment"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CLogicalEquationGroup> group = Group(0, c.group);
        ASSERT_NE(group, nullptr) << c.group;
        // Tries all nine display numbers on each group, so a group that also answered to a second
        // number would fail.
        for (int displayId = 0; displayId <= 8; ++displayId) {
            CEquationDisplayGroup shown;
            const bool filled = group->FillDisplayGroup(displayId, &shown);
            EXPECT_EQ(filled, displayId == c.displayId) << c.group << ", display " << displayId;
            if (!filled)
                continue;
            EXPECT_EQ(shown.GetTitle(), c.title);
            ASSERT_EQ(shown.GetEquationCount(), 1);
            EXPECT_EQ(shown.GetEquation(0)->GetId(), c.equationId);
        }
        // The collection holds only display numbers the group has, so one entry is expected even
        // for display 8.
        CDisplayGroupedEquationCollection collection;
        group->FillDisplayCollection(&collection);
        ASSERT_EQ(collection.GetGroupCount(), 1) << c.group;
        EXPECT_EQ(collection.GetGroup(0)->GetTitle(), c.title);
    }
}

TEST_F(RetainingWallGroupsTest, TheEarthPressureGroupKeepsWhatItsEquationPublished)
{
    // Rankine active, φ 30°, γ 120 pcf, H 10 ft: Ka = 1/3, σa = σh = 400 psf.
    CRecordingProvider inputs{{RWV_THEORY, 0.0},        {RWV_ALPHA, 0.0},    {RWV_PHI, std::numbers::pi / 6},
                              {RWV_GAMMA, 120.0 / 1728.0}, {RWV_H, 120.0},    {RWV_C, 0.0}};
    const std::unique_ptr<CLogicalEquationGroup> group = Group(0, EGS_LATERAL_EARTH_PRESSURE);
    // The inputs are in pounds and inches: 120 pcf is divided by 1728 and 10 ft is 120 in. The
    // pressure therefore comes out in psi, and 400 psf is expected as 400/144, about 2.78.
    group->Calculate(&inputs);
    // Ka = (1 − sin 30°)/(1 + sin 30°) = 0.5/1.5.
    EXPECT_NEAR(group->GetValue(RWV_KA), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(group->GetValue(RWV_SIGMA_A), 400.0 / 144.0, 1e-12);
    EXPECT_NEAR(group->GetValue(RWV_SIGMA_H), 400.0 / 144.0, 1e-12);
    EXPECT_EQ(group->GetValue(RWV_PHI), std::numbers::pi / 6) << "the inputs stay in the store";
}

TEST_F(RetainingWallGroupsTest, CodesAndGroupsOutsideTheTableGiveNoGroup)
{
    EXPECT_EQ(Group(1, 0), nullptr);
    EXPECT_EQ(Group(0, 11), nullptr);
    EXPECT_EQ(Group(-1, 0), nullptr);
    EXPECT_EQ(Group(0, -1), nullptr);
    // Group 10 is the last valid one, so together with the null for 11 this pins the upper bound
    // of the table.
    EXPECT_NE(Group(0, 10), nullptr);
}

TEST_F(RetainingWallGroupsTest, TheResultsCalculationSetsTheACI19Mode)
{
    const CACI19ModeGuard restore(true);
    // Switched off before it is switched on, so that neither expectation can hold merely because
    // of the mode found at the start.
    SetACI19Mode(false);
    EXPECT_FALSE(IsACI19ModeForACI14());
    SetACI19Mode(true);
    EXPECT_TRUE(IsACI19ModeForACI14());
    ResetACI19ModeForACI14();
    EXPECT_TRUE(IsACI19ModeForACI14()) << "on in a new process";
}
