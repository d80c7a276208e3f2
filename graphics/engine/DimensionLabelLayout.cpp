#include "graphics/engine/DimensionLabelLayout.h"

#include "graphics/engine/LeaderRoute.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The dimension's own lines: the line, reaching past its points as far as arrows outside do,
// and the ticks across its ends.
std::vector<TDeviceSegment> DimensionLines(const TDimensionLabelPlan& plan)
{
    const double dx = plan.second.x - plan.first.x;
    const double dy = plan.second.y - plan.first.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0))
        return {};
    const double ux = dx / length;
    const double uy = dy / length;
    const auto at = [](const CPoint& p, double x, double y) {
        return CPoint(p.x + static_cast<int>(std::lround(x)), p.y + static_cast<int>(std::lround(y)));
    };
    const double half = plan.tick / 2.0;
    return {{at(plan.first, -ux * plan.reach, -uy * plan.reach), at(plan.second, ux * plan.reach, uy * plan.reach)},
            {at(plan.first, -uy * half, ux * half), at(plan.first, uy * half, -ux * half)},
            {at(plan.second, -uy * half, ux * half), at(plan.second, uy * half, -ux * half)}};
}

// A label goes at most this many half heights out and along.
constexpr int kFurthestSteps = 24;

bool Crosses(const std::vector<TDeviceSegment>& lines, const CRect& box)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const TDeviceSegment& line) { return RunsThrough(line.from, line.to, box); });
}

bool Overlaps(const std::vector<CRect>& boxes, const CRect& box)
{
    return std::any_of(boxes.begin(), boxes.end(), [&](const CRect& other) {
        CRect both;
        return both.IntersectRect(other, box) != FALSE;
    });
}

CPoint Middle(const TDimensionLabelPlan& plan)
{
    return CPoint((plan.first.x + plan.second.x) / 2, (plan.first.y + plan.second.y) / 2);
}

// The nearest point of the box to the point.
CPoint NearestOf(const CRect& box, const CPoint& point)
{
    return CPoint(std::clamp(static_cast<int>(point.x), static_cast<int>(box.left), static_cast<int>(box.right)),
                  std::clamp(static_cast<int>(point.y), static_cast<int>(box.top), static_cast<int>(box.bottom)));
}

struct TPlacing {
    const std::vector<TDimensionLabelPlan>& plans;
    const std::vector<TDeviceSegment>& outlines;
    const CRect& drawing;
    std::vector<std::vector<TDeviceSegment>> lines;
    std::vector<CRect> placed;

    // Whether the label of that plan, its box there, lies clear of all; one moved off its
    // place clear of its own line too, and its leader clear of the other labels.
    bool Clear(std::size_t index, const CRect& box, bool moved) const
    {
        CRect inside;
        inside.IntersectRect(box, drawing);
        // A unit round it, so that it touches nothing either.
        CRect near = box;
        near.InflateRect(1, 1);
        if (!(inside == box) || Crosses(outlines, near) || Overlaps(placed, near))
            return false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if ((moved || i != index) && Crosses(lines[i], near))
                return false;
        }
        if (!moved)
            return true;
        const CPoint middle = Middle(plans[index]);
        const CPoint end = NearestOf(box, middle);
        return std::none_of(placed.begin(), placed.end(),
                            [&](const CRect& other) { return RunsThrough(middle, end, other); });
    }

    // The nearest clear place, out from the line before along it; none: no move.
    CSize Move(std::size_t index) const
    {
        const TDimensionLabelPlan& plan = plans[index];
        const CRect& box = plan.label;
        const double dx = plan.second.x - plan.first.x;
        const double dy = plan.second.y - plan.first.y;
        const double length = std::hypot(dx, dy);
        if (!(length > 0.0))
            return CSize(0, 0);
        const double ux = dx / length;
        const double uy = dy / length;
        // Out, away from what it measures, on the side of the line the dimension stands off to.
        const double side = plan.outward.cx * -uy + plan.outward.cy * ux < 0.0 ? -1.0 : 1.0;
        const int step = std::max(2, std::min(box.Width(), box.Height()) / 2);
        for (int distance = 1; distance <= kFurthestSteps; ++distance) {
            for (int along = 0; along <= distance; ++along) {
                for (const int sign : {1, -1}) {
                    if (along == 0 && sign < 0)
                        continue;
                    const int out = distance - along;
                    const CSize shift(static_cast<int>(std::lround(step * (side * out * -uy + sign * along * ux))),
                                      static_cast<int>(std::lround(step * (side * out * ux + sign * along * uy))));
                    CRect moved = box;
                    moved.OffsetRect(shift.cx, shift.cy);
                    if (Clear(index, moved, true))
                        return shift;
                }
            }
        }
        return CSize(0, 0);
    }
};

} // namespace

std::vector<CSize> PlaceDimensionLabels(const std::vector<TDimensionLabelPlan>& plans,
                                        const std::vector<TDeviceSegment>& outlines, const std::vector<CRect>& taken,
                                        const CRect& drawing)
{
    TPlacing placing{plans, outlines, drawing, {}, taken};
    for (const TDimensionLabelPlan& plan : plans)
        placing.lines.push_back(DimensionLines(plan));
    std::vector<CSize> shifts(plans.size(), CSize(0, 0));
    std::vector<std::size_t> moving;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (placing.Clear(i, plans[i].label, false))
            placing.placed.push_back(plans[i].label);
        else
            moving.push_back(i);
    }
    for (const std::size_t i : moving) {
        shifts[i] = placing.Move(i);
        CRect box = plans[i].label;
        box.OffsetRect(shifts[i].cx, shifts[i].cy);
        placing.placed.push_back(box);
    }
    return shifts;
}
