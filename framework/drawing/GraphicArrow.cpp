/*
 * Draws straight arrows and supplies the heads, end ticks and pens that other arrow shapes build
 * on. Draw saves the device state, selects the shaft pen and fill brush, draws the shaft, then
 * switches to the head pen for the head. DrawHead and DrawTicks use the device without testing it,
 * so their callers must have made sure there is one. Directions are measured clockwise from the
 * vertical but heads are turned counter-clockwise, hence the change of sign between them.
 */
#include "framework/drawing/GraphicArrow.h"

#include "framework/drawing/DeviceGeometry.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

void CGraphicArrowBase::SetHeadLengthInches(double inches)
{
    if (m_dc != nullptr)
        m_headLength = TruncToDeviceUnits(inches * GetPixelsPerInch(m_dc).cx);
}

CPen CGraphicArrowBase::ShaftPen() const
{
    return m_shaftPen != nullptr ? *m_shaftPen : CPen(m_penStyle, m_penWidth, m_color);
}

CPen CGraphicArrowBase::HeadPen() const
{
    return m_headPen != nullptr ? *m_headPen : CPen(m_penStyle, m_penWidth, m_color);
}

CBrush CGraphicArrowBase::FillBrush() const
{
    return m_fillBrush != nullptr ? *m_fillBrush : CBrush(m_color);
}

void CGraphicArrowBase::SelectShaftPenAndBrush()
{
    m_dc->SelectObject(ShaftPen());
    m_dc->SelectObject(FillBrush());
    m_dc->SetBkMode(TRANSPARENT);
}

void CGraphicArrowBase::DrawHead(int tipX, int tipY, int length, double angle, double halfAngle, int filled)
{
    // The head is laid out pointing straight up and then turned about its tip. Length 10 and half
    // angle 0.3 give a half width of 3, so at angle 0 a tip at (50, 50) has its base corners at
    // (47, 60) and (53, 60).
    const int halfWidth = TruncToDeviceUnits(std::tan(halfAngle) * length);
    const CPoint tip(tipX, tipY);
    const CPoint first = RotateDevicePoint(tipX, tipY, -halfWidth, -length, angle);
    const CPoint second = RotateDevicePoint(tipX, tipY, halfWidth, -length, angle);
    if (filled) {
        const POINT corners[] = {tip, second, first};
        CRgn head;
        head.CreatePolygonRgn(corners, 3, ALTERNATE);
        // The fill uses whatever brush the device holds, so the caller must select it first; the
        // pen plays no part in a filled head.
        const CBrush brush = m_dc->GetCurrentBrush();
        m_dc->FillRgn(&head, &brush);
        return;
    }
    m_dc->MoveTo(second);
    m_dc->LineTo(tip);
    m_dc->LineTo(first);
}

void CGraphicArrowBase::DrawTicks(int points[2][2], double angles[2], int flags[2])
{
    const CPen previous = m_dc->SelectObject(m_shaftPen != nullptr ? *m_shaftPen : CPen(PS_SOLID, m_penWidth, m_color));
    // Each tick runs from one half-length point to the point half a turn further round. A tick
    // length of 15 gives 7 on each side, 14 in all.
    const int half = TruncToDeviceUnits(0.5 * m_tickLength);
    for (int i = 0; i < 2; ++i) {
        if (!flags[i])
            continue;
        m_dc->MoveTo(RotateDevicePoint(points[i][0], points[i][1], half, 0, angles[i]));
        m_dc->LineTo(RotateDevicePoint(points[i][0], points[i][1], half, 0, angles[i] + std::numbers::pi));
    }
    m_dc->SelectObject(previous);
}

void CGraphicArrow::SetPoints(int tipX, int tipY, int tailX, int tailY)
{
    m_tipX = tipX;
    m_tipY = tipY;
    m_tailX = tailX;
    m_tailY = tailY;
}

void CGraphicArrow::Draw()
{
    if (m_dc == nullptr)
        return;
    CSavedDC saved(m_dc);
    SelectShaftPenAndBrush();

    const double direction = AngleFromVertical(m_tailX, m_tailY, m_tipX, m_tipY);
    const int length = PointDistance(m_tipX, m_tipY, m_tailX, m_tailY);
    if (m_break) {
        DrawBrokenShaft();
    } else {
        // Under a filled head the shaft stops at the base, so a wide pen does not show beside the
        // narrow tip. With a head of 10 on an arrow of 100 it starts at 0.1 of the way from the
        // tip. An arrow no longer than its head keeps its whole shaft.
        const double toHeadBase = m_filled && length > m_headLength ? static_cast<double>(m_headLength) / length : 0.0;
        m_dc->MoveTo(InterpolatePoint(m_tipX, m_tipY, m_tailX, m_tailY, toHeadBase));
        m_dc->LineTo(m_tailX, m_tailY);
    }
    m_dc->SelectObject(HeadPen());
    DrawHead(m_tipX, m_tipY, std::min(m_headLength, length), -direction, m_headHalfAngle, m_filled);
}

void CGraphicArrow::DrawBrokenShaft()
{
    const CPointEx tip(m_tipX, m_tipY);
    const CPointEx tail(m_tailX, m_tailY);
    CPointEx middle;
    middle.SetMidpoint(tip, m_tailX, m_tailY);
    const int pixelsPerInch = GetPixelsPerInch(m_dc).cx;
    const int gap = TruncToDeviceUnits(0.03 * pixelsPerInch);
    const int stroke = TruncToDeviceUnits(0.06 * pixelsPerInch);
    // The point `distance` from `point` toward `target`.
    const auto toward = [](const CPointEx& point, const CPointEx& target, int distance) {
        CPointEx moved;
        // SetAlongLine moves away from its first argument, so the negative distance turns the move
        // toward the target.
        moved.SetAlongLine(target, point.x, point.y, -distance);
        return moved;
    };
    // The gap reaches this far to each side of the middle: at 96 pixels per inch 2 units (from
    // 2.88), with 5 units for each half of a slanted stroke.
    const CPointEx nearTip = toward(middle, tip, gap);
    const CPointEx nearTail = toward(middle, tail, gap);
    m_dc->MoveTo(nearTail);
    m_dc->LineTo(tail);
    m_dc->MoveTo(tip);
    m_dc->LineTo(nearTip);
    for (const auto& [end, target] : {std::pair(nearTip, tip), std::pair(nearTail, tail)}) {
        const CSize along = toward(end, target, stroke) - end;
        // The two angles are half a turn apart, so the stroke passes straight through the end of
        // the gap.
        m_dc->MoveTo(RotateDevicePoint(end.x, end.y, along.cx, along.cy, std::numbers::pi / 4.0));
        m_dc->LineTo(RotateDevicePoint(end.x, end.y, along.cx, along.cy, -3.0 * std::numbers::pi / 4.0));
    }
}
