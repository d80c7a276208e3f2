#pragma once
// CRealPoint and TArrayRealPoints: the points of drawing entities (z is 0 in every model entity).

#include "framework/geometry/Point2D.h"
#include "platform/mfc/Array.h"

class CRealPoint {
public:
    CRealPoint() = default;
    CRealPoint(double px, double py, double pz = 0.0) : x(px), y(py), z(pz) {}

    bool operator==(const CRealPoint& other) const { return x == other.x && y == other.y && z == other.z; }
    CPoint2D ToPoint2D() const { return CPoint2D(x, y); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// An outline's vertices, or a line set's segment ends taken two by two with the set's width.
class TArrayRealPoints : public CArray<CRealPoint, CRealPoint> {
public:
    // Min x and y start at +DBL_MAX and max x and y at -DBL_MAX, then take every point in; an
    // empty list leaves those starting values.
    void GetExtents(double& minX, double& maxX, double& minY, double& maxY) const;

    // Inches, when the list is drawn as a line set.
    double lineWidth = 0.0;
};

// For a point that both ends one segment and starts the next.
void AppendPointTwice(TArrayRealPoints& points, const CRealPoint& point);
