/*
 * Turns a provider's dimension into a line set off from the points it measures, with arrows, ticks
 * and a label. AskProvider finds which form of dimension an id has, and the answer is given to the
 * item when it is built. Draw and Plan both take their points from GetPoints and their geometry
 * from SetUpDimension, so a planned label box matches what is drawn before any shift. A caller can
 * plan the labels, lay them out, set the shifts and then draw.
 */
#include "graphics/engine/DimensionDrawItem.h"

#include "framework/drawing/GraphicDimension.h"
#include "framework/drawing/GraphicsEntityProvider.h"
#include "framework/drawing/PointEx.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CGraphicsEngine::CDimensionSetDrawItemBase::CDimensionSetDrawItemBase(double angle, COLORREF color, double textHeight,
                                                                      double arrowSize, double tickLength,
                                                                      bool arrowsOutside, int labelPosition,
                                                                      CFont* font)
    : CDrawItem(angle), m_color(color), m_textHeight(textHeight), m_arrowSize(arrowSize), m_tickLength(tickLength),
      m_arrowsOutside(arrowsOutside), m_labelPosition(labelPosition), m_font(font)
{
}

bool CGraphicsEngine::CDimensionSetDrawItemBase::SetUpDimension(CGraphicDimension& dimension, int originX, int originY,
                                                                double scale, const CRealPoint& a, const CRealPoint& b,
                                                                int level, int side, const CString* label,
                                                                bool withTicks) const
{
    if (m_font == nullptr || level < 0 || level > 19)
        return false;
    CPointEx first(WorldToDevice(a, originX, originY, scale));
    CPointEx second(WorldToDevice(b, originX, originY, scale));
    const int pixelsPerInch = dimension.m_dc->GetDeviceCaps(LOGPIXELSX);
    // Levels lie two text heights apart, starting one out: at 96 pixels per inch and a height of
    // 0.125 inch, levels 1, 2 and 3 stand 12, 36 and 60 units off. Level 0 is a case of its own,
    // as the formula would give -12.
    const int offset = level == 0 ? 0 : (2 * level - 1) * TruncToDeviceUnits(pixelsPerInch * m_textHeight);
    // Taken before the switch moves the points, for the comparison at the end that puts the label
    // on the left.
    const int measuredX = std::min(first.x, second.x);
    switch (side) {
    case CGraphicsEntityProvider::placeAlong: {
        // Off the line, on the side away from the device point of world (0, 0).
        const double along = first.AngleTo(second.x, second.y);
        const double toOrigin = first.AngleTo(originX, originY);
        // The sign of the sine tells on which side of the line the origin lies, and the quarter
        // turn goes to the other. With the line at 0 degrees and the origin at 90 the sine is -1,
        // so the direction is -90.
        const double direction = std::sin(along - toOrigin) > 0.0 ? along + std::numbers::pi / 2.0
                                                                  : along - std::numbers::pi / 2.0;
        first.OffsetPolar(direction, offset);
        second.OffsetPolar(direction, offset);
        break;
    }
    // Both points get one x, so the line runs upright and measures only the difference in y. It is
    // set off from the outermost point: x of 100 and 140 with an offset of 12 both become 152.
    case CGraphicsEntityProvider::placeRight: first.x = second.x = std::max(first.x, second.x) + offset; break;
    case CGraphicsEntityProvider::placeLeft: first.x = second.x = std::min(first.x, second.x) - offset; break;
    case CGraphicsEntityProvider::placeAbove: first.y = second.y = std::min(first.y, second.y) - offset; break;
    case CGraphicsEntityProvider::placeBelow: first.y = second.y = std::max(first.y, second.y) + offset; break;
    default: break;
    }
    // Sharing a coordinate can bring distinct points together: two points at the same height,
    // placed to the right, leave a line of no length.
    if (first == second)
        return false;
    dimension.m_labelFont = m_font;
    dimension.SetPoints(first.x, first.y, second.x, second.y);
    dimension.SetHeadLengthInches(m_arrowSize);
    dimension.m_tickLength = withTicks ? TruncToDeviceUnits(pixelsPerInch * m_tickLength) : 0;
    dimension.m_color = m_color;
    if (label != nullptr)
        dimension.m_label = *label;
    if (m_arrowsOutside)
        dimension.m_arrowsOutside = 1;
    dimension.m_labelPosition = m_labelPosition;
    // A line moved out to the left has its label on that side, off what it measures.
    if (std::max(first.x, second.x) < measuredX)
        dimension.m_levelLabelOnLeft = 1;
    return true;
}

