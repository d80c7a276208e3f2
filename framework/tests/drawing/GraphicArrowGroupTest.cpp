/*
 * Covers rows of parallel arrows on a head line, the distributed load that sizes such a row from
 * two values and labels its ends, and the break symbol for a continued line. Each object is set up
 * through setters and public fields, then Draw sends its calls to a recording device whose list
 * the tests inspect. The computed tail ends, m_x1 to m_y2, are read after Draw.
 */
#include "framework/drawing/GraphicArrowGroup.h"

#include "framework/drawing/BreakLineSymbol.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

// The arrows a row drew: one filled head each.
int ArrowCount(const CRecordingDC& dc)
{
    return static_cast<int>(dc.CallsOf(EDrawOp::FillRgn).size());
}

} // namespace

TEST(GraphicArrowGroup, ArrowsWithoutLengthAreLeftOut)
{
    struct TCase {
        int startLength, endLength;
        int arrows;
    };
    // A zero length removes just the arrow at that end: 9 with both lengths set, 8 with one, 7
    // with none.
    const TCase cases[] = {{100, 100, 9}, {0, 100, 8}, {100, 0, 8}, {0, 0, 7}};
    for (const TCase& c : cases) {
        CRecordingDC dc;
        CGraphicArrowGroup row(&dc);
        row.SetHeadLine(0, 0, 160, 0);
        row.SetLengths(c.startLength, c.endLength);
        row.Draw();
        EXPECT_EQ(ArrowCount(dc), c.arrows) << c.startLength << " " << c.endLength;
    }
}

TEST(GraphicArrowGroup, ACountFromTheSpacing)
{
    struct TCase {
        int spacing;
        int arrows;
    };
    // a head line of 100: 100 / 20 + 1 = 6 intervals, 7 arrows
    const TCase cases[] = {{20, 7}, {30, 5}, {200, 2}, {0, 2}, {-5, 2}};
    // A spacing of 30 gives 100 / 30 + 1 = 4 intervals and 5 arrows; 200 gives one interval, so an
    // arrow at each end. Spacings of zero or less give the same two arrows, and zero has to be
    // caught before the division.
    for (const TCase& c : cases) {
        CRecordingDC dc;
        CGraphicArrowGroup row(&dc);
        // At 0 the count is worked out from m_spacing and the head line's length.
        row.m_fixedCount = 0;
        row.m_spacing = c.spacing;
        row.SetHeadLine(0, 0, 100, 0);
        row.Draw();
        EXPECT_EQ(ArrowCount(dc), c.arrows) << c.spacing;
    }
}

TEST(GraphicArrowGroup, TailsLieAQuarterTurnClockwiseFromTheHeadLine)
{
    CRecordingDC dc;
    CGraphicArrowGroup row(&dc);
    row.SetHeadLine(0, 0, 100, 0);
    // This counts the intervals, one fewer than the arrows drawn, so three heads are expected
    // below.
    row.m_arrowCount = 2;
    row.m_drawHeadLine = 1;
    row.Draw();
    // The tails are 100 long here; with y growing downward, a clockwise quarter turn from
    // rightward puts them below.
    EXPECT_EQ(CPoint(row.m_x1, row.m_y1), CPoint(0, 100));
    EXPECT_EQ(CPoint(row.m_x2, row.m_y2), CPoint(100, 100));
    const std::vector<TDrawCall> heads = dc.CallsOf(EDrawOp::FillRgn);
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_EQ(heads[1].region.Parts()[0].points[0], CPoint(50, 0)) << "tips on the head line";
    const std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Line);
    ASSERT_GE(lines.size(), 2u);
    // The tail line and head line come after the arrows' shafts, so they are picked from the end
    // of the list.
    EXPECT_EQ(lines[lines.size() - 2].points, (std::vector<CPoint>{{0, 100}, {100, 100}})) << "the tail line";
    EXPECT_EQ(lines.back().points, (std::vector<CPoint>{{0, 0}, {100, 0}})) << "the head line";

    CRecordingDC reversedDc;
    CGraphicArrowGroup reversed(&reversedDc);
    reversed.SetHeadLine(0, 0, 100, 0);
    reversed.m_arrowCount = 1;
    reversed.m_reversed = 1;
    reversed.Draw();
    // Reversed, the head sits at the tail end: the first tip moves from (0, 0) to (0, 100).
    EXPECT_EQ(reversedDc.CallsOf(EDrawOp::FillRgn)[0].region.Parts()[0].points[0], CPoint(0, 100));
}

