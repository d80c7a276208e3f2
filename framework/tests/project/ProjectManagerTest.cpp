/*
 * Exercises a project manager in memory: adding, naming, copying, removing and selecting projects,
 * passing notifications on to observers and saving defaults. The fixture's Add sends each project
 * through AddNewProject and hands back the test class, whose counters show what the manager did to
 * it. Adding a project does not select it; SetCurrentProject does, and calculates it. An unknown
 * type is answered with null, false or an empty name, while a bad index within a known type
 * throws.
 */
#include "framework/core/Hints.h"

#include "../properties/PropertyTestSupport.h"
#include "ProjectFixtures.h"

#include <gtest/gtest.h>

using namespace project_test;

namespace {

class ProjectManagerTest : public testing::Test {
protected:
    CCountingProject& Add(int typeId, const char* name)
    {
        CProject* project = m_manager.AddNewProject(typeId, name);
        EXPECT_NE(project, nullptr);
        // The cast is to a reference, so a project of any other class ends the test with
        // std::bad_cast.
        return dynamic_cast<CCountingProject&>(*project);
    }

    CWallTypesConfig m_config;
    CRecordingManager m_manager{m_config};
};

} // namespace

TEST_F(ProjectManagerTest, ANewManagerHasOneEmptyArrayPerTypeAndNoCurrentProject)
{
    for (int typeId : {CANTILEVER_WALL, RESTRAINED_WALL, GRAVITY_WALL}) {
        // A fatal check, because the next line dereferences the array.
        ASSERT_NE(m_manager.FindProjectArray(typeId), nullptr);
        EXPECT_EQ(m_manager.FindProjectArray(typeId)->GetTypeId(), typeId);
        EXPECT_EQ(m_manager.GetProjectCount(typeId), 0);
        EXPECT_EQ(m_manager.GetCurrentProjectOfType(typeId), nullptr);
    }
    // With no project chosen there is no current type either. A load differs: it makes the first
    // array's type current even when that array is empty.
    EXPECT_EQ(m_manager.GetCurrentProjectId(), CProjectManager::kNoCurrentType);
    EXPECT_EQ(m_manager.GetCurrentProject(), nullptr);
    EXPECT_EQ(m_manager.GetProjectTypeName(RESTRAINED_WALL), "Restrained Wall");
}

TEST_F(ProjectManagerTest, ANewProjectIsMadeByTheConfigurationNamedAndNotMadeCurrent)
{
    CCountingProject& project = Add(GRAVITY_WALL, "Quay Wall");
    EXPECT_EQ(project.GetName(), "Quay Wall");
    EXPECT_TRUE(project.IsUntouched());
    // The key joins the product key and a part for the wall type, which shows that the
    // configuration passed its registry location on to the inputs.
    EXPECT_EQ(project.Inputs().m_defaultsKey, CString(kProductKey) + "\\Defaults\\Gravity");
    EXPECT_EQ(m_manager.m_added, (std::vector<CProject*>{&project}));
    EXPECT_EQ(m_manager.GetCurrentProject(), nullptr);
    EXPECT_EQ(project.m_calculations, 0);
}

TEST_F(ProjectManagerTest, NoProjectIsAddedForAnUnknownTypeOrWhenNoneCanBeMade)
{
    EXPECT_EQ(m_manager.AddNewProject(NO_SUCH_TYPE, "Wall"), nullptr);
    // Without a registry location the configuration makes no project. AddNewProject then returns
    // null for a known type too, adds nothing to the array and does not report an added project.
    m_config.SetRegistryLocation(nullptr, CString());
    EXPECT_EQ(m_manager.AddNewProject(CANTILEVER_WALL, "Wall"), nullptr);
    EXPECT_EQ(m_manager.GetProjectCount(CANTILEVER_WALL), 0);
    EXPECT_TRUE(m_manager.m_added.empty());
}

TEST_F(ProjectManagerTest, TheUniqueNameTakesTheFirstFreeNumber)
{
    EXPECT_EQ(m_manager.GetUniqueProjectName(CANTILEVER_WALL), "Cantilever Wall 1");
    Add(CANTILEVER_WALL, "Cantilever Wall 1");
    Add(CANTILEVER_WALL, "Cantilever Wall 3");
    // Differs from the expected name in case alone and does not take the number, so names are
    // compared case-sensitively.
    Add(CANTILEVER_WALL, "cantilever wall 2");
    // Has exactly the expected name but belongs to another type, so it does not count: numbers are
    // taken per type. With 1 and 3 in use, 2 is the first one free.
    Add(RESTRAINED_WALL, "Cantilever Wall 2");
    EXPECT_EQ(m_manager.GetUniqueProjectName(CANTILEVER_WALL), "Cantilever Wall 2");
    EXPECT_EQ(m_manager.GetUniqueProjectName(NO_SUCH_TYPE), "");

    // Uses up the numbers 1 to 999. The manager then gives the text "Error" instead of going on to
    // 1000, so a caller has to expect that text as a result.
    for (int number = 1; number <= 999; ++number) {
        CString name;
        name.Format("Gravity Wall %d", number);
        Add(GRAVITY_WALL, name);
    }
    EXPECT_EQ(m_manager.GetUniqueProjectName(GRAVITY_WALL), "Error");
}

