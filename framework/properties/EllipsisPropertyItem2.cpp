/*
 * Draws a value cell with a "..." button at its right end and opens the derived class's editor
 * when that button is clicked. Draw computes the button and popup rectangles, and OnLButtonDown
 * tests against the button as last drawn.
 */
#include "framework/properties/EllipsisPropertyItem2.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

void DrawEllipsisButton(CDC* dc, const CRect& button)
{
    CRect inner = button;
    inner.DeflateRect(1, 1);
    dc->Draw3dRect(inner, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW));
    inner.DeflateRect(1, 1);
    dc->FillSolidRect(inner, GetSysColor(COLOR_3DFACE));
    const CPoint centre = button.CenterPoint();
    // Each dot is 2 by 2 pixels with 2 pixels between: around x = 20 they cover 15-17, 19-21 and
    // 23-25.
    for (const int dx : {-5, -1, 3})
        dc->FillSolidRect(CRect(centre.x + dx, centre.y - 1, centre.x + dx + 2, centre.y + 1), RGB(0, 0, 0));
}

int CEllipsisPropertyItem2::Measure(CDC* dc, int width, int splitX)
{
    return MeasureValueRow(dc, width, splitX);
}

void CEllipsisPropertyItem2::Draw(CDC* dc, const CRect& row, int splitX)
{
    CSavedDC saved(dc);
    if (!DrawLabelAndCell(dc, row, splitX, m_selected ? RGB(0, 0, 0) : m_frameColor, m_backColor))
        return;
    // The fraction is cut off: a row 16 high gives a button 19 wide.
    const int buttonWidth = static_cast<int>(1.2 * row.Height());
    m_buttonRect = CRect(m_valueRect.right - buttonWidth, m_valueRect.top, m_valueRect.right, m_valueRect.bottom);
    DrawEllipsisButton(dc, m_buttonRect);
    // Two logical inches high, so 192 pixels at 96 dpi.
    m_popupRect = CRect(m_valueRect.left, m_valueRect.bottom, m_valueRect.right, m_valueRect.bottom + 2 * dc->GetDeviceCaps(LOGPIXELSY));
    DrawCellText(dc, m_buttonRect.left, GetDisplayText(), m_pathEllipsis ? DT_PATH_ELLIPSIS : 0);
}

BOOL CEllipsisPropertyItem2::OnLButtonDown(UINT flags, int x, int y)
{
    if (!m_buttonRect.PtInRect(CPoint(x, y)))
        return FALSE;
    OpenEditor();
    Invalidate(FALSE);
    return FALSE;
}
