/*
 * Interval arithmetic that accepts ranges running either way: the tests sort the ends on the fly,
 * the intersection normalizes copies, and relative positions keep the direction.
 */
#include "framework/geometry/Range1D.h"

#include <algorithm>
#include <utility>

void CRange1D::Reverse()
{
    std::swap(first, second);
}

void CRange1D::Normalize()
{
    if (!IsAscending())
        Reverse();
}

BOOL CRange1D::Contains(double value, BOOL inclusive) const
{
    const double low = std::min(first, second);
    const double high = std::max(first, second);
    if (inclusive)
        return low <= value && value <= high;
    return low < value && value < high;
}

BOOL CRange1D::Overlaps(const CRange1D& other, BOOL inclusive) const
{
    // Without this, two identical ranges would fail the exclusive test, since no end lies strictly
    // inside the other.
    if (first == other.first && second == other.second)
        return TRUE;
    return Contains(other.first, inclusive) || Contains(other.second, inclusive) || other.Contains(first, inclusive) ||
           other.Contains(second, inclusive);
}

CRange1D CRange1D::GetIntersection(const CRange1D& other) const
{
    CRange1D a = *this;
    CRange1D b = other;
    a.Normalize();
    b.Normalize();
    // The later start and the earlier end: (5, 1) with (3, 8) gives (3, 5). Ranges that only touch
    // give a range of length 0.
    const CRange1D result(std::max(a.first, b.first), std::min(a.second, b.second));
    return result.IsAscending() ? result : CRange1D();
}

void CRange1D::GetRelativePosition(const CRange1D& other, double& t1, double& t2) const
{
    // The length is signed, so positions run from first towards second: for (10, 0), the value 5
    // lies at 0.5.
    const double length = GetLength();
    if (length == 0.0)
        return;
    t1 = (other.first - first) / length;
    t2 = (other.second - first) / length;
}
