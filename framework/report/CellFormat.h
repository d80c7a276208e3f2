#pragma once
// How a table cell's box is drawn: its border lines and its fill.

#include "platform/win32/WinTypes.h"

class CCellFormat {
public:
    enum EBorderSide { BORDER_NONE = 0, BORDER_LEFT = 1, BORDER_TOP = 2, BORDER_RIGHT = 4, BORDER_BOTTOM = 8,
                       BORDER_ALL = 15 };

    explicit CCellFormat(int formatId) : m_formatId(formatId) {}

    int GetFormatId() const { return m_formatId; }
    // Switches filling on.
    void SetFillColor(COLORREF color)
    {
        m_fillColor = color;
        m_fill = true;
    }
    COLORREF GetFillColor() const { return m_fillColor; }
    bool IsFilled() const { return m_fill; }
    void SetBorderSides(int sides) { m_borderSides = sides; }
    int GetBorderSides() const { return m_borderSides; }
    int GetLineFlag() const { return m_lineFlag; }

private:
    int m_formatId;
    int m_lineFlag = 1;
    COLORREF m_fillColor = RGB(255, 255, 255);
    bool m_fill = false;
    int m_borderSides = BORDER_ALL;
};
