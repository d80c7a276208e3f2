#include "graphics/engine/DimensionLabelLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A level dimension from (100, 200) to (300, 200), standing off below what it measures, its
// label 40 x 10 under its middle.
TDimensionLabelPlan LevelBelow(int y = 200)
{
    TDimensionLabelPlan plan;
    plan.first = CPoint(100, y);
    plan.second = CPoint(300, y);
    plan.reach = 10;
    plan.tick = 10;
    plan.label = CRect(180, y + 2, 220, y + 12);
    plan.outward = CSize(0, 30);
    return plan;
}

} // namespace

TEST(DimensionLabelLayout, ALabelClearOfAllStaysAndOneInTheWayMovesOutInHalfHeights)
{
    const CRect drawing(0, 0, 400, 400);
    struct TCase {
        const char* what;
        std::vector<TDimensionLabelPlan> plans;
        std::vector<TDeviceSegment> outlines;
        std::vector<CRect> taken;
        std::vector<CSize> shifts;
    };
    TDimensionLabelPlan along = LevelBelow();
    // A plumb dimension's line through the level one's label, standing off to the right.
    TDimensionLabelPlan plumb;
    plumb.first = CPoint(200, 150);
    plumb.second = CPoint(200, 260);
    plumb.label = CRect(205, 150, 215, 190);
    plumb.outward = CSize(30, 0);
    // Half the label's height (5) a step, straight out (down) before along the line, each place
    // clear by a unit of what it keeps off, the leader from the line's middle too.
    const TCase cases[] = {
        {"clear", {LevelBelow()}, {}, {}, {CSize(0, 0)}},
        // An outline at 207: a step down leaves the label's top on it, two clear of it.
        {"on an outline", {LevelBelow()}, {{CPoint(0, 207), CPoint(400, 207)}}, {}, {CSize(0, 10)}},
        // The first keeps its place; the second, in the same place, would have its leader run
        // through the first anywhere below it, and stands beside it: 45 along, 180 + 45 clear
        // of 220 by a unit and more.
        {"on another label", {LevelBelow(), LevelBelow()}, {}, {}, {CSize(0, 0), CSize(45, 0)}},
        // A text from 150 to 250 under the line's middle: 75 along, past its end at 250.
        {"on a text taken", {LevelBelow()}, {}, {CRect(150, 205, 250, 215)}, {CSize(75, 0)}},
        // The plumb line at 200 down to 260 runs through the level label; 25 along takes its
        // left edge past it (205), nearer than the 60 down that would pass its end.
        {"on another dimension's line", {along, plumb}, {}, {}, {CSize(25, 0), CSize(0, 0)}},
        // Out is off the drawing at 400: along the line, past the outline's end at 250.
        {"at the drawing's foot", {LevelBelow(388)}, {{CPoint(150, 395), CPoint(250, 395)}}, {}, {CSize(75, 0)}},
    };
    for (const TCase& c : cases) {
        const std::vector<CSize> shifts = PlaceDimensionLabels(c.plans, c.outlines, c.taken, drawing);
        ASSERT_EQ(shifts.size(), c.shifts.size()) << c.what;
        for (std::size_t i = 0; i < shifts.size(); ++i)
            EXPECT_EQ(shifts[i], c.shifts[i]) << c.what << " label " << i;
    }
}
