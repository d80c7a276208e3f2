#pragma once
// CLine2D: a directed segment from start to end.

#include "framework/geometry/Point2D.h"
#include "framework/geometry/Range1D.h"

class CLine2D {
public:
    CLine2D() = default;
    CLine2D(const CPoint2D& from, const CPoint2D& to) : start(from), end(to) {}

    double GetLength() const;
    // Counter-clockwise from +x, in radians.
    double GetAngle() const;
    CRange1D GetXRange() const;
    CRange1D GetYRange() const;

    // The point of the infinite line with that x (or y). A line without extent in that
    // coordinate answers its midpoint for its own coordinate and (0, 0) for any other.
    CPoint2D GetPointAtX(double x) const { return GetPointAt(TRUE, x); }
    CPoint2D GetPointAtY(double y) const { return GetPointAt(FALSE, y); }

    // To the right of the directed line, or on it.
    BOOL IsPointOnRightSide(const CPoint2D& point) const;

    // Clips the segment in place to the band from <= x <= to (or y). Each fraction is the part of
    // the old length cut off at that end; a segment outside the band becomes (0, 0)-(0, 0) with
    // both fractions 1. Nothing happens for an inverted band or a segment of length 0. Either
    // fraction may be NULL.
    void ClipToXRange(double from, double to, double* fracStart, double* fracEnd);
    void ClipToYRange(double from, double to, double* fracStart, double* fracEnd);

    CPoint2D start;
    CPoint2D end;

private:
    CPoint2D GetPointAt(BOOL byX, double value) const;
    void ClipToRange(BOOL byX, double from, double to, double* fracStart, double* fracEnd);
};
