#include "framework/drawing/GraphicDimension.h"

#include "framework/drawing/DeviceGeometry.h"
#include "framework/drawing/GraphicText.h"
#include "framework/drawing/GraphicTextBox.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// The point `distance` beyond `point` on the line from `from` through it.
CPointEx Beyond(const CPointEx& from, const CPointEx& point, int distance)
{
    CPointEx moved;
    moved.SetAlongLine(from, point.x, point.y, distance);
    return moved;
}

// How far the line and the arrows keep off the label: a quarter of the text's height; nothing
// off an empty one.
int LabelClearance(const CSize& label)
{
    return label.cx > 0 ? label.cy / 4 : 0;
}

// The top left of a label of that size, turned to the angle, with its middle at the point.
CPoint TurnedLabelCentredAt(const CSize& label, double angle, const CPointEx& middle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return CPoint(middle.x - TruncToDeviceUnits((label.cx * c + label.cy * s) / 2.0),
                  middle.y - TruncToDeviceUnits((label.cy * c - label.cx * s) / 2.0));
}

} // namespace

CGraphicDimension::CGraphicDimension(CDC* dc) : CGraphicArrow(dc)
{
    m_tickLength = 10;
}

void CGraphicDimension::SetPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
}

bool CGraphicDimension::Lay(TLayout& layout)
{
    if (m_dc == nullptr || m_labelFont == nullptr || (m_x1 == m_x2 && m_y1 == m_y2))
        return false;
    layout.first = CPointEx(m_x1, m_y1);
    layout.second = CPointEx(m_x2, m_y2);
    layout.angle = AngleOfVector(m_x1, m_y1, m_x2, m_y2);
    LOGFONT rotated = m_labelFont->GetLogFontRecord();
    rotated.lfEscapement = TruncToDeviceUnits(layout.angle * 180.0 / std::numbers::pi) * 10;
    m_dc->SelectObject(CFont(rotated));
    layout.labelSize = m_dc->GetTextExtent(m_label);

    const double head = m_headLength;
    const int length = layout.first.DistanceTo(m_x2, m_y2);
    const int clearance = LabelClearance(layout.labelSize);
    if (length < 3.0 * head || m_arrowsOutside) {
        layout.firstTail = Beyond(layout.second, layout.first, TruncToDeviceUnits(2.0 * head));
        layout.secondTail = Beyond(layout.first, layout.second, TruncToDeviceUnits(2.0 * head));
        layout.arrowsOutside = true;
        layout.labelOutside = true;
    } else if (length < 2.0 * head + layout.labelSize.cx + 2 * clearance) {
        layout.firstTail = layout.second;
        layout.secondTail = layout.first;
        layout.labelOutside = true;
    } else {
        const int inset = (length - layout.labelSize.cx) / 2 - clearance;
        layout.firstTail = Beyond(layout.second, layout.first, -inset);
        layout.secondTail = Beyond(layout.first, layout.second, -inset);
    }
    layout.middle = CPointEx(TruncToDeviceUnits(m_x1 + 0.5 * (static_cast<double>(m_x2) - m_x1)),
                             TruncToDeviceUnits(m_y1 + 0.5 * (static_cast<double>(m_y2) - m_y1)));
    return true;
}

CRect CGraphicDimension::MeasureLabelBox()
{
    TLayout layout;
    CSavedDC saved(m_dc);
    return Lay(layout) ? PlaceLabel(layout).box : CRect();
}

void CGraphicDimension::Draw()
{
    m_labelBox = CRect();
    if (m_dc == nullptr)
        return;
    CSavedDC saved(m_dc);
    TLayout layout;
    if (!Lay(layout))
        return;
    // The label's place stands on the line's own layout, the arrows run whole past a moved one.
    const TLabelPlace place = PlaceLabel(layout);
    const bool moved = m_labelShift.cx != 0 || m_labelShift.cy != 0;
    const CPointEx tails[2] = {moved && !layout.arrowsOutside ? layout.second : layout.firstTail,
                               moved && !layout.arrowsOutside ? layout.first : layout.secondTail};
    const int tip[2][2] = {{m_x1, m_y1}, {m_x2, m_y2}};
    for (int i = 0; i < 2; ++i) {
        CGraphicArrow::SetPoints(tip[i][0], tip[i][1], tails[i].x, tails[i].y);
        CGraphicArrow::Draw();
    }

    int points[2][2] = {{m_x1, m_y1}, {m_x2, m_y2}};
    double angles[2] = {layout.angle + std::numbers::pi / 2.0, layout.angle + std::numbers::pi / 2.0};
    int flags[2] = {m_tickAtFirst, m_tickAtSecond};
    DrawTicks(points, angles, flags);
    WriteLabel(layout, place);
}