TEST_F(ProjectManagerTest, RemovingAProjectMovesTheLaterOnesDown)
{
    for (const char* name : {"A", "B", "C"})
        Add(RESTRAINED_WALL, name);
    EXPECT_TRUE(m_manager.RemoveProject(RESTRAINED_WALL, 0));
    EXPECT_EQ(ProjectNames(m_manager, RESTRAINED_WALL), (std::vector<CString>{"B", "C"}));

    EXPECT_FALSE(m_manager.RemoveProject(NO_SUCH_TYPE, 0));
    // Two projects are left after the removal, so index 2 is now one past the end.
    EXPECT_THROW(m_manager.RemoveProject(RESTRAINED_WALL, 2), CInvalidArgException);
    EXPECT_THROW(m_manager.GetProject(RESTRAINED_WALL, -1), CInvalidArgException);
    EXPECT_EQ(m_manager.GetProject(NO_SUCH_TYPE, 0), nullptr);
}

TEST_F(ProjectManagerTest, MakingAProjectCurrentRecalculatesItAndRemovingItLeavesNoneCurrent)
{
    Add(CANTILEVER_WALL, "A");
    CCountingProject& b = Add(CANTILEVER_WALL, "B");
    m_manager.SetCurrentProject(CANTILEVER_WALL, &b);
    EXPECT_EQ(b.m_calculations, 1);
    EXPECT_EQ(m_manager.GetCurrentProject(), &b);
    EXPECT_EQ(m_manager.GetCurrentProjectId(), CANTILEVER_WALL);

    // Removes "A", which moves "B" from index 1 to 0. The current project must still be "B", not
    // whatever now stands at its old index.
    EXPECT_TRUE(m_manager.RemoveProject(CANTILEVER_WALL, 0));
    EXPECT_EQ(m_manager.GetCurrentProject(), &b) << "another project went";

    // The same index now means "B", the current project. Its type stays current, but no later
    // project is chosen in its place.
    EXPECT_TRUE(m_manager.RemoveProject(CANTILEVER_WALL, 0));
    EXPECT_EQ(m_manager.GetCurrentProject(), nullptr);
    EXPECT_EQ(m_manager.GetCurrentProjectOfType(CANTILEVER_WALL), nullptr);
    EXPECT_EQ(m_manager.GetCurrentProjectId(), CANTILEVER_WALL);
}

// The log "early" is registered before both projects, "late" between them. Each has to hear both,
// so the manager must connect a new observer to the existing projects and a new project to the
// existing observers.
TEST_F(ProjectManagerTest, ObserversHearEveryProjectWhetherAddedBeforeOrAfterThem)
{
    CNotificationLog early, late;
    m_manager.AddObserver(&early);
    CCountingProject& first = Add(CANTILEVER_WALL, "First");
    m_manager.AddObserver(&late);
    m_manager.AddObserver(&late);
    CProject* copy = m_manager.AddProjectCopy(GRAVITY_WALL, first, "Copy of First");

    // The cast gives both list elements the type CProject*, which the loop needs to deduce the
    // list's type.
    for (CProject* project : {static_cast<CProject*>(&first), copy})
        project->Notify(HINT_TITLE_BLOCK_CHANGED, 0, 0);
    const std::vector<TNotification> heard{{&first, HINT_TITLE_BLOCK_CHANGED, 0}, {copy, HINT_TITLE_BLOCK_CHANGED, 0}};
    EXPECT_EQ(early.Notifications(), heard);
    EXPECT_EQ(late.Notifications(), heard) << "once each, although added twice";
}

// The copy may go to another wall type than its source. It is reported as added just like a new
// project, and the source keeps its own name.
TEST_F(ProjectManagerTest, ACopyIsANewProjectUnderTheNewName)
{
    CCountingProject& source = Add(CANTILEVER_WALL, "North");
    CProject* copy = m_manager.AddProjectCopy(RESTRAINED_WALL, source, "Copy of North");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &source);
    EXPECT_EQ(copy->GetName(), "Copy of North");
    EXPECT_EQ(source.GetName(), "North");
    EXPECT_EQ(ProjectNames(m_manager, RESTRAINED_WALL), (std::vector<CString>{"Copy of North"}));
    EXPECT_EQ(m_manager.m_added.back(), copy);
    EXPECT_EQ(m_manager.AddProjectCopy(NO_SUCH_TYPE, source, "Lost"), nullptr);
}

TEST_F(ProjectManagerTest, DefaultsComeFromTheCurrentProjectOrElseTheCommonData)
{
    CCountingProject& project = Add(RESTRAINED_WALL, "A");
    // A project exists but none is current, so the save goes to the common data. Once the project
    // is current, its inputs take the save and the common count stays at 1.
    m_manager.SaveDefaults();
    EXPECT_EQ(m_manager.m_commonDefaultsSaves, 1);
    m_manager.SetCurrentProject(RESTRAINED_WALL, &project);
    m_manager.SaveDefaults();
    EXPECT_EQ(project.Inputs().m_defaultsSaves, 1);
    EXPECT_EQ(m_manager.m_commonDefaultsSaves, 1);
}