CRect CGraphicsEngine::CDimensionSetDrawItemBase::DrawDimension(CDC* dc, int originX, int originY, double scale,
                                                                const CRealPoint& a, const CRealPoint& b, int level,
                                                                int side, const CString* label, bool withTicks,
                                                                CSize labelShift) const
{
    CGraphicDimension dimension(dc);
    if (!SetUpDimension(dimension, originX, originY, scale, a, b, level, side, label, withTicks))
        return CRect();
    dimension.m_labelShift = labelShift;
    dimension.Draw();
    return dimension.GetLabelBox();
}

// The label, side and level stay as answered here, while the points are looked up by id at each
// use, so the line follows a model whose points move.
CGraphicsEngine::CDimensionDrawItem::CDimensionDrawItem(double angle, const CGraphicsEntityProvider* provider,
                                                        int dimensionId, const TAnswer& answer, COLORREF color,
                                                        double textHeight, double arrowSize, double tickLength,
                                                        bool arrowsOutside, int labelPosition, CFont* font)
    : CDimensionSetDrawItemBase(angle, color, textHeight, arrowSize, tickLength, arrowsOutside, labelPosition, font),
      m_provider(provider), m_dimensionId(dimensionId), m_answer(answer)
{
}

bool CGraphicsEngine::CDimensionDrawItem::AskProvider(const CGraphicsEntityProvider& provider, int dimensionId,
                                                      TAnswer& answer)
{
    // The answer is reset before each question so that nothing a refused one wrote is carried into
    // the next. The last form has no side or level and keeps the defaults, 0 and 1.
    answer = TAnswer();
    if (provider.GetLengthDimension(dimensionId, answer.firstPointId, answer.offset, answer.label, answer.side,
                                    answer.level)) {
        answer.offsetForm = true;
        return true;
    }
    answer = TAnswer();
    if (provider.GetPointToPointDimension(dimensionId, answer.firstPointId, answer.secondPointId, answer.label,
                                          answer.side, answer.level))
        return true;
    answer = TAnswer();
    return provider.GetSimpleDimension(dimensionId, answer.firstPointId, answer.secondPointId, answer.label) != FALSE;
}

void CGraphicsEngine::CDimensionDrawItem::GetPoints(CRealPoint& first, CRealPoint& second) const
{
    first = m_provider->GetPoint(m_answer.firstPointId);
    second = first;
    // In the offset form the second point is made from the first: (3, 4) with an offset of 10
    // placed to the right gives (3, 14). With a side that is none of the four the points stay
    // equal, and SetUpDimension refuses them.
    if (!m_answer.offsetForm)
        second = m_provider->GetPoint(m_answer.secondPointId);
    else if (m_answer.side == CGraphicsEntityProvider::placeRight || m_answer.side == CGraphicsEntityProvider::placeLeft)
        second.y += m_answer.offset;
    else if (m_answer.side == CGraphicsEntityProvider::placeAbove || m_answer.side == CGraphicsEntityProvider::placeBelow)
        second.x += m_answer.offset;
}

void CGraphicsEngine::CDimensionDrawItem::Draw(CDC* dc, int originX, int originY, double scale)
{
    CRealPoint first;
    CRealPoint second;
    GetPoints(first, second);
    m_labelBox = DrawDimension(dc, originX, originY, scale, first, second, m_answer.level, m_answer.side,
                               &m_answer.label, true, m_labelShift);
}

bool CGraphicsEngine::CDimensionDrawItem::Plan(CDC* dc, int originX, int originY, double scale,
                                               TDimensionLabelPlan& plan) const
{
    CRealPoint first;
    CRealPoint second;
    GetPoints(first, second);
    CGraphicDimension dimension(dc);
    if (!SetUpDimension(dimension, originX, originY, scale, first, second, m_answer.level, m_answer.side,
                        &m_answer.label, true))
        return false;
    // Measured without the item's label shift, so planning again after a layout starts from the
    // label's own place. An empty box leaves nothing to lay out.
    plan.label = dimension.MeasureLabelBox();
    if (plan.label.IsRectEmpty())
        return false;
    plan.first = CPoint(dimension.m_x1, dimension.m_y1);
    plan.second = CPoint(dimension.m_x2, dimension.m_y2);
    // Out from the measured points to the line, or, a line on them, away from world (0, 0).
    const CPoint measured = WorldToDevice(first, originX, originY, scale);
    // The layout uses this only to tell which side of the line is outward, so its length does not
    // matter. At level 0 the line can lie on its points and the difference is zero, hence the
    // second choice.
    plan.outward = CSize(plan.first.x - measured.x, plan.first.y - measured.y);
    if (plan.outward == CSize(0, 0))
        plan.outward = CSize(plan.first.x - originX, plan.first.y - originY);
    // The arrows, which may stand outside, reach two heads past the points.
    plan.reach = 2 * dimension.m_headLength;
    plan.tick = dimension.m_tickLength;
    return true;
}
