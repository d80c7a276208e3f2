/*
 * Checks the shell helpers against machines described by profile text: the room the taskbar leaves
 * and the likely place of a tray icon, the Windows version and visual style reported, the windows
 * that count as top level, and the bands of a gradient. Where a case needs another machine,
 * openMachine comes before the calls it should affect. The notification area is shared by the
 * tests, so the fixture resets it at the end and the first test also resets it between its
 * machines.
 */
#include "setup/wizard/ShellNotifyArea.h"
#include "setup/wizard/ShellTools.h"

#include "platform/gdi/RecordingDC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/Wnd.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gtest/gtest.h>

namespace {

class ShellToolsTest : public MachineFixture {
protected:
    void TearDown() override
    {
        TheShellNotifyArea().reset();
        MachineFixture::TearDown();
    }

    // An icon the notification area holds.
    static void addIcon(HWND window, UINT id)
    {
        NOTIFYICONDATAW data;
        data.cbSize = kNotifyIconDataSize;
        data.hWnd = window;
        data.uID = id;
        ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    }
};

struct TaskbarCase {
    const char* profile;
    CRect workArea;
    CRect balloonWorkArea;
    CRect iconRect;
};

// With a bottom bar the notification area starts at 1920 - 200 = 1720 and the bar at 1040; the
// icon box at (1721, 1053) is 1 pixel in and 13 down. A hidden bar starts at 1078, so the box
// moves to 1078 + 13 = 1091. On a vertical bar it is centred: (40 - 16) / 2 = 12 on the left, 1890
// + (30 - 16) / 2 = 1897 on the right.
TEST_F(ShellToolsTest, TheTaskbarEdgeAndAutoHideGiveTheWorkAreasAndTheEstimatedIconRectangle)
{
    const HWND window = reinterpret_cast<HWND>(0x1234);
    // 1920 x 1080, a bar of 40 pixels; the notification area is its last 200 pixels; the icon
    // is a 17 x 16 box at its start (16 x 16 on a vertical bar).
    const TaskbarCase cases[] = {
        {"", {0, 0, 1920, 1040}, {0, 0, 1920, 1040}, {1721, 1053, 1738, 1069}},
        {"Display.TaskbarEdge=Top\n", {0, 40, 1920, 1080}, {0, 40, 1920, 1080}, {1721, 13, 1738, 29}},
        {"Display.TaskbarEdge=Left\n", {40, 0, 1920, 1080}, {40, 0, 1920, 1080}, {12, 882, 28, 898}},
        {"Display.TaskbarEdge=Right\nDisplay.TaskbarSize=30\n", {0, 0, 1890, 1080}, {0, 0, 1890, 1080}, {1897, 882, 1913, 898}},
        // Hidden, the bar shows 2 pixels: the balloon's work area ends at its top.
        {"Display.TaskbarAutoHide=TRUE\n", {0, 0, 1920, 1080}, {0, 0, 1920, 1078}, {1721, 1091, 1738, 1107}},
        // Not always on top: the bar's rectangle is cut off all the same.
        {"Display.TaskbarAlwaysOnTop=FALSE\n", {0, 0, 1920, 1040}, {0, 0, 1920, 1040}, {1721, 1053, 1738, 1069}},
    };
    for (const TaskbarCase& c : cases) {
        SCOPED_TRACE(c.profile);
        openMachine(c.profile);
        SetCursorPos(0, 0);
        TheShellNotifyArea().reset();
        addIcon(window, 7);
        EXPECT_EQ(SystemWorkArea(), c.workArea);
        EXPECT_EQ(GetBalloonWorkArea(), c.balloonWorkArea);
        CRect rect;
        // With the last argument false the call returns false but still fills the rectangle with
        // the estimate; with true it leaves it null. The return value alone does not tell whether
        // there is a rectangle to use.
        EXPECT_FALSE(GetTrayIconRect(window, 7, rect, false));
        EXPECT_EQ(rect, c.iconRect);
        EXPECT_TRUE(IsPointInTrayArea(rect.CenterPoint()));
        EXPECT_FALSE(GetTrayIconRect(window, 7, rect, true));
        EXPECT_TRUE(rect.IsRectNull());
        // An icon never added has no rectangle.
        EXPECT_FALSE(GetTrayIconRect(window, 8, rect, false));
        EXPECT_TRUE(rect.IsRectNull());
    }
}

TEST_F(ShellToolsTest, RevealingAnAutoHiddenBarMovesTheCursorOntoItsEdge)
{
    openMachine("Display.TaskbarAutoHide=TRUE\n");
    SetCursorPos(500, 300);
    EXPECT_TRUE(RevealAutoHideTaskbar(false));
    EXPECT_TRUE(RevealAutoHideTaskbar(true));
    CPoint cursor;
    GetCursorPos(&cursor);
    // The cursor keeps its x of 500 and goes to y = 1080 - 2 = 1078, the first row of the strip a
    // hidden bar still shows.
    EXPECT_EQ(cursor, CPoint(500, 1078));
    // The bar is out at its full 40 pixels by now, so there is nothing left to reveal.
    EXPECT_FALSE(RevealAutoHideTaskbar(false));
    EXPECT_EQ(TaskbarWindowRect(), CRect(0, 1040, 1920, 1080));
}

TEST_F(ShellToolsTest, VersionsAndVisualStylesFollowTheProfile)
{
    struct Case {
        const char* profile;
        bool xp;
        bool vista;
        int shell32;
        // A style of 1 does not prove a themed desktop: the Windows 2000 and 9x profiles, which
        // predate visual styles, give it too.
        int style;
    };
    const Case cases[] = {
        {"", true, true, 6, 3},
        {"Display.Composition=FALSE\n", true, true, 6, 1},
        {"Display.VisualStyles=FALSE\n", true, true, 6, 0},
        {"Windows.Major=5\nWindows.Minor=1\n", true, false, 6, 1},
        {"Windows.Major=5\nWindows.Minor=0\n", false, false, 5, 1},
        {"Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=90\n", false, false, 5, 1},
        {"Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=10\n", false, false, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        openMachine(c.profile);
        EXPECT_EQ(IsWindowsXP(true), c.xp);
        EXPECT_EQ(IsWindowsVista(true), c.vista);
        EXPECT_EQ(Shell32MajorVersion(), c.shell32);
        EXPECT_EQ(DetectVisualStyle(), c.style);
    }
    openMachine("Windows.Major=6\nWindows.Minor=1\n");
    // On this 6.1 machine false asks for exactly the named version and true for that one or a
    // later one, so 6.0 fails the first way and passes the second.
    EXPECT_FALSE(IsWindowsVersion(6, 0, false));
    EXPECT_TRUE(IsWindowsVersion(6, 0, true));
    EXPECT_TRUE(IsWindowsVersion(6, 1, false));
    EXPECT_FALSE(IsWindowsVersion(6, 2, true));
}

// A caption, a border or the modal frame style makes a window top level, unless it is a child.
// GetTopLevelWindow climbs until a window counts: from the button through the page to the dialog,
// where it stops without going on to the owning frame. The plain popup does not count and has
// nothing above it, so its child gets null too.
TEST_F(ShellToolsTest, TopLevelWindowsAreFramedWindowsAndDialogsThatAreNoPages)
{
    CScopedNullBackend backend;
    if (FindWindowClass("#32770") == nullptr)
        RegisterWindowClass({"#32770", 0, nullptr, std::nullopt});
    const auto make = [](CWnd& wnd, LPCTSTR className, DWORD style, DWORD exStyle, CWnd* parent) {
        ASSERT_TRUE(wnd.CreateEx(exStyle, className, "Setup", style, CRect(0, 0, 100, 100), parent, 0));
    };
    CWnd frame, bordered, plain, modalFrame, dialog, page, button, inPlain;
    make(frame, nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, nullptr);
    make(bordered, nullptr, WS_POPUP | WS_BORDER, 0, nullptr);
    make(plain, nullptr, WS_POPUP, 0, nullptr);
    make(modalFrame, nullptr, WS_POPUP, WS_EX_DLGMODALFRAME, nullptr);
    // A dialog owned by the frame, with a property page (a child dialog, captioned all the same)
    // holding a button.
    make(dialog, "#32770", WS_POPUP | WS_CAPTION, 0, &frame);
    make(page, "#32770", WS_CHILD | WS_CAPTION, 0, &dialog);
    make(button, nullptr, WS_CHILD | WS_BORDER, 0, &page);
    make(inPlain, nullptr, WS_CHILD, 0, &plain);

    struct Case {
        const char* name;
        HWND window;
        bool topLevel;
        HWND topLevelWindow;
    };
    const Case cases[] = {
        {"frame", frame, true, frame},
        {"bordered popup", bordered, true, bordered},
        {"plain popup", plain, false, nullptr},
        {"modal frame", modalFrame, true, modalFrame},
        {"owned dialog", dialog, true, dialog},
        {"property page", page, false, dialog},
        {"button on the page", button, false, dialog},
        {"child of a plain popup", inPlain, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsTopLevelWindow(c.window), c.topLevel);
        EXPECT_EQ(GetTopLevelWindow(c.window), c.topLevelWindow);
    }

    frame.SetActiveWindow();
    EXPECT_TRUE(ForceForegroundWindow(frame));
    EXPECT_TRUE(ForceForegroundWindow(dialog));
    EXPECT_EQ(GetActiveWindow(), dialog.GetSafeHwnd());
    // The handle is copied first, so that the functions can be asked about a window that no longer
    // exists.
    const HWND gone = modalFrame.GetSafeHwnd();
    modalFrame.DestroyWindow();
    EXPECT_FALSE(IsTopLevelWindow(gone));
    EXPECT_EQ(GetTopLevelWindow(gone), nullptr);
    EXPECT_FALSE(ForceForegroundWindow(gone));
    EXPECT_EQ(GetActiveWindow(), dialog.GetSafeHwnd());
}

TEST_F(ShellToolsTest, TheGradientIsPaintedInBandsOfAtMostAHundred)
{
    struct Case {
        CRect rect;
        bool vertical;
        bool reversed;
        // One band per pixel along the gradient's axis, up to 100: 250 rows give 100, 40 rows give
        // 40 and 30 columns give 30.
        std::size_t bands;
    };
    const Case cases[] = {
        {{0, 0, 370, 250}, true, false, 100},
        {{10, 5, 60, 45}, true, false, 40},
        {{0, 0, 30, 10}, false, true, 30},
    };
    for (const Case& c : cases) {
        CRecordingDC dc;
        GradientFillRect(dc, RGB(255, 255, 255), RGB(234, 235, 244), c.reversed, c.vertical, c.rect);
        const std::vector<TDrawCall>& calls = dc.Calls();
        ASSERT_EQ(calls.size(), c.bands);
        // Reversing changes the edge the bands start from, not the order of the colours.
        EXPECT_EQ(calls.front().color, RGB(255, 255, 255));
        EXPECT_EQ(calls.back().color, RGB(234, 235, 244));
        // The bands tile the rectangle from its near edge (far edge when reversed).
        int covered = 0;
        for (const TDrawCall& call : calls)
            covered += c.vertical ? call.rect.Height() : call.rect.Width();
        EXPECT_EQ(covered, c.vertical ? c.rect.Height() : c.rect.Width());
        const CRect& first = calls.front().rect;
        if (c.reversed)
            EXPECT_EQ(first.right, c.rect.right);
        else
            EXPECT_EQ(c.vertical ? first.top : first.left, c.vertical ? c.rect.top : c.rect.left);
    }
    // 250 pixels in 100 bands: band i covers MulDiv(i, 250, 100) to MulDiv(i + 1, 250, 100);
    // band 50's red is 255 + MulDiv(50, -21, 99) = 255 - 11 (10.6 rounded).
    CRecordingDC dc;
    GradientFillRect(dc, RGB(255, 255, 255), RGB(234, 235, 244), false, true, CRect(0, 0, 370, 250));
    // MulDiv rounds 2.5 up to 3, so band 1 covers rows 3 to 5. The colour divides by 99 because
    // 100 bands have 99 steps between them, which lets the last band reach the end colour exactly.
    EXPECT_EQ(dc.Calls()[1].rect, CRect(0, 3, 370, 5));
    EXPECT_EQ(GetRValue(dc.Calls()[50].color), 244);

    // At a depth of 4 the gradient gives way to one fill in the start colour.
    openMachine("Display.ColorDepth=4\n");
    CRecordingDC plain;
    GradientFillRect(plain, RGB(255, 255, 255), RGB(234, 235, 244), false, true, CRect(0, 0, 370, 250));
    ASSERT_EQ(plain.Calls().size(), 1U);
    EXPECT_EQ(plain.Calls()[0].color, RGB(255, 255, 255));
}

} // namespace
