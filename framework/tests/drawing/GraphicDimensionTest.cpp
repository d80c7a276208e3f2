#include "framework/drawing/GraphicDimension.h"

#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

CFont DimensionFont()
{
    LOGFONT logFont;
    logFont.lfHeight = 16;
    logFont.SetFaceName("Arial");
    return CFont(logFont);
}

} // namespace

TEST(GraphicDimension, ArrowsAndLabelByLength)
{
    struct TCase {
        const char* what;
        CPoint first, second;
        std::vector<CPoint> tips;   // the heads' tips, in order
        CPoint labelAt;
        LONG escapement;
        bool ticks = true;
        bool levelOnLeft = false;
    };
    // head 10, ticks 10, label "Label" 40 x 16
    const TCase cases[] = {
        // 100 >= 2 x 10 + 40 + 2 x 4: arrows inside from (26, 50) and (74, 50), the label in the
        // gap a quarter of its height clear of each
        {"inside", {0, 50}, {100, 50}, {{0, 50}, {100, 50}}, {30, 42}, 0},
        // 55 < 60: two arrows over the whole length, the label lifted off the line by 0.7 of its
        // height and the ticks' half (5): its bottom 3 above their tops
        {"short", {0, 0}, {55, 0}, {{0, 0}, {55, 0}}, {7, -24}, 0},
        {"short, without ticks", {0, 0}, {55, 0}, {{0, 0}, {55, 0}}, {7, -19}, 0, false},
        // 65 fits the label but not its clearance: lifted off as a short one's
        {"short of the clearance", {0, 0}, {65, 0}, {{0, 0}, {65, 0}}, {12, -24}, 0},
        // 20 < 30: arrows outside
        {"outside", {0, 0}, {20, 0}, {{0, 0}, {20, 0}}, {-10, -24}, 0},
        {"vertical", {50, 100}, {50, 0}, {{50, 100}, {50, 0}}, {42, 70}, 900},
        // 20 < 30, steep: right of the line, the turned label's left edge a tick (10) off it,
        // centred along it, whichever way it reads
        {"steep, outside, up", {50, 20}, {50, 0}, {{50, 20}, {50, 0}}, {60, 30}, 900},
        {"steep, outside, down", {50, 0}, {50, 20}, {{50, 0}, {50, 20}}, {76, -10}, 2700},
        // level on the left instead: its right edge a tick off the line, at 40, level with the
        // middle (10 - 8); on a line shorter than its height no higher than the upper end
        {"steep, outside, level on the left", {50, 20}, {50, 0}, {{50, 20}, {50, 0}}, {0, 2}, 0, true, true},
        {"steep, outside, level on the left, short", {50, 0}, {50, 10}, {{50, 0}, {50, 10}}, {0, 0}, 0, true, true},
    };
    for (const TCase& c : cases) {
        CRecordingDC dc;
        CFont font = DimensionFont();
        CGraphicDimension dimension(&dc);
        dimension.m_labelFont = &font;
        dimension.m_tickAtFirst = dimension.m_tickAtSecond = c.ticks ? 1 : 0;
        dimension.m_levelLabelOnLeft = c.levelOnLeft ? 1 : 0;
        dimension.SetPoints(c.first.x, c.first.y, c.second.x, c.second.y);
        dimension.Draw();
        const std::vector<TDrawCall> heads = dc.CallsOf(EDrawOp::FillRgn);
        ASSERT_EQ(heads.size(), 2u) << c.what;
        EXPECT_EQ(heads[0].region.Parts()[0].points[0], c.tips[0]) << c.what;
        EXPECT_EQ(heads[1].region.Parts()[0].points[0], c.tips[1]) << c.what;
        const std::vector<TDrawCall> texts = dc.CallsOf(EDrawOp::TextOut);
        ASSERT_EQ(texts.size(), 1u) << c.what;
        EXPECT_EQ(texts[0].text, "Label");
        EXPECT_EQ(texts[0].points[0], c.labelAt) << c.what;
        EXPECT_EQ(texts[0].font.GetLogFontRecord().lfEscapement, c.escapement) << c.what;
        if (c.escapement == 0) {
            EXPECT_EQ(dimension.GetLabelBox(), CRect(c.labelAt, CSize(40, 16))) << c.what;
        }
        EXPECT_EQ(texts[0].textColor, RGB(128, 128, 128));
        EXPECT_EQ(texts[0].bkMode, TRANSPARENT);
        EXPECT_EQ(dc.GetCurrentFont(), CFont()) << "the device's font is back";
        EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    }
}

