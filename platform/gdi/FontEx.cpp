/*
 * Makes fonts from a height in inches or from a ready record, keeping the inches either way.
 */
#include "platform/gdi/FontEx.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/ScreenDC.h"

BOOL CFontEx::CreateFontInches(double inches, const char* face, CDC* dc, int weight)
{
    m_heightInches = inches;
    CLogFont logFont;
    logFont.SetHeight(inches);
    logFont.lfWeight = weight;
    logFont.SetFaceName(face);
    return CFont::CreateFontIndirect(logFont.GetLogFont(dc));
}

BOOL CFontEx::CreateFontIndirect(const LOGFONT* logFont)
{
    const std::unique_ptr<CDC> screen = OpenScreenDC();
    if (logFont == nullptr || screen == nullptr)
        return FALSE;
    const int pixelsPerInch = screen->GetDeviceCaps(LOGPIXELSY);
    // The sign of lfHeight is kept, so -24 at 96 pixels per inch records -0.25; a zero resolution
    // gives 0 instead of a division.
    m_heightInches = pixelsPerInch != 0 ? static_cast<double>(logFont->lfHeight) / pixelsPerInch : 0.0;
    return CFont::CreateFontIndirect(logFont);
}
