/*
 * Draws and measures one line of marked-up text on a device context. SetText cuts the text into
 * pieces, and each piece later takes one of three fonts, chosen when it is measured or drawn.
 * Drawing, GetWidth and GetBoxAt look the fonts up and measure the pieces again, so a font set
 * after the text still counts. Piece widths add up to the total width, from which the anchor gives
 * the top left corner; drawing then runs from there, piece by piece, to the right.
 */
#include "framework/drawing/GraphicText.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/FontCollection.h"
#include "platform/gdi/LogFont.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

namespace {

bool IsMarker(char ch)
{
    return ch == CGraphicText::kSymbolMarker || ch == CGraphicText::kLoweredMarker;
}

} // namespace

CGraphicText::CGraphicText(CDC* dc, CFont* font) : CDrawingObject(dc), m_font(font)
{
    m_logFont.lfHeight = 20;
    m_logFont.lfCharSet = DEFAULT_CHARSET;
    m_logFont.SetFaceName("Arial");
}

// Delegates without the font, so the widths SetText leaves here belong to the described font;
// drawing and measuring calls replace them with widths in the given one.
CGraphicText::CGraphicText(const CString& text, CDC* dc, CFont* font) : CGraphicText(dc)
{
    SetText(text);
    m_font = font;
}

void CGraphicText::SetText(const CString& text)
{
    m_text = text;
    m_substrings.clear();
    const int length = text.GetLength();
    int start = 0;
    // Stops one short of the end, because a marker needs a character after it. With 0xBB as the
    // marker in "ab", 0xBB, "1c", the pieces are "ab", a lowered "1" and "c".
    for (int marker = 0; marker < length - 1; ++marker) {
        if (!IsMarker(text[marker]))
            continue;
        // An empty piece between a marked marker and the next marker draws nothing: left out.
        if (marker > start)
            m_substrings.push_back({text.Mid(start, marker - start)});
        TSubstring marked{text.Mid(marker + 1, 1)};
        (text[marker] == kSymbolMarker ? marked.symbol : marked.lowered) = 1;
        m_substrings.push_back(marked);
        start = marker + 2;
    }
    if (start < length)
        m_substrings.push_back({text.Mid(start)});
    // Without a device the new pieces keep width 0 until a later call measures them.
    if (m_dc != nullptr)
        Measure(LookUpFonts());
}

CGraphicText::TFonts CGraphicText::LookUpFonts()
{
    CFontCollection& cache = GetTextFontCache();
    TFonts fonts;
    fonts.plain = m_font != nullptr ? m_font : cache.GetFont(m_logFont.lfFaceName, m_logFont.lfHeight, m_logFont.lfWeight, 0, TRUE);
    // The symbol and small fonts are derived from the plain font actually in use, given or cached,
    // so they follow its size and weight. A plain height of 20 gives a small height of 16.
    const LOGFONT& plain = fonts.plain->GetLogFontRecord();
    fonts.symbol = cache.GetFont("Symbol", plain.lfHeight, plain.lfWeight, plain.lfUnderline, TRUE);
    fonts.small = cache.GetFont(plain.lfFaceName, TruncToDeviceUnits(0.8 * plain.lfHeight), plain.lfWeight, 0, TRUE);
    return fonts;
}

const CFont* CGraphicText::FontOf(const TSubstring& part, const TFonts& fonts) const
{
    if (part.symbol)
        return fonts.symbol;
    return part.lowered ? fonts.small : fonts.plain;
}

CSize CGraphicText::ExtentIn(const CFont* font, const CString& text) const
{
    // The font selected before is put back, so measuring leaves the device's selection as it was.
    const CFont previous = m_dc->SelectObject(*font);
    const CSize extent = m_dc->GetTextExtent(text);
    m_dc->SelectObject(previous);
    return extent;
}

// Must run before TopLeftAt, which reads the total width set here.
void CGraphicText::Measure(const TFonts& fonts)
{
    m_totalWidth = 0;
    for (TSubstring& part : m_substrings) {
        part.width = ExtentIn(FontOf(part, fonts), part.text).cx;
        m_totalWidth += part.width;
    }
}

