/*
 * Drives the sample application through opening files and checks what becomes of the recent file
 * list. The fixture writes sample files into its own folder, opens them directly or through the
 * menu command of a listed entry, and then reads the stored entries, the File menu and the message
 * boxes. The entries depend on the order of opening, so the order of the calls in a test is part
 * of what it checks. Two tests do without a running frame: one calls the path shortening directly,
 * the other loads a list from hand-written registry values.
 */
#include "SampleDocTestFixture.h"

#include "platform/win32/Registry.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/Menu.h"
#include "platform/wnd/RecentFileList.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace SampleDocApp;

class RecentFileListTest : public SampleDocTest {
protected:
    // The File menu after the frame updated it, as it shows when it opens: each item's text
    // and whether it is grey.
    std::vector<std::pair<std::string, bool>> FileMenu() const
    {
        // The File menu is the first submenu of the frame's default menu. The frame updates its
        // items when WM_INITMENUPOPUP arrives, so the message has to go out before the items are
        // read; otherwise the texts would be those of the last update.
        CMenu* popup = CMenu::FromHandle(app.Frame()->m_hMenuDefault)->GetSubMenu(0);
        app.Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->GetSafeHmenu()), 0);
        std::vector<std::pair<std::string, bool>> items;
        for (int position = 0; position < popup->GetMenuItemCount(); ++position) {
            CString text;
            popup->GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
            const UINT state = popup->GetMenuState(static_cast<UINT>(position), MF_BYPOSITION);
            // A separator is reported as "-", so that the expected menus below can be written as
            // plain lists.
            items.emplace_back((state & MF_SEPARATOR) ? "-" : text.str(), (state & MF_GRAYED) != 0);
        }
        return items;
    }
    // Each file holds its own name as text and 1 as number.
    void WriteFiles(std::initializer_list<const char*> names) const
    {
        for (const char* name : names)
            WriteSample(PathOf(name), name, 1);
    }
};

TEST_F(RecentFileListTest, TheListKeepsTheLastFourFilesNewestFirstAndMovesAReopenedOneToTheTop)
{
    ASSERT_TRUE(Start());
    WriteFiles({"1.smp", "2.smp", "3.smp", "4.smp", "5.smp"});
    // Five files go into a list of four, so opening 5.smp pushes out 1.smp, the oldest.
    for (const char* name : {"1.smp", "2.smp", "3.smp", "4.smp", "5.smp"})
        ASSERT_NE(app.OpenDocumentFile(PathOf(name).c_str()), nullptr) << name;
    EXPECT_EQ(RecentFileEntry(1), PathOf("5.smp"));
    EXPECT_EQ(RecentFileEntry(2), PathOf("4.smp"));
    EXPECT_EQ(RecentFileEntry(3), PathOf("3.smp"));
    EXPECT_EQ(RecentFileEntry(4), PathOf("2.smp"));
    EXPECT_EQ(RecentFileEntry(5), std::nullopt);

    // The command ids count from zero and the entries from one: plus 2 picks entry 3, which is
    // 3.smp. It moves to the top, 5.smp and 4.smp each slip down one place, and 2.smp below them
    // stays fourth.
    app.Frame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 2);
    EXPECT_EQ(Document().GetPathName(), PathOf("3.smp").c_str());
    EXPECT_EQ(RecentFileEntry(1), PathOf("3.smp"));
    EXPECT_EQ(RecentFileEntry(2), PathOf("5.smp"));
    EXPECT_EQ(RecentFileEntry(3), PathOf("4.smp"));
    EXPECT_EQ(RecentFileEntry(4), PathOf("2.smp"));
}

TEST_F(RecentFileListTest, AListedFileThatFailsToOpenLeavesTheListAndACancelledQuestionKeepsIt)
{
    ASSERT_TRUE(Start());
    WriteFiles({"1.smp", "2.smp"});
    ASSERT_NE(app.OpenDocumentFile(PathOf("1.smp").c_str()), nullptr);
    ASSERT_NE(app.OpenDocumentFile(PathOf("2.smp").c_str()), nullptr);
    // An edited document makes the application ask before it opens another one, which gives the
    // queued answers below something to answer.
    Document().Edit("changed", 3);

    // Answers are queued before the command, because SendMessage returns after the question has
    // been dealt with. Entry 2 is 1.smp; cancelling leaves both the list and the edited text as
    // they were.
    ui.QueueAnswer(IDCANCEL);
    app.Frame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(RecentFileEntry(2), PathOf("1.smp"));
    EXPECT_EQ(Document().m_text, "changed");

    // With the file gone, answering No lets the opening go ahead and fail. The messages are then
    // the cancelled question, the second question and the error, so the error is at index 2. The
    // edits are gone as well, and an untitled document takes their place.
    std::filesystem::remove(PathOf("1.smp"));
    ui.QueueAnswer(IDNO);
    app.Frame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 1);
    ASSERT_EQ(MessageTexts().size(), 3U);
    EXPECT_EQ(MessageTexts()[2].str(), "Cannot open \"" + PathOf("1.smp") + "\".\n\nNo such file or directory.");
    EXPECT_EQ(RecentFileEntry(1), PathOf("2.smp"));
    EXPECT_EQ(RecentFileEntry(2), std::nullopt);
    EXPECT_EQ(Title(), "Untitled - Sample");
}

