#pragma once
// A read-only line of text on a page (hints and notes), wrapped over the whole row.

#include "framework/properties/PropertyItem2.h"
#include "platform/win32/WinTypes.h"

class CTextPropertyItem2 : public CPropertyItem2 {
public:
    CTextPropertyItem2() = default;

    int Measure(CDC* dc, int width, int splitX) override;
    void Draw(CDC* dc, const CRect& row, int splitX) override;
    CString GetValueText() const override { return m_text; }

    // Set by the page.
    CString m_text = "Text line";
    COLORREF m_textColor = RGB(0, 0, 0);
};
