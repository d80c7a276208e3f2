#include "framework/core/MonitorList.h"

#include "platform/ui/HeadlessUserInterface.h"

#include <gtest/gtest.h>

namespace {

CMonitorList ListOf(std::vector<CRect> monitors)
{
    CScopedHeadlessUserInterface ui;
    ui.SetMonitorRects(std::move(monitors));
    CMonitorList list;
    list.Refresh();
    return list;
}

} // namespace

TEST(MonitorList, ContainmentExcludesRightAndBottomEdges)
{
    const CMonitorList list = ListOf({CRect(0, 0, 100, 100), CRect(100, 0, 200, 100)});
    EXPECT_EQ(list.FindMonitorContaining(CRect(10, 10, 50, 50)), 0);
    EXPECT_EQ(list.FindMonitorContaining(CRect(10, 10, 100, 50)), -1);
    EXPECT_EQ(list.FindMonitorContaining(CRect(120, 10, 199, 99)), 1);
}

TEST(MonitorList, BestMonitorIsTheLargestOverlapAndTheFirstOfEquals)
{
    const CMonitorList list = ListOf({CRect(0, 0, 100, 100), CRect(100, 0, 200, 100)});
    EXPECT_EQ(list.FindBestMonitor(CRect(50, 10, 150, 60)), 0);
    EXPECT_EQ(list.FindBestMonitor(CRect(80, 10, 190, 60)), 1);
    EXPECT_EQ(list.FindBestMonitor(CRect(300, 300, 400, 400)), -1);
}

TEST(MonitorList, RectangleByIndex)
{
    const CMonitorList list = ListOf({CRect(0, 0, 100, 100), CRect(100, 0, 200, 100)});
    EXPECT_EQ(list.GetMonitorRect(1), CRect(100, 0, 200, 100));
    EXPECT_EQ(list.GetMonitorRect(5), CRect(0, 0, 100, 100));
    EXPECT_EQ(ListOf({}).GetMonitorRect(0), CRect());
}
