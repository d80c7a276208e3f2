/*
 * Tests that a document reads and writes its project data, both in its own record and from files
 * with an older header. OlderFile assembles such a file byte by byte around the stream from
 * OlderProjectStream, and ReadAsDocument loads it with the retry protocol of ReadProjectFile. The
 * fixture points the shared project configuration at a test registry key and catches messages in a
 * headless user interface. The remaining tests store and load the data record directly and follow
 * a change notice from a project up to the document.
 */
#include "model/project/TzqDocumentData.h"

#include "framework/core/Hints.h"
#include "framework/project/ProjectFile.h"
#include "model/criteria/CommonCriteria.h"
#include "model/project/TzqProjectCIP.h"
#include "model/project/TzqProjectConfig.h"
#include "model/tests/project/OlderProjectWriter.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/HintLog.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

namespace {

// A file of the older header: its words, the version, the marker, the cantilever array with one
// project of the older layout, the restrained and gravity arrays empty (each: a count, the
// objects, the count again and one 32-bit key per object), then for version 2 two unused bytes.
Bytes OlderFile(DWORD version, DWORD marker)
{
    // The order of the appends is the file layout, so a field moved here shifts everything a
    // reader finds after it.
    Bytes bytes;
    const std::string words = "VANTORELL DATA FILE";
    // The 19 characters go in without a terminator or a length, so the version starts directly
    // behind them.
    bytes.insert(bytes.end(), words.begin(), words.end());
    AppendBytes(bytes, version);
    AppendBytes(bytes, marker);
    AppendBytes(bytes, WORD(1));
    // The project inside is of version 1 whatever the version of the file; the two numbers are
    // separate.
    const Bytes project = OlderProjectStream(1);
    bytes.insert(bytes.end(), project.begin(), project.end());
    // This closes the cantilever array: the count of 1 again, then the key 1 for its one project.
    AppendBytes(bytes, WORD(1));
    AppendBytes(bytes, DWORD(1));
    // An empty array is just its two counts of zero, four bytes, since it has no objects and no
    // keys.
    for (int empty = 0; empty < 2; ++empty) {
        AppendBytes(bytes, WORD(0));
        AppendBytes(bytes, WORD(0));
    }
    if (version == 2)
        AppendBytes(bytes, WORD(0));
    return bytes;
}

// Reads the file as the document does, again while a pass asks for it.
void ReadAsDocument(const Bytes& bytes, CTzqDocumentData& data)
{
    // Kept outside the loop so that what one pass learns is still there for the next; only the
    // request flag is cleared each time.
    TProjectFileRetry retry;
    for (int pass = 0; pass < 3; ++pass) {
        retry.requestedThisPass = false;
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        // A normal return ends the passes. An archive exception leads to another pass if the
        // reader asked for one, up to three in total, and is otherwise passed on unchanged. Other
        // exceptions, such as CUserException, are not caught here and reach the test directly.
        try {
            ReadProjectFile(ar, FormatProjectFileHeader("ZENTROVA"), data, retry);
            return;
        } catch (const CArchiveException&) {
            if (!retry.requestedThisPass)
                throw;
        }
    }
}

class TzqDocumentDataTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        // The base fixture is set up first and torn down last, so the shared configuration uses
        // the test key while the base fixture's registry setup is in place.
        GetTzqProjectConfig().SetRegistryLocation(HKEY_CURRENT_USER, "SOFTWARE\\ZvTest\\Documents");
    }
    void TearDown() override
    {
        ResetTzqProjectConfig();
        IsolatedRegistryTest::TearDown();
    }

    // Collects message boxes instead of showing them, so that tests can count and compare them.
    CScopedHeadlessUserInterface ui;
};

// Follows one older project through the whole read: into the cantilever list, to the position of
// current project, and into the common criteria.
TEST_F(TzqDocumentDataTest, AnOlderFilesProjectLandsInItsTypeBoundToTheCommonCriteria)
{
    CTzqDocumentData data;
    ReadAsDocument(OlderFile(2, 1), data);

    CProjectManager& manager = *data.GetProjectManager();
    ASSERT_EQ(manager.GetProjectCount(CTzqProjectConfig::CANTILEVER_WALL), 1);
    EXPECT_EQ(manager.GetProjectCount(CTzqProjectConfig::RESTRAINED_WALL), 0);
    EXPECT_EQ(manager.GetProjectCount(CTzqProjectConfig::GRAVITY_WALL), 0);
    // The stream names the class CProject, so the cast also proves that the reader made the
    // present project type from it.
    auto* project = dynamic_cast<CTzqProjectCIP*>(manager.GetProject(CTzqProjectConfig::CANTILEVER_WALL, 0));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetName(), "Older title");
    EXPECT_EQ(project->GetInputs().m_Wall.m_ToeLength, 42.0);
    EXPECT_EQ(manager.GetCurrentProjectId(), CTzqProjectConfig::CANTILEVER_WALL);
    EXPECT_EQ(manager.GetCurrentProject(), project);
    // The only project's criteria became the common ones, which it follows.
    const CCriteria& criteria = project->GetInputs().m_Criteria;
    EXPECT_TRUE(criteria.m_UseCommonCriteria);
    EXPECT_EQ(static_cast<CTzqProjectManager&>(manager).GetCommonCriteriaObject().m_BuildingCode, BUILDING_CODE_IBC_2009);
    // Reading an older file that is understood is silent.
    EXPECT_TRUE(ui.Messages().empty());
}