TEST(GraphicArrowGroup, LengthsFromValues)
{
    struct TCase {
        double first, second;
        int start, end;
    };
    // the longer arrow 1 inch at 96 dpi
    const TCase cases[] = {{2.0, 1.0, 96, 48}, {0.0, 0.0, 96, 96}, {2.0, -1.0, 96, -48}, {1.0, 4.0, 24, 96}, {-3.0, -1.0, 96, 32}};
    // Each length is 96 x value / the value of larger magnitude: -1 against -3 gives 32, but -1
    // against 2 gives -48. A negative length therefore means opposite signs, not a negative value.
    // Two zeros have no such ratio and get the full 96 each.
    for (const TCase& c : cases) {
        CRecordingDC dc(8, 96);
        CGraphicArrowGroup row(&dc);
        row.m_explicitTails = 1;
        row.SetLengthsFromValues(c.first, c.second, 1.0);
        EXPECT_EQ(row.m_startLength, c.start) << c.first << " " << c.second;
        EXPECT_EQ(row.m_endLength, c.end) << c.first << " " << c.second;
        EXPECT_EQ(row.m_explicitTails, 0);
    }
    CGraphicArrowGroup blind(nullptr);
    // Without a device there is no resolution to convert inches with, so the length stays at 100.
    blind.SetLengthsFromValues(2.0, 1.0, 1.0);
    EXPECT_EQ(blind.m_startLength, 100);
}

TEST(GraphicDistributedLoad, ValuesOfOppositeSignsStartingNegativeDrawNothing)
{
    CRecordingDC dc;
    CGraphicDistributedLoad load(&dc);
    load.SetHeadLine(0, 0, 100, 0);
    load.SetValues(-1.0, 2.0);
    load.Draw();
    EXPECT_TRUE(dc.Calls().empty());
}

TEST(GraphicDistributedLoad, LabelsStandBeyondTheTailLine)
{
    CRecordingDC dc(8, 96);
    CGraphicDistributedLoad load(&dc);
    load.SetHeadLine(0, 0, 100, 0);
    load.SetValues(2.0, 1.0);
    load.SetLabels("2.0", "1.0");
    load.Draw();
    EXPECT_EQ(CPoint(load.m_x1, load.m_y1), CPoint(0, 96));
    EXPECT_EQ(CPoint(load.m_x2, load.m_y2), CPoint(100, 48));
    // a head line to the right: the direction's sine is 1, so both move down by a quarter of
    // the label's height (20 / 4) with anchors 2 and 0
    const std::vector<TDrawCall> texts = dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "2.0");
    // Three characters of 8 pixels make the label 24 wide: the first ends at its arrow's x, the
    // second starts at its own.
    EXPECT_EQ(texts[0].points[0], CPoint(0 - 24, 96 + 5));
    EXPECT_EQ(texts[1].points[0], CPoint(100, 48 + 5));
    EXPECT_EQ(texts[0].font.GetLogFontRecord().lfHeight, 20);
    EXPECT_EQ(texts[0].textColor, RGB(128, 128, 128));

    CRecordingDC single(8, 96);
    CGraphicDistributedLoad one(&single);
    one.SetHeadLine(0, 0, 100, 0);
    one.SetValues(1.0, 1.0);
    one.m_singleLabel = 1;
    one.SetLabels("w", "");
    one.Draw();
    // the tail line's middle (50, 96), anchor 1 half the height below it
    const std::vector<TDrawCall> label = single.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].points[0], CPoint(50 - 4, 96 + 10));
}

