/*
 * Checks the starting values that a project type gives a retaining wall. One test takes a finished
 * project from CreateProject; the others call ApplyProjectType on a project they prepared, since
 * its result depends on the layout, stem thickness and load cases already there. The process-wide
 * flag g_bRestrainedLayoutSwitched also steers the layout, so the fixture clears it around each
 * test.
 */
#include "model/project/TzqProjectConfig.h"

#include "model/loads/LoadSetEnumerations.h"
#include "model/project/TzqProjectCIP.h"
#include "model/wall/WallEnumerations.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

namespace {

// The configuration's creation hook, reachable for a project the test prepared.
class CTypeApplier : public CTzqProjectConfig {
public:
    CTypeApplier() : CTzqProjectConfig(HKEY_CURRENT_USER, "SOFTWARE\\ZvTest\\Types") {}
    using CTzqProjectConfig::ApplyProjectType;
};

class TzqProjectTypesTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        // The flag belongs to no project, so a value left by another test would change the layout
        // chosen here.
        g_bRestrainedLayoutSwitched = 0;
    }
    void TearDown() override
    {
        g_bRestrainedLayoutSwitched = 0;
        IsolatedRegistryTest::TearDown();
    }

    CTypeApplier config;
};

TEST_F(TzqProjectTypesTest, ANewGravityWallIsAThickTaperedUnreinforcedStemOnATwoFootFooting)
{
    const std::unique_ptr<CProject> made = config.CreateProject(CTzqProjectConfig::GRAVITY_WALL);
    // CreateProject hands back a base pointer; the cast proves the concrete type, and the ASSERT
    // stops before a null is followed.
    auto* project = dynamic_cast<CTzqProjectCIP*>(made.get());
    ASSERT_NE(project, nullptr);
    const CRetWall& wall = project->GetInputs().m_Wall;
    EXPECT_EQ(wall.m_HeelLength, 24.0);
    EXPECT_EQ(wall.m_ToeLength, 24.0);
    EXPECT_EQ(wall.m_FootingThickness, 24.0);
    EXPECT_EQ(wall.m_StemTopThickness, 24.0);
    EXPECT_TRUE(wall.m_Tapered);
    EXPECT_EQ(wall.m_ExtraThicknessAtHeel, 48.0);
    EXPECT_EQ(wall.m_ExtraThicknessAtToe, 24.0);
    EXPECT_EQ(wall.m_ReinforcementLayout, LAYOUT_UNREINFORCED);
    EXPECT_FALSE(wall.m_HasHeelReinforcement);
    EXPECT_FALSE(wall.m_HasToeReinforcement);
    EXPECT_FALSE(wall.m_HasTransverseBars);
    // The page keeps its own hidden flag beside m_HasTransverseBars, so it is checked separately.
    EXPECT_EQ(const_cast<CRetWall&>(wall).GetPropertyPage()->GetGroup(CRetWall::GROUP_TRANSVERSE_BARS)->m_hidden, 1);
    EXPECT_FALSE(project->IsSuppressed());
}

TEST_F(TzqProjectTypesTest, ARestrainedWallTakesALayoutItsTopThicknessCanCarry)
{
    // The first two rows bracket the thickness limit: a centered curtain stays at 10.0 and becomes
    // two curtains at 10.5.
    const struct {
        BYTE switched;
        int layout;
        double topThickness;
        int expected;
        BYTE switchedAfter;
    } cases[] = {
        {0, LAYOUT_CENTERED_CURTAIN, 10.0, LAYOUT_CENTERED_CURTAIN, 0},
        {0, LAYOUT_CENTERED_CURTAIN, 10.5, LAYOUT_TWO_CURTAINS, 0},
        // The model's single curtain moves to two curtains with the support, whatever the stem.
        {0, LAYOUT_SINGLE_CURTAIN, 8.0, LAYOUT_TWO_CURTAINS, 0},
        {0, LAYOUT_SINGLE_CURTAIN, 14.0, LAYOUT_TWO_CURTAINS, 0},
        {0, LAYOUT_TWO_CURTAINS, 8.0, LAYOUT_TWO_CURTAINS, 0},
        // Switched before: the restrained single curtain, then the thickness rule.
        {1, LAYOUT_SINGLE_CURTAIN, 8.0, LAYOUT_CENTERED_CURTAIN, 0},
    };
    for (const auto& each : cases) {
        g_bRestrainedLayoutSwitched = each.switched;
        // A fresh project for each row keeps one row's wall out of the next; the flag has to be
        // set by hand because it outlives the project.
        CTzqProjectCIP project;
        CRetWall& wall = project.GetInputs().m_Wall;
        wall.m_ReinforcementLayout = each.layout;
        wall.m_StemTopThickness = each.topThickness;
        config.ApplyProjectType(CTzqProjectConfig::RESTRAINED_WALL, project);
        EXPECT_EQ(wall.m_ReinforcementLayout, each.expected) << each.layout << " " << each.topThickness;
        // The last row starts at 1 and ends at 0: applying the type uses the flag up.
        EXPECT_EQ(g_bRestrainedLayoutSwitched, each.switchedAfter) << each.layout << " " << each.topThickness;
        EXPECT_TRUE(wall.m_HasLateralSupport);
        EXPECT_EQ(wall.m_HeelLength, 24.0);
        EXPECT_EQ(wall.m_ToeLength, 24.0);
        EXPECT_EQ(project.GetInputs().GetFirstLoadSet()->m_BackfillAnalysisType, BACKFILL_AT_REST);
    }
}

TEST_F(TzqProjectTypesTest, AnUnknownTypeOrAProjectWithoutLoadSetsChangesNothing)
{
    CTzqProjectCIP project;
    config.ApplyProjectType(3, project);
    EXPECT_FALSE(project.GetInputs().m_Wall.m_HasLateralSupport);
    // 60 is the untouched default; an applied type would have left 24.
    EXPECT_EQ(project.GetInputs().m_Wall.m_HeelLength, 60.0);

    // RESTRAINED_WALL is a valid type, so only the empty list can stop it. The load case must
    // therefore be looked for before the first write to the wall.
    project.GetInputs().m_LoadSets.DeleteAll();
    config.ApplyProjectType(CTzqProjectConfig::RESTRAINED_WALL, project);
    EXPECT_FALSE(project.GetInputs().m_Wall.m_HasLateralSupport);
    EXPECT_EQ(project.GetInputs().m_Wall.m_HeelLength, 60.0);

    // Starting from 0 shows that both ids are really written.
    UINT large = 0;
    UINT small = 0;
    config.GetBitmapIds(large, small);
    EXPECT_EQ(large, 108U);
    EXPECT_EQ(small, 109U);
}

} // namespace