// Versions 1 and 2 with marker 1 are accepted. The pairs step outside that range on one side at a
// time: version 3, version 0, then marker 2.
TEST_F(TzqDocumentDataTest, AnOlderFileOfAnotherVersionOrMarkerIsABadIndex)
{
    for (const auto& [version, marker] : {std::pair<DWORD, DWORD>{3, 1}, {0, 1}, {2, 2}}) {
        CTzqDocumentData data;
        try {
            ReadAsDocument(OlderFile(version, marker), data);
            // Reached if the read succeeds. It records the failure without leaving the test, so
            // the other pairs are still tried.
            ADD_FAILURE() << version << " " << marker;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex) << version << " " << marker;
        }
    }
    CTzqDocumentData data;
    // Version 1 has no two bytes at its end, and the read must not ask for them.
    ReadAsDocument(OlderFile(1, 1), data);
    EXPECT_EQ(data.GetProjectManager()->GetProjectCount(CTzqProjectConfig::CANTILEVER_WALL), 1);
}

// Files that begin with these words are turned away with a CUserException after one message; what
// follows the words does not matter.
TEST_F(TzqDocumentDataTest, TheOldestFilesAreRefusedWithTheirMessage)
{
    Bytes bytes;
    const std::string words = "VXL DATA FILE and whatever followed";
    bytes.insert(bytes.end(), words.begin(), words.end());
    CTzqDocumentData data;
    EXPECT_THROW(ReadAsDocument(bytes, data), CUserException);
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text,
              "This is a very old project file, created with Zentrova 1.0 or 1.5.  Support for reading this old file format is not "
              "currently implemented.\n\nIf you have Zentrova 2.0, 2.1, or 3.0, you can open this file with that version, then save it "
              "with that version, then open that saved file with this version.");
    EXPECT_EQ(ui.Messages()[0].type, MB_OK | MB_ICONERROR);
}

TEST_F(TzqDocumentDataTest, TheDataRecordIsVersionOneAndTheProjectList)
{
    CTzqDocumentData written;
    written.GetProjectManager()->AddNewProject(CTzqProjectConfig::GRAVITY_WALL, "Gravity 1");
    const Bytes bytes = StoreBytes(written);
    ASSERT_GE(bytes.size(), 8U);
    // Two 32-bit numbers, low byte first: the record's version 1, then 2, the first value of the
    // project list.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
    CTzqDocumentData read;
    LoadBytes(read, bytes);
    ASSERT_EQ(read.GetProjectManager()->GetProjectCount(CTzqProjectConfig::GRAVITY_WALL), 1);
    EXPECT_EQ(read.GetProjectManager()->GetProject(CTzqProjectConfig::GRAVITY_WALL, 0)->GetName(), "Gravity 1");

    Bytes otherVersion = bytes;
    // Changing the low byte makes the version 2, which the load must refuse as a bad schema.
    otherVersion[0] = 0x02;
    CTzqDocumentData refused;
    EXPECT_EQ(LoadCause(refused, otherVersion), CArchiveException::badSchema);
}

// Checks that a change announced by the wall passes through its project and the manager to an
// observer attached to the document data.
TEST_F(TzqDocumentDataTest, AnInputChangedInAProjectReachesTheDocumentAsInputModified)
{
    CTzqDocumentData data;
    CHintLog log;
    data.Attach(&log);
    auto* project = dynamic_cast<CTzqProjectCIP*>(data.GetProjectManager()->AddNewProject(CTzqProjectConfig::CANTILEVER_WALL, "C"));
    ASSERT_NE(project, nullptr);
    project->SetSuppressed(TRUE);
    // Adding the project may have sent hints of its own, so the log starts empty for the edit.
    log.m_heard.clear();
    project->GetInputs().m_Wall.m_ToeLength = 30.0;
    // Assigning the field tells nobody; this call is what sends the notice on its way.
    project->GetInputs().m_Wall.HandlePropertyChange(CRetWall::ITEM_TOE_LENGTH);
    // Looks for the hint anywhere in the log, so other hints before or after it do not matter.
    EXPECT_NE(std::find(log.m_heard.begin(), log.m_heard.end(), std::pair<int, int>(HINT_INPUT_MODIFIED, 0)), log.m_heard.end());
    // The log is destroyed before the data because it was declared later, so it is detached while
    // both still exist.
    data.Detach(&log);
}

} // namespace
