/*
 * Saves and opens project documents through a running program, and checks both the bytes on disk
 * and the state left in memory. The fixture supplies a temporary folder and a clock that decides
 * the day a save is recorded under, which makes save histories predictable. Refused opens and
 * saves are judged by the returned value, the one message the headless interface collected, and
 * the document or file that remains.
 */
#include "ProgramFixture.h"

#include "app/base/ZvtShellDocument.h"
#include "app/core/ZvtMFCDoc.h"
#include "framework/project/ProjectManager.h"
#include "framework/project/SaveInfo.h"
#include "model/criteria/CommonCriteria.h"
#include "model/project/TzqProjectCIP.h"
#include "platform/wnd/RecentFileList.h"
#include "platform/wnd/Wnd.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened gives an empty result, not an error.
Bytes BytesOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are on disk when the
    // function returns. An existing file is replaced.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The project list of a manager without projects: version 2, three project arrays of the types
// 0, 1 and 2 (the first with its class record, the others by reference to it), each version 1,
// its type and no projects, then the typed array's count again and its three keys.
Bytes EmptyProjectList()
{
    // The size comes to 79 bytes: 4 for the version, 2 for the count, 19 for the class record
    // (three words and a 13-letter name), 36 for three arrays of 12, 4 for two class references,
    // and 14 for the closing count and keys.
    Bytes bytes;
    AppendBytes(bytes, DWORD(2));
    AppendBytes(bytes, WORD(3));
    AppendNewClass(bytes, "CProjectArray");
    for (LONG type = 0; type < 3; ++type) {
        // An archive writes a class in full once and refers to it by number afterwards. The first
        // class stored gets number 1.
        if (type > 0)
            AppendClassReference(bytes, 1);
        AppendBytes(bytes, DWORD(1));
        AppendBytes(bytes, type);
        AppendBytes(bytes, WORD(0));
        AppendBytes(bytes, WORD(0));
    }
    AppendBytes(bytes, WORD(3));
    for (DWORD key = 1; key <= 3; ++key)
        AppendBytes(bytes, key);
    return bytes;
}

class ProjectDocumentTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The clock reads m_now at each call, so a test moves to another day just by assigning it.
        SetSaveHistoryClock([this] { return m_now; });
    }
    void TearDown() override
    {
        // The clock is process-wide and its function holds a pointer to this fixture, so it must
        // be taken out before the fixture goes.
        SetSaveHistoryClock(nullptr);
        ProgramTest::TearDown();
    }

    // Looked up at each call, because the current document can change during a test. There must be
    // a current CZvtMFCDoc, as the result is dereferenced unchecked.
    CZvtMFCDoc& Document() const { return *dynamic_cast<CZvtMFCDoc*>(GetCurrentDocument()); }
    std::string PathOf(const char* name) const { return (folder.path() / name).string(); }
    CString Title() const
    {
        CString title;
        program->app.m_pMainWnd->GetWindowText(title);
        return title;
    }
    // The history is the last 1024 bytes of a saved file, so the file must be at least that long.
    std::vector<std::string> SaveDatesIn(const std::string& path) const
    {
        const Bytes bytes = BytesOf(path);
        const std::string history(bytes.end() - 1024, bytes.end());
        std::vector<std::string> dates;
        for (const CSaveInfo& save : ParseSaveHistory(CString(history)))
            dates.push_back(save.m_SaveDate.str());
        return dates;
    }

    std::time_t m_now = Noon(2026, 12, 5);
    TemporaryFolder folder;
};

TEST_F(ProjectDocumentTest, ANewDocumentIsSavedWithItsHeaderVersionDataAndOneHistoryRecord)
{
    ASSERT_TRUE(program->app.InitInstance());
    ASSERT_TRUE(Document().OnSaveDocument(PathOf("new.vxl").c_str()));

    Bytes expected;
    // Inserted without a terminating zero: 31 characters, followed directly by the two numbers.
    const std::string header = "VANTORELL DATA FILE - ZENTROVA ";
    expected.insert(expected.end(), header.begin(), header.end());
    AppendBytes(expected, DWORD(2));
    AppendBytes(expected, DWORD(1));
    const Bytes list = EmptyProjectList();
    ASSERT_EQ(list.size(), 79U);
    expected.insert(expected.end(), list.begin(), list.end());
    AppendBytes(expected, DWORD(1));
    CCommonCriteria defaults;
    // Loaded from the program's own key in the test's registry, so that the criteria match those a
    // new document starts with.
    defaults.SetDefaultsLocation(HKEY_CURRENT_USER, kProductKey);
    defaults.LoadDefaults();
    const Bytes common = StoreBytes(defaults);
    expected.insert(expected.end(), common.begin(), common.end());
    expected.insert(expected.end(), {0x01, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x04});

    const Bytes written = BytesOf(PathOf("new.vxl"));
    // Fatal on a mismatch, because the slices below rely on these sizes.
    ASSERT_EQ(written.size(), expected.size() + 1024);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    const Bytes history(written.end() - 1024, written.end());
    EXPECT_EQ(Bytes(history.begin(), history.begin() + 12), (Bytes{0x64, 0x60, 0x64, 0x6c, 0x5a, 0x62, 0x64, 0x5a, 0x60, 0x6a, 0x10, 0x62}));
    EXPECT_EQ(history[48], 0x11);
    // Byte 48 and the 975 equal bytes after it reach the end of the 1024. Bytes 12 to 47 are not
    // checked.
    EXPECT_EQ(Bytes(history.begin() + 49, history.end()), Bytes(975, 0x12));
}

