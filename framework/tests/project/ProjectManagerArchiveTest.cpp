/*
 * Checks that a project manager writes its project list to an archive byte for byte as expected
 * and reads it back. ThreeArrayList builds the expected bytes by hand; the tests compare a stored
 * manager with them, load them into m_read, or load copies with one part overwritten or cut off. A
 * load leaves the first array's type current without calculating anything. The global
 * g_bLoadingProjects is 1 while the hook after the load runs and must be 0 again once the load has
 * ended, whether it succeeded or threw.
 */
#include "framework/core/Hints.h"
#include "framework/project/LoadingProjects.h"

#include "../properties/PropertyTestSupport.h"
#include "ProjectFixtures.h"
#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace project_test;

namespace {

constexpr DWORD kCommonData = 0x00C0FFEE;

// What an archive writes for the project list of a manager whose cantilever walls are "A"
// and "B", whose restrained walls are none and whose gravity wall is "C", with its common
// data. Classes and objects share one count from 1: CProjectArray is 1, the first array 2,
// CCountingProject 3, "A" 4, "B" 5, the second array 6, the third 7, "C" 8.
Bytes ThreeArrayList(DWORD version)
{
    Bytes bytes;
    // The list opens with its own version and the number of arrays. An array carries a separate
    // version, 1 here, whatever the list version is.
    AppendBytes(bytes, version);
    AppendBytes(bytes, WORD(3));

    AppendNewClass(bytes, "CProjectArray");
    AppendBytes(bytes, DWORD(1));
    AppendBytes(bytes, LONG(CANTILEVER_WALL));
    AppendBytes(bytes, WORD(2));
    AppendNewClass(bytes, "CCountingProject");
    AppendShortString(bytes, "A");
    AppendClassReference(bytes, 3);
    AppendShortString(bytes, "B");
    // After the projects come their count again and one key per project. Keys restart at 1 in each
    // array, so "A" and "B" get 1 and 2, and "C" in the third array gets 1.
    AppendBytes(bytes, WORD(2));
    AppendBytes(bytes, DWORD(1));
    AppendBytes(bytes, DWORD(2));

    // CProjectArray was written out with the first array, so a reference to class 1 is enough. An
    // array without projects still takes a record, with both counts 0.
    AppendClassReference(bytes, 1);
    AppendBytes(bytes, DWORD(1));
    AppendBytes(bytes, LONG(RESTRAINED_WALL));
    AppendBytes(bytes, WORD(0));
    AppendBytes(bytes, WORD(0));

    AppendClassReference(bytes, 1);
    AppendBytes(bytes, DWORD(1));
    AppendBytes(bytes, LONG(GRAVITY_WALL));
    AppendBytes(bytes, WORD(1));
    AppendClassReference(bytes, 3);
    AppendShortString(bytes, "C");
    AppendBytes(bytes, WORD(1));
    AppendBytes(bytes, DWORD(1));

    AppendBytes(bytes, WORD(3));
    for (DWORD key : {1u, 2u, 3u})
        AppendBytes(bytes, key);
    // Version 1 ends after the keys. Version 2 adds these four bytes, so the two lists differ in
    // the leading version and this tail alone.
    if (version >= 2)
        AppendBytes(bytes, kCommonData);
    return bytes;
}

class ProjectManagerArchiveTest : public testing::Test {
protected:
    // The flag is global, so a test that left it set would carry over into the tests after it.
    ~ProjectManagerArchiveTest() override { g_bLoadingProjects = 0; }

    // m_read is built from m_config, so the configuration must be declared first; it is then also
    // destroyed last.
    CWallTypesConfig m_config;
    CRecordingManager m_read{m_config};
};

} // namespace

TEST_F(ProjectManagerArchiveTest, TheListIsTheArraysWithTheirKeysThenTheCommonData)
{
    CRecordingManager stored(m_config);
    stored.AddNewProject(CANTILEVER_WALL, "A");
    stored.AddNewProject(CANTILEVER_WALL, "B");
    stored.AddNewProject(GRAVITY_WALL, "C");
    stored.m_commonData = kCommonData;
    EXPECT_EQ(StoreBytes(stored), ThreeArrayList(2));

    LoadBytes(m_read, ThreeArrayList(2));
    EXPECT_EQ(ProjectNames(m_read, CANTILEVER_WALL), (std::vector<CString>{"A", "B"}));
    EXPECT_EQ(ProjectNames(m_read, RESTRAINED_WALL), (std::vector<CString>{}));
    EXPECT_EQ(ProjectNames(m_read, GRAVITY_WALL), (std::vector<CString>{"C"}));
    EXPECT_EQ(m_read.m_commonData, kCommonData);
    EXPECT_EQ(m_read.m_loadedVersions, (std::vector<int>{2}));
    EXPECT_EQ(m_read.GetCurrentProjectId(), CANTILEVER_WALL);
    EXPECT_EQ(m_read.GetCurrentProject(), m_read.GetProject(CANTILEVER_WALL, 0));
    EXPECT_EQ(m_read.GetCurrentProjectOfType(RESTRAINED_WALL), nullptr);
    EXPECT_EQ(m_read.GetCurrentProjectOfType(GRAVITY_WALL), m_read.GetProject(GRAVITY_WALL, 0));
    // The load picks a current project without calculating it, unlike SetCurrentProject, which
    // calculates the project it is given.
    EXPECT_EQ(dynamic_cast<CCountingProject*>(m_read.GetCurrentProject())->m_calculations, 0);
}

TEST_F(ProjectManagerArchiveTest, AVersionOneListHasNoCommonData)
{
    LoadBytes(m_read, ThreeArrayList(1));
    EXPECT_EQ(m_read.m_commonData, 0u);
    EXPECT_EQ(m_read.m_loadedVersions, (std::vector<int>{1}));
    EXPECT_EQ(m_read.GetProjectCount(CANTILEVER_WALL), 2);
}

