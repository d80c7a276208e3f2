#pragma once
// A filled rectangle (style 0) or rounded rectangle (style 1) that shades from its edge colour
// to its fill colour over its depth, one ring a pixel; it stretches both ways.

#include "app/controls/DrawingItem.h"

class CBackgroundDrawingItem : public CDrawingItem {
public:
    enum EStyle : int { kRectangle = 0, kRoundedRectangle = 1 };

    // Depth in inches.
    CBackgroundDrawingItem(int style, COLORREF fillColor, COLORREF edgeColor, double depth);

    void Draw(CDC* dc, CRect rect) override;

    COLORREF m_fillColor;
    COLORREF m_edgeColor;

private:
    void DrawShape(CDC* dc, const CRect& rect, COLORREF color) const;

    int m_style;
    double m_depth;
};