TEST_F(ProjectDocumentTest, ASavedFileOpensWithoutAMessageAndTwoSavesOnADayMakeOneRecord)
{
    ASSERT_TRUE(program->app.InitInstance());
    CProjectManager* manager = GetCurrentProjectManager();
    ASSERT_NE(manager, nullptr);
    manager->AddNewProject(CTzqProjectConfig::RESTRAINED_WALL, "North wall");
    ASSERT_TRUE(Document().DoSave(PathOf("wall.vxl").c_str()));
    ASSERT_TRUE(Document().DoSave(PathOf("wall.vxl").c_str()));
    // The third save falls on the next day and so adds a second record, where the second save had
    // only renewed the first.
    m_now = Noon(2026, 12, 6);
    ASSERT_TRUE(Document().DoSave(PathOf("wall.vxl").c_str()));
    EXPECT_EQ(SaveDatesIn(PathOf("wall.vxl")), (std::vector<std::string>{"2026-12-05", "2026-12-06"}));

    // Replaces the document in memory, so that everything checked after the open has come from the
    // file.
    program->app.OnFileNew();
    ASSERT_NE(program->app.OpenDocumentFile(PathOf("wall.vxl").c_str()), nullptr);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Title(), "wall.vxl - Zentrova");
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(Document().GetOpenSucceeded());
    // Fetched again, since a document's project manager goes when its contents do and the earlier
    // pointer may no longer hold.
    manager = GetCurrentProjectManager();
    ASSERT_EQ(manager->GetProjectCount(CTzqProjectConfig::RESTRAINED_WALL), 1);
    EXPECT_EQ(manager->GetProject(CTzqProjectConfig::RESTRAINED_WALL, 0)->GetName(), "North wall");
    ASSERT_EQ(Document().GetSaveHistory().size(), 2U);

    // A history belongs to its file: a new document saved writes today's record alone.
    program->app.OnFileNew();
    EXPECT_TRUE(Document().GetSaveHistory().empty());
    ASSERT_TRUE(Document().DoSave(PathOf("fresh.vxl").c_str()));
    EXPECT_EQ(SaveDatesIn(PathOf("fresh.vxl")), std::vector<std::string>{"2026-12-06"});
}

