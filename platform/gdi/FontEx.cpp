#include "platform/gdi/FontEx.h"

#include "platform/gdi/LogFont.h"

namespace {

// The layer's screen, whatever the toolkit reports.
constexpr double kScreenPixelsPerInch = 96.0;

} // namespace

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
    if (logFont == nullptr)
        return FALSE;
    m_heightInches = logFont->lfHeight / kScreenPixelsPerInch;
    return CFont::CreateFontIndirect(logFont);
}
