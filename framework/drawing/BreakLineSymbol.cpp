/*
 * Turns two end points and three sizes in inches into a six-point zig-zag and paints it. The
 * setters only store values, so they may be called in any order before Draw. Draw converts the
 * sizes at the device's resolution, derives the points from the line's middle, and paints the
 * fills before the outline. It puts the device's former pen back when it is done.
 */
#include "framework/drawing/BreakLineSymbol.h"

#include "framework/drawing/PointEx.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <numbers>

void TBreakLineSymbol::SetLine(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
}

void TBreakLineSymbol::SetSizes(double height, double width, double extension)
{
    m_height = height;
    m_width = width;
    m_extension = extension;
}

void TBreakLineSymbol::SetFirstFill(COLORREF color)
{
    m_fillFirst = 1;
    m_firstFillColor = color;
}

void TBreakLineSymbol::SetSecondFill(COLORREF color)
{
    m_fillSecond = 1;
    m_secondFillColor = color;
}

void TBreakLineSymbol::Draw()
{
    if (m_dc == nullptr || (m_x1 == m_x2 && m_y1 == m_y2))
        return;
    const int pixelsPerInch = GetPixelsPerInch(m_dc).cx;
    // The horizontal resolution scales all three sizes, and each is cut toward zero. At 96 pixels
    // per inch the defaults give an extension of 19, a half width of 7 (from 7.2) and a half
    // height of 9 (from 9.6).
    const int extension = TruncToDeviceUnits(m_extension * pixelsPerInch);
    const int halfWidth = TruncToDeviceUnits(0.5 * m_width * pixelsPerInch);
    const int halfHeight = TruncToDeviceUnits(0.5 * m_height * pixelsPerInch);
    const CPointEx a(m_x1, m_y1);
    const CPointEx b(m_x2, m_y2);
    CPointEx middle;
    middle.SetMidpoint(a, m_x2, m_y2);

    CPointEx beforeA, afterB, beforeMiddle, afterMiddle, up, down;
    // SetAlongLine goes on past the given point, away from its first argument, so passing the far
    // end b moves a outward and moves the middle toward a.
    beforeA.SetAlongLine(b, a.x, a.y, extension);
    afterB.SetAlongLine(a, b.x, b.y, extension);
    beforeMiddle.SetAlongLine(b, middle.x, middle.y, halfWidth);
    afterMiddle.SetAlongLine(a, middle.x, middle.y, halfWidth);
    // up and down start as the same point on the line; opposite quarter turns about the middle put
    // them on either side of it.
    up.SetAlongLine(a, middle.x, middle.y, halfHeight);
    up.RotateAbout(middle.x, middle.y, std::numbers::pi / 2.0);
    down.SetAlongLine(a, middle.x, middle.y, halfHeight);
    down.RotateAbout(middle.x, middle.y, -std::numbers::pi / 2.0);

    const auto fillTriangle = [this, &middle](const CPointEx& p, const CPointEx& q, COLORREF color) {
        const POINT corners[] = {middle, p, q};
        CRgn triangle;
        triangle.CreatePolygonRgn(corners, 3, WINDING);
        const CBrush brush(color);
        m_dc->FillRgn(&triangle, &brush);
    };
    // The fills come before the polyline, so the outline stays visible along the triangles' edges.
    if (m_fillFirst)
        fillTriangle(afterMiddle, down, m_firstFillColor);
    if (m_fillSecond)
        fillTriangle(beforeMiddle, up, m_secondFillColor);

    const CPen previous = m_dc->SelectObject(CPen(PS_SOLID, 1, m_lineColor));
    const CPoint line[] = {beforeA, beforeMiddle, up, down, afterMiddle, afterB};
    m_dc->Polyline(line, 6);
    m_dc->SelectObject(previous);
}
