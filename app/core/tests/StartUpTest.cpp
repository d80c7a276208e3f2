/*
 * Starts the whole application in the test's process and checks its main window, command line and
 * about box. Apart from the pure placement table, the tests first put registry values or arguments
 * in place, then call InitInstance and reach the window through the application's m_pMainWnd. A
 * second start in the same test uses the objects that Restart returns and still finds the registry
 * values stored before it.
 */
#include "ProgramFixture.h"

#include "app/commands/ZvtAboutDlg.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "framework/core/RegistryKey.h"
#include "platform/qt/QtStandardDialogs.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/DocTemplate.h"
#include "platform/wnd/Document.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr char kWindowPositionKey[] = "SOFTWARE\\Vantorell\\Zentrova\\5.0\\Window Position";

CString TitleOf(CWnd* window)
{
    CString title;
    window->GetWindowText(title);
    return title;
}

CRect RectOf(CWnd* window)
{
    CRect rect;
    window->GetWindowRect(&rect);
    return rect;
}

// A failed ASSERT_EQ returns from this helper only; the calling test goes on.
void StoreScreenChoice(int choice)
{
    CRegistryKey misc;
    ASSERT_EQ(misc.Create(CString(kProductKey) + "\\Preferences\\Misc", HKEY_CURRENT_USER), ERROR_SUCCESS);
    misc.SetInt("Startup Screen Size", choice);
}

