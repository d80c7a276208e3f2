#pragma once
// The wall drawings' tests with real fonts: a page that keeps the box of every text written on
// it, the drawings' frames on such a page, and a count of the pixels of some colours in a box.

#include "framework/drawing/DeviceGeometry.h"
#include "graphics/wall/WallDrawingItems.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/qt/ImageDC.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

inline constexpr int kPrinterDpi = 600;

struct TTextBox {
    std::string text;
    CRect box;
    // The box without the text's leading blanks.
    CRect inked;
    // Tenths of a degree.
    int escapement = 0;
    COLORREF color = 0;
};

// The box a text turned counter-clockwise by the escapement (tenths of a degree) about its
// written box's top left covers.
inline CRect Turned(const CRect& box, int escapement)
{
    return escapement == 0 ? box : TurnedBox(box, escapement / 10.0 * std::numbers::pi / 180.0);
}

// A printer's page (or a screen, under 600 dots per inch) as an image that keeps the box of every
// text written on it; blind, it writes none, so that what lies in a text's box is the drawing.
class CTextBoxDC : public CImageDC {
public:
    CTextBoxDC(CSize size, int pixelsPerInch, bool blind = false)
        : CImageDC(size, pixelsPerInch), m_printing(pixelsPerInch >= kPrinterDpi), m_blind(blind)
    {
    }

    BOOL IsPrinting() const override { return m_printing ? TRUE : FALSE; }

    BOOL TextOut(int x, int y, const CString& text) override
    {
        if (text.IsEmpty())
            return CImageDC::TextOut(x, y, text);
        // Where the alignment puts it: from the point by default, ending or centred there, or
        // standing on it.
        const CSize extent = GetTextExtent(text);
        const UINT align = GetTextAlign();
        const int left = (align & TA_CENTER) == TA_CENTER ? x - extent.cx / 2 : (align & TA_RIGHT) ? x - extent.cx : x;
        const CRect box(CPoint(left, (align & TA_BOTTOM) ? y - extent.cy : y), extent);
        CRect inked = box;
        const std::string written(text);
        const std::size_t blanks = std::min(written.find_first_not_of(' '), written.size());
        inked.left += GetTextExtent(CString(written.substr(0, blanks).c_str())).cx;
        const int escapement = GetCurrentFont().GetLogFontRecord().lfEscapement;
        m_boxes.push_back({written, Turned(box, escapement), Turned(inked, escapement), escapement, GetTextColor()});
        return m_blind ? TRUE : CImageDC::TextOut(x, y, text);
    }

    const std::vector<TTextBox>& Boxes() const { return m_boxes; }

private:
    bool m_printing;
    bool m_blind;
    std::vector<TTextBox> m_boxes;
};

// A drawing's size at a resolution; its frame stands an inch into a page an inch larger on
// every side.
struct TDrawingSize {
    int dpi;
    double width;
    double height;

    CRect Frame() const
    {
        return CRect(dpi, dpi, dpi + TruncToDeviceUnits(width * dpi), dpi + TruncToDeviceUnits(height * dpi));
    }
    CSize Page() const { return CSize(Frame().right + dpi, Frame().bottom + dpi); }
};

// How many of the box's pixels have one of the colours.
inline int CountPixels(const CImageDC& dc, const CRect& box, const std::vector<COLORREF>& colors)
{
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            count += std::count(colors.begin(), colors.end(), dc.GetPixel(x, y)) > 0 ? 1 : 0;
    return count;
}

