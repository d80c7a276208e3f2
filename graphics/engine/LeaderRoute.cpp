/*
 * Tests whether a segment crosses a box and bends a run round the boxes it crosses, one corner per
 * crossing. RouteClearOf goes through the boxes in order, and WayRound picks each corner with the
 * same test.
 */
#include "graphics/engine/LeaderRoute.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double Distance(const CPoint& a, const CPoint& b)
{
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

// The corner of the box that takes a run from a to b round it the shorter way; none when no
// corner does.
std::optional<CPoint> WayRound(const CPoint& a, const CPoint& b, const CRect& box)
{
    std::optional<CPoint> best;
    for (const CPoint corner : {CPoint(box.left, box.top), CPoint(box.right, box.top), CPoint(box.left, box.bottom),
                                CPoint(box.right, box.bottom)}) {
        // A corner touches the box only at its edge, so runs meeting it there pass this test.
        if (RunsThrough(a, corner, box) || RunsThrough(corner, b, box))
            continue;
        if (!best || Distance(a, corner) + Distance(corner, b) < Distance(a, *best) + Distance(*best, b))
            best = corner;
    }
    return best;
}

} // namespace

// From (0, 6) to (6, 0) with a box of 2 to 8 both ways, x leaves 0.33..1 and y cuts that to
// 0.33..0.67, so the segment crosses.
bool RunsThrough(const CPoint& a, const CPoint& b, const CRect& box)
{
    // The part of the segment, as 0..1 along it, between each pair of the box's sides.
    double enter = 0.0;
    double leave = 1.0;
    const auto narrow = [&](double start, double step, double low, double high) {
        // A run level with these sides cannot be divided by its step; lying exactly on a side
        // counts as outside.
        if (step == 0.0)
            return start > low && start < high;
        double first = (low - start) / step;
        double second = (high - start) / step;
        if (first > second)
            std::swap(first, second);
        enter = std::max(enter, first);
        leave = std::min(leave, second);
        return enter < leave;
    };
    return narrow(a.x, b.x - a.x, box.left, box.right) && narrow(a.y, b.y - a.y, box.top, box.bottom) &&
           leave - enter > 1e-9;
}

std::vector<CPoint> RouteClearOf(const CPoint& from, const CPoint& to, const std::vector<CRect>& boxes)
{
    std::vector<CPoint> route = {from, to};
    for (const CRect& box : boxes) {
        for (std::size_t i = 1; i < route.size(); ++i) {
            if (box.PtInRect(route[i - 1]) || box.PtInRect(route[i]) || !RunsThrough(route[i - 1], route[i], box))
                continue;
            if (const std::optional<CPoint> corner = WayRound(route[i - 1], route[i], box)) {
                route.insert(route.begin() + static_cast<std::ptrdiff_t>(i), *corner);
                // Skips the leg from the new corner to the old end, which WayRound has already
                // found clear of this box.
                ++i;
            }
        }
    }
    // The caller already stands at the start.
    route.erase(route.begin());
    return route;
}
