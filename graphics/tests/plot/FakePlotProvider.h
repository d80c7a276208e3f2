/*
 * Hands a chart its curves, special points, extents, titles and orientation from public fields, so
 * a test sets those first and then draws. The extents are not worked out from the curves: a test
 * that changes the points must set the range itself if the two are to agree.
 */
#pragma once
// A provider of curves that serves what a test puts into it.

#include "framework/drawing/PlotPointProvider.h"

#include <vector>

class CFakePlotProvider : public CPlotPointProvider {
public:
    int IsPlotAvailable() const override { return static_cast<int>(curves.size()); }
    void GetPlotPoints(TPlotPointArray& points, int curve) const override
    {
        // Adds to the caller's array without emptying it. The cast makes a negative index huge, so
        // at() throws for it as for one past the end.
        for (const CPlotPoint2D& point : curves.at(static_cast<size_t>(curve)))
            points.Add(point);
    }
    int GetSpecialPointCount() const override { return static_cast<int>(specialPoints.size()); }
    void GetSpecialPoint(int index, CPlotPoint2D& point) const override
    {
        point = specialPoints.at(static_cast<size_t>(index));
    }
    void GetPlotExtents(double& xMinOut, double& xMaxOut, double& yMinOut, double& yMaxOut) const override
    {
        xMinOut = xMin;
        xMaxOut = xMax;
        yMinOut = yMin;
        yMaxOut = yMax;
    }
    void GetPlotTitles(CString& titleOut, CString& xTitleOut, CString& yTitleOut) const override
    {
        titleOut = title;
        xTitleOut = xTitle;
        yTitleOut = yTitle;
    }
    BOOL IsHorizontal() const override { return horizontal; }
    BOOL IsVertical() const override { return vertical; }

    std::vector<std::vector<CPlotPoint2D>> curves;
    std::vector<CPlotPoint2D> specialPoints;
    double xMin = 0.0;
    double xMax = 100.0;
    double yMin = -3.0;
    double yMax = 7.0;
    CString title = "Stem Moment";
    CString xTitle = "Moment";
    CString yTitle = "Height";
    BOOL horizontal = TRUE;
    BOOL vertical = FALSE;
};
