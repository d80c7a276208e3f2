/*
 * Measures and draws a horizontal row of square images picked by index from one strip. GetSizeSpec
 * answers in inches what Draw lays out in pixels, and both round the gap to whole pixels before
 * adding it up. A press yields a notification once SetClickId has been called; until then the row
 * ignores presses and shows the arrow.
 */
#include "app/controls/ImageListDrawingItem.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/wnd/Cursor.h"

CImageListDrawingItem::CImageListDrawingItem(UINT bitmapId, int imageWidth, COLORREF mask, bool flexible)
    : m_imageSize(imageWidth), m_flexible(flexible)
{
    m_images.Create(bitmapId, imageWidth, 0, mask);
}

TSizeSpec CImageListDrawingItem::GetSizeSpec()
{
    const int mode = m_flexible ? kSizeFlexible : kSizeFixed;
    const std::unique_ptr<CDC> screen = OpenScreenDC();
    // The resolutions are divisors below, so without usable ones the size is zero and the mode
    // alone is told.
    if (screen == nullptr || screen->GetDeviceCaps(LOGPIXELSX) <= 0 || screen->GetDeviceCaps(LOGPIXELSY) <= 0)
        return {mode, 0.0, mode, 0.0};
    const int count = static_cast<int>(m_imageIndexes.size());
    const int gap = InchesToPixelsX(screen.get(), m_gap);
    // Gaps lie between images: two of 24 pixels at 96 per inch make 2 * 24 + 9 = 57 pixels.
    const int width = count * m_imageSize + gap * (count - 1);
    return {mode, static_cast<double>(width) / screen->GetDeviceCaps(LOGPIXELSX), mode,
        static_cast<double>(m_imageSize) / screen->GetDeviceCaps(LOGPIXELSY)};
}

void CImageListDrawingItem::Draw(CDC* dc, CRect rect)
{
    if (m_images.IsEmpty())
        return;
    const int gap = InchesToPixelsX(dc, m_gap);
    int x = rect.left;
    for (int index : m_imageIndexes) {
        // In a rectangle from 0 to 41 a 24 pixel image starts at 20 - 12 = 8.
        m_images.Draw(dc, index, CPoint(x, (rect.top + rect.bottom) / 2 - m_imageSize / 2), ILD_NORMAL);
        x += m_imageSize + gap;
    }
}

DWORD CImageListDrawingItem::OnMouseEvent(int event)
{
    return m_clickable && event == kItemPressed ? NotifyAnswer(m_clickId) : 0;
}

int CImageListDrawingItem::GetCursorId() const
{
    return static_cast<int>(m_clickable ? IDC_HAND : IDC_ARROW);
}

void CImageListDrawingItem::SetClickId(int id)
{
    m_clickable = true;
    m_clickId = id;
}
