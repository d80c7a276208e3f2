/*
 * Writes the title block from the top down: the heading fitted into a band 0.3 in high, then
 * caption and value pairs under it. One rectangle, whose top moves down after each text, carries
 * the position from pair to pair.
 */
#include "graphics/wall/TitleBlock.h"

#include "graphics/wall/FittedText.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

namespace {

constexpr COLORREF kCaptionRed = RGB(100, 0, 0);
constexpr COLORREF kValueBlack = RGB(0, 0, 0);

} // namespace

void DrawTitleBlock(CDC* dc, const CRect& rect, const CString& heading, const CString& projectTitle,
                    const CString& buildingCode, const CString& creator)
{
    CSavedDC saved(dc);
    CFont headingFont;
    CFont captionFont;
    CFont valueFont;
    // The sizes are in tenths of a point, so 110 is 11 pt, scaled to the device's resolution.
    headingFont.CreatePointFont(110, "Tahoma", dc);
    captionFont.CreatePointFont(65, "Arial", dc);
    valueFont.CreatePointFont(85, "Arial", dc);
    const auto down = [dc](double inches) { return TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * inches); };

    CRect r = rect;
    // The heading in the band over the captions, fitted to it.
    DrawFittedText(dc, CRect(rect.left, rect.top, rect.right, rect.top + down(0.3)), heading, headingFont, kValueBlack,
                   DT_CENTER);
    dc->SetBkMode(TRANSPARENT);
    r.left += TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * 0.05);
    r.top += down(0.3);

    // Leaves r.top at the value's line, not below it, so the caller's 0.23 in counts from there:
    // captions at 0.3, 0.66 and 1.02 in, values 0.13 in under each.
    const auto drawPair = [&](const char* caption, const CString& value) {
        dc->SelectObject(captionFont);
        dc->SetTextColor(kCaptionRed);
        dc->DrawText(caption, r, 0);
        r.top += down(0.13);
        dc->SelectObject(valueFont);
        dc->SetTextColor(kValueBlack);
        dc->DrawText(value, r, DT_END_ELLIPSIS);
    };
    drawPair("PROJECT TITLE", projectTitle);
    r.top += down(0.23);
    drawPair("BUILDING CODE", buildingCode);
    if (!creator.IsEmpty()) {
        r.top += down(0.23);
        drawPair("ORIGINAL CREATOR", creator);
    }
}