TEST(GraphicDimension, ArrowTailsByLength)
{
    struct TCase {
        CPoint first, second;
        std::vector<std::vector<CPoint>> shafts;  // each arrow's shaft: from the head's base to its tail
        const char* label = "Label";
    };
    const TCase cases[] = {
        {{0, 50}, {100, 50}, {{{10, 50}, {26, 50}}, {{90, 50}, {74, 50}}}},
        // no label, no gap
        {{0, 50}, {100, 50}, {{{10, 50}, {50, 50}}, {{90, 50}, {50, 50}}}, ""},
        {{0, 0}, {55, 0}, {{{10, 0}, {55, 0}}, {{45, 0}, {0, 0}}}},
        {{0, 0}, {20, 0}, {{{-10, 0}, {-20, 0}}, {{30, 0}, {40, 0}}}},
        {{50, 100}, {50, 0}, {{{50, 90}, {50, 74}}, {{50, 10}, {50, 26}}}},
    };
    for (const TCase& c : cases) {
        CRecordingDC dc;
        CFont font = DimensionFont();
        CGraphicDimension dimension(&dc);
        dimension.m_labelFont = &font;
        dimension.m_tickAtFirst = dimension.m_tickAtSecond = 0;
        dimension.m_label = c.label;
        dimension.SetPoints(c.first.x, c.first.y, c.second.x, c.second.y);
        dimension.Draw();
        std::vector<std::vector<CPoint>> shafts;
        for (const TDrawCall& line : dc.CallsOf(EDrawOp::Line))
            shafts.push_back(line.points);
        EXPECT_EQ(shafts, c.shafts) << c.first.x << "," << c.first.y << " - " << c.second.x << "," << c.second.y;
    }
}

TEST(GraphicDimension, TicksStandAcrossTheLine)
{
    CRecordingDC dc;
    CFont font = DimensionFont();
    CGraphicDimension dimension(&dc);
    dimension.m_labelFont = &font;
    dimension.SetPoints(0, 50, 100, 50);
    dimension.m_tickAtSecond = 0;
    dimension.Draw();
    const std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].points, (std::vector<CPoint>{{0, 45}, {0, 55}}));
}

TEST(GraphicDimension, LabelPlacesAndBoxesOfADimensionWithItsArrowsOutside)
{
    struct TCase {
        int position;
        int horizontal;
        int anchor;
        CPoint first, second;
        CPoint topLeft;  // where the label, 40 x 16, is written
        CRect box;       // what it covers
        LONG escapement = 0;
    };
    const TCase cases[] = {
        // middle (10, 0); half a tick (5) toward the first point, centred
        {CGraphicDimension::labelTowardFirst, 0, 4, {0, 0}, {20, 0}, {5 - 20, 0 - 8}, {-15, -8, 25, 8}},
        {CGraphicDimension::labelTowardSecond, 0, 4, {0, 0}, {20, 0}, {15 - 20, 0 - 8}, {-5, -8, 35, 8}},
        // the second tail (40, 0), left edge there, middle row
        {CGraphicDimension::labelAtSecondTail, 0, 4, {0, 0}, {20, 0}, {40, -8}, {40, -8, 80, 8}},
        {CGraphicDimension::labelAtFirstTail, 0, 4, {0, 0}, {20, 0}, {-20 - 20, -8}, {-40, -8, 0, 8}},
        // level labels: a flat line's right column goes to the tail further left (-20, 0)
        {CGraphicDimension::labelAlong, 1, 2, {0, 0}, {20, 0}, {-20 - 40, 0}, {-60, 0, -20, 16}},
        {CGraphicDimension::labelAlong, 1, 0, {0, 0}, {20, 0}, {40, 0}, {40, 0, 80, 16}},
        {CGraphicDimension::labelAlong, 1, 4, {0, 0}, {20, 0}, {10 - 20, -8}, {-10, -8, 30, 8}},
        // a steep line's top row goes to the higher tail (0, -20)
        {CGraphicDimension::labelAlong, 1, 1, {0, 0}, {0, 20}, {-20, -20}, {-20, -20, 20, -4}},
        {CGraphicDimension::labelAlong, 1, 7, {0, 0}, {0, 20}, {-20, 40 - 16}, {-20, 24, 20, 40}},
        // beyond the first tail (50, -20): turned down the line, centred on it, a quarter of its
        // height (4) past the tail
        {CGraphicDimension::labelBeyondFirstTail, 0, 4, {50, 0}, {50, 20}, {58, -64}, {42, -64, 58, -24}, 2700},
    };
    for (const TCase& c : cases) {
        CRecordingDC dc;
        CFont font = DimensionFont();
        CGraphicDimension dimension(&dc);
        dimension.m_labelFont = &font;
        dimension.m_labelPosition = c.position;
        dimension.m_horizontalLabel = c.horizontal;
        dimension.m_labelAnchor = c.anchor;
        dimension.SetPoints(c.first.x, c.first.y, c.second.x, c.second.y);
        dimension.Draw();
        const std::vector<TDrawCall> texts = dc.CallsOf(EDrawOp::TextOut);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].points[0], c.topLeft) << "position " << c.position << " anchor " << c.anchor;
        EXPECT_EQ(texts[0].font.GetLogFontRecord().lfEscapement, c.escapement) << "position " << c.position;
        EXPECT_EQ(dimension.GetLabelBox(), c.box) << "position " << c.position << " anchor " << c.anchor;
    }
}

TEST(GraphicDimension, NothingWithoutAFontOrALength)
{
    CFont font = DimensionFont();
    for (const bool withFont : {false, true}) {
        CRecordingDC dc;
        CGraphicDimension dimension(&dc);
        dimension.m_labelFont = withFont ? &font : nullptr;
        dimension.SetPoints(5, 5, withFont ? 5 : 50, 5);
        dimension.Draw();
        EXPECT_TRUE(dc.Calls().empty()) << withFont;
        EXPECT_TRUE(dimension.GetLabelBox().IsRectEmpty()) << withFont;
    }
    CGraphicDimension blind(nullptr);
    blind.m_labelFont = &font;
    blind.Draw();
}