TEST_F(RecentFileListTest, TheFileMenuShowsTheEntriesInPlaceOfItsGreyRecentFileItem)
{
    ASSERT_TRUE(Start());
    // Before a file has been opened, a grey placeholder stands where the entries will go.
    const std::vector<std::pair<std::string, bool>> empty = {
        {"&New", false}, {"&Open...", false}, {"&Save", false}, {"Save &As...", false}, {"-", false},
        {"Recent File", true}, {"-", false}, {"S&hared", false}};
    EXPECT_EQ(FileMenu(), empty);

    // An ampersand in a menu text marks the next character as the access key, so a name that
    // contains one has to be doubled: "R&D.smp" appears as "R&&D.smp".
    WriteFiles({"R&D.smp", "2.smp"});
    app.OpenDocumentFile(PathOf("R&D.smp").c_str());
    app.OpenDocumentFile(PathOf("2.smp").c_str());
    const std::string second = AbbreviatePath(PathOf("R&D.smp").c_str(), "", CRecentFileList::kMaxDisplayLength).str();
    std::string doubled;
    for (char c : second)
        doubled += c == '&' ? std::string("&&") : std::string(1, c);
    const std::vector<std::pair<std::string, bool>> listed = {
        {"&New", false}, {"&Open...", false}, {"&Save", false}, {"Save &As...", false}, {"-", false},
        {"&1 " + AbbreviatePath(PathOf("2.smp").c_str(), "", CRecentFileList::kMaxDisplayLength).str(), false},
        {"&2 " + doubled, false}, {"-", false}, {"S&hared", false}};
    EXPECT_EQ(FileMenu(), listed);
    // Updated again, the menu is the same.
    EXPECT_EQ(FileMenu(), listed);
}

TEST(RecentFilePath, TheMenuShowsHomeAsATildeAndCutsTheMiddleOfALongPath)
{
    // The home folder matches whole names only, so "/home/anna" is left alone although it begins
    // with "/home/ann". In the first long path, adding "harbour/" to the 37 characters shown would
    // make 45, over the limit of 40, so the cut comes before "north-side".
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/home/ann/walls/a.vxl", "~/walls/a.vxl"},
        {"/home/ann", "~"},
        {"/home/anna/a.vxl", "/home/anna/a.vxl"},
        {"/tmp/short.vxl", "/tmp/short.vxl"},
        // 43 characters, 35 with the home folder as "~".
        {"/home/ann/projects/2026/north/east/wall.vxl", "~/projects/2026/north/east/wall.vxl"},
        // Whole names from the end while "/.../" and they fit in 40: 5 + 32, then 5 + 34.
        {"/srv/projects/2026/harbour/north-side/retaining/wall-12.vxl", "/.../north-side/retaining/wall-12.vxl"},
        {"/srv/projects/2026/harbour/north-side/retaining/w.vxl", "/.../harbour/north-side/retaining/w.vxl"},
        // A name of 51 characters keeps its last 37.
        {"/srv/a-name-so-long-that-nothing-else-fits-beside-it.vxl", "...-that-nothing-else-fits-beside-it.vxl"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AbbreviatePath(each.path, "/home/ann", 40), each.shown) << each.path;
}

TEST_F(RecentFileListTest, TheStoredListSkipsGapsDuplicatesAndOverlongValues)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Zentrova Tests\\Sample\\Recent File List", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    const std::string overlong = "/" + std::string(4200, 'x');
    const std::pair<const char*, std::string> values[] = {
        {"File1", "/a.smp"}, {"File3", "/b.smp"}, {"File4", "/a.smp"}, {"File2", ""}, {"File5", "/beyond.smp"}};
    // The size counts the terminating zero, which belongs to a REG_SZ value.
    for (const auto& [name, path] : values)
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()), static_cast<DWORD>(path.size() + 1));
    // This replaces the File2 written by the loop. At loading, File1 and File3 are taken, File2 is
    // too long, File4 repeats File1, and File5 lies beyond the four entries asked for, which
    // leaves two.
    RegSetValueEx(key, "File2", 0, REG_SZ, reinterpret_cast<const BYTE*>(overlong.c_str()), static_cast<DWORD>(overlong.size() + 1));
    RegCloseKey(key);

    // The key is set before the settings are loaded, since it decides where they are read from.
    app.SetRegistryKey(SampleDocApp::kRegistryKey);
    app.LoadStdProfileSettings(4);
    const CRecentFileList& list = *app.GetRecentFileList();
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0], "/a.smp");
    EXPECT_EQ(list[1], "/b.smp");
}

} // namespace
