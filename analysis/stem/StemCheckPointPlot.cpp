#include "analysis/stem/StemCheckPointPlot.h"

#include "analysis/stem/StemCheckPointMgr.h"

#include <algorithm>

CStemCheckPointPlot::CStemCheckPointPlot(const CStemCheckPointMgr& checks, const char* title)
    : m_checks(checks), m_title(title)
{
}

void CStemCheckPointPlot::GetPlotPoints(TPlotPointArray& points, int curve) const
{
    points.RemoveAll();
    if (curve != 0)
        return;
    for (const std::unique_ptr<CStemCheckPoint>& point : m_checks.GetPoints(true))
        points.Add(CPlotPoint2D(point->capacity, point->height));
    const TStemCheckPoints& negative = m_checks.GetPoints(false);
    for (auto point = negative.rbegin(); point != negative.rend(); ++point)
        points.Add(CPlotPoint2D(-(*point)->capacity, (*point)->height));
}

void CStemCheckPointPlot::GetPlotExtents(double& xMin, double& xMax, double& yMin, double& yMax) const
{
    xMin = xMax = yMin = yMax = 0.0;
    TPlotPointArray points;
    GetPlotPoints(points, 0);
    for (int i = 0; i < points.GetSize(); ++i) {
        xMin = std::min(xMin, points[i].x);
        xMax = std::max(xMax, points[i].x);
        yMax = std::max(yMax, points[i].y);
    }
}

void CStemCheckPointPlot::GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const
{
    title = m_title;
    xTitle = "Capacity";
    yTitle = "Offset";
}
