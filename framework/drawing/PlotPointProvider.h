#pragma once
// CPlotPointProvider: anything that supplies x-y curves for the result plots.

#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"

class CPlotPoint2D {
public:
    CPlotPoint2D() = default;
    CPlotPoint2D(double px, double py) : x(px), y(py) {}

    double x = 0.0;
    double y = 0.0;
};

using TPlotPointArray = CArray<CPlotPoint2D, CPlotPoint2D>;

class CPlotPointProvider {
public:
    virtual ~CPlotPointProvider() = default;

    // The number of curves: a provider of a single curve answers TRUE.
    virtual int IsPlotAvailable() const = 0;
    // Appends the points of one curve.
    virtual void GetPlotPoints(TPlotPointArray& points, int curve) const = 0;
    // Points the plot marks on top of its curves.
    virtual int GetSpecialPointCount() const { return 0; }
    virtual void GetSpecialPoint(int index, CPlotPoint2D& point) const {}
    virtual void GetPlotExtents(double& xMin, double& xMax, double& yMin, double& yMax) const = 0;
    virtual void GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const = 0;
    virtual BOOL IsHorizontal() const = 0;
    virtual BOOL IsVertical() const = 0;
};
