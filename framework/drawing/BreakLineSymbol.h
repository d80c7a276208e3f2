#pragma once
// TBreakLineSymbol: the mark of a member cut off in a drawing: the member's line continued
// past both ends with a zig-zag across its middle, and two small triangles of the zig-zag
// filled when asked. Sizes are inches.

#include "platform/win32/WinTypes.h"

class CDC;

struct TBreakLineSymbol {
    explicit TBreakLineSymbol(CDC* dc) : m_dc(dc) {}

    void SetLine(int x1, int y1, int x2, int y2);
    void SetSizes(double height, double width, double extension);
    void SetFirstFill(COLORREF color);
    void SetSecondFill(COLORREF color);
    // One polyline of the line colour; nothing without a device or for a line of no length.
    void Draw();

    CDC* m_dc;
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    COLORREF m_lineColor = RGB(0, 0, 0);
    BYTE m_fillFirst = 0;
    BYTE m_fillSecond = 0;
    COLORREF m_firstFillColor = RGB(255, 255, 255);
    COLORREF m_secondFillColor = RGB(255, 255, 255);
    // Across the line, along it, and past each end.
    double m_height = 0.2;
    double m_width = 0.15;
    double m_extension = 0.2;
};
