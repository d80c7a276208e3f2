/*
 * Answers questions about Windows version, taskbar, tray and visual style from the current
 * machine's profile, and adds window and drawing helpers. The taskbar's docked rectangle is
 * computed from screen size, edge and thickness; the window rectangle shifts it off screen while
 * an auto-hide bar is hidden, which depends on the cursor position at the time of the call. Work
 * areas, the tray area and the icon estimate all build on these two rectangles, so a change to
 * either reaches them.
 */
#include "setup/wizard/ShellTools.h"

#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/win32/MulDiv.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/wizard/GlassFrame.h"
#include "setup/wizard/ShellNotifyArea.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr int kTrayAreaLength = 200;
// Pixels of a hidden bar that stay on screen, also the least depth of the strip that reveals it.
constexpr int kHiddenBarShows = 2;

const SystemProfile& Profile()
{
    return TheMachine().profile();
}

CRect ScreenRect()
{
    return CRect(0, 0, Profile().displayWidth, Profile().displayHeight);
}

// Tests against the docked place, not the hidden one, so the bar stays out while the cursor is
// anywhere over it. The strip is widened to two pixels for a thinner bar.
bool TaskbarRevealedAt(CPoint cursor)
{
    CRect strip = TaskbarDockedRect();
    const CRect screen = ScreenRect();
    switch (GetTaskbarEdge()) {
    case 0: strip.right = std::max(strip.right, screen.left + kHiddenBarShows); break;
    case 1: strip.bottom = std::max(strip.bottom, screen.top + kHiddenBarShows); break;
    case 2: strip.left = std::min(strip.left, screen.right - kHiddenBarShows); break;
    default: strip.top = std::min(strip.top, screen.bottom - kHiddenBarShows); break;
    }
    return strip.PtInRect(cursor);
}

// The area's side facing the taskbar cut at the bar's rectangle.
CRect CutAtTaskbar(CRect area, const CRect& bar)
{
    switch (GetTaskbarEdge()) {
    case 0: area.left = bar.right; break;
    case 1: area.top = bar.bottom; break;
    case 2: area.right = bar.left; break;
    default: area.bottom = bar.top; break;
    }
    return area;
}

// The last 200 pixels of the bar, or all of a shorter one: a bottom bar from 0 to 1024 gives 824
// to 1024. It follows the bar's current position, so it moves off screen with a hidden bar.
CRect TrayAreaRect()
{
    CRect bar = TaskbarWindowRect();
    if (GetTaskbarEdge() == 0 || GetTaskbarEdge() == 2)
        bar.top = std::max(bar.top, bar.bottom - kTrayAreaLength);
    else
        bar.left = std::max(bar.left, bar.right - kTrayAreaLength);
    return bar;
}

} // namespace

bool IsWindowsNT()
{
    return Profile().isNt();
}

// Fails for a non-NT profile even when the numbers match. With 5, 1 and orLater, 6.0 passes by its
// major number and 5.0 fails.
bool IsWindowsVersion(int major, int minor, bool orLater)
{
    if (!IsWindowsNT())
        return false;
    const SystemProfile& profile = Profile();
    if (profile.major == major && profile.minor == minor)
        return true;
    return orLater && (profile.major > major || (profile.major == major && profile.minor >= minor));
}

bool IsWindowsXP(bool orLater)
{
    return IsWindowsVersion(5, 1, orLater);
}

bool IsWindowsVista(bool orLater)
{
    return IsWindowsVersion(6, 0, orLater);
}

// Derived from the system version: 5.1 and up give 6, 5.0 and 4.90 give 5, anything older 4.
int Shell32MajorVersion()
{
    const SystemProfile& profile = Profile();
    if (profile.major > 5 || (profile.major == 5 && profile.minor >= 1))
        return 6;
    if (profile.major == 5 || (profile.major == 4 && profile.minor == 90))
        return 5;
    return 4;
}

