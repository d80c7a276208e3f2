/*
 * Draws the border as one stroke that starts left of the title, runs counterclockwise and stops
 * right of it, so the title needs no background erased. All measures come from the font height and
 * the horizontal resolution.
 */
#include "platform/gdi/GroupBox.h"

#include "platform/gdi/DC.h"

void DrawGroupBox(CRect& frame, CDC* dc, RECT* inner, const CString& title, const CFont* font, COLORREF textColor,
                  COLORREF lineColor, BOOL grow)
{
    if (dc == nullptr || font == nullptr)
        return;
    const int fontHeight = font->GetLogFontRecord().lfHeight;
    const int halfHeight = static_cast<int>(0.5 * fontHeight);
    const int pixelsPerInch = dc->GetDeviceCaps(LOGPIXELSX);
    const int quarterInch = static_cast<int>(0.25 * pixelsPerInch);
    const int gap = static_cast<int>(0.03125 * pixelsPerInch);

    const CFont previousFont = dc->SelectObject(*font);
    const int titleWidth = dc->GetTextExtent(title).cx;
    // The growth must come before the edges are computed; the caller sees it too, since frame is a
    // reference.
    if (grow)
        frame.bottom += 3 * fontHeight;

    const int titleLeft = frame.left + quarterInch + halfHeight;
    const int top = frame.top + halfHeight;
    const int bottom = frame.bottom - halfHeight;
    const int left = frame.left + halfHeight;
    const int right = frame.right - halfHeight;
    // At 96 dpi with font height 16, a frame 200 wide from 0 and a title 80 wide give 200 > 136,
    // so the stroke ends at 32 + 80 + 3 = 115. A frame 100 wide is too narrow and the stroke ends
    // at 71, whatever the title's width.
    const int topEnd = frame.Width() > titleWidth + 2 * quarterInch + halfHeight ? titleLeft + titleWidth + gap
                                                                                 : frame.right - quarterInch - halfHeight + gap;
    const CPen previousPen = dc->SelectObject(CPen(PS_SOLID, 1, lineColor));
    dc->MoveTo(titleLeft - gap, top);
    dc->LineTo(left, top);
    dc->LineTo(left, bottom);
    dc->LineTo(right, bottom);
    dc->LineTo(right, top);
    dc->LineTo(topEnd, top);
    dc->SelectObject(previousPen);

    const COLORREF previousTextColor = dc->SetTextColor(textColor);
    CRect titleRect(titleLeft, frame.top, titleLeft + titleWidth, frame.top + 8 * fontHeight);
    dc->DrawText(title, titleRect, DT_CENTER);
    dc->SetTextColor(previousTextColor);
    dc->SelectObject(previousFont);

    if (inner != nullptr) {
        CRect usable = frame;
        usable.DeflateRect(3 * halfHeight, 3 * halfHeight);
        *inner = usable;
    }
}