TEST_F(ProjectDocumentTest, AnInputChangedInAProjectMakesTheDocumentModified)
{
    ASSERT_TRUE(program->app.InitInstance());
    auto* project = dynamic_cast<CTzqProjectCIP*>(GetCurrentProjectManager()->AddNewProject(CTzqProjectConfig::CANTILEVER_WALL, "C"));
    ASSERT_NE(project, nullptr);
    project->SetSuppressed(TRUE);
    // Cleared after the project is added and set up, so that only the input change below can mark
    // the document.
    Document().SetModifiedFlag(FALSE);
    project->GetInputs().m_Wall.m_ToeLength = 30.0;
    // Assigning the member tells nobody; this call is what reports the change, and it has to come
    // after the new value is in place.
    project->GetInputs().m_Wall.HandlePropertyChange(CRetWall::ITEM_TOE_LENGTH);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(ProjectDocumentTest, TheOldestFilesAreRefusedAndLeaveAFreshDocument)
{
    ASSERT_TRUE(program->app.InitInstance());
    // Gives the program a named document and one recent file, so that the checks below can tell a
    // fresh document from the old one and see that the refused file did not join the list.
    ASSERT_TRUE(Document().DoSave(PathOf("kept.vxl").c_str()));
    const Bytes oldest = {'V', 'X', 'L', ' ', 'D', 'A', 'T', 'A', ' ', 'F', 'I', 'L', 'E', 0x01, 0x00, 0x02, 0x00, 0x17};
    WriteBytes(PathOf("oldest.vxl"), oldest);

    EXPECT_EQ(program->app.OpenDocumentFile(PathOf("oldest.vxl").c_str()), nullptr);

    ASSERT_EQ(ui.Messages().size(), 1U);
    // The refusal alone: its text is the document data's.
    EXPECT_EQ(ui.Messages()[0].text.Left(32), "This is a very old project file,");
    EXPECT_EQ(ui.Messages()[0].type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(Document().GetTitle(), "Untitled");
    EXPECT_TRUE(Document().GetPathName().IsEmpty());
    EXPECT_FALSE(Document().IsModified());
    EXPECT_FALSE(Document().GetOpenSucceeded());
    EXPECT_NE(GetCurrentProjectManager(), nullptr);
    // Refusing a file must leave it as it was, byte for byte.
    EXPECT_EQ(BytesOf(PathOf("oldest.vxl")), oldest);
    const CRecentFileList& recent = *program->app.GetRecentFileList();
    ASSERT_EQ(recent.GetCount(), 1);
    EXPECT_EQ(recent[0], PathOf("kept.vxl").c_str());
}

TEST_F(ProjectDocumentTest, ACutOrDamagedFileIsReportedOnce)
{
    ASSERT_TRUE(program->app.InitInstance());
    ASSERT_TRUE(Document().DoSave(PathOf("whole.vxl").c_str()));
    Bytes cut = BytesOf(PathOf("whole.vxl"));
    // The cut falls inside the project list, which follows 31 header characters and two 4-byte
    // numbers and so covers bytes 39 to 117. This file fails partway through its data, while the
    // notes lack even the header.
    cut.resize(100);
    WriteBytes(PathOf("cut.vxl"), cut);
    Bytes text{'n', 'o', 't', 'e', 's', ' ', 'o', 'n', ' ', 't', 'h', 'e', ' ', 'w', 'a', 'l', 'l', '\n'};
    WriteBytes(PathOf("notes.vxl"), text);

    for (const char* name : {"cut.vxl", "notes.vxl"}) {
        // Empties the list of messages, so that the count of one holds for each file by itself.
        ui.Clear();
        EXPECT_EQ(program->app.OpenDocumentFile(PathOf(name).c_str()), nullptr) << name;
        ASSERT_EQ(ui.Messages().size(), 1U) << name;
        EXPECT_EQ(ui.Messages()[0].text.str(), "\"" + PathOf(name) + "\" is not a file this program can read, or it is damaged.");
        EXPECT_EQ(Document().GetTitle(), "Untitled");
        EXPECT_NE(GetCurrentProjectManager(), nullptr);
    }
}

// A restrained wall's document, and the same with two bytes of its load case's Backfill Depth
// changed: about -3.8e59, which the item refuses.
TEST_F(ProjectDocumentTest, AValueItsItemRefusesMakesTheFileDamaged)
{
    ASSERT_TRUE(program->app.InitInstance());
    const std::string corpus = std::string(zvSourceRoot) + "/fuzz/corpus/vxl_open_draw/";
    // The sound file opens first, which shows that the changed bytes alone cause the refusal of
    // the other.
    ASSERT_NE(program->app.OpenDocumentFile((corpus + "seed_restrained.vxl").c_str()), nullptr);
    EXPECT_TRUE(ui.Messages().empty());

    const std::string damaged = corpus + "point_force_label_overflow.vxl";
    EXPECT_EQ(program->app.OpenDocumentFile(damaged.c_str()), nullptr);
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text.str(), "\"" + damaged + "\" is not a file this program can read, or it is damaged.");
    EXPECT_EQ(Document().GetTitle(), "Untitled");
}

TEST_F(ProjectDocumentTest, ADocumentWithoutDataSavesNothing)
{
    ASSERT_TRUE(program->app.InitInstance());
    WriteBytes(PathOf("kept.vxl"), {1, 2, 3});
    // Takes the project manager away but leaves the document object, so a save can still be asked
    // for.
    Document().DeleteContents();
    EXPECT_EQ(GetCurrentProjectManager(), nullptr);
    EXPECT_FALSE(Document().OnSaveDocument(PathOf("kept.vxl").c_str()));
    // Opening the file for writing before noticing the missing data would have emptied it; the
    // three bytes show that the check comes first.
    EXPECT_EQ(BytesOf(PathOf("kept.vxl")), (Bytes{1, 2, 3}));
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text.str(),
              "Cannot save \"" + PathOf("kept.vxl") + "\".\n\nThe document holds no project to save.\n\nThe file on disk was not changed.");
}

} // namespace
