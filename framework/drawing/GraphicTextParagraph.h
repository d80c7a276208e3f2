#pragma once
// CGraphicTextParagraph: a text broken once, when it is made, into lines that fit a width in
// inches on its device, and drawn one line below the other. Line breaks of the text start new
// lines; each line keeps the blank after its last word; the text's markup is measured as drawn.

#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

class CDC;
class CLogFont;

class CGraphicTextParagraph {
public:
    // The font is borrowed and must outlive the paragraph.
    CGraphicTextParagraph(CDC* dc, CLogFont* font, double widthInches, const CString& text);
    virtual ~CGraphicTextParagraph() = default;

    // The lines from the rectangle's top-left corner down, on the device (the paragraph's own
    // when NULL).
    void Draw(CRect rect, CDC* dc = nullptr);
    // The number of lines times the font's height, inches.
    double GetHeight() const;

    CDC* m_dc;
    CLogFont* m_font;
    double m_width;
    CString m_text;
    CStringArray m_lines;

private:
    void Wrap();
};
