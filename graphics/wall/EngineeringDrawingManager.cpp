#include "graphics/wall/EngineeringDrawingManager.h"

#include "framework/drawing/GraphicsEntityProvider.h"
#include "graphics/engine/GraphicsEngine.h"
#include "platform/gdi/DC.h"
#include "reports/items/CalcSetReportItem.h"

#include <algorithm>

namespace {

// A list set smaller to fit is measured again at most this often, each time at least this
// much smaller.
constexpr int kMostFittings = 6;
constexpr double kSmallestFitStep = 0.97;

} // namespace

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
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    if (pixelsPerInch.cx <= 0 || pixelsPerInch.cy <= 0)
        return;
    const double roomWidth = static_cast<double>(rect.Width()) / pixelsPerInch.cx;
    const double roomHeight = static_cast<double>(rect.Height()) / pixelsPerInch.cy;
    CCalcSetReportItem item(target, itemId, width, height, param);
    item.GetManager().m_equationColor = m_equationColor;
    item.GetManager().m_groupTitleColor = m_equationHeaderColor;
    // Lines split to the rectangle's width; a list with a line still wider, or taller than its
    // rectangle (whose groups would be drawn over one another), is set in smaller fonts until it
    // fits.
    double scale = 1.0;
    for (int attempt = 0; attempt < kMostFittings; ++attempt) {
        CLogFont equationFont = m_equationFont;
        CLogFont headerFont = m_equationHeaderFont;
        equationFont.SetHeight(m_equationFont.GetHeightInches() * scale);
        headerFont.SetHeight(m_equationHeaderFont.GetHeightInches() * scale);
        item.SetFirstFont(equationFont);
        item.SetSecondFont(headerFont);
        item.SetCalculations(source);
        item.SetWidth(roomWidth);
        const TSizeInches needed = item.GetSize(0);
        if ((needed.width <= roomWidth && needed.height <= roomHeight) || !(roomWidth > 0.0 && roomHeight > 0.0))
            break;
        scale *= std::min({roomWidth / needed.width, roomHeight / needed.height, kSmallestFitStep});
    }
    item.Draw(dc, rect, 0);
}
