/*
 * Lays out two monitors in the headless user interface and checks which one a rectangle, point or
 * window is assigned to, and what is reported about it. Handles are turned into list positions, so
 * expectations can be written as plain indexes.
 */
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Monitors.h"
#include "platform/wnd/NullBackend.h"
#include "testsupport/LogWnd.h"

#include <gtest/gtest.h>

namespace {

class MonitorsTest : public testing::Test {
protected:
    MonitorsTest()
    {
        // The primary monitor, and a smaller one to its right whose top lies lower.
        ui.SetMonitorRects({CRect(0, 0, 1920, 1080), CRect(1920, 100, 3200, 1124)});
        // Both work areas lose 40 pixels at the bottom, so a mix-up with the full rectangles would
        // show.
        ui.SetMonitorWorkAreas({CRect(0, 0, 1920, 1040), CRect(1920, 100, 3200, 1084)});
    }

    // Handles count from 1 in list order, so a null handle becomes -1, meaning no monitor.
    static int IndexOf(HMONITOR monitor) { return static_cast<int>(reinterpret_cast<std::size_t>(monitor)) - 1; }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
};

TEST_F(MonitorsTest, ARectangleBelongsToTheMonitorHoldingMostOfIt)
{
    struct TCase {
        const char* what;
        CRect rect;
        DWORD flags;
        int monitor;  // -1: none
    };
    // Overlap decides first: x from 1900 to 2100 puts 20 columns on the first monitor and 180 on
    // the second, while 1820 to 2020 gives 100 to each. The flag matters only when no monitor is
    // touched.
    const TCase cases[] = {
        {"inside the first", CRect(10, 10, 20, 20), MONITOR_DEFAULTTONULL, 0},
        {"mostly on the second", CRect(1900, 200, 2100, 300), MONITOR_DEFAULTTONULL, 1},
        {"even halves: the first listed", CRect(1820, 200, 2020, 300), MONITOR_DEFAULTTONULL, 0},
        {"above the second, off every screen", CRect(2500, 0, 2600, 50), MONITOR_DEFAULTTONULL, -1},
        {"off every screen, nearest", CRect(2500, 0, 2600, 50), MONITOR_DEFAULTTONEAREST, 1},
        {"off every screen, primary", CRect(2500, 0, 2600, 50), MONITOR_DEFAULTTOPRIMARY, 0},
        {"far left, nearest", CRect(-500, 500, -400, 600), MONITOR_DEFAULTTONEAREST, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IndexOf(MonitorFromRect(&c.rect, c.flags)), c.monitor) << c.what;
    // Left and top edges belong to a monitor, right and bottom ones do not: x 1920 is already the
    // second monitor, 1919 still the first.
    EXPECT_EQ(IndexOf(MonitorFromPoint(POINT{1920, 100}, MONITOR_DEFAULTTONULL)), 1);
    EXPECT_EQ(IndexOf(MonitorFromPoint(POINT{1919, 99}, MONITOR_DEFAULTTONULL)), 0);
    EXPECT_EQ(IndexOf(MonitorFromPoint(POINT{2000, 50}, MONITOR_DEFAULTTONULL)), -1);
    // The point lies 50 pixels above the second monitor but about 80 to the right of the first.
    EXPECT_EQ(IndexOf(MonitorFromPoint(POINT{2000, 50}, MONITOR_DEFAULTTONEAREST)), 1);
}

TEST_F(MonitorsTest, AMonitorAnswersItsRectangleWorkAreaAndPrimaryFlag)
{
    TMessageLog log;
    CLogWnd window(log, "window");
    window.CreateTopLevel(CRect(2000, 500, 2300, 700));
    MONITORINFO info;
    ASSERT_TRUE(GetMonitorInfo(MonitorFromWindow(window.m_hWnd, MONITOR_DEFAULTTONULL), &info));
    EXPECT_EQ(CRect(info.rcMonitor), CRect(1920, 100, 3200, 1124));
    EXPECT_EQ(CRect(info.rcWork), CRect(1920, 100, 3200, 1084));
    EXPECT_EQ(info.dwFlags, 0U);
    ASSERT_TRUE(GetMonitorInfo(MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY), &info));
    EXPECT_EQ(CRect(info.rcWork), CRect(0, 0, 1920, 1040));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    // Without a window only the flag can supply a monitor, and this one asks for none.
    EXPECT_EQ(MonitorFromWindow(nullptr, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_FALSE(GetMonitorInfo(nullptr, &info));
    // Handle 3 would be the third monitor, and only two are set up.
    EXPECT_FALSE(GetMonitorInfo(reinterpret_cast<HMONITOR>(std::size_t{3}), &info));
}

} // namespace
