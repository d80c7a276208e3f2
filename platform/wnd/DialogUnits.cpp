/*
 * Turns dialog units and point sizes into device pixels. PointFont makes the font,
 * GetDialogBaseUnits measures it, and DialogUnitsToPixels scales rectangles by that measure.
 */
#include "platform/wnd/DialogUnits.h"

#include "platform/gdi/DC.h"
#include "platform/win32/MulDiv.h"

CSize GetDialogBaseUnits(CDC& dc, const CFont& font)
{
    // Puts the device's earlier font back on return.
    const CSavedDC saved(&dc);
    dc.SelectObject(font);
    const CSize letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    TEXTMETRIC metrics;
    dc.GetTextMetrics(metrics);
    // The average width rounded to the nearest pixel: 338 pixels for the 52 letters give (13 + 1)
    // / 2 = 7 for an average of 6.5.
    return CSize((letters.cx / 26 + 1) / 2, metrics.tmHeight);
}

CRect DialogUnitsToPixels(const CRect& units, CSize baseUnits)
{
    // Edges are mapped rather than sizes, so rectangles that share an edge in units still share it
    // in pixels.
    return CRect(MulDiv(units.left, baseUnits.cx, 4), MulDiv(units.top, baseUnits.cy, 8), MulDiv(units.right, baseUnits.cx, 4),
                 MulDiv(units.bottom, baseUnits.cy, 8));
}

CFont PointFont(CDC& dc, const char* faceName, int pointSize)
{
    LOGFONT logFont;
    // A negative height asks for the character height without internal leading, which is what a
    // point size measures.
    logFont.lfHeight = -MulDiv(pointSize, dc.GetDeviceCaps(LOGPIXELSY), 72);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.SetFaceName(faceName);
    return CFont(logFont);
}