// Takes a size, not a right and bottom edge: 2000, 100, 800, 600 stands for the rectangle (2000,
// 100, 2800, 700).
void StoreWindowPosition(int left, int top, int width, int height)
{
    CRegistryKey key;
    ASSERT_EQ(key.Create(kWindowPositionKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    key.SetInt("Left", left);
    key.SetInt("Top", top);
    key.SetInt("Width", width);
    key.SetInt("Height", height);
}

// Choices 1 to 3 centre a fixed size: 1024 x 768 in 1920 x 1080 leaves (1920 - 1024) / 2 = 448 at
// the left and (1080 - 768) / 2 = 156 above. Choices 7 and -1, outside the known range, give the
// same place as 1.
TEST(MainWindowPlacement, EachScreenChoiceSizesAndCentresTheWindow)
{
    const struct {
        int choice;
        CRect area;
        // Empty when the choice asks for no place of its own, as 0 and 6 do.
        std::optional<CRect> place;
    } cases[] = {
        {1, CRect(0, 0, 1920, 1080), CRect(448, 156, 1472, 924)},
        {2, CRect(0, 0, 1920, 1080), CRect(384, 108, 1536, 972)},
        {3, CRect(0, 0, 1920, 1080), CRect(320, 28, 1600, 1052)},
        // A margin of int(0.4 x 96) = 38 pixels on every side.
        {4, CRect(0, 0, 1920, 1080), CRect(38, 38, 1882, 1042)},
        {5, CRect(0, 0, 1920, 1080), CRect(0, 0, 1920, 1080)},
        {7, CRect(0, 0, 1920, 1080), CRect(448, 156, 1472, 924)},
        {-1, CRect(0, 0, 1920, 1080), CRect(448, 156, 1472, 924)},
        {1, CRect(0, 0, 1366, 768), CRect(171, 0, 1195, 768)},
        // 1152 x 864 is taller than the screen: the whole screen.
        {2, CRect(0, 0, 1366, 768), CRect(0, 0, 1366, 768)},
        {4, CRect(0, 0, 1024, 600), CRect(38, 38, 986, 562)},
        {0, CRect(0, 0, 1920, 1080), std::nullopt},
        {6, CRect(0, 0, 1920, 1080), std::nullopt},
        // Below a panel 27 high, 1053 of free height: 27 + 1053 / 2 - 768 / 2 = 169; the margin of
        // "Nearly Full Screen" inside the free area; the free area itself; 1280 x 1024 too tall
        // for 720 less the panel: the whole free area.
        {1, CRect(0, 27, 1920, 1080), CRect(448, 169, 1472, 937)},
        {4, CRect(0, 27, 1920, 1080), CRect(38, 65, 1882, 1042)},
        {5, CRect(0, 27, 1920, 1080), CRect(0, 27, 1920, 1080)},
        {3, CRect(0, 27, 1280, 720), CRect(0, 27, 1280, 720)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(MainWindowPlacement(each.choice, each.area, 96), each.place) << each.choice << " in " << each.area.Width() << " x " << each.area.Height();
}

TEST_F(ProgramTest, AStartWithoutArgumentsShowsAnUntitledDocumentAtThePreferredPlace)
{
    StoreScreenChoice(1);
    CZvtMFCApp& app = program->app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(app.m_pMainWnd->IsWindowVisible());
    EXPECT_EQ(TitleOf(app.m_pMainWnd), "Untitled - Zentrova");
    EXPECT_EQ(RectOf(app.m_pMainWnd), CRect(448, 156, 1472, 924));
    EXPECT_TRUE(ui.Messages().empty());
    // Zeroed, so the 800 x 600 minimum can only come from the frame's answer to the message.
    MINMAXINFO limits{};
    app.m_pMainWnd->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 800);
    EXPECT_EQ(limits.ptMinTrackSize.y, 600);

    // The open dialog offers the program's files.
    app.OnFileOpen();
    ASSERT_EQ(backend.ShownFileDialogs().size(), 1U);
    // Qt takes its patterns from the last brackets; the earlier ones belong to the label. The
    // pattern * also matches names without a dot, which *.* does not.
    EXPECT_EQ(QtNameFilters(backend.ShownFileDialogs()[0].filters), "Zentrova Files (*.vxl) (*.vxl);;All Files (*.*) (*)");
}

TEST_F(ProgramTest, ClosingStoresThePositionThatTheNextStartRestores)
{
    StoreScreenChoice(2);
    ASSERT_TRUE(program->app.InitInstance());
    // Copied now, because the window is gone after WM_CLOSE and the second start is compared with
    // it.
    const CRect placed = RectOf(program->app.m_pMainWnd);
    EXPECT_EQ(placed, CRect(384, 108, 1536, 972));
    // SendMessage returns only after the close is handled, so the position can be read from the
    // registry straight away.
    program->app.m_pMainWnd->SendMessage(WM_CLOSE);
    EXPECT_EQ(program->app.m_pMainWnd, nullptr);
    CRegistryKey key;
    ASSERT_EQ(key.Open(kWindowPositionKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    int value = 0;
    // Width and height come from the edges: 1536 - 384 = 1152 and 972 - 108 = 864.
    const std::pair<const char*, int> stored[] = {{"Left", 384}, {"Top", 108}, {"Width", 1152}, {"Height", 864}};
    for (const auto& [name, expected] : stored) {
        EXPECT_EQ(key.QueryInt(name, value), ERROR_SUCCESS) << name;
        EXPECT_EQ(value, expected) << name;
    }
    EXPECT_EQ(program->app.ExitInstance(), 0);

    // With choice 2 the second start would get the same rectangle by centring; choice 0 leaves the
    // stored position as its only source.
    StoreScreenChoice(0);
    TProgramObjects& next = Restart();
    ASSERT_TRUE(next.app.InitInstance());
    EXPECT_EQ(RectOf(next.app.m_pMainWnd), placed);
}

TEST_F(ProgramTest, AStoredPositionOffEveryMonitorIsNotApplied)
{
    StoreScreenChoice(0);
    StoreWindowPosition(2000, 100, 800, 600);
    ASSERT_TRUE(program->app.InitInstance());
    auto* frame = static_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
    const CRect made = RectOf(frame);
    EXPECT_NE(made.left, 2000);

    // The second monitor spans 1920 to 3840, so the position refused at start-up, 2000 to 2800,
    // now lies on it and is accepted unchanged.
    ui.SetMonitorRects({CRect(0, 0, 1920, 1080), CRect(1920, 0, 3840, 1080)});
    EXPECT_TRUE(frame->RestoreWindowPosition());
    EXPECT_EQ(RectOf(frame), CRect(2000, 100, 2800, 700));

    // In turn: a negative width, a zero height, a right edge at 3000 + 1000 = 4000 past the last
    // monitor's 3840, and a left edge whose sum with the width, 2147483800, exceeds the largest
    // 32-bit int, 2147483647.
    const struct {
        int left, top, width, height;
    } refused[] = {{100, 100, -800, 600}, {100, 100, 800, 0}, {3000, 100, 1000, 600}, {2147483000, 0, 800, 600}};
    for (const auto& each : refused) {
        StoreWindowPosition(each.left, each.top, each.width, each.height);
        EXPECT_FALSE(frame->RestoreWindowPosition()) << each.left << " " << each.width;
        // A refusal leaves the frame where the last accepted position put it.
        EXPECT_EQ(RectOf(frame), CRect(2000, 100, 2800, 700));
    }
}

TEST_F(ProgramTest, AFrameInACornerComesBackThoughItsBorderAndCaptionLiePastTheMonitor)
{
    StoreScreenChoice(0);
    ASSERT_TRUE(program->app.InitInstance());
    auto* frame = static_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
    CRect client;
    frame->GetClientRect(&client);
    // Converts both corners to screen coordinates, so that they can be subtracted from the window
    // rectangle, which is in screen coordinates already.
    frame->ClientToScreen(&client);
    const CRect window = RectOf(frame);
    const CSize frameEdge(client.left - window.left, client.top - window.top);
    // Without a caption above the client area, the stored top would be 0 and the case would show
    // nothing.
    ASSERT_GT(frameEdge.cy, 0);
    // The client area in the monitor's top-left corner, as the window system puts it there.
    StoreWindowPosition(-frameEdge.cx, -frameEdge.cy, 900, 700);
    EXPECT_TRUE(frame->RestoreWindowPosition());
    // The size counts from the negative corner: with an edge of 4 x 30, for example, the frame
    // would span (-4, -30, 896, 670).
    EXPECT_EQ(RectOf(frame), CRect(-frameEdge.cx, -frameEdge.cy, 900 - frameEdge.cx, 700 - frameEdge.cy));
    // One pixel more and the client area itself leaves the monitor.
    StoreWindowPosition(-frameEdge.cx - 1, -frameEdge.cy, 900, 700);
    EXPECT_FALSE(frame->RestoreWindowPosition());
}

TEST_F(ProgramTest, RegisterWritesTheDesktopFilesAndEndsWithoutAWindowOrASession)
{
    TemporaryFolder data;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // A copy, since setenv may invalidate the text getenv points to. The pointer itself is later
    // only compared with null, to tell an unset variable from an empty one.
    const std::string kept = previous != nullptr ? previous : "";
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    program->app.SetCommandLineArguments({"/REGISTER"});
    // The result is kept and checked later, so the variable is put back before any expectation
    // runs.
    const BOOL started = program->app.InitInstance();
    if (previous != nullptr)
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");

    EXPECT_FALSE(started);
    EXPECT_EQ(program->app.m_pMainWnd, nullptr);
    // InitInstance also returns false when a file cannot be opened; the exit code tells the two
    // apart, 0 here and 1 there.
    EXPECT_EQ(program->app.ExitInstance(), 0);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "mime" / "packages" / "zentrovaapplication-document.xml"));
    EXPECT_TRUE(std::filesystem::exists(data.path() / "applications" / "zentrovaapplication-document.desktop"));
    EXPECT_TRUE(std::filesystem::exists(data.path() / "icons" / "hicolor" / "48x48" / "apps" / "zentrovaapplication-document.png"));
    EXPECT_FALSE(std::filesystem::exists(RegistryFolder()));
    // No session start-up: the units have no place in the registry.
    EXPECT_TRUE(GetTzqQuantityManager()->GetEnglishKey().IsEmpty());
}

TEST_F(ProgramTest, ImportStartsUntitledAndAMissingFileFailsTheStart)
{
    TemporaryFolder folder;
    const std::string missing = (folder.path() / "missing.vxl").string();
    // After /import the missing file brings no message and the start succeeds; the same path as a
    // plain argument, further down, ends it.
    program->app.SetCommandLineArguments({"/import", missing});
    ASSERT_TRUE(program->app.InitInstance());
    EXPECT_EQ(TitleOf(program->app.m_pMainWnd), "Untitled - Zentrova");
    EXPECT_TRUE(ui.Messages().empty());

    TProgramObjects& next = Restart();
    next.app.SetCommandLineArguments({missing});
    EXPECT_FALSE(next.app.InitInstance());
    // Stops the test here if there is no message, before the first one is indexed.
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text.str(), "Cannot open \"" + missing + "\".\n\nNo such file or directory.");
    EXPECT_EQ(next.app.m_pMainWnd, nullptr);
    EXPECT_EQ(next.app.ExitInstance(), 1);
}

TEST_F(ProgramTest, AboutRunsTheAboutBoxModally)
{
    ASSERT_TRUE(program->app.InitInstance());
    CString title;
    // Queued before the command is sent, because the modal box keeps SendMessage from returning
    // until EndDialog is called. The title is read inside the action, while the box still exists,
    // and checked after it.
    backend.QueueUserAction([&title] {
        auto* about = dynamic_cast<CZvtAboutDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(about, nullptr);
        about->GetDlgItemText(1029, title);
        about->EndDialog(IDOK);
    });
    program->app.m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    EXPECT_EQ(title, "Zentrova 5.0");
    EXPECT_TRUE(ui.Messages().empty());
}

} // namespace
