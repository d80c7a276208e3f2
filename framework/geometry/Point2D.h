#pragma once
// CPoint2D: a point of the wall's cross-section plane (inches, x to the right, y upward).

#include "platform/win32/WinTypes.h"

class CPoint2D {
public:
    CPoint2D() = default;
    CPoint2D(double px, double py) : x(px), y(py) {}

    BOOL operator==(const CPoint2D& other) const { return x == other.x && y == other.y; }
    BOOL operator!=(const CPoint2D& other) const { return !(*this == other); }

    // Safe against coordinates whose squares would overflow.
    double GetDistance(const CPoint2D& other) const;
    // Becomes the weighted mean of this point and the other; unchanged when the weights sum to 0.
    void CombineWeighted(double weightThis, const CPoint2D& other, double weightOther);
    // The point at that distance from this one, on the ray toward the target.
    CPoint2D GetPointTowards(const CPoint2D& target, double distance) const;
    // The point at that distance past the target, on the ray from this point through it.
    CPoint2D GetPointBeyond(const CPoint2D& target, double distance) const;
    void SetToMidpoint(const CPoint2D& p, const CPoint2D& q);
    void Offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
    void Swap(CPoint2D& other);

    double x = 0.0;
    double y = 0.0;
};

// The point's x, or its y.
inline double Coordinate(BOOL byX, const CPoint2D& point)
{
    return byX ? point.x : point.y;
}
