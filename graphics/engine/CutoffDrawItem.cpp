/*
 * Draws a break line that spans two model points and stands at a chosen x or y. Each drawing asks
 * the engine for its extents and the provider for the points, turns them into device units, picks
 * the fixed coordinate from the limit and one edge of the extents, and hands the line to
 * TBreakLineSymbol. Engine and provider are kept as pointers, so both must outlive the item.
 */
#include "graphics/engine/CutoffDrawItem.h"

#include "framework/drawing/BreakLineSymbol.h"
#include "framework/drawing/GraphicsEntityProvider.h"

#include <algorithm>

CGraphicsEngine::CCutoffDrawItem::CCutoffDrawItem(double angle, const CGraphicsEntityProvider* provider,
                                                  const CGraphicsEngine* engine, int pointIdA, int pointIdB,
                                                  bool vertical, int limit, COLORREF lineColor, bool filled,
                                                  COLORREF fillColor, const TDrawingStyle& style)
    : CDrawItem(angle), m_provider(provider), m_engine(engine), m_pointIdA(pointIdA), m_pointIdB(pointIdB),
      m_vertical(vertical), m_limit(limit), m_lineColor(lineColor), m_filled(filled), m_fillColor(fillColor),
      m_height(style.breakHeight), m_width(style.breakWidth), m_extension(style.breakExtension)
{
}

// The direction from A to B, turned round by the fill, chooses the extents' edge the line is
// compared with and whether the nearer or the farther of it and the limit is taken.
void CGraphicsEngine::CCutoffDrawItem::Draw(CDC* dc, int originX, int originY, double scale)
{
    double maxX = 0.0;
    double maxY = 0.0;
    double minX = 0.0;
    double minY = 0.0;
    if (!m_engine->GetExtents(maxX, maxY, minX, minY, true))
        return;
    const CPoint a = WorldToDevice(m_provider->GetPoint(m_pointIdA), originX, originY, scale);
    const CPoint b = WorldToDevice(m_provider->GetPoint(m_pointIdB), originX, originY, scale);
    CPoint start;
    CPoint end;
    if (m_vertical) {
        const int right = WorldToDevice(CRealPoint(maxX, 0.0), originX, originY, scale).x;
        const int left = WorldToDevice(CRealPoint(minX, 0.0), originX, originY, scale).x;
        // Unfilled, device y of 50 at A and 200 at B choose the right edge; filled, the same
        // points choose the left. Equal values give the left edge either way.
        const bool towardRight = m_filled ? b.y < a.y : b.y > a.y;
        // A limit of 500 with the right edge at 430 puts the line at 430, so it never stands
        // outside the chosen edge.
        const int x = towardRight ? std::min(m_limit, right) : std::max(m_limit, left);
        start = CPoint(x, a.y);
        end = CPoint(x, b.y);
    } else {
        const int bottom = WorldToDevice(CRealPoint(0.0, minY), originX, originY, scale).y;
        const int top = WorldToDevice(CRealPoint(0.0, maxY), originX, originY, scale).y;
        const bool towardBottom = m_filled ? b.x < a.x : b.x > a.x;
        // Toward the bottom the larger y wins: a limit of 300 with the edge at 400 gives 400.
        const int y = towardBottom ? std::max(m_limit, bottom) : std::min(m_limit, top);
        start = CPoint(a.x, y);
        end = CPoint(b.x, y);
    }
    TBreakLineSymbol symbol(dc);
    symbol.SetLine(start.x, start.y, end.x, end.y);
    symbol.SetSizes(m_height, m_width, m_extension);
    symbol.m_lineColor = m_lineColor;
    if (m_filled) {
        symbol.SetSecondFill(m_fillColor);
        symbol.SetFirstFill(RGB(255, 255, 255));
    }
    symbol.Draw();
}
