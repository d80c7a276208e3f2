/*
 * Keeps a font's size in inches and derives lfHeight from it for one device at a time, so the
 * inches are the lasting value and lfHeight is only the result of the latest conversion. Measuring
 * functions select the font, measure and select the previous font again. The archive operators
 * store both heights, and the screen variants open a screen device for the single call.
 */
#include "platform/gdi/LogFont.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/mfc/Archive.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kInchesPerPoint = 0.013888888888888888;

// The record as it would be written now: lfHeight for the screen, when there is one.
CLogFont ForScreen(const CLogFont& font)
{
    // GetLogFont overwrites lfHeight, so the work is done on a copy; without a screen the copy
    // keeps the lfHeight it had.
    CLogFont copy(font);
    if (const std::unique_ptr<CDC> screen = OpenScreenDC())
        copy.GetLogFont(screen.get());
    return copy;
}

} // namespace

CLogFont::CLogFont()
{
    InitLogFontDefaults(*this);
}

// A point is 1/72 inch, so 9 points become 0.125 inch. lfHeight stays at the default 31 until
// GetLogFont computes it for a device.
CLogFont::CLogFont(const char* face, double points, BOOL bold, BOOL underline, BOOL italic) : CLogFont()
{
    SetFaceName(face);
    m_heightInches = points / 72.0;
    lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lfUnderline = underline ? 1 : 0;
    lfItalic = italic ? 1 : 0;
}

CLogFont::CLogFont(const LOGFONT& logFont, CDC* dc) : LOGFONT(logFont)
{
    // LOGFONT heights may be negative, so the sign is dropped before the inches are computed: -12
    // at 96 dpi gives 0.125.
    lfHeight = std::abs(lfHeight);
    const int pixelsPerInch = GetPixelsPerInch(dc).cy;
    m_heightInches = pixelsPerInch != 0 ? static_cast<double>(lfHeight) / pixelsPerInch : 0.0;
}

LOGFONT* CLogFont::GetLogFont(CDC* dc)
{
    // The default 0.17 inch at 96 dpi is 16.32 and becomes 16. The returned pointer is this object
    // itself, so a call for another device changes the record behind it.
    lfHeight = TruncToDeviceUnits(m_heightInches * GetPixelsPerInch(dc).cy);
    return this;
}

void CLogFont::CreateFont(CFont& font, CDC* dc)
{
    font.CreateFontIndirect(GetLogFont(dc));
}

void CLogFont::SetHeight(double inches)
{
    if (inches > 0.0 && std::isfinite(inches))
        m_heightInches = inches;
}

CString CLogFont::GetDisplayText() const
{
    CString text;
    // Rounding hides the inexact trip through inches; the default 0.17 inch is 12.24 points and
    // shows as 12.
    text.Format("%s, %d pt", lfFaceName, static_cast<int>(RoundHalfUp(m_heightInches / kInchesPerPoint)));
    return text;
}

void CLogFont::GetTextExtent(const CString& text, CDC* dc, double* width, double* height)
{
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    // Both values are divisors below, so the outputs are left untouched when either is 0.
    if (pixelsPerInch.cx == 0 || pixelsPerInch.cy == 0)
        return;
    CFont font;
    CreateFont(font, dc);
    const CFont previous = dc->SelectObject(font);
    const CSize extent = dc->GetTextExtent(text);
    dc->SelectObject(previous);
    if (width != nullptr)
        *width = static_cast<double>(extent.cx) / pixelsPerInch.cx;
    if (height != nullptr)
        *height = static_cast<double>(extent.cy) / pixelsPerInch.cy;
}

void CLogFont::GetScreenTextExtent(const CString& text, double* width, double* height)
{
    if (const std::unique_ptr<CDC> screen = OpenScreenDC())
        GetTextExtent(text, screen.get(), width, height);
}

CArchive& operator<<(CArchive& ar, const CLogFont& font)
{
    const CLogFont written = ForScreen(font);
    // The order and the field types are the stored format; operator>> must read the same sequence.
    ar << written.lfHeight << written.lfWidth << written.lfEscapement << written.lfOrientation << written.lfWeight;
    ar << written.lfItalic << written.lfUnderline << written.lfStrikeOut << written.lfCharSet << written.lfOutPrecision
       << written.lfClipPrecision << written.lfQuality << written.lfPitchAndFamily;
    ar << CString(written.lfFaceName);
    ar << written.GetHeightInches();
    return ar;
}

CArchive& operator>>(CArchive& ar, CLogFont& font)
{
    // Reading goes into a copy, so an exception halfway leaves font as it was. The copy starts
    // from font because SetHeight ignores an unusable stored height and the old one must then
    // remain.
    CLogFont read(font);
    CString face;
    double heightInches = 0.0;
    ar >> read.lfHeight >> read.lfWidth >> read.lfEscapement >> read.lfOrientation >> read.lfWeight;
    ar >> read.lfItalic >> read.lfUnderline >> read.lfStrikeOut >> read.lfCharSet >> read.lfOutPrecision >>
        read.lfClipPrecision >> read.lfQuality >> read.lfPitchAndFamily;
    ar >> face >> heightInches;
    read.SetFaceName(face);
    read.SetHeight(heightInches);
    font = read;
    return ar;
}

double RoundHalfUp(double x)
{
    // Halves go upwards for negative values as well: 2.5 gives 3, but -2.5 gives -2.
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

int GetScreenFontHeight(const CFont* font)
{
    const std::unique_ptr<CDC> screen = OpenScreenDC();
    // Without a screen the pointer is null, which GetFontHeight answers with 0.
    return GetFontHeight(font, screen.get());
}

void InitLogFontDefaults(LOGFONT& logFont)
{
    logFont = LOGFONT();
    logFont.lfHeight = 31;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.SetFaceName("Arial");
}

void ResetLogFont(LOGFONT& logFont)
{
    InitLogFontDefaults(logFont);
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
