/*
 * Draws a row of arrows by dividing a head line and a tail line into the same number of intervals
 * and joining matching points. The distributed load first turns its end values into arrow lengths,
 * computes the tail line, places its labels from it, and then draws the row. That order matters
 * because the label positions read the lengths and tail points. Each arrow goes through the base
 * class's own points, which afterwards hold the last arrow drawn. Tails set explicitly are kept
 * until SetLengths is called.
 */
#include "framework/drawing/GraphicArrowGroup.h"

#include "framework/drawing/DeviceGeometry.h"
#include "framework/drawing/GraphicText.h"
#include "framework/drawing/GraphicTextBox.h"
#include "framework/drawing/PointEx.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// start + trunc(t x (end - start)).
int AlongBy(int start, int end, double t)
{
    // The offset is truncated before it is added: one eighth of the way from 0 to 100 is 12, and t
    // = 1 gives the end point exactly.
    return TruncToDeviceUnits(start + static_cast<double>(TruncToDeviceUnits(t * (static_cast<double>(end) - start))));
}

// trunc(a + 0.5 (b - a)).
int Halfway(int a, int b)
{
    return TruncToDeviceUnits(a + 0.5 * (static_cast<double>(b) - a));
}

// How far a point moves going `distance` on from `to` along the line from `from`.
CPoint Onward(int fromX, int fromY, int toX, int toY, int distance)
{
    CPointEx moved;
    moved.SetAlongLine(CPointEx(fromX, fromY), toX, toY, distance);
    return CPoint(moved.x - toX, moved.y - toY);
}

} // namespace

void CGraphicArrowGroup::SetHeadLine(int x3, int y3, int x4, int y4)
{
    m_x3 = x3;
    m_y3 = y3;
    m_x4 = x4;
    m_y4 = y4;
}

void CGraphicArrowGroup::SetLengths(int start, int end)
{
    m_startLength = start;
    m_endLength = end;
    // Lengths and explicit tails exclude each other; without this reset ComputeTails would leave
    // the old tail line in place.
    m_explicitTails = 0;
}

void CGraphicArrowGroup::SetLengthsFromValues(double first, double second, double inches)
{
    if (m_dc == nullptr)
        return;
    const int longest = TruncToDeviceUnits(inches * GetPixelsPerInch(m_dc).cy);
    if (first == 0.0 && second == 0.0) {
        SetLengths(longest, longest);
        return;
    }
    // Dividing by the value of larger size keeps the ratio between -1 and 1 and never divides by
    // zero, as two zeros have already returned. With a longest arrow of 96, values 4 and 2 give 96
    // and 48, while 2 and -4 give -48 and 96. Two negative values give positive lengths, so they
    // look like two positive ones.
    if (std::fabs(first) >= std::fabs(second))
        SetLengths(longest, TruncToDeviceUnits(second / first * longest));
    else
        SetLengths(TruncToDeviceUnits(first / second * longest), longest);
}

double CGraphicArrowGroup::GetHeadLineAngle() const
{
    return AngleFromVertical(m_x3, m_y3, m_x4, m_y4);
}

void CGraphicArrowGroup::ComputeTails()
{
    if (m_explicitTails)
        return;
    const double angle = GetHeadLineAngle() + m_angleOffset;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // For an angle clockwise from straight up, cosine and sine are directly the device x and y of
    // the direction a quarter turn further clockwise. A head line running right has angle pi/2, so
    // a length of 100 puts its tails 100 below it.
    m_x1 = TruncToDeviceUnits(m_x3 + static_cast<double>(TruncToDeviceUnits(m_startLength * c)));
    m_y1 = TruncToDeviceUnits(m_y3 + static_cast<double>(TruncToDeviceUnits(m_startLength * s)));
    m_x2 = TruncToDeviceUnits(m_x4 + static_cast<double>(TruncToDeviceUnits(m_endLength * c)));
    m_y2 = TruncToDeviceUnits(m_y4 + static_cast<double>(TruncToDeviceUnits(m_endLength * s)));
}

