#pragma once
// Arrows drawn directly on a device: CGraphicArrowBase holds the look (colour, pen, head) and
// draws heads and end ticks; CGraphicArrow is a straight arrow from its tail to its tip, its
// shaft optionally broken in the middle. Pens and the brush are borrowed when given, else made
// for each drawing; the device's drawing state is put back after every drawing.

#include "framework/drawing/DrawingObject.h"
#include "platform/gdi/GdiObjects.h"

class CGraphicArrowBase : public CDrawingObject {
public:
    explicit CGraphicArrowBase(CDC* dc) : CDrawingObject(dc) {}

    // head length = trunc(inches x the horizontal resolution); nothing without a device.
    void SetHeadLengthInches(double inches);
    // One head with its tip at the point, length long, pointing at the angle counter-clockwise
    // from straight up, with the selected pen and brush: filled, a triangle; else two strokes.
    void DrawHead(int tipX, int tipY, int length, double angle, double halfAngle, int filled);
    // For each point whose flag is set: a stroke of the tick length centred on the point,
    // turned by the angle (upward frame) from the horizontal.
    void DrawTicks(int points[2][2], double angles[2], int flags[2]);

    COLORREF m_color = RGB(128, 128, 128);
    int m_penWidth = 1;
    int m_penStyle = PS_SOLID;
    int m_headLength = 10;
    double m_headHalfAngle = 0.3;
    int m_filled = 1;
    int m_tickLength = 0;
    // Borrowed; NULL: made for each drawing from the colour, style and width.
    CPen* m_shaftPen = nullptr;
    CPen* m_headPen = nullptr;
    CBrush* m_fillBrush = nullptr;

protected:
    CPen ShaftPen() const;
    CPen HeadPen() const;
    CBrush FillBrush() const;
    // The shaft pen and the fill brush, over a transparent background.
    void SelectShaftPenAndBrush();
};

class CGraphicArrow : public CGraphicArrowBase {
public:
    explicit CGraphicArrow(CDC* dc) : CGraphicArrowBase(dc) {}

    void SetPoints(int tipX, int tipY, int tailX, int tailY);
    // The shaft from the tail to the head's base (to the tip when the head is not filled) and
    // the head, never longer than the arrow. With the break flag the shaft leaves a gap at its
    // middle marked by two slanted strokes.
    void Draw();

    int m_tipX = 0;
    int m_tipY = 0;
    int m_tailX = 0;
    int m_tailY = 0;
    int m_break = 0;

private:
    void DrawBrokenShaft();
};
