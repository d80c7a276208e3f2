/*
 * Paints a backdrop from the top down: gradient bands, then bricks, then a page with a titled tab.
 * Draw works out the band edges in pixels, chooses the layers by style and colour scheme, and puts
 * the device's font and pen back at the end. The lower edge of the first band is also the bottom
 * of the tab, so Draw hands it to DrawTabAndPage.
 */
#include "app/controls/MultiBackgroundDrawer.h"

#include "app/controls/DrawingItem.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"

namespace {

constexpr double kBrickHeightInches = 0.2;
constexpr double kTitleIndentInches = 0.25;
constexpr double kTitleFontShare = 0.8;

} // namespace

CMultiBackgroundDrawer::CMultiBackgroundDrawer()
{
    m_titleFont.SetFaceName("Tahoma");
}

// Overwrites the public colour fields. Colours set by a user last through a draw only if
// m_customColours is true.
void CMultiBackgroundDrawer::ApplyDefaultScheme()
{
    m_tabColour = RGB(128, 0, 0);
    m_titleColour = RGB(255, 255, 255);
    m_band1StartColour = RGB(150, 50, 50);
    m_band1EndColour = RGB(200, 120, 120);
    m_band3EndColour = RGB(225, 200, 200);
    m_pageColour = RGB(255, 255, 255);
    m_band2EndColour = RGB(212, 160, 160);
}

void CMultiBackgroundDrawer::Draw(CDC* dc, CRect rect)
{
    // The height is in inches: 0.8 * 0.4 = 0.32, which makes 30 pixels at 96 per inch.
    m_titleFont.SetHeight(kTitleFontShare * m_headerHeight);
    const CFont keptFont = dc->GetCurrentFont();
    const CPen keptPen = dc->GetCurrentPen();
    if (!m_customColours)
        ApplyDefaultScheme();

    // With the default measures at 96 pixels per inch and a top of 0, y1 is 50 and y2 is 50 + 144
    // = 194.
    const int y1 = rect.top + InchesToPixelsY(dc, m_topMargin + m_headerHeight);
    const int y2 = y1 + InchesToPixelsY(dc, m_middleBandHeight);
    if (m_style == kTabAndPage || m_style == kBandsOnly) {
        FillGradient(dc, CRect(rect.left, rect.top, rect.right, y1), m_band1StartColour, m_band1EndColour, true);
        // Each band starts in the colour the one above ends in, so no seam shows.
        FillGradient(dc, CRect(rect.left, y1, rect.right, y2), m_band1EndColour, m_band2EndColour, true);
        FillGradient(dc, CRect(rect.left, y2, rect.right, rect.bottom), m_band2EndColour, m_band3EndColour, true);
        if (!m_customColours)
            DrawBrickPattern(dc, rect);
    }
    if (m_style == kTabAndPage)
        DrawTabAndPage(dc, rect, y1);
    dc->SelectObject(keptFont);
    dc->SelectObject(keptPen);
}

void CMultiBackgroundDrawer::DrawTabAndPage(CDC* dc, const CRect& rect, int bandTop)
{
    const int left = rect.left + InchesToPixelsX(dc, m_leftMargin);
    const int right = rect.right - InchesToPixelsX(dc, m_rightMargin);
    // The page's top is measured with the horizontal resolution, as it always was.
    dc->FillSolidRect(CRect(left, rect.top + InchesToPixelsX(dc, m_topMargin + m_headerHeight), right, rect.bottom), m_pageColour);

    const CRect tab(left, rect.top + InchesToPixelsY(dc, m_topMargin), right, bandTop);
    // The same colour at both ends gives a flat tab.
    FillHalfRoundedGradient(dc, tab, m_tabColour, m_tabColour, true);

    const COLORREF keptText = dc->SetTextColor(m_titleColour);
    dc->SetBkMode(TRANSPARENT);
    CFont font;
    m_titleFont.CreateFont(font, dc);
    // Stays selected when this method returns; Draw selects the kept font again.
    dc->SelectObject(font);
    m_titleRect = tab;
    m_titleRect.left += InchesToPixelsX(dc, kTitleIndentInches);
    CRect textRect = m_titleRect;
    dc->DrawText(m_title, textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    dc->SetTextColor(keptText);
}

void CMultiBackgroundDrawer::DrawBrickPattern(CDC* dc, const CRect& rect) const
{
    const int h = InchesToPixelsY(dc, kBrickHeightInches);
    const int width = rect.Width();
    const int height = rect.Height();
    // A brick height of 0 would keep y from advancing and the row loop from ending.
    if (height < 1 || h < 1)
        return;
    const CPen keptPen = dc->SelectObject(CPen(PS_SOLID, 1, m_band2EndColour));
    // The pattern starts at the device's origin, not at the rectangle's corner.
    int previous = 0;
    for (int row = 1, y = h; previous < height; ++row, y += h) {
        dc->MoveTo(0, y);
        dc->LineTo(width, y);
        // Odd rows start half a brick to the left. With h = 19 their joints stand at 19, 57, 95
        // and those of even rows at 38, 76.
        for (int x = row % 2 == 1 ? -h : 0; x < width;) {
            x += 2 * h;
            dc->MoveTo(x, previous);
            dc->LineTo(x, y);
        }
        previous = y;
    }
    dc->SelectObject(keptPen);
}
