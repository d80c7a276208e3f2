/*
 * Checks how a project configuration creates, lists and copies projects of its registered types.
 * CWallTypesConfig supplies three types and records in m_applied what a project looked like when
 * the creation hook saw it, which lets the tests establish the order of the creation steps. A
 * project is created only for a known type and with a complete registry location.
 */
#include "framework/util/IntArray.h"

#include "ProjectFixtures.h"

#include <gtest/gtest.h>

using namespace project_test;

TEST(ProjectConfig, ANewProjectIsMarkedUntouchedAdjustedAndThenGivenItsDefaults)
{
    CWallTypesConfig config;
    std::unique_ptr<CProject> project = config.CreateProject(RESTRAINED_WALL);
    ASSERT_NE(project, nullptr);
    auto& wall = dynamic_cast<CCountingProject&>(*project);

    EXPECT_TRUE(wall.IsUntouched());
    EXPECT_EQ(wall.Inputs().m_defaultsRoot, HKEY_CURRENT_USER);
    // The full key is the product key followed by the type's own part, here ending in
    // \Defaults\Restrained.
    EXPECT_EQ(wall.Inputs().m_defaultsKey, CString(kProductKey) + "\\Defaults\\Restrained");
    EXPECT_EQ(wall.Inputs().m_defaultsLoads, 1);
    EXPECT_EQ(wall.m_defaultsToSet, config.GetDefaultsToSet(RESTRAINED_WALL));
    ASSERT_EQ(config.m_applied.size(), 1u);
    EXPECT_EQ(config.m_applied[0].typeId, RESTRAINED_WALL);
    EXPECT_TRUE(config.m_applied[0].untouched);
    // The hook saw 0 loads while the finished project has 1, so defaults are read last and the
    // hook cannot rely on their values.
    EXPECT_EQ(config.m_applied[0].defaultsLoads, 0) << "the defaults are loaded after the adjustment";
}

TEST(ProjectConfig, NoProjectWithoutARegistryLocationOrForAnUnknownType)
{
    CWallTypesConfig config;
    EXPECT_EQ(config.CreateProject(NO_SUCH_TYPE), nullptr);
    EXPECT_EQ(config.GetProjectTypeName(NO_SUCH_TYPE), "Error");
    EXPECT_EQ(config.GetDefaultsToSet(NO_SUCH_TYPE), nullptr);
    EXPECT_EQ(config.FindProjectType(NO_SUCH_TYPE), nullptr);

    // The type used from here on is registered, so a null result can come only from the location:
    // first an empty key, then a null root.
    config.SetRegistryLocation(HKEY_CURRENT_USER, CString());
    EXPECT_EQ(config.CreateProject(CANTILEVER_WALL), nullptr);
    config.SetRegistryLocation(nullptr, kProductKey);
    EXPECT_EQ(config.CreateProject(CANTILEVER_WALL), nullptr);
    // The hook was not reached in any of the refused cases.
    EXPECT_TRUE(config.m_applied.empty());
}

TEST(ProjectConfig, TypesKeepTheirRegistrationOrderNamesAndDefaultsSelections)
{
    CWallTypesConfig config;
    CIntArray typeIds;
    // The array starts with an entry of its own to show that the ids are appended and earlier
    // content is kept.
    typeIds.Add(-1);
    config.GetProjectTypeIds(typeIds);
    EXPECT_EQ(std::vector<int>(typeIds.begin(), typeIds.end()),
              (std::vector<int>{-1, CANTILEVER_WALL, RESTRAINED_WALL, GRAVITY_WALL}));
    EXPECT_EQ(config.GetProjectTypeName(GRAVITY_WALL), "Gravity Wall");

    CObject* cantilever = config.GetDefaultsToSet(CANTILEVER_WALL);
    CObject* gravity = config.GetDefaultsToSet(GRAVITY_WALL);
    EXPECT_NE(dynamic_cast<CChosenInputs*>(cantilever), nullptr);
    // Each type has its own selection object, so changing one type's choices leaves the other's
    // alone.
    EXPECT_NE(cantilever, gravity);
}

TEST(ProjectConfig, ACopyTakesTheNewNameAndLeavesTheSourceAlone)
{
    CWallTypesConfig config;
    CCountingProject source;
    source.SetName("Wall A");
    std::unique_ptr<CProject> copy = config.CopyProject(source, "Copy of Wall A");
    EXPECT_EQ(copy->GetName(), "Copy of Wall A");
    EXPECT_EQ(source.GetName(), "Wall A");
}
