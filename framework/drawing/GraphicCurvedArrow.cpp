/*
 * Draws circular arrows and, from two of them, an angle dimension with ticks and a label. Angles
 * count counter-clockwise from the right, and PointAt turns them into device points. The arrow
 * puts its head at the end angle whichever way it runs. The dimension draws the same arc twice
 * with its angles exchanged to get a head at each end, then normalises the stored angles to find
 * the label's place.
 */
#include "framework/drawing/GraphicCurvedArrow.h"

#include "framework/drawing/DeviceGeometry.h"
#include "framework/drawing/GraphicTextBox.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/LogFont.h"

#include <cmath>
#include <utility>

void CGraphicCurvedArrow::SetAngles(double start, double end)
{
    m_startAngle = start;
    m_endAngle = end;
}

CPointEx CGraphicCurvedArrow::PointAt(double angle) const
{
    const double x = m_centreX + static_cast<double>(TruncToDeviceUnits(RoundHalfUp(std::cos(angle) * m_radius)));
    const double y = m_centreY - static_cast<double>(TruncToDeviceUnits(RoundHalfUp(std::sin(angle) * m_radius)));
    return CPointEx(TruncToDeviceUnits(x), TruncToDeviceUnits(y));
}

void CGraphicCurvedArrow::GetEndPoints(CPointEx& first, CPointEx& second) const
{
    first = PointAt(m_startAngle);
    second = PointAt(m_endAngle);
    // Arc runs counter-clockwise by default, so a clockwise arrow is drawn from its end back to
    // its start.
    if (m_clockwise)
        first.Swap(second);
}

void CGraphicCurvedArrow::Draw()
{
    if (m_dc == nullptr)
        return;
    CSavedDC saved(m_dc);
    SelectShaftPenAndBrush();

    CPointEx first, second;
    GetEndPoints(first, second);
    // Equal points would make Arc draw the whole circle, so an arc too short to separate them is
    // left out.
    if (!(first == second)) {
        const CRect circle(m_centreX - m_radius, m_centreY - m_radius, m_centreX + m_radius, m_centreY + m_radius);
        m_dc->Arc(circle, first, second);
    }
    const double halfChord = m_radius != 0 ? 0.5 * m_headLength / m_radius : 0.0;
    // A head longer than the diameter has no chord on the circle and no valid arc cosine; the arc
    // then stays without a head.
    if (std::fabs(halfChord) > 1.0)
        return;
    // The head turns back by the angle its length spans, so that its base sits on the circle.
    double correction = m_radius != 0 ? std::numbers::pi / 2.0 - std::acos(halfChord) : 0.0;
    // The correction is half the angle the head's chord spans, about 0.1 radian for a head of 10
    // on a radius of 50. It changes sign with the direction of travel.
    if (m_clockwise)
        correction = -correction;
    m_dc->SelectObject(HeadPen());
    // After the exchange in GetEndPoints, both choices are the point at the end angle.
    const CPointEx& tip = m_clockwise ? first : second;
    // Measured from straight up, the counter-clockwise tangent at an angle is that same angle; at
    // 0, the rightmost point, it points up. Clockwise travel adds half a turn.
    const double angle = m_clockwise ? m_endAngle + std::numbers::pi - correction : m_endAngle - correction;
    DrawHead(tip.x, tip.y, m_headLength, angle, m_headHalfAngle, m_filled);
}

CGraphicAngleDimension::CGraphicAngleDimension(CDC* dc) : CGraphicCurvedArrow(dc)
{
    m_tickLength = 15;
}

void CGraphicAngleDimension::Draw()
{
    if (m_dc == nullptr)
        return;
    m_clockwise = 0;
    CGraphicCurvedArrow::Draw();
    // Exchanging the angles and the direction together retraces the same arc but puts the head at
    // the start angle. The second exchange restores the angles.
    std::swap(m_startAngle, m_endAngle);
    m_clockwise = 1;
    CGraphicCurvedArrow::Draw();
    std::swap(m_startAngle, m_endAngle);

    const CPointEx end = PointAt(m_endAngle);
    const CPointEx start = PointAt(m_startAngle);
    int points[2][2] = {{end.x, end.y}, {start.x, start.y}};
    // Turning a horizontal tick by the angle of its own point lays it along the radius, across the
    // arc.
    double angles[2] = {m_endAngle, m_startAngle};
    int flags[2] = {m_endTick, m_startTick};
    DrawTicks(points, angles, flags);

    m_startAngle = NormalizeAngle(m_startAngle);
    m_endAngle = NormalizeAngle(m_endAngle);
    double middle = m_startAngle + (m_endAngle - m_startAngle) / 2.0;
    // A start above the end means the arc passes angle 0. From 7pi/4 to pi/4 the plain mean is pi,
    // on the far side; adding pi gives 2pi, the arc's real middle.
    if (m_startAngle > m_endAngle)
        middle += std::numbers::pi;
    const CPointEx labelPoint(TruncToDeviceUnits(m_centreX + static_cast<double>(TruncToDeviceUnits(std::cos(middle) * m_radius))),
                              TruncToDeviceUnits(m_centreY - static_cast<double>(TruncToDeviceUnits(std::sin(middle) * m_radius))));

    CGraphicSmartLabel label(m_dc, m_labelFont, 0, 0);
    label.SetText(m_label);
    label.m_textColor = m_color;
    if (m_useLabelOffset)
        label.SetOffset(m_labelOffset);
    label.Place(labelPoint.x, labelPoint.y, AngleOfVector(m_centreX, m_centreY, labelPoint.x, labelPoint.y));
}
