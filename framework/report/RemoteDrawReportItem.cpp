/*
 * Passes measuring and drawing on to the item's target; a filling item calls ForgetSize when its
 * width changes, because its measurement depends on that width.
 */
#include "framework/report/RemoteDrawReportItem.h"

#include "platform/gdi/DC.h"

TSizeInches CRemoteDrawReportItem::MeasureContent(DWORD)
{
    // A refused measurement drops whatever the target wrote here, and the default size is used.
    double width = m_fill ? m_room : 0.0;
    double height = 0.0;
    if (m_target != nullptr && m_target->MeasureItem(m_itemId, &width, &height, m_param))
        return {width, height};
    return {m_defaultWidth, m_defaultHeight};
}

void CRemoteDrawReportItem::SetContentWidth(double width)
{
    if (width == m_room)
        return;
    m_room = width;
    if (m_fill)
        ForgetSize();
}

void CRemoteDrawReportItem::DrawContent(CDC* dc, CRect rect, DWORD piece)
{
    // Each axis is centred by itself: a drawing 2 in wide at 100 pixels per inch in a 300 pixel
    // rectangle loses 50 on each side. On an axis where the drawing is larger, the rectangle stays
    // as it is.
    if (!m_fill) {
        const TSizeInches size = MeasureContent(piece);
        const CSize pixelsPerInch = GetPixelsPerInch(dc);
        const double width = pixelsPerInch.cx * size.width;
        const double height = pixelsPerInch.cy * size.height;
        const int dx = rect.Width() > width ? static_cast<int>((rect.Width() - width) * 0.5) : 0;
        const int dy = rect.Height() > height ? static_cast<int>((rect.Height() - height) * 0.5) : 0;
        rect.DeflateRect(dx, dy);
    }
    if (m_beforeDraw)
        m_beforeDraw(m_param);
    if (m_target != nullptr)
        m_target->DrawItem(m_itemId, dc, rect, m_param);
}
