/*
 * Checks the straight arrow, the curved arrow and the angle dimension by what Draw sent to a
 * recording device. Filled heads arrive as region fills, and shafts, ticks and open heads as
 * lines, so the helpers split the record that way and keep its order. Points are whole pixels with
 * y growing downward, and the exact expectations also fix where a value is truncated and where it
 * is rounded.
 */
#include "framework/drawing/GraphicArrow.h"
#include "framework/drawing/GraphicCurvedArrow.h"

#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Start and end stay as drawn, so a line drawn in the other direction does not compare equal.
std::vector<std::pair<CPoint, CPoint>> LinesOf(const CRecordingDC& dc)
{
    std::vector<std::pair<CPoint, CPoint>> lines;
    for (const TDrawCall& line : dc.CallsOf(EDrawOp::Line))
        lines.emplace_back(line.points[0], line.points[1]);
    return lines;
}

// The corners of each filled head, as painted.
std::vector<std::vector<CPoint>> HeadsOf(const CRecordingDC& dc)
{
    std::vector<std::vector<CPoint>> heads;
    // at(0) throws on a region without parts, so an empty head fails the test instead of reading
    // out of bounds.
    for (const TDrawCall& fill : dc.CallsOf(EDrawOp::FillRgn))
        heads.push_back(fill.region.Parts().at(0).points);
    return heads;
}

using TLine = std::pair<CPoint, CPoint>;

} // namespace

TEST(GraphicArrow, TheShaftStopsAtTheHeadsBase)
{
    CRecordingDC dc;
    CGraphicArrow arrow(&dc);
    arrow.SetPoints(0, 0, 0, 100);
    arrow.Draw();
    // w = trunc(tan 0.3 x 10) = 3
    const std::vector<std::vector<CPoint>> heads = HeadsOf(dc);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0], (std::vector<CPoint>{{0, 0}, {3, 10}, {-3, 10}}));
    EXPECT_EQ(dc.CallsOf(EDrawOp::FillRgn)[0].fill, CBrush(RGB(128, 128, 128)));
    EXPECT_EQ(dc.CallsOf(EDrawOp::FillRgn)[0].region.Parts()[0].fillMode, ALTERNATE);
    // The shaft starts at (0, 10), the head's base; the filled head covers the rest up to the tip.
    EXPECT_EQ(LinesOf(dc), (std::vector<TLine>{{{0, 10}, {0, 100}}}));
    EXPECT_EQ(dc.CallsOf(EDrawOp::Line)[0].pen, CPen(PS_SOLID, 1, RGB(128, 128, 128)));
    EXPECT_EQ(dc.CallsOf(EDrawOp::Line)[0].bkMode, TRANSPARENT);
    // Draw has to put back the device's pen, brush and background mode, or later drawing would
    // inherit them.
    EXPECT_EQ(dc.GetCurrentPen(), CPen());
    EXPECT_EQ(dc.GetCurrentBrush(), CBrush());
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

TEST(GraphicArrow, HeadsPointAlongTheArrow)
{
    struct TCase {
        CPoint tip, tail;
        std::vector<CPoint> head;
    };
    const TCase cases[] = {
        {{100, 0}, {0, 0}, {{100, 0}, {90, 3}, {90, -3}}},     // pointing right
        {{0, 100}, {0, 0}, {{0, 100}, {-3, 90}, {3, 90}}},     // pointing down
        {{0, 0}, {0, 6}, {{0, 0}, {1, 6}, {-1, 6}}},           // shorter than its head: w = trunc(tan 0.3 x 6)
    };
    // Corners run tip, right, left, seen facing the way the arrow points. For an arrow pointing
    // right, its right side is below, so (90, 3) comes before (90, -3).
    for (const TCase& c : cases) {
        CRecordingDC dc;
        CGraphicArrow arrow(&dc);
        arrow.SetPoints(c.tip.x, c.tip.y, c.tail.x, c.tail.y);
        arrow.Draw();
        ASSERT_EQ(HeadsOf(dc).size(), 1u);
        EXPECT_EQ(HeadsOf(dc)[0], c.head) << c.tip.x << "," << c.tip.y;
    }
}

