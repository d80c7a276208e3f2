/*
 * Does the distance, weighting and direction arithmetic for points of the plane.
 */
#include "framework/geometry/Point2D.h"

#include <cmath>
#include <utility>

double CPoint2D::GetDistance(const CPoint2D& other) const
{
    // Equal infinite coordinates would otherwise subtract to NaN.
    if (*this == other)
        return 0.0;
    return std::hypot(x - other.x, y - other.y);
}

void CPoint2D::CombineWeighted(double weightThis, const CPoint2D& other, double weightOther)
{
    const double total = weightThis + weightOther;
    if (total == 0.0)
        return;
    // The weights need not sum to 1: 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3.
    x = (weightThis * x + weightOther * other.x) / total;
    y = (weightThis * y + weightOther * other.y) / total;
}

CPoint2D CPoint2D::GetPointTowards(const CPoint2D& target, double distance) const
{
    // When the target is this same point the angle is 0, so the step goes toward +x.
    const double angle = std::atan2(target.y - y, target.x - x);
    return CPoint2D(x + distance * std::cos(angle), y + distance * std::sin(angle));
}

CPoint2D CPoint2D::GetPointBeyond(const CPoint2D& target, double distance) const
{
    const double angle = std::atan2(target.y - y, target.x - x);
    return CPoint2D(target.x + distance * std::cos(angle), target.y + distance * std::sin(angle));
}

void CPoint2D::SetToMidpoint(const CPoint2D& p, const CPoint2D& q)
{
    x = (q.x - p.x) * 0.5 + p.x;
    y = (q.y - p.y) * 0.5 + p.y;
}

void CPoint2D::Swap(CPoint2D& other)
{
    std::swap(x, other.x);
    std::swap(y, other.y);
}
