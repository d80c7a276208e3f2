/*
 * Fills the font records and brush values that device contexts draw with. Creation only stores
 * values: a font keeps a copy of its LOGFONT and a brush is overwritten in place, so the caller's
 * record may go away afterwards.
 */
#include "platform/gdi/GdiObjects.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/win32/MulDiv.h"

#include <cstring>

void LOGFONT::SetFaceName(const char* face)
{
    // Clearing the whole field leaves a terminator after the copied characters and lets records
    // with equal faces compare equal, since operator== looks at every byte.
    std::memset(lfFaceName, 0, sizeof(lfFaceName));
    if (face != nullptr)
        std::strncpy(lfFaceName, face, LF_FACESIZE - 1);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    if (logFont == nullptr)
        return FALSE;
    m_logFont = *logFont;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const char* face, CDC* dc)
{
    // Owns the screen device until return, since dc may point to it.
    std::unique_ptr<CDC> screen;
    if (dc == nullptr) {
        screen = OpenScreenDC();
        dc = screen.get();
    }
    if (dc == nullptr)
        return FALSE;
    LOGFONT logFont;
    // 720 is 72 points per inch times ten: 120 tenths at 96 pixels per inch give -16.
    logFont.lfHeight = -MulDiv(pointSizeTenths, dc->GetDeviceCaps(LOGPIXELSY), 720);
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.SetFaceName(face);
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* logFont) const
{
    if (logFont == nullptr)
        return 0;
    *logFont = m_logFont;
    return static_cast<int>(sizeof(LOGFONT));
}

CBrush CBrush::Null()
{
    CBrush brush;
    brush.m_style = BS_NULL;
    brush.m_color = 0;
    return brush;
}

HBRUSH GetStockBrush(int stockObject)
{
    static const CBrush white(RGB(255, 255, 255));
    static const CBrush black(RGB(0, 0, 0));
    static const CBrush hollow = CBrush::Null();
    switch (stockObject) {
    case WHITE_BRUSH: return &white;
    case BLACK_BRUSH: return &black;
    case NULL_BRUSH: return &hollow;
    default: return nullptr;
    }
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    *this = CBrush(color);
    return TRUE;
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    *this = CBrush(hatch, color);
    return TRUE;
}
