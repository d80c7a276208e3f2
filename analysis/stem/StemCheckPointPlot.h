#pragma once
// The plot of a stem check-point manager's checks: the capacity each check point compared its
// demand with, against the point's height; up through the positive side's points, then down
// through the negative side's as negative values, so that the curve outlines the capacities
// where the stem was checked.

#include "framework/drawing/PlotPointProvider.h"

class CStemCheckPointMgr;

class CStemCheckPointPlot : public CPlotPointProvider {
public:
    // The manager is borrowed; the title names the plot and its x axis.
    CStemCheckPointPlot(const CStemCheckPointMgr& checks, const char* title);

    int IsPlotAvailable() const override { return 1; }
    void GetPlotPoints(TPlotPointArray& points, int curve) const override;
    // x from the most negative to the most positive capacity, 0 always included; y from 0 to
    // the highest point.
    void GetPlotExtents(double& xMin, double& xMax, double& yMin, double& yMax) const override;
    void GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const override;
    BOOL IsHorizontal() const override { return FALSE; }
    BOOL IsVertical() const override { return TRUE; }

private:
    const CStemCheckPointMgr& m_checks;
    const char* m_title;
};