int CGraphicArrowGroup::IntervalCount() const
{
    if (m_fixedCount)
        return std::max(1, m_arrowCount);
    // Without a spacing only the two end arrows.
    if (m_spacing <= 0)
        return 1;
    // The extra interval keeps the arrows closer together than the spacing: a line of 100 with
    // spacing 20 gets 6 intervals, so 7 arrows about 16.7 apart.
    return PointDistance(m_x3, m_y3, m_x4, m_y4) / m_spacing + 1;
}

void CGraphicArrowGroup::Draw()
{
    if (m_dc == nullptr)
        return;
    const int count = IntervalCount();
    // The tails must be current before the tests below compare them with the head line's ends.
    ComputeTails();
    // An end whose tail falls on its head is skipped, as with a triangular load that starts at 0.
    // With one interval and both ends empty, first is 1 and last is 0, so the loop draws nothing.
    const int first = m_x3 == m_x1 && m_y3 == m_y1 ? 1 : 0;
    const int last = m_x4 == m_x2 && m_y4 == m_y2 ? count - 1 : count;
    for (int k = first; k <= last; ++k) {
        const double t = static_cast<double>(k) / count;
        int tip[2] = {AlongBy(m_x3, m_x4, t), AlongBy(m_y3, m_y4, t)};
        int tail[2] = {AlongBy(m_x1, m_x2, t), AlongBy(m_y1, m_y2, t)};
        // Swapping both coordinates puts the heads on the tail line; the two lines themselves stay
        // where they are.
        if (m_reversed)
            std::swap(tip, tail);
        SetPoints(tip[0], tip[1], tail[0], tail[1]);
        // The qualified call is needed: a plain Draw() here would call this method again without
        // end.
        CGraphicArrow::Draw();
    }
    // Each arrow puts the device state back after itself, so the shaft pen has to be selected
    // again for the lines.
    const CPen previous = m_dc->SelectObject(ShaftPen());
    m_dc->MoveTo(m_x1, m_y1);
    m_dc->LineTo(m_x2, m_y2);
    if (m_drawHeadLine) {
        m_dc->MoveTo(m_x3, m_y3);
        m_dc->LineTo(m_x4, m_y4);
    }
    m_dc->SelectObject(previous);
}

void CGraphicDistributedLoad::Draw()
{
    if (m_dc == nullptr || (m_startValue < 0.0 && m_endValue > 0.0))
        return;
    // The values set the lengths only when the tails are computed; explicit tails keep the shape
    // the caller gave.
    if (!m_explicitTails)
        SetLengthsFromValues(m_startValue, m_endValue, m_maxLength);
    ComputeTails();
    if (m_singleLabel)
        DrawSingleLabel();
    else
        DrawEndLabels();
    CGraphicArrowGroup::Draw();
}

void CGraphicDistributedLoad::DrawSingleLabel()
{
    CGraphicText label(m_firstLabel, m_dc, m_labelFont);
    label.m_textColor = m_color;
    label.SetFontHeight(m_labelFontHeight);
    const double angle = GetHeadLineAngle();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const int width = label.GetWidth();
    const int height = label.GetHeight();
    const CPoint middle = m_labelOnHeadLine ? CPoint(Halfway(m_x3, m_x4), Halfway(m_y3, m_y4))
                                            : CPoint(Halfway(m_x1, m_x2), Halfway(m_y1, m_y2));
    // Half the text height is the clearance between the line and the near edge of the label.
    const int half = TruncToDeviceUnits(0.5 * height);
    const int slideX = TruncToDeviceUnits(width * (c * kRootTwo * 0.5));
    const int slideY = TruncToDeviceUnits(height * (s * kRootTwo * 0.5));
    // Cosine and sine point toward the tails when the lengths are positive and there is no angle
    // offset. Each branch moves the label that way and anchors it by its facing edge: tails to the
    // right mean a label anchored at its left. The slide along the other axis grows with the
    // line's slant and is 0 for an upright or level line.
    if (c >= kHalfRootTwo) {
        label.m_anchor = CGraphicText::anchorMiddleLeft;
        label.DrawAt(middle.x + half, middle.y + slideY);
    } else if (s >= kHalfRootTwo) {
        label.m_anchor = CGraphicText::anchorTopCentre;
        label.DrawAt(middle.x + slideX, middle.y + half);
    } else if (c <= -kHalfRootTwo) {
        label.m_anchor = CGraphicText::anchorMiddleRight;
        label.DrawAt(middle.x - half, middle.y + slideY);
    } else if (s <= -kHalfRootTwo) {
        label.m_anchor = CGraphicText::anchorBottomCentre;
        label.DrawAt(middle.x + slideX, middle.y - half);
    }
}