void CGraphicText::Draw()
{
    DrawWithAnchorAt(m_x, m_y);
}

void CGraphicText::DrawAt(int x, int y)
{
    DrawWithAnchorAt(x, y);
}

// Height is passed in, but width comes from the last Measure. With width 40, height 20 and the
// centre anchor, the point (100, 100) gives the corner (80, 90).
CPoint CGraphicText::TopLeftAt(int x, int y, int height) const
{
    const int anchor = m_anchor >= anchorTopLeft && m_anchor <= anchorBottomRight ? m_anchor : anchorTopLeft;
    const int column = anchor % 3;
    const int row = anchor / 3;
    return CPoint(column == 0 ? x : column == 1 ? x + TruncToDeviceUnits(-0.5 * m_totalWidth) : x - m_totalWidth,
                  row == 0 ? y : row == 1 ? y - TruncToDeviceUnits(0.5 * height) : y - height);
}

CRect CGraphicText::GetBoxAt(int x, int y)
{
    if (m_dc == nullptr)
        return CRect();
    const TFonts fonts = LookUpFonts();
    Measure(fonts);
    // The font's lfHeight, the same height DrawWithAnchorAt uses, so that box and drawing share
    // one corner.
    const int height = fonts.plain->GetLogFontRecord().lfHeight;
    const CPoint corner = TopLeftAt(x, y, height);
    return CRect(corner.x, corner.y, corner.x + m_totalWidth, corner.y + height);
}

void CGraphicText::DrawWithAnchorAt(int x, int y)
{
    if (m_dc == nullptr) {
        AfxMessageBox("GDI error");
        return;
    }
    const TFonts fonts = LookUpFonts();
    Measure(fonts);
    // Font, colours and background mode are changed below, so the caller's settings are kept here
    // and put back after the last piece.
    const CFont previousFont = m_dc->GetCurrentFont();
    const UINT previousAlign = m_dc->GetTextAlign();
    const COLORREF previousTextColor = m_dc->SetTextColor(m_textColor);
    const COLORREF previousBkColor = m_dc->SetBkColor(m_bkColor);
    const int previousBkMode = m_dc->SetBkMode(m_bkMode);

    const int height = fonts.plain->GetLogFontRecord().lfHeight;
    const CPoint corner = TopLeftAt(x, y, height);
    int left = corner.x;
    const int top = corner.y;
    // With the default factor and a height of 20, lowered pieces start 7 units below the others.
    const int lowering = TruncToDeviceUnits((1.0 - m_smallFactor + 0.2) * height);
    for (const TSubstring& part : m_substrings) {
        m_dc->SelectObject(*FontOf(part, fonts));
        m_dc->TextOut(left, part.lowered ? top + lowering : top, part.text);
        left += part.width;
    }

    m_dc->SelectObject(previousFont);
    m_dc->SetTextAlign(previousAlign);
    m_dc->SetBkMode(previousBkMode);
    m_dc->SetTextColor(previousTextColor);
    m_dc->SetBkColor(previousBkColor);
}

int CGraphicText::GetWidth()
{
    if (m_dc == nullptr) {
        AfxMessageBox("GDI error");
        return -1;
    }
    Measure(LookUpFonts());
    return m_totalWidth;
}

// Measures the text's extent on the device, unlike GetBoxAt, which takes the font's lfHeight.
int CGraphicText::GetHeight()
{
    if (m_dc == nullptr) {
        GetUserInterface().MessageBox("Invalid device context", "VXL Error", MB_OK);
        return -1;
    }
    const TFonts fonts = LookUpFonts();
    if (m_text.Find(kSymbolMarker) < 0)
        return ExtentIn(fonts.plain, m_text).cy;
    // Pieces may be in different fonts, so the tallest one decides.
    int height = 0;
    for (const TSubstring& part : m_substrings)
        height = std::max<int>(height, ExtentIn(FontOf(part, fonts), part.text).cy);
    return height;
}
