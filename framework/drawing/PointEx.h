#pragma once
// CPointEx: a point in device units (x to the right, y downward) with the small geometry the
// drawing objects work with; CPointExCollection: a list of them. Real results are truncated
// toward zero, and stop at the int limits rather than wrap.

#include "platform/mfc/Array.h"
#include "platform/mfc/PointSizeRect.h"

class CPointEx : public CPoint {
public:
    CPointEx() = default;
    CPointEx(int px, int py) : CPoint(px, py) {}
    CPointEx(const POINT& point) : CPoint(point.x, point.y) {}

    // trunc(sqrt(trunc(dx^2 + dy^2))).
    int DistanceTo(int px, int py) const;
    // atan2 of the offset to the point, in the device frame (clockwise on the screen).
    double AngleTo(int px, int py) const;
    // The point distance beyond (px, py) on the line from `from` through it (a negative
    // distance comes back toward `from`); `from` itself when the two points are one.
    void SetAlongLine(const CPointEx& from, int px, int py, int distance);
    // Moves by the length in the direction, device frame.
    void OffsetPolar(double angle, int length);
    // Turns the point counter-clockwise on the screen about (cx, cy).
    void RotateAbout(int cx, int cy, double angle);
    // The midpoint of a and (px, py), rounded toward a.
    void SetMidpoint(const CPointEx& a, int px, int py);
    void Swap(CPointEx& other);
};

class CPointExCollection : public CArray<CPointEx> {
public:
    CPointExCollection() = default;
    // The points in order; empty for NULL or a count below 1.
    CPointExCollection(const POINT* points, int count);

    // (min x, min y, max x, max y); (0, 0, 0, 0) without points.
    void GetBoundingRect(CRect* rect) const;
    // The centre of the bounding rectangle.
    void GetCentre(CPointEx* centre) const;
};
