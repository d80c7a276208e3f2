#pragma once
// CMultiBackgroundDrawer: a background of three vertical gradient bands with a brick pattern
// over them (style 0 and 1), and in style 0 a white page under a titled, half-rounded tab.
// Until custom colours are set, every draw first writes the default (red) scheme into the
// colours.

#include "platform/gdi/LogFont.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

class CDC;

class CMultiBackgroundDrawer {
public:
    enum EStyle : int { kTabAndPage = 0, kBandsOnly = 1 };

    CMultiBackgroundDrawer();

    void Draw(CDC* dc, CRect rect);

    int m_style = kTabAndPage;
    bool m_customColours = false;
    CString m_title = "Input View";
    COLORREF m_tabColour = RGB(121, 136, 160);
    COLORREF m_titleColour = RGB(255, 255, 255);
    COLORREF m_band1StartColour = RGB(129, 149, 184);
    COLORREF m_band1EndColour = RGB(192, 196, 205);
    COLORREF m_band3EndColour = RGB(207, 214, 224);
    COLORREF m_pageColour = RGB(255, 255, 255);
    // The end of band 2, the start of band 3 and the brick lines.
    COLORREF m_band2EndColour = RGB(170, 140, 140);
    // Inches.
    double m_headerHeight = 0.4;
    double m_topMargin = 0.125;
    double m_middleBandHeight = 1.5;
    double m_rightMargin = 2.0;
    double m_leftMargin = 0.875;
    CLogFont m_titleFont;

    const CRect& GetTitleRect() const { return m_titleRect; }

private:
    void ApplyDefaultScheme();
    void DrawTabAndPage(CDC* dc, const CRect& rect, int bandTop);
    void DrawBrickPattern(CDC* dc, const CRect& rect) const;

    CRect m_titleRect;
};
