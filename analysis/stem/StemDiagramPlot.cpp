#include "analysis/stem/StemDiagramPlot.h"

#include "analysis/forces/StemForces.h"

#include <algorithm>

CStemDiagramPlot::CStemDiagramPlot(const CPlotPointProvider& capacity, int component, const char* title)
    : m_capacity(capacity), m_component(component), m_title(title)
{
}

void CStemDiagramPlot::SetForces(CStemForces* strength, CStemForces* masonry)
{
    m_strength = strength;
    m_masonry = masonry;
}

CPlotPointProvider& CStemDiagramPlot::ShowCapacity(bool withCapacity)
{
    m_withCapacity = withCapacity;
    return *this;
}

void CStemDiagramPlot::GetPlotPoints(TPlotPointArray& points, int curve) const
{
    points.RemoveAll();
    if (m_strength == nullptr || m_masonry == nullptr)
        return;
    if (m_withCapacity && curve == 0) {
        m_capacity.GetPlotPoints(points, 0);
        return;
    }
    const int forceCurve = m_withCapacity ? curve - 1 : curve;
    if (forceCurve < 0 || forceCurve > 1)
        return;
    CLineElementInternalForceCalculator& diagram = (forceCurve == 0 ? m_strength : m_masonry)->stemDiagram;
    diagram.plotComponent = m_component;
    diagram.GetPlotPoints(points, 0);
}

void CStemDiagramPlot::GetPlotExtents(double& xMin, double& xMax, double& yMin, double& yMax) const
{
    if (m_strength == nullptr || m_masonry == nullptr)
        return;
    m_capacity.GetPlotExtents(xMin, xMax, yMin, yMax);
    if (!m_withCapacity)
        xMin = xMax = 0.0;
    const bool moment = m_component == CLineElementInternalForceCalculator::componentMoment;
    for (const CStemForces* forces : {m_strength, m_masonry}) {
        xMin = std::min(xMin, moment ? forces->minMoment : forces->minShear);
        xMax = std::max(xMax, moment ? forces->maxMoment : forces->maxShear);
    }
}

void CStemDiagramPlot::GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const
{
    title = m_title;
    xTitle = m_title;
    yTitle = "Offset";
}