bool IsTopLevelWindow(HWND window)
{
    if (!IsWindow(window))
        return false;
    const CWnd* wnd = CWnd::FromHandle(window);
    const DWORD style = wnd->GetStyle();
    if (!IsWindowOfClass(window, "#32770")) {
        if (style & WS_DLGFRAME)
            return true;
        // WS_CAPTION includes the WS_DLGFRAME bit tested above, so what is left here is a plain
        // border together with a title bar button, system menu or popup style.
        if ((style & WS_CAPTION) && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_SYSMENU | WS_POPUP)))
            return true;
        return (wnd->GetExStyle() & (WS_EX_DLGMODALFRAME | 0x00000040)) != 0;
    }
    // A dialog inside another window (a property page) is not top-level; an owned one is.
    return (style & WS_CHILD) == 0;
}

// Climbs the parents until a window counts as top-level; a chain that ends first, or an invalid
// handle, gives null.
HWND GetTopLevelWindow(HWND window)
{
    while (IsWindow(window) && !IsTopLevelWindow(window)) {
        const CWnd* parent = CWnd::FromHandle(window)->GetParent();
        window = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
    }
    return IsWindow(window) ? window : nullptr;
}

bool ForceForegroundWindow(HWND window)
{
    if (!IsWindow(window))
        return false;
    if (GetActiveWindow() == window)
        return true;
    CWnd* wnd = CWnd::FromHandle(window);
    wnd->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    wnd->SetActiveWindow();
    // Activation can be refused, so the result is read back instead of assumed.
    return GetActiveWindow() == window;
}

// Bit 1 is always on top and bit 2 is auto-hide, so both together give 3.
int GetTaskbarState()
{
    return (Profile().taskbarAlwaysOnTop ? 1 : 0) | (Profile().taskbarAutoHide ? 2 : 0);
}

bool IsTaskbarAutoHide()
{
    return (GetTaskbarState() & 2) != 0;
}

int GetTaskbarEdge()
{
    return static_cast<int>(Profile().taskbarEdge);
}

CRect TaskbarDockedRect()
{
    CRect bar = ScreenRect();
    const int size = Profile().taskbarSize;
    switch (GetTaskbarEdge()) {
    case 0: bar.right = bar.left + size; break;
    case 1: bar.bottom = bar.top + size; break;
    case 2: bar.left = bar.right - size; break;
    default: bar.top = bar.bottom - size; break;
    }
    return bar;
}

CRect TaskbarWindowRect()
{
    CRect bar = TaskbarDockedRect();
    CPoint cursor;
    GetCursorPos(&cursor);
    if (!IsTaskbarAutoHide() || TaskbarRevealedAt(cursor))
        return bar;
    // A 40 pixel bar moves by 38 and leaves two pixels in view.
    const int hide = Profile().taskbarSize - kHiddenBarShows;
    switch (GetTaskbarEdge()) {
    case 0: bar.OffsetRect(-hide, 0); break;
    case 1: bar.OffsetRect(0, -hide); break;
    case 2: bar.OffsetRect(hide, 0); break;
    default: bar.OffsetRect(0, hide); break;
    }
    return bar;
}

CRect SystemWorkArea()
{
    return IsTaskbarAutoHide() ? ScreenRect() : CutAtTaskbar(ScreenRect(), TaskbarDockedRect());
}

// For state 1 the system work area already ends at the bar. Otherwise the bar's present rectangle
// is cut off: with a 768 high screen and a 40 pixel auto-hide bar at the bottom, the area ends at
// 766 while it is hidden and at 728 while it is out.
CRect GetBalloonWorkArea()
{
    const CRect area = SystemWorkArea();
    return GetTaskbarState() == 1 ? area : CutAtTaskbar(area, TaskbarWindowRect());
}

