#pragma once
// The plot of the stem's moment or shear diagrams of a pair of combinations, with the capacity
// outline as curve 0 or without it. It shows nothing until it has both force sets.

#include "framework/drawing/PlotPointProvider.h"

class CStemForces;

class CStemDiagramPlot : public CPlotPointProvider {
public:
    // The component is the diagram's (moment or shear); the title names the plot and its x axis.
    CStemDiagramPlot(const CPlotPointProvider& capacity, int component, const char* title);

    // Not owned; the plot sets their diagrams' component.
    void SetForces(CStemForces* strength, CStemForces* masonry);
    CPlotPointProvider& ShowCapacity(bool withCapacity);

    int IsPlotAvailable() const override { return m_withCapacity ? 3 : 2; }
    void GetPlotPoints(TPlotPointArray& points, int curve) const override;
    void GetPlotExtents(double& xMin, double& xMax, double& yMin, double& yMax) const override;
    void GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const override;
    BOOL IsHorizontal() const override { return m_capacity.IsHorizontal(); }
    BOOL IsVertical() const override { return m_capacity.IsVertical(); }

private:
    const CPlotPointProvider& m_capacity;
    int m_component;
    const char* m_title;
    CStemForces* m_strength = nullptr;
    CStemForces* m_masonry = nullptr;
    bool m_withCapacity = false;
};
