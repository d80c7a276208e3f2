#pragma once
// TPoint2DArray: a list of plane points by value.

#include "framework/geometry/Point2D.h"
#include "framework/util/DoubleArray.h"
#include "platform/mfc/Array.h"

class TPoint2DArray : public CArray<CPoint2D, CPoint2D> {
public:
    // Append the coordinates in order; the target is not emptied first.
    void GetXValues(CDoubleArray& values) const;
    void GetYValues(CDoubleArray& values) const;
};
