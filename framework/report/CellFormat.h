#pragma once
// How a table cell's box is drawn: its border lines, its fill and the padding kept clear
// inside it.

#include "platform/win32/WinTypes.h"

class CCellFormat {
public:
    enum EBorderSide { BORDER_NONE = 0, BORDER_TOP = 1, BORDER_BOTTOM = 2, BORDER_LEFT = 4, BORDER_RIGHT = 8,
                       BORDER_ALL = 15 };

    explicit CCellFormat(int formatId) : m_formatId(formatId) {}
    virtual ~CCellFormat() = default;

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
    // Inches kept clear at the top and the bottom (counted twice in the cell's height) and at
    // the left and the right.
    void SetPadding(double vertical, double horizontal)
    {
        m_verticalPadding = vertical;
        m_horizontalPadding = horizontal;
    }
    double GetVerticalPadding() const { return m_verticalPadding; }
    double GetHorizontalPadding() const { return m_horizontalPadding; }

private:
    double m_verticalPadding = 0.0;
    double m_horizontalPadding = 0.0;
    int m_formatId;
    int m_lineFlag = 1;
    COLORREF m_fillColor = RGB(255, 255, 255);
    bool m_fill = false;
    int m_borderSides = BORDER_ALL;
};

// The format of every cell that was given none (format id 1).
const CCellFormat& GetDefaultCellFormat();
