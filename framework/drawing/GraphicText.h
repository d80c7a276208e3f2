#pragma once
// CGraphicText: one line of text placed at an anchor point, with a small markup: 0xA7 draws
// the next character in the symbol font, 0xBB draws it small and lowered (a subscript). A
// marker that ends the text is plain text; a marker right after a marker is drawn as the first
// marker's character. Fonts come from the text font cache unless a plain font is given.

#include "framework/drawing/DrawingObject.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

#include <vector>

class CGraphicText : public CDrawingObject {
public:
    static constexpr char kSymbolMarker = '\xA7';
    static constexpr char kLoweredMarker = '\xBB';

    // Anchors number a 3 x 3 grid of the text's box: the column is anchor % 3 (left, centre,
    // right), the row anchor / 3 (top, middle, bottom). Any other value is the top left.
    enum EAnchor {
        anchorTopLeft = 0, anchorTopCentre = 1, anchorTopRight = 2,
        anchorMiddleLeft = 3, anchorCentre = 4, anchorMiddleRight = 5,
        anchorBottomLeft = 6, anchorBottomCentre = 7, anchorBottomRight = 8
    };

    struct TSubstring {
        CString text;
        int symbol = 0;
        int lowered = 0;
        int width = 0;
    };

    explicit CGraphicText(CDC* dc, CFont* font = nullptr);
    // The font is stored after the text has been split and measured.
    CGraphicText(const CString& text, CDC* dc, CFont* font);

    // Splits the text at its markup and, with a device, measures the pieces.
    void SetText(const CString& text);
    // NULL: the font of the description from the cache.
    void SetFont(CFont* font) { m_font = font; }
    void SetFontHeight(int height) { m_logFont.lfHeight = height; }
    // Draws at the anchor point (m_x, m_y).
    void Draw();
    // Draws at the point; the anchor point stays as it was.
    void DrawAt(int x, int y);
    // The total width in device units; -1 without a device.
    int GetWidth();
    // The height in device units; -1 without a device.
    int GetHeight();
    // The box the text covers when drawn at the point by its anchor; empty without a device.
    CRect GetBoxAt(int x, int y);

    int m_x = 0;
    int m_y = 0;
    // Face, lfHeight and lfWeight choose the plain font when none is given.
    LOGFONT m_logFont;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_anchor = anchorTopLeft;
    int m_bkMode = 1;  // TRANSPARENT
    // Borrowed.
    CFont* m_font = nullptr;
    // How far lowered characters go down: (1 - factor + 0.2) of the font's height.
    double m_smallFactor = 0.85;
    std::vector<TSubstring> m_substrings;
    int m_totalWidth = 0;
    CString m_text;

private:
    // The top left corner of a text of that height drawn at the point by its anchor.
    CPoint TopLeftAt(int x, int y, int height) const;
    struct TFonts {
        const CFont* plain = nullptr;
        const CFont* symbol = nullptr;
        const CFont* small = nullptr;
    };

    TFonts LookUpFonts();
    const CFont* FontOf(const TSubstring& part, const TFonts& fonts) const;
    CSize ExtentIn(const CFont* font, const CString& text) const;
    void Measure(const TFonts& fonts);
    void DrawWithAnchorAt(int x, int y);
};