// The current type follows the order of the arrays, not their contents: the empty cantilever array
// comes first, so its type is current with a null project, while the restrained type still has its
// first project, "R1", as its own current one.
TEST_F(ProjectManagerArchiveTest, WhenTheFirstArrayIsEmptyItsTypeIsCurrentWithoutAProject)
{
    CRecordingManager stored(m_config);
    stored.AddNewProject(RESTRAINED_WALL, "R1");
    stored.AddNewProject(RESTRAINED_WALL, "R2");
    LoadBytes(m_read, StoreBytes(stored));
    EXPECT_EQ(m_read.GetCurrentProjectId(), CANTILEVER_WALL);
    EXPECT_EQ(m_read.GetCurrentProject(), nullptr);
    ASSERT_NE(m_read.GetCurrentProjectOfType(RESTRAINED_WALL), nullptr);
    EXPECT_EQ(m_read.GetCurrentProjectOfType(RESTRAINED_WALL)->GetName(), "R1");
}

TEST_F(ProjectManagerArchiveTest, NothingCalculatesDuringTheLoadAndEverythingDoesAfterIt)
{
    // The product's hook changes inputs after the load; none of that may calculate yet.
    m_read.m_afterLoad = [this] {
        EXPECT_EQ(g_bLoadingProjects, 1);
        // Both ways into a calculation are tried: a hint sent by the project itself and one sent
        // by its inputs.
        m_read.GetProject(GRAVITY_WALL, 0)->Notify(HINT_INPUT_MODIFIED, 0, 0);
        dynamic_cast<CCountingProject*>(m_read.GetProject(GRAVITY_WALL, 0))->Inputs().Notify(HINT_INPUT_MODIFIED, 2, 0);
    };
    CNotificationLog document;
    m_read.AddObserver(&document);
    LoadBytes(m_read, ThreeArrayList(2));
    EXPECT_EQ(g_bLoadingProjects, 0);

    auto* gravityWall = dynamic_cast<CCountingProject*>(m_read.GetProject(GRAVITY_WALL, 0));
    EXPECT_EQ(gravityWall->m_calculations, 0);
    // Drops whatever the observer heard up to here, so that the list compared below holds just the
    // effects of the next Notify.
    document.Clear();
    gravityWall->Inputs().Notify(HINT_INPUT_MODIFIED, 2, 0);
    EXPECT_EQ(gravityWall->m_calculations, 1);
    // The inputs sent the hint, but the observer sees the project as its sender, and the results
    // hint comes after the input hint.
    EXPECT_EQ(document.Notifications(), (std::vector<TNotification>{{gravityWall, HINT_INPUT_MODIFIED, 0},
                                                                    {gravityWall, HINT_RESULTS_RECALCULATED, 0}}))
        << "an observer that registered before the load hears the projects read";
}

TEST_F(ProjectManagerArchiveTest, BadListsFailTheLoadAndSwitchCalculationBackOn)
{
    const Bytes good = ThreeArrayList(2);
    // The list version takes 4 bytes, the array count 2 and the class record 19: the 13 letters of
    // CProjectArray and 6 bytes before them. The first array's version is therefore at offset 25.
    const size_t firstArrayVersion = 4 + 2 + 19;
    // Skips the array's version, its type id and its project count, which puts the tag of project
    // "A" at offset 35.
    const size_t firstProjectTag = firstArrayVersion + 4 + 4 + 2;
    // The manager's identity count sits before its three keys and the common data.
    const size_t listKeyCount = good.size() - 4 - 12 - 2;

    // Overwrites as many bytes as the value's type has, so the casts in the table matter: a
    // version is replaced by a DWORD, a tag or count by a WORD.
    auto with = [&](size_t at, auto value) {
        Bytes bytes = good;
        std::memcpy(&bytes[at], &value, sizeof value);
        return bytes;
    };
    struct TCase {
        const char* what;
        Bytes bytes;
        CArchiveException::Cause cause;
    };
    // In the last case the 27 bytes after the first tag are 22 for the CCountingProject class
    // record, 2 for "A", 2 for the class reference and 1 for the length of "B", so the data ends
    // just before that letter. Object 2 is the first array itself: a valid number, but not a
    // project.
    const TCase cases[] = {
        {"list version 0", with(0, DWORD(0)), CArchiveException::badSchema},
        {"list version 3", with(0, DWORD(3)), CArchiveException::badSchema},
        {"array version 2", with(firstArrayVersion, DWORD(2)), CArchiveException::badSchema},
        {"a null project", with(firstProjectTag, WORD(0)), CArchiveException::badIndex},
        {"the first array again as a project", with(firstProjectTag, WORD(2)), CArchiveException::badIndex},
        {"cut inside the common data", Bytes(good.begin(), good.end() - 1), CArchiveException::endOfFile},
        {"cut inside the second project", Bytes(good.begin(), good.begin() + firstProjectTag + 27), CArchiveException::endOfFile},
    };
    for (const TCase& c : cases) {
        CRecordingManager manager(m_config);
        EXPECT_EQ(LoadCause(manager, c.bytes), c.cause) << c.what;
        EXPECT_EQ(g_bLoadingProjects, 0) << c.what;
    }

    // A wrong key count is reported by another exception type than the cases above, so it stands
    // outside the table. The flag must be cleared on this way out too.
    CRecordingManager manager(m_config);
    EXPECT_THROW(LoadBytes(manager, with(listKeyCount, WORD(2))), CInvalidArgException) << "two keys for three arrays";
    EXPECT_EQ(g_bLoadingProjects, 0);
}
