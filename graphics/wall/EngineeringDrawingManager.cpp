#include "graphics/wall/EngineeringDrawingManager.h"

#include "framework/drawing/GraphicsEntityProvider.h"
#include "graphics/engine/GraphicsEngine.h"
#include "platform/gdi/DC.h"
#include "reports/items/CalcSetReportItem.h"

void CEngineeringDrawingManager::SetFonts(const CLogFont& equationFont, const CLogFont& headerFont,
                                          COLORREF equationColor, COLORREF headerColor)
{
    m_equationFont = equationFont;
    m_equationHeaderFont = headerFont;
    m_equationColor = equationColor;
    m_equationHeaderColor = headerColor;
}

void CEngineeringDrawingManager::SetStyleSizes(CDC* dc, CFont* dimensionFont, CFont* labelFont)
{
    m_style.dimensionFont = dimensionFont;
    m_style.labelFont = labelFont;
    m_style.arrowSize = dc->IsPrinting() ? 0.05 : 0.1;
    m_style.dimensionTextGap = 0.1;
    m_style.breakHeight = 0.15;
    m_style.breakWidth = 0.1;
    m_style.breakExtension = 0.1;
}

void CEngineeringDrawingManager::AddCutoffView(CGraphicsEngine& engine, const CGraphicsEntityProvider* provider,
                                               const CRect& clip, int xMinPoint, int xMaxPoint, int yMinPoint,
                                               int yMaxPoint, int cutPointA, int cutPointB, bool vertical, int limit,
                                               COLORREF lineColor, COLORREF fillColor, bool filled)
{
    engine.SetExtentsWindow(provider->GetPoint(xMinPoint).x, provider->GetPoint(xMaxPoint).x,
                            provider->GetPoint(yMinPoint).y, provider->GetPoint(yMaxPoint).y);
    engine.SetClipRect(clip);
    engine.AddCutoff(provider, cutPointA, cutPointB, vertical, limit, lineColor, filled, fillColor);
}

void CEngineeringDrawingManager::DrawCalculations(CDC* dc, const CRect& rect,
                                                  const CDisplayGroupedEquationCollection* source, int itemId,
                                                  double width, double height, CRemoteDrawReportItemTarget* target,
                                                  INT_PTR param)
{
    if (dc == nullptr || source == nullptr)
        return;
    CCalcSetReportItem item(target, itemId, width, height, param);
    item.SetFirstFont(m_equationFont);
    item.SetSecondFont(m_equationHeaderFont);
    item.GetManager().m_equationColor = m_equationColor;
    item.GetManager().m_groupTitleColor = m_equationHeaderColor;
    item.SetCalculations(source);
    item.Draw(dc, rect, 0);
}