CGraphicDimension::TLabelPlace CGraphicDimension::PlaceLabel(const TLayout& layout)
{
    const int halfTick = m_tickLength / 2;
    const double across = layout.angle + std::numbers::pi / 2.0;
    TLabelPlace place;
    if (layout.arrowsOutside && m_labelPosition >= labelTowardFirst && m_labelPosition <= labelAtFirstTail) {
        place.anchor = m_labelPosition == labelAtSecondTail ? CGraphicText::anchorMiddleLeft : CGraphicText::anchorCentre;
        place.at = m_labelPosition == labelTowardFirst    ? RotateDevicePoint(layout.middle.x, layout.middle.y, 0, halfTick, across)
                   : m_labelPosition == labelTowardSecond ? RotateDevicePoint(layout.middle.x, layout.middle.y, 0, -halfTick, across)
                   : m_labelPosition == labelAtSecondTail ? layout.secondTail
                                                          : layout.firstTail;
        CGraphicText text(m_label, m_dc, m_labelFont);
        text.m_anchor = place.anchor;
        place.box = text.GetBoxAt(place.at.x, place.at.y);
        return place;
    }
    if (layout.arrowsOutside && m_labelPosition == labelAlong && m_horizontalLabel)
        return PlaceLevelLabel(layout);
    place.turned = true;
    if (layout.arrowsOutside && m_labelPosition == labelBeyondFirstTail) {
        const int along = LabelClearance(layout.labelSize) + layout.labelSize.cx / 2;
        place.at = TurnedLabelCentredAt(layout.labelSize, layout.angle, Beyond(layout.second, layout.firstTail, along));
        place.box = TurnedBox(CRect(place.at, layout.labelSize), layout.angle);
        return place;
    }
    const double c = std::cos(layout.angle);
    const double s = std::sin(layout.angle);
    const bool besideSteepLine = layout.arrowsOutside && std::fabs(c) < kHalfRootTwo;
    if (besideSteepLine && m_levelLabelOnLeft) {
        // Its right edge a tick length off the line; level with the middle, but no higher
        // than the upper end, over which other things may stand.
        CGraphicText text(m_label, m_dc, m_labelFont);
        place.turned = false;
        place.anchor = CGraphicText::anchorTopRight;
        place.at = CPoint(layout.middle.x - m_tickLength,
                          std::max(layout.middle.y - text.GetHeight() / 2, std::min(layout.first.y, layout.second.y)));
        text.m_anchor = place.anchor;
        place.box = text.GetBoxAt(place.at.x, place.at.y);
        return place;
    }
    // Along the line in the turned font, centred on the middle.
    const int width = layout.labelSize.cx;
    const int height = layout.labelSize.cy;
    const CPoint centred = TurnedLabelCentredAt(layout.labelSize, layout.angle, layout.middle);
    int x = centred.x;
    int y = centred.y;
    // Beside a short steep line, on its right: the turned label's left edge a tick length off.
    if (besideSteepLine)
        x = layout.middle.x + m_tickLength -
            static_cast<int>(std::lround(std::min({0.0, width * c, height * s, width * c + height * s})));
    if (layout.labelOutside) {
        // Off the line, and as far again as the ticks reach, which a short line's label spans.
        const int tick = besideSteepLine || (m_tickAtFirst == 0 && m_tickAtSecond == 0) ? 0 : halfTick;
        if (!besideSteepLine)
            x += TruncToDeviceUnits(TruncToDeviceUnits(-0.6 * height) * s) - TruncToDeviceUnits(tick * s);
        y -= TruncToDeviceUnits(TruncToDeviceUnits(0.7 * height) * c) + TruncToDeviceUnits(tick * c);
    }
    place.at = CPoint(x, y);
    place.box = TurnedBox(CRect(place.at, layout.labelSize), layout.angle);
    return place;
}

CGraphicDimension::TLabelPlace CGraphicDimension::PlaceLevelLabel(const TLayout& layout)
{
    const CPointEx& first = layout.firstTail;
    const CPointEx& second = layout.secondTail;
    CPointEx middle;
    middle.SetMidpoint(layout.first, layout.second.x, layout.second.y);
    const int anchor = m_labelAnchor >= 0 && m_labelAnchor <= 8 ? m_labelAnchor : 0;
    // A steep line: the anchor's row picks the higher tail, the middle or the lower tail; else
    // its column picks the tail further right, the middle or the tail further left.
    const bool steep = std::abs(static_cast<double>(first.x) - second.x) < std::abs(static_cast<double>(first.y) - second.y);
    const bool firstLeads = steep ? first.y < second.y : first.x > second.x;
    const int choice = steep ? anchor / 3 : anchor % 3;
    TLabelPlace place;
    place.anchor = m_labelAnchor;
    place.at = choice == 0 ? (firstLeads ? first : second) : choice == 2 ? (firstLeads ? second : first) : middle;
    CGraphicText text(m_label, m_dc, m_labelFont);
    text.m_anchor = place.anchor;
    place.box = text.GetBoxAt(place.at.x, place.at.y);
    return place;
}

void CGraphicDimension::WriteLabel(const TLayout& layout, const TLabelPlace& place)
{
    CRect box = place.box;
    box.OffsetRect(m_labelShift.cx, m_labelShift.cy);
    const CPoint at(place.at.x + m_labelShift.cx, place.at.y + m_labelShift.cy);
    if (m_labelShift.cx != 0 || m_labelShift.cy != 0) {
        // From the line's middle to the nearest point of the label's box.
        const CPoint end(std::clamp(static_cast<int>(layout.middle.x), box.left, box.right),
                         std::clamp(static_cast<int>(layout.middle.y), box.top, box.bottom));
        CPen pen(PS_SOLID, 1, m_color);
        const CPen previous = m_dc->SelectObject(pen);
        m_dc->MoveTo(layout.middle.x, layout.middle.y);
        m_dc->LineTo(end.x, end.y);
        m_dc->SelectObject(previous);
    }
    if (place.turned) {
        m_dc->SetTextColor(m_color);
        m_dc->SetBkMode(TRANSPARENT);
        m_dc->TextOut(at.x, at.y, m_label);
    } else {
        CGraphicText text(m_label, m_dc, m_labelFont);
        text.m_textColor = m_color;
        text.m_anchor = place.anchor;
        text.DrawAt(at.x, at.y);
    }
    m_labelBox = box;
}
