#include "framework/ui/tests/ContainerTestSupport.h"

#include "framework/ui/WindowPositionManager.h"

namespace {

class WindowPositionManagerTest : public ContainerTest {
protected:
    WindowPositionManagerTest()
    {
        manager.Create(nullptr, "manager", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), &parent, 1);
    }

    CCountedWnd* AddChild(const CString& rule)
    {
        auto& child = children.emplace_back(std::make_unique<CCountedWnd>());
        child->Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &manager, 0);
        manager.AddWindow(child.get(), rule);
        return child.get();
    }

    CWindowPositionManager manager;
    std::vector<std::unique_ptr<CCountedWnd>> children;
};

TEST_F(WindowPositionManagerTest, EachEdgeFollowsItsRuleAt96PixelsPerInch)
{
    struct TCase {
        const char* rule;
        CRect placed;  // in a 1000 x 700 area
    };
    const TCase cases[] = {
        // 1.75 in = 168 pixels from the right: 1000 - 168 = 832.
        {"L0.0,T0.0,R1.75,B0.0", {0, 0, 832, 700}},
        // 2 in = 192 pixels from the top.
        {"R1.75,T0.0,R0.0,T2.0", {832, 0, 1000, 192}},
        {"R1.75,T2.0,R0.0,B0.0", {832, 192, 1000, 700}},
        // Three pieces: every edge keeps its default and the child fills the area.
        {"L0,T0,R1", {0, 0, 1000, 700}},
        // X is no letter of the left edge; F0.5 puts the right edge in the middle.
        {"X5,T0.0,F0.5,B0.0", {0, 0, 500, 700}},
        // A quarter of 1000; 0.5 in = 48 pixels.
        {"F0.25,T0.5,R0.0,B0.0", {250, 48, 1000, 700}},
        // A negative number and a piece of one character leave their edges at the defaults.
        {"L-1,T0.5,R-2,B", {0, 48, 1000, 700}},
    };
    for (const TCase& test : cases)
        AddChild(test.rule);
    manager.RecalcLayout();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(PlaceInParent(*children[i]), cases[i].placed) << cases[i].rule;

    // Every change of size places them again.
    manager.MoveWindow(0, 0, 500, 300);
    EXPECT_EQ(PlaceInParent(*children[0]), CRect(0, 0, 332, 300));
    EXPECT_EQ(PlaceInParent(*children[5]), CRect(125, 48, 500, 300));
}

TEST_F(WindowPositionManagerTest, ANullWindowIsNotRegistered)
{
    manager.AddWindow(nullptr, "L0,T0,R0,B0");
    EXPECT_TRUE(manager.GetWindows().empty());
    manager.RecalcLayout();
}

} // namespace
