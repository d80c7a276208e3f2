/*
 * Draws a panel from the top down: a bar with rounded upper corners, the title on it, then a
 * filled or framed body whose free part is answered.
 */
#include "platform/gdi/TitleBar.h"

#include "platform/gdi/ColorMath.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"

#include <algorithm>

TTitleBarStyle::TTitleBarStyle() : titleFont("Tahoma", 14.0, TRUE, FALSE, FALSE)
{
}

void TTitleBarStyle::Draw(CDC* dc, const CRect& rect, const CString& title, CRect* inner)
{
    if (dc == nullptr || rect.IsRectEmpty())
        return;
    // This writes to the members themselves, so the values set before are gone after the call. It
    // comes before the check of the kind, so any kind is accepted with this scheme.
    if (scheme == kFixedScheme) {
        kind = kindFilled;
        barColor = RGB(128, 0, 0);
        bodyColor = RGB(220, 200, 200);
        textColor = RGB(255, 255, 255);
    }
    if (kind != kindFramed && kind != kindFilled)
        return;
    CSavedDC saved(dc);
    CRect bar = rect;
    bar.bottom = rect.top + barHeight;
    CRect body = rect;
    body.top = bar.bottom;

    // A filled panel gets a bar of one colour; a framed one blends towards a colour half way to
    // white, 121 becoming 188.
    COLORREF barEnd = barColor;
    if (kind == kindFramed)
        LightenColor(barEnd, 0.5);
    FillHalfRoundedGradient(dc, bar, barColor, barEnd, true);
    CFont font;
    titleFont.CreateFont(font, dc);
    dc->SelectObject(font);
    dc->SetTextColor(textColor);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(title, bar, DT_SINGLELINE | DT_CENTER | DT_VCENTER);

    CRect usable = body;
    if (kind == kindFilled) {
        FillGradient(dc, body, bodyColor, bodyColor, true);
        usable.DeflateRect(3, 3);
    } else {
        dc->SelectObject(CPen(PS_SOLID, 1, barColor));
        dc->SelectStockObject(NULL_BRUSH);
        const int frames = std::max(0, frameLineCount);
        for (int frame = 0; frame < frames; ++frame) {
            CRect line = body;
            line.DeflateRect(frame, frame);
            dc->Rectangle(line);
        }
        // Three frames are inset by 0, 1 and 2 pixels, so the free part starts 3 pixels in.
        usable.DeflateRect(frames, frames);
    }
    if (inner != nullptr)
        *inner = usable;
}
