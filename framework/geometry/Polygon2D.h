#pragma once
// CPolygon2D: a closed polygon (the last vertex joins the first); vertices may run either way.

#include "framework/geometry/Point2DArray.h"
#include "framework/geometry/Triangle2D.h"

using TTriangle2DArray = CArray<CTriangle2D, CTriangle2D>;

class CPolygon2D {
public:
    // With skipDuplicate, a point equal to any vertex already present is not added.
    void AddVertex(const CPoint2D& point, BOOL skipDuplicate);
    int GetVertexCount() const { return static_cast<int>(vertices.GetSize()); }
    // (0, 0) for an index out of range.
    CPoint2D GetVertex(int index) const;

    // Signed: positive for counter-clockwise vertices.
    double GetArea() const;
    // The area centroid, for any simple polygon, a closing vertex equal to the first left out;
    // the mean of the vertices when the area is 0, (0, 0) for an empty polygon.
    CPoint2D GetCentroid() const;
    // Ear clipping into counter-clockwise triangles appended to the output. FALSE for fewer
    // than 3 vertices or a polygon that is not simple; the triangles found so far stay.
    BOOL Triangulate(TTriangle2DArray& triangles) const;
    // An empty polygon leaves the starting values -DBL_MAX and +DBL_MAX.
    void GetExtents(double& maxX, double& minX, double& maxY, double& minY) const;

    TPoint2DArray vertices;

private:
    // Of the first count vertices, count > 0.
    CPoint2D GetVertexMean(int count) const;
};