void CGraphicDistributedLoad::DrawEndLabels()
{
    CGraphicText first(m_firstLabel, m_dc, m_labelFont);
    CGraphicText second(m_secondLabel, m_dc, m_labelFont);
    for (CGraphicText* label : {&first, &second}) {
        label->m_textColor = m_color;
        label->SetFontHeight(m_labelFontHeight);
    }
    const double angle = GetHeadLineAngle();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The first label's height sets the clearance for both labels, so they stand equally far off.
    const int quarter = TruncToDeviceUnits(0.25 * first.GetHeight());

    // By the direction: the move of both labels and their anchors on label side 0 and 1.
    struct TSide {
        int dx, dy;
        int anchors[2][2];
    };
    // A row of anchors belongs to a label side and a column to a label. In each direction the
    // second row is the first one exchanged, so changing the side swaps the two labels' anchors.
    TSide side{0, 0, {{0, 0}, {0, 0}}};
    if (c >= kHalfRootTwo)
        side = {quarter, 0, {{0, 6}, {6, 0}}};
    else if (s >= kHalfRootTwo)
        side = {0, quarter, {{2, 0}, {0, 2}}};
    else if (c <= -kHalfRootTwo)
        side = {-quarter, 0, {{8, 2}, {2, 8}}};
    else if (s <= -kHalfRootTwo)
        side = {0, -quarter, {{6, 8}, {8, 6}}};
    // Any other side value drops the clearance and leaves the labels with the anchors they were
    // created with.
    if (m_labelSide != 0 && m_labelSide != 1)
        side.dx = side.dy = 0;
    // The line is taken from the opposite end, so a positive gap pushes each label outward, away
    // from the other.
    const CPoint firstOut = Onward(m_x4, m_y4, m_x3, m_y3, m_firstLabelGap);
    const CPoint secondOut = Onward(m_x3, m_y3, m_x4, m_y4, m_secondLabelGap);
    // An arrow shorter than its label's depth (none pointing the other way) has the label that
    // far from its head, as its tail would stand.
    const double tailAngle = angle + m_angleOffset;
    const auto labelBase = [&](int headX, int headY, int tailX, int tailY, int length, int depth) {
        // With a depth of 30, an arrow of 10 has its label base 30 from the head, while one of 50
        // uses its tail. A negative length also uses the tail.
        if (length < 0 || length >= depth)
            return CPoint(tailX, tailY);
        return CPoint(TruncToDeviceUnits(headX + depth * std::cos(tailAngle)),
                      TruncToDeviceUnits(headY + depth * std::sin(tailAngle)));
    };
    const CPoint tail1 = labelBase(m_x3, m_y3, m_x1, m_y1, m_startLength, m_firstLabelDepth);
    const CPoint tail2 = labelBase(m_x4, m_y4, m_x2, m_y2, m_endLength, m_secondLabelDepth);
    const CPoint at1(tail1.x + side.dx + firstOut.x, tail1.y + side.dy + firstOut.y);
    const CPoint at2(tail2.x + side.dx + secondOut.x, tail2.y + side.dy + secondOut.y);
    if (m_labelSide == 0 || m_labelSide == 1) {
        first.m_anchor = side.anchors[m_labelSide][0];
        second.m_anchor = side.anchors[m_labelSide][1];
        // Labels that would cover each other (a short load) stand on the other side of their
        // ends instead, facing away from each other.
        if (CRect both; both.IntersectRect(first.GetBoxAt(at1.x, at1.y), second.GetBoxAt(at2.x, at2.y))) {
            // Only the anchors change; the points stay the same and the boxes are not compared
            // again.
            first.m_anchor = side.anchors[1 - m_labelSide][0];
            second.m_anchor = side.anchors[1 - m_labelSide][1];
        }
    }
    first.DrawAt(at1.x, at1.y);
    second.DrawAt(at2.x, at2.y);
}