// The result describes the bar before the cursor moves, so a further call is needed to learn
// whether it came out. The cursor keeps its place along the edge and only jumps onto the visible
// strip.
bool RevealAutoHideTaskbar(bool moveCursor)
{
    const CRect current = TaskbarWindowRect();
    const bool hidden = current != TaskbarDockedRect();
    if (hidden && moveCursor) {
        CPoint cursor;
        GetCursorPos(&cursor);
        const int edge = GetTaskbarEdge();
        if (edge == 1 || edge == 3)
            SetCursorPos(cursor.x, edge == 3 ? current.top : current.bottom - 1);
        else
            SetCursorPos(edge == 2 ? current.left : current.right - 1, cursor.y);
    }
    return hidden;
}

void WaitForAutoHideTaskbar()
{
    if (!IsTaskbarAutoHide())
        return;
    RevealAutoHideTaskbar(true);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(2000);
    // Polls without moving the cursor again, and gives up after two seconds if the bar stays
    // hidden.
    while (RevealAutoHideTaskbar(false) && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
}

// The result is false on every path, marking the rectangle as an estimate at best. It stays empty
// when only an exact answer will do, before XP, or for an unknown icon; otherwise all icons share
// the same spot at the start of the tray area.
bool GetTrayIconRect(HWND window, UINT id, CRect& rect, bool exactOnly)
{
    rect.SetRectEmpty();
    if (exactOnly || !IsWindowsXP(true) || TheShellNotifyArea().find(window, id) == nullptr)
        return false;
    rect = TrayAreaRect();
    const int edge = GetTaskbarEdge();
    if (edge == 0 || edge == 2) {
        rect.top += 2;
        rect.bottom = rect.top + 16;
        rect.left += (rect.Width() - 16) / 2;
        rect.right = rect.left + 16;
    } else {
        rect.left += 1;
        rect.right = rect.left + 17;
        // For a bar from 728 to 768 the top becomes 728 + 12 + 1 = 741 and the bottom 757.
        rect.top += (rect.Height() - 16) / 2 + 1;
        rect.bottom = rect.top + 16;
    }
    return false;
}

bool IsPointInTrayArea(CPoint point)
{
    return TrayAreaRect().PtInRect(point);
}

int DetectVisualStyle()
{
    // Composition counts only while visual styles are on.
    return !VisualStylesEnabled() ? 0 : IsCompositionEnabled() ? 3 : 1;
}

void GradientFillRect(CDC& dc, COLORREF first, COLORREF second, bool reversed, bool vertical, const CRect& rect)
{
    if (Profile().displayColorDepth <= 15) {
        dc.FillSolidRect(rect, first);
        return;
    }
    const int extent = vertical ? rect.Height() : rect.Width();
    // At most 100 bands, and never more than there are pixels; an empty extent draws nothing.
    const int bands = std::min(extent, 100);
    // Dividing by bands - 1 makes the last band exactly the second colour; a single band takes the
    // first and avoids a division by zero.
    const auto channel = [&](int band, int from, int to) { return bands > 1 ? from + MulDiv(band, to - from, bands - 1) : from; };
    for (int band = 0; band < bands; ++band) {
        const COLORREF colour = RGB(channel(band, GetRValue(first), GetRValue(second)), channel(band, GetGValue(first), GetGValue(second)),
            channel(band, GetBValue(first), GetBValue(second)));
        const int from = MulDiv(band, extent, bands);
        // Each band ends where the next begins, so rounding leaves no gaps: 250 pixels in 100
        // bands give 0 to 3, then 3 to 5.
        const int to = MulDiv(band + 1, extent, bands);
        CRect part = rect;
        if (vertical) {
            // Reversed bands are measured from the far side, which puts the first colour at the
            // bottom or right.
            part.top = reversed ? rect.bottom - to : rect.top + from;
            part.bottom = reversed ? rect.bottom - from : rect.top + to;
        } else {
            part.left = reversed ? rect.right - to : rect.left + from;
            part.right = reversed ? rect.right - from : rect.left + to;
        }
        dc.FillSolidRect(part, colour);
    }
}