TEST(GraphicArrow, AnOpenHeadIsTwoStrokesInTheHeadPen)
{
    CRecordingDC dc;
    CGraphicArrow arrow(&dc);
    CPen shaft(PS_DASH, 1, RGB(0, 0, 255));
    CPen head(PS_SOLID, 2, RGB(255, 0, 0));
    // The arrow holds bare pointers to the pens, so they must live until Draw has returned.
    arrow.m_shaftPen = &shaft;
    arrow.m_headPen = &head;
    arrow.m_filled = 0;
    arrow.SetPoints(0, 0, 0, 100);
    arrow.Draw();
    const std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Line);
    // No filled head covers the shaft's end here, so it runs to the tip. The two strokes meet
    // there, one coming in from a corner and one going out to the other.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{{0, 0}, {0, 100}})) << "to the tip";
    EXPECT_EQ(lines[0].pen, shaft);
    EXPECT_EQ(lines[1].points, (std::vector<CPoint>{{3, 10}, {0, 0}}));
    EXPECT_EQ(lines[2].points, (std::vector<CPoint>{{0, 0}, {-3, 10}}));
    EXPECT_EQ(lines[2].pen, head);
    EXPECT_TRUE(dc.CallsOf(EDrawOp::FillRgn).empty());
}

TEST(GraphicArrow, ABrokenShaftLeavesAGapMarkedByTwoStrokes)
{
    // An inch at 96 dpi: gaps of trunc(0.03 x 96) = 2, strokes reaching trunc(0.06 x 96) = 5.
    CRecordingDC dc(8, 96);
    CGraphicArrow arrow(&dc);
    arrow.SetPoints(0, 0, 0, 96);
    // The middle is 48, so the pieces end at 46 and 50. Each mark is a 45 degree stroke centred on
    // one of these: 5 x 0.7071 = 3.54 rounds to 4 each way, giving (4, 50) to (-4, 42) around (0,
    // 46).
    arrow.m_break = 1;
    arrow.Draw();
    const std::vector<TLine> expected = {
        {{0, 50}, {0, 96}}, {{0, 0}, {0, 46}}, {{4, 50}, {-4, 42}}, {{-4, 46}, {4, 54}},
    };
    EXPECT_EQ(LinesOf(dc), expected);
}

TEST(GraphicArrow, TicksStandAcrossTheirPoints)
{
    CRecordingDC dc;
    CGraphicArrow arrow(&dc);
    arrow.m_tickLength = 10;
    arrow.m_penWidth = 2;
    int points[2][2] = {{0, 0}, {50, 50}};
    // An angle is the tick's own direction: pi / 2 stands it upright, from 5 above its point to 5
    // below, and 0 lays it flat.
    double angles[2] = {std::numbers::pi / 2.0, 0.0};
    int flags[2] = {1, 1};
    arrow.DrawTicks(points, angles, flags);
    const std::vector<TLine> expected = {{{0, -5}, {0, 5}}, {{55, 50}, {45, 50}}};
    EXPECT_EQ(LinesOf(dc), expected);
    EXPECT_EQ(dc.CallsOf(EDrawOp::Line)[0].pen, CPen(PS_SOLID, 2, RGB(128, 128, 128)));
    EXPECT_EQ(dc.GetCurrentPen(), CPen());
    flags[0] = 0;
    dc.Clear();
    arrow.DrawTicks(points, angles, flags);
    EXPECT_EQ(LinesOf(dc).size(), 1u);
}

TEST(GraphicArrow, HeadLengthInInches)
{
    CRecordingDC dc(8, 600);
    CGraphicArrow arrow(&dc);
    arrow.SetHeadLengthInches(0.125);
    EXPECT_EQ(arrow.m_headLength, 75);
    // Without a device the inches cannot be converted; the length keeps its 10 pixels, and Draw
    // has to return without using the pointer.
    CGraphicArrow blind(nullptr);
    blind.SetHeadLengthInches(0.125);
    EXPECT_EQ(blind.m_headLength, 10);
    blind.Draw();
}

TEST(GraphicCurvedArrow, EndPointsRoundHalfUp)
{
    // End points are plain geometry and need no device. The expected values rest on the initial
    // radius of 100 and angles of 0 and pi.
    CGraphicCurvedArrow arrow(nullptr);
    arrow.m_centreX = 200;
    arrow.m_centreY = 200;
    CPointEx first, second;
    arrow.GetEndPoints(first, second);
    EXPECT_EQ(first, CPointEx(300, 200));
    EXPECT_EQ(second, CPointEx(100, 200));
    arrow.SetAngles(std::numbers::pi / 4.0, -std::numbers::pi / 2.0);
    arrow.m_clockwise = 1;
    arrow.GetEndPoints(first, second);
    EXPECT_EQ(first, CPointEx(200, 300)) << "swapped when clockwise";
    EXPECT_EQ(second, CPointEx(271, 129)) << "70.71 rounds to 71";
}

