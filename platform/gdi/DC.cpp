/*
 * Keeps a device context's drawing state in one value, m_state, and builds text layout and simple
 * drawing on top of it. Selecting or setting an attribute swaps it in and returns the old one,
 * which the caller passes back to undo the change. SaveDC and RestoreDC stack copies of the whole
 * state instead. Measuring and painting go through the device's own calls, such as GetTextExtent,
 * DrawLine and DrawTextLine.
 */
#include "platform/gdi/DC.h"

#include "platform/gdi/TextLayout.h"

#include <algorithm>
#include <utility>

CPen CDC::SelectObject(const CPen& pen)
{
    return std::exchange(m_state.pen, pen);
}

CBrush CDC::SelectObject(const CBrush& brush)
{
    return std::exchange(m_state.brush, brush);
}

CFont CDC::SelectObject(const CFont& font)
{
    return std::exchange(m_state.font, font);
}

// The state holds the pointer, not a copy, so the bitmap must outlive its selection.
CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return std::exchange(m_state.bitmap, bitmap);
}

void CDC::SelectStockObject(int stockObject)
{
    // The replaced pen or brush is not returned, so a caller who needs it back must save the state
    // first; an unlisted id changes nothing.
    switch (stockObject) {
    case WHITE_BRUSH: SelectObject(CBrush(RGB(255, 255, 255))); break;
    case BLACK_BRUSH: SelectObject(CBrush(RGB(0, 0, 0))); break;
    case NULL_BRUSH: SelectObject(CBrush::Null()); break;
    case WHITE_PEN: SelectObject(CPen(PS_SOLID, 1, RGB(255, 255, 255))); break;
    case BLACK_PEN: SelectObject(CPen(PS_SOLID, 1, RGB(0, 0, 0))); break;
    case NULL_PEN: SelectObject(CPen(PS_NULL, 1, RGB(0, 0, 0))); break;
    default: break;
    }
}

int CDC::SetBkMode(int mode)
{
    return std::exchange(m_state.bkMode, mode);
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    return std::exchange(m_state.bkColor, color);
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return std::exchange(m_state.textColor, color);
}

UINT CDC::SetTextAlign(UINT align)
{
    return std::exchange(m_state.textAlign, align);
}

int CDC::SetPolyFillMode(int mode)
{
    // Modes other than WINDING are stored as ALTERNATE.
    return std::exchange(m_state.polyFillMode, mode == WINDING ? WINDING : ALTERNATE);
}

CPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(m_state.position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y)
{
    DrawLine(m_state.position, CPoint(x, y));
    m_state.position = CPoint(x, y);
    return TRUE;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    return std::exchange(m_state.viewportOrg, CPoint(x, y));
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    const CPoint previous = m_state.viewportOrg;
    m_state.viewportOrg.Offset(dx, dy);
    return previous;
}

int CDC::SelectClipRgn(const CRgn* region)
{
    // Null removes the clip, whereas an empty region is kept as a clip and reported as NULLREGION.
    if (region == nullptr) {
        m_state.clip.reset();
        return SIMPLEREGION;
    }
    m_state.clip = *region;
    return region->IsEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::SaveDC()
{
    m_saved.push_back(m_state);
    // The level is the stack depth after the push, so the first save answers 1.
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int savedLevel)
{
    const int level = savedLevel == -1 ? static_cast<int>(m_saved.size()) : savedLevel;
    if (level < 1 || level > static_cast<int>(m_saved.size()))
        return FALSE;
    // The state is copied out before its entry is dropped. With three saves, RestoreDC(2) brings
    // back the second and leaves one on the stack, discarding the third.
    m_state = m_saved[static_cast<std::size_t>(level - 1)];
    m_saved.resize(static_cast<std::size_t>(level - 1));
    return TRUE;
}

int CDC::DrawText(const CString& text, CRect& rect, UINT format)
{
    // Lines are measured with the font selected now, so the font must be selected before the call.
    const std::vector<TTextLine> lines = LayoutText(text, rect.Width(), format, [this](const CString& line) { return GetTextExtent(line).cx; });
    TEXTMETRIC metrics;
    GetTextMetrics(metrics);
    const int lineHeight = metrics.tmHeight;
    const int height = static_cast<int>(lines.size()) * lineHeight;
    // Measuring draws nothing: the top left corner stays and the right and bottom edges move to
    // fit the text.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TTextLine& line : lines)
            widest = std::max(widest, static_cast<int>(GetTextExtent(line.text).cx));
        rect.right = rect.left + widest;
        rect.bottom = rect.top + height;
        return height;
    }
    int y = rect.top;
    // Vertical alignment needs DT_SINGLELINE. In a rectangle from 0 to 50 with a line height of
    // 20, centring starts the line at 15, and the value returned at the end is 35.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        y = rect.top + (rect.Height() - lineHeight) / 2;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        y = rect.bottom - lineHeight;
    const CRect* clip = (format & DT_NOCLIP) ? nullptr : &rect;
    const int top = y;
    for (const TTextLine& line : lines) {
        // Drops a last line that would be cut off at the bottom, but still draws the first line
        // when the rectangle is shorter than one line.
        if ((format & DT_EDITCONTROL) && y + lineHeight > rect.bottom && y > rect.top)
            break;
        const int width = GetTextExtent(line.text).cx;
        // DT_CENTER wins when DT_RIGHT is also set.
        const int x = (format & DT_CENTER) ? rect.left + (rect.Width() - width) / 2 : (format & DT_RIGHT) ? rect.right - width : rect.left;
        DrawTextLine(line.text, line.underline, CPoint(x, y), clip);
        y += lineHeight;
    }
    if (format & DT_SINGLELINE && (format & (DT_VCENTER | DT_BOTTOM)))
        return top + lineHeight - rect.top;
    // This counts the laid-out lines, including those the loop left undrawn.
    return height;
}

void DrawTransparentBitmap(CDC* dc, CBitmap* bitmap, int x, int y, COLORREF transparent)
{
    if (dc == nullptr || bitmap == nullptr || bitmap->IsEmpty())
        return;
    const std::unique_ptr<CDC> memory = dc->CreateCompatibleDC();
    memory->SelectObject(bitmap);
    const CSize size = bitmap->GetSize();
    // The bitmap is drawn at its own size, without scaling.
    dc->TransparentBlt(x, y, size.cx, size.cy, memory.get(), 0, 0, transparent);
}

void DrawLine(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color, int penStyle, int width)
{
    if (dc == nullptr)
        return;
    const CPen previous = dc->SelectObject(CPen(penStyle, width, color));
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
    // The pen is put back, but the current position stays at the line's end.
    dc->SelectObject(previous);
}

CSize GetPixelsPerInch(const CDC* dc)
{
    // A null device gives (0, 0), so callers must check before dividing by it.
    return dc != nullptr ? CSize(dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(LOGPIXELSY)) : CSize();
}
