#include "graphics/engine/LeaderRoute.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LeaderRoute, BendsRoundTheBoxesItWouldCross)
{
    // A run from (0, 0) to (100, 20): round a box across it by the corner that makes the shorter
    // way; a box beside it, touched at a corner or holding an end is left as it is.
    struct TCase {
        const char* what;
        std::vector<CRect> boxes;
        std::vector<CPoint> route;
    };
    const TCase cases[] = {
        {"no box", {}, {{100, 20}}},
        {"a box across: over its top right", {CRect(40, 0, 60, 30)}, {{60, 0}, {100, 20}}},
        {"a box across, reaching above: under its bottom left", {CRect(40, -30, 60, 12)}, {{40, 12}, {100, 20}}},
        {"a box under the run", {CRect(40, 30, 60, 50)}, {{100, 20}}},
        {"a box touched at its corner", {CRect(50, -20, 70, 10)}, {{100, 20}}},
        {"a box holding the end", {CRect(90, 10, 110, 30)}, {{100, 20}}},
        {"two boxes", {CRect(20, 0, 30, 10), CRect(70, 10, 80, 30)}, {{30, 0}, {80, 10}, {100, 20}}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RouteClearOf(CPoint(0, 0), CPoint(100, 20), c.boxes), c.route) << c.what;
}