TEST(GraphicDistributedLoad, AnEndsLabelStandsAtLeastItsDepthFromTheHeadLine)
{
    // Tails 96 and 48 (or 0, a value of 0) under a head line to the right; each label a quarter
    // of its height (5) past its tail, or past its depth along the arrow where that is further.
    struct TCase {
        double endValue;
        int firstDepth, secondDepth;
        int firstY, secondY;
    };
    // The larger of tail and depth counts: 48 against 60 gives 60, while 96 against 30 stays 96.
    // In the third case the end value is 0, and its label is still written, at its depth.
    const TCase cases[] = {{1.0, 0, 0, 96, 48}, {1.0, 30, 60, 96, 60}, {0.0, 0, 60, 96, 60}, {1.0, 120, 0, 120, 48}};
    for (const TCase& c : cases) {
        CRecordingDC dc(8, 96);
        CGraphicDistributedLoad load(&dc);
        load.SetHeadLine(0, 0, 100, 0);
        load.SetValues(2.0, c.endValue);
        load.SetLabels("2.0", "1.0");
        load.m_firstLabelDepth = c.firstDepth;
        load.m_secondLabelDepth = c.secondDepth;
        load.Draw();
        const std::vector<TDrawCall> texts = dc.CallsOf(EDrawOp::TextOut);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].points[0], CPoint(0 - 24, c.firstY + 5)) << c.firstDepth;
        EXPECT_EQ(texts[1].points[0], CPoint(100, c.secondY + 5)) << c.secondDepth;
    }
}

TEST(GraphicDistributedLoad, EndLabelsThatWouldCoverEachOtherFaceAway)
{
    // Label side 1 on a head line to the right puts the first label right of its end and the
    // second left of its end: on a 30-pixel load two 72-pixel labels at nearly the same height
    // would cover each other.
    for (const int length : {30, 200}) {
        CRecordingDC dc(8, 96);
        CGraphicDistributedLoad load(&dc);
        load.SetHeadLine(0, 0, length, 0);
        load.SetValues(957.4, 832.4);
        load.m_labelSide = 1;
        load.SetLabels("957.4 psf", "832.4 psf");
        load.Draw();
        const std::vector<TDrawCall> texts = dc.CallsOf(EDrawOp::TextOut);
        ASSERT_EQ(texts.size(), 2u);
        // The tails are 96 and about 83 deep, closer than the text is high. On 30 pixels, side 1
        // would put the labels at 0 to 72 and -42 to 30, so they change sides. On 200 they take 0
        // to 72 and 128 to 200 and stay apart.
        if (length == 30) {
            EXPECT_EQ(texts[0].points[0].x, -72) << length;
            EXPECT_EQ(texts[1].points[0].x, 30) << length;
        } else {
            EXPECT_EQ(texts[0].points[0].x, 0) << length;
            EXPECT_EQ(texts[1].points[0].x, 200 - 72) << length;
        }
    }
}

TEST(BreakLineSymbol, AZigZagAcrossTheMiddleOfTheContinuedLine)
{
    // e, w, h = trunc(0.2 x 96), trunc(0.075 x 96), trunc(0.1 x 96) = 19, 7, 9
    CRecordingDC dc(8, 96);
    TBreakLineSymbol symbol(&dc);
    symbol.SetLine(0, 0, 100, 0);
    symbol.SetFirstFill(RGB(255, 0, 0));
    symbol.SetSecondFill(RGB(0, 0, 255));
    symbol.Draw();
    const std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    // The middle is x = 50. The line runs 19 past each end, leaves the axis at 50 - 7 = 43, swings
    // 9 up and 9 down at the middle, and returns at 57.
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{{-19, 0}, {43, 0}, {50, -9}, {50, 9}, {57, 0}, {119, 0}}));
    EXPECT_EQ(lines[0].pen, CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    const std::vector<TDrawCall> fills = dc.CallsOf(EDrawOp::FillRgn);
    ASSERT_EQ(fills.size(), 2u);
    // The first fill lies below the line on the right, the second above it on the left.
    EXPECT_EQ(fills[0].region.Parts()[0].points, (std::vector<CPoint>{{50, 0}, {57, 0}, {50, 9}}));
    EXPECT_EQ(fills[0].fill, CBrush(RGB(255, 0, 0)));
    EXPECT_EQ(fills[0].region.Parts()[0].fillMode, WINDING);
    EXPECT_EQ(fills[1].region.Parts()[0].points, (std::vector<CPoint>{{50, 0}, {43, 0}, {50, -9}}));
    EXPECT_EQ(dc.GetCurrentPen(), CPen());
}

TEST(BreakLineSymbol, ALineWithoutLengthDrawsNothing)
{
    CRecordingDC dc;
    TBreakLineSymbol symbol(&dc);
    symbol.SetLine(5, 5, 5, 5);
    // With both points equal there is no direction to extend or bend the line in.
    symbol.Draw();
    EXPECT_TRUE(dc.Calls().empty());
}
