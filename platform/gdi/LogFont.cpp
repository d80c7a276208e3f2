#include "platform/gdi/LogFont.h"

#include "platform/gdi/DC.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kInchesPerPoint = 0.013888888888888888;

int PixelsPerInchY(CDC* dc)
{
    return dc != nullptr ? dc->GetDeviceCaps(LOGPIXELSY) : 0;
}

} // namespace

CLogFont::CLogFont()
{
    lfHeight = 31;
    lfCharSet = DEFAULT_CHARSET;
    SetFaceName("Arial");
}

CLogFont::CLogFont(const LOGFONT& logFont, CDC* dc) : LOGFONT(logFont)
{
    lfHeight = std::abs(lfHeight);
    const int pixelsPerInch = PixelsPerInchY(dc);
    m_heightInches = pixelsPerInch != 0 ? static_cast<double>(lfHeight) / pixelsPerInch : 0.0;
}

LOGFONT* CLogFont::GetLogFont(CDC* dc)
{
    lfHeight = static_cast<LONG>(m_heightInches * PixelsPerInchY(dc));
    return this;
}

void CLogFont::SetHeight(double inches)
{
    if (inches > 0.0)
        m_heightInches = inches;
}

CString CLogFont::GetDisplayText() const
{
    CString text;
    text.Format("%s, %d pt", lfFaceName, static_cast<int>(RoundHalfUp(m_heightInches / kInchesPerPoint)));
    return text;
}

double RoundHalfUp(double x)
{
    return std::floor(x + 0.5);
}

int GetFontHeight(const CFont* font, CDC* dc)
{
    if (font == nullptr || dc == nullptr)
        return 0;
    const CFont previous = dc->SelectObject(*font);
    TEXTMETRIC metrics;
    dc->GetTextMetrics(metrics);
    dc->SelectObject(previous);
    return metrics.tmHeight;
}

void InitLogFontDefaults(LOGFONT& logFont)
{
    logFont = LOGFONT();
    logFont.lfHeight = 31;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.SetFaceName("Arial");
}

bool CreateMenuFont(CFont& font)
{
    LOGFONT menu;
    menu.lfHeight = -12;
    menu.lfWeight = FW_NORMAL;
    menu.lfCharSet = DEFAULT_CHARSET;
    menu.SetFaceName("Segoe UI");
    return font.CreateFontIndirect(&menu) != FALSE;
}
