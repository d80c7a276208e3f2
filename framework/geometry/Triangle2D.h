#pragma once
// CTriangle2D: three corners, in any order.

#include "framework/geometry/Point2D.h"

class CTriangle2D {
public:
    CTriangle2D() = default;
    CTriangle2D(const CPoint2D& p, const CPoint2D& q, const CPoint2D& r) : a(p), b(q), c(r) {}

    // Never negative, whichever way the corners run.
    double GetArea() const;
    CPoint2D GetCentroid() const;

    CPoint2D a;
    CPoint2D b;
    CPoint2D c;
};