TEST(GraphicCurvedArrow, TheArcGoesCounterClockwiseAndTheHeadSitsOnTheCircle)
{
    // head correction pi/2 - acos(0.5 x 10 / 100) = 0.0500209
    struct TCase {
        int clockwise;
        CPoint arcStart, arcEnd;
        std::vector<CPoint> head;
    };
    const TCase cases[] = {
        {0, {300, 200}, {100, 200}, {{100, 200}, {98, 190}, {103, 190}}},  // the upper half, arriving downward
        {1, {100, 200}, {300, 200}, {{100, 200}, {103, 210}, {98, 210}}},  // the lower half, arriving upward
    };
    // GDI's Arc runs counter-clockwise by default, so a clockwise arrow is drawn by exchanging the
    // two ends. The tip stays at (100, 200) both times, but the base moves from y = 190 to 210.
    // The correction turns the head off the tangent so that the middle of its base lies on the
    // circle too.
    for (const TCase& c : cases) {
        CRecordingDC dc;
        CGraphicCurvedArrow arrow(&dc);
        arrow.m_centreX = 200;
        arrow.m_centreY = 200;
        arrow.m_clockwise = c.clockwise;
        arrow.Draw();
        const std::vector<TDrawCall> arcs = dc.CallsOf(EDrawOp::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_EQ(arcs[0].rect, CRect(100, 100, 300, 300));
        EXPECT_EQ(arcs[0].points, (std::vector<CPoint>{c.arcStart, c.arcEnd})) << c.clockwise;
        ASSERT_EQ(HeadsOf(dc).size(), 1u);
        EXPECT_EQ(HeadsOf(dc)[0], c.head) << c.clockwise;
    }
}

TEST(GraphicCurvedArrow, AHeadLongerThanTheDiameterIsLeftOut)
{
    CRecordingDC dc;
    CGraphicCurvedArrow arrow(&dc);
    // The head correction would need acos(0.5 x 10 / 4) = acos(1.25), which does not exist; the
    // arc is still drawn, without a head.
    arrow.m_radius = 4;
    arrow.Draw();
    EXPECT_EQ(dc.CallsOf(EDrawOp::Arc).size(), 1u);
    EXPECT_TRUE(dc.CallsOf(EDrawOp::FillRgn).empty());

    CRecordingDC point;
    CGraphicCurvedArrow dot(&point);
    dot.m_radius = 0;
    dot.Draw();
    EXPECT_TRUE(point.CallsOf(EDrawOp::Arc).empty()) << "both ends on the centre";
}

TEST(GraphicAngleDimension, HeadsAtBothEndsTicksAndTheLabelAtTheMiddleAngle)
{
    CRecordingDC dc;
    CGraphicAngleDimension dimension(&dc);
    dimension.m_centreX = 100;
    dimension.m_centreY = 100;
    dimension.m_radius = 50;
    dimension.SetAngles(0.0, std::numbers::pi / 2.0);
    dimension.m_label = "45";
    dimension.Draw();

    const std::vector<TDrawCall> arcs = dc.CallsOf(EDrawOp::Arc);
    // The quarter is drawn twice, once for the head at each end.
    ASSERT_EQ(arcs.size(), 2u);
    for (const TDrawCall& arc : arcs)
        EXPECT_EQ(arc.points, (std::vector<CPoint>{{150, 100}, {100, 50}})) << "the same quarter both times";
    const std::vector<std::vector<CPoint>> heads = HeadsOf(dc);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0][0], CPoint(100, 50));
    EXPECT_EQ(heads[1][0], CPoint(150, 100));
    const std::vector<TLine> ticks = {{{100, 43}, {100, 57}}, {{157, 100}, {143, 100}}};  // half of 15
    EXPECT_EQ(LinesOf(dc), ticks);

    // The middle of the arc, (100 + 35, 100 - 35), to its right: anchor 3 half the label's height away.
    const std::vector<TDrawCall> texts = dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "45");
    EXPECT_EQ(texts[0].textColor, RGB(128, 128, 128));
    EXPECT_EQ(texts[0].points[0].x, 145);
    EXPECT_NEAR(texts[0].points[0].y, 65 - 10 - 10, 1) << "slid by about half its height up the 45 degree line";
    // Drawing leaves this flag set, which a caller reusing the object will find.
    EXPECT_EQ(dimension.m_clockwise, 1);
}

TEST(GraphicAngleDimension, AnglesAreLeftNormalised)
{
    CRecordingDC dc;
    CGraphicAngleDimension dimension(&dc);
    dimension.SetAngles(-std::numbers::pi / 2.0, 5.0 * std::numbers::pi);
    dimension.Draw();
    // One turn up brings -pi / 2 to 3 pi / 2, and two turns down bring 5 pi to pi. The fields
    // themselves hold the reduced angles afterwards, not the ones passed in.
    EXPECT_NEAR(dimension.m_startAngle, 3.0 * std::numbers::pi / 2.0, 1e-12);
    EXPECT_NEAR(dimension.m_endAngle, std::numbers::pi, 1e-12);
}
