/*
 * Measures a directed segment and cuts it to a band of x or y. Both clipping methods run through
 * ClipToRange, which finds the cut points with GetPointAt and reports how much of the old length
 * went at each end. The direction from start to end survives a cut, so a caller can interpolate
 * values along the segment with the two fractions.
 */
#include "framework/geometry/Line2D.h"

#include <cmath>

namespace {

void Write(double* target, double value)
{
    if (target != nullptr)
        *target = value;
}

} // namespace

double CLine2D::GetLength() const
{
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double sum = dy * dy + dx * dx;
    return sum == 0.0 ? 0.0 : std::sqrt(sum);
}

double CLine2D::GetAngle() const
{
    return std::atan2(end.y - start.y, end.x - start.x);
}

CRange1D CLine2D::GetXRange() const
{
    CRange1D range(start.x, end.x);
    range.Normalize();
    return range;
}

CRange1D CLine2D::GetYRange() const
{
    CRange1D range(start.y, end.y);
    range.Normalize();
    return range;
}

CPoint2D CLine2D::GetPointAt(BOOL byX, double value) const
{
    const double a = Coordinate(byX, start);
    const double b = Coordinate(byX, end);
    // A line without extent in this coordinate would divide by 0 below.
    if (a == b) {
        if (value != a)
            return CPoint2D();
        CPoint2D middle;
        middle.SetToMidpoint(start, end);
        return middle;
    }
    // Not limited to 0..1, so the point may lie beyond either end.
    const double t = (value - a) / (b - a);
    if (byX)
        return CPoint2D(value, start.y + t * (end.y - start.y));
    return CPoint2D(start.x + t * (end.x - start.x), value);
}

BOOL CLine2D::IsPointOnRightSide(const CPoint2D& point) const
{
    // The sine is positive while the point's direction is less than half a turn clockwise from the
    // line's: for a line straight up and a point level with start on its right it is sin(pi/2) =
    // 1.
    return std::sin(GetAngle() - std::atan2(point.y - start.y, point.x - start.x)) >= 0.0;
}

void CLine2D::ClipToXRange(double from, double to, double* fracStart, double* fracEnd)
{
    ClipToRange(TRUE, from, to, fracStart, fracEnd);
}

void CLine2D::ClipToYRange(double from, double to, double* fracStart, double* fracEnd)
{
    ClipToRange(FALSE, from, to, fracStart, fracEnd);
}

void CLine2D::ClipToRange(BOOL byX, double from, double to, double* fracStart, double* fracEnd)
{
    const double length = GetLength();
    // The fractions are not written here, so the caller has to initialize them.
    if (to < from || length == 0.0)
        return;
    const CRange1D band(from, to);
    const CRange1D extent = byX ? GetXRange() : GetYRange();
    // A segment square to the band's axis overlaps it with length 0 even when inside, so it needs
    // its own test to escape the removal below.
    const BOOL keepsWholeSegment = extent.GetLength() == 0.0 && band.Contains(extent.first, TRUE);
    if (!keepsWholeSegment && extent.GetIntersection(band).GetLength() == 0.0) {
        start = CPoint2D();
        end = CPoint2D();
        Write(fracStart, 1.0);
        Write(fracEnd, 1.0);
        return;
    }
    // The references below change this segment in place; the copy lets the second cut be taken
    // from the uncut line.
    const CLine2D original = *this;
    const BOOL startIsLow = Coordinate(byX, start) <= Coordinate(byX, end);
    CPoint2D& low = startIsLow ? start : end;
    CPoint2D& high = startIsLow ? end : start;
    const CPoint2D oldLow = low;
    const CPoint2D oldHigh = high;
    if (from > Coordinate(byX, low))
        low = original.GetPointAt(byX, from);
    if (Coordinate(byX, high) > to)
        high = original.GetPointAt(byX, to);
    // For (0, 0)-(10, 0) and the band 2 to 6 the low end loses 0.2 and the high end 0.4; drawn the
    // other way, fracStart is 0.4 and fracEnd 0.2.
    const double lowFraction = oldLow.GetDistance(low) / length;
    const double highFraction = oldHigh.GetDistance(high) / length;
    Write(fracStart, startIsLow ? lowFraction : highFraction);
    Write(fracEnd, startIsLow ? highFraction : lowFraction);
}
