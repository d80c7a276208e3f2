/*
 * Writes one label of the column and draws its leader from a model point: a slanted run to a
 * corner beside the text, then a level run to the text's edge. Draw takes its row from the
 * program-wide counter, while the measuring methods are handed a row, so their callers must count
 * rows as Draw does. Both sides share TextPoint for the place and Run for the corner and end,
 * which keeps measured boxes and lines in step with the drawing.
 */
#include "graphics/engine/LeaderLabelDrawItem.h"

#include "framework/drawing/GraphicText.h"
#include "framework/drawing/GraphicsEntityProvider.h"
#include "graphics/engine/LeaderRoute.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

// The engine is read here, so it must not be null. Only the step across is fixed now; the label
// area and the attaching side are read from the engine at each use.
CGraphicsEngine::CGeneralLeaderLabelDrawItem::CGeneralLeaderLabelDrawItem(double angle,
                                                                          const CGraphicsEntityProvider* provider,
                                                                          const CGraphicsEngine* engine, int pointId,
                                                                          const CString& text, COLORREF textColor,
                                                                          COLORREF leaderColor, CFont* font)
    : CDrawItem(angle), m_provider(provider), m_engine(engine), m_pointId(pointId),
      m_leaderStep(engine->m_leaderStep), m_textColor(textColor), m_leaderColor(leaderColor), m_text(text), m_font(font)
{
}

void CGraphicsEngine::CGeneralLeaderLabelDrawItem::Draw(CDC* dc, int originX, int originY, double scale)
{
    // Leaves before the counter moves, so a label without a font uses up no row, unlike one with
    // an empty text.
    if (m_font == nullptr)
        return;
    // An empty text keeps its row empty.
    const int row = CGraphicsEngine::TakeLeaderLabelRow();
    if (m_text.IsEmpty())
        return;
    const CPoint target = WorldToDevice(m_provider->GetPoint(m_pointId), originX, originY, scale);
    const int pixelsPerInch = dc->GetDeviceCaps(LOGPIXELSX);
    const CPoint at = TextPoint(dc, row);
    const int x = at.x;
    const int y = at.y;

    CGraphicText text(dc, m_font);
    text.m_textColor = m_textColor;
    text.m_anchor = CGraphicText::anchorMiddleLeft;
    text.SetText(m_text);
    text.DrawAt(x, y);

    const int gap = TruncToDeviceUnits(pixelsPerInch * 0.05);
    // The widest width is the one the engine holds at this moment, so the labels must be measured
    // before they are drawn.
    const TLeaderRun run = Run(dc, at, target, m_engine->GetWidestLeaderLabel());
    // The slanted run keeps a gap off the dimensions' labels of the engine and of its master.
    std::vector<CRect> labels;
    // Only boxes already gathered count, so the dimensions have to be drawn before the leaders. An
    // engine without a master gives a null second entry.
    for (const CGraphicsEngine* engine : {m_engine, static_cast<const CGraphicsEngine*>(m_engine->m_master)}) {
        if (engine == nullptr)
            continue;
        for (CRect box : engine->GetDimensionLabelBoxes()) {
            box.InflateRect(gap, gap);
            labels.push_back(box);
        }
    }
    const CPen previousPen = dc->SelectObject(CPen(PS_SOLID, 1, m_leaderColor));
    dc->MoveTo(target);
    // The route leaves out its start, hence the MoveTo, and ends at the corner, from where the
    // last LineTo runs level.
    for (const CPoint& point : RouteClearOf(target, CPoint(run.corner, y), labels))
        dc->LineTo(point);
    dc->LineTo(run.end, y);
    dc->SelectObject(previousPen);
}

int CGraphicsEngine::CGeneralLeaderLabelDrawItem::GetTextWidth(CDC* dc) const
{
    if (m_font == nullptr)
        return 0;
    const CFont previous = dc->SelectObject(*m_font);
    const int width = dc->GetTextExtent(m_text).cx;
    dc->SelectObject(previous);
    return width;
}

// Rows lie one font height apart: with a height of 20, row 1 is centred at area.top + 10 and row 2
// at area.top + 30. The step shifts every row after the first further across.
CPoint CGraphicsEngine::CGeneralLeaderLabelDrawItem::TextPoint(CDC* dc, int row) const
{
    const int height = m_font->GetLogFontRecord().lfHeight;
    const CRect& area = m_engine->m_leaderLabelArea;
    return CPoint(area.left + (row - 1) * TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * m_leaderStep),
                  area.top + row * height - TruncToDeviceUnits(height * 0.5));
}

CRect CGraphicsEngine::CGeneralLeaderLabelDrawItem::GetTextBox(CDC* dc, int row) const
{
    if (m_font == nullptr || m_text.IsEmpty())
        return CRect();
    CGraphicText text(dc, m_font);
    // Has to be the anchor Draw uses, or the box would not cover the written text.
    text.m_anchor = CGraphicText::anchorMiddleLeft;
    text.SetText(m_text);
    const CPoint at = TextPoint(dc, row);
    return text.GetBoxAt(at.x, at.y);
}

// At 200 pixels per inch the gap is 10 and the knee 25. For a text at x 1000, 120 wide in a column
// 300 wide, a left leader turns at 965 and ends at 990; a right one turns at 1325, clear of the
// widest text, and ends at 1130.
CGraphicsEngine::CGeneralLeaderLabelDrawItem::TLeaderRun CGraphicsEngine::CGeneralLeaderLabelDrawItem::Run(
    CDC* dc, const CPoint& text, const CPoint& target, int widest) const
{
    const int pixelsPerInch = dc->GetDeviceCaps(LOGPIXELSX);
    const int gap = TruncToDeviceUnits(pixelsPerInch * 0.05);
    const int knee = TruncToDeviceUnits(pixelsPerInch * 0.125);
    // On the right when the engine says so, or when the target lies past the right's corner,
    // so that the leader does not run back through its text.
    const int rightCorner = text.x + widest + knee;
    if (!m_engine->m_leadersAttachLeft || target.x > rightCorner)
        return {rightCorner, text.x + GetTextWidth(dc) + gap};
    return {text.x - gap - knee, text.x - gap};
}

std::vector<TDeviceSegment> CGraphicsEngine::CGeneralLeaderLabelDrawItem::GetLeaderLines(CDC* dc, int row,
                                                                                     const CPoint& target,
                                                                                     int widest) const
{
    if (m_font == nullptr || m_text.IsEmpty())
        return {};
    const CPoint at = TextPoint(dc, row);
    const TLeaderRun run = Run(dc, at, target, widest);
    // The slanted run comes first, without the detours Draw makes round dimension labels.
    return {{target, CPoint(run.corner, at.y)}, {CPoint(run.corner, at.y), CPoint(run.end, at.y)}};
}
