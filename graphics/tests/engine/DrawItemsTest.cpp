// The draw items on the recording device (96 pixels per inch, 8 units a character), each drawn
// at an origin and scale chosen so that the device points are easy to work out by hand.

#include "framework/drawing/GraphicDimension.h"
#include "graphics/engine/ClosedOutlineDrawItem.h"
#include "graphics/engine/DimensionDrawItem.h"
#include "graphics/engine/LeaderLabelDrawItem.h"
#include "graphics/engine/LineSetDrawItem.h"
#include "graphics/engine/PointSetDrawItem.h"
#include "graphics/tests/engine/FakeEntityProvider.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

using Outline = CGraphicsEngine::CClosedOutlineDrawItem;

constexpr int kEntity = 7;
constexpr COLORREF kPen = RGB(10, 20, 30);
constexpr COLORREF kFill = RGB(240, 240, 240);

CFont FontOfHeight(int height)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    return CFont(logFont);
}

std::vector<std::pair<CPoint, CPoint>> LinesOf(const CRecordingDC& dc)
{
    std::vector<std::pair<CPoint, CPoint>> lines;
    for (const TDrawCall& call : dc.CallsOf(EDrawOp::Line))
        lines.emplace_back(call.points[0], call.points[1]);
    return lines;
}

// Units of a masonry fill rebuilt from its one-unit gradient stripes: a stripe in the start
// colour begins a unit.
std::vector<CRect> MasonryUnits(const CRecordingDC& dc)
{
    std::vector<CRect> units;
    for (const TDrawCall& call : dc.CallsOf(EDrawOp::FillSolidRect)) {
        const bool continues = !units.empty() && call.color != RGB(250, 250, 250) &&
                               units.back().right == call.rect.left && units.back().top == call.rect.top;
        if (continues)
            units.back().right = call.rect.right;
        else
            units.push_back(call.rect);
    }
    return units;
}

class DrawItemTest : public testing::Test {
protected:
    CFakeEntityProvider m_provider;
    CRecordingDC m_dc;
};

} // namespace

TEST_F(DrawItemTest, ACrossFilledOutlineIsFilledCrossedAndOutlined)
{
    m_provider.outlines[kEntity] = CFakeEntityProvider::Rectangle(0, 0, 10, 5);
    Outline item(0.0, &m_provider, kEntity, kPen, PS_DASH, 2, true, kFill, Outline::fillCross, nullptr);
    // Origin (0, 100), scale 10: the corners (0, 100), (100, 100), (100, 50), (0, 50).
    item.Draw(&m_dc, 0, 100, 10.0);

    const std::vector<CPoint> corners{{0, 100}, {100, 100}, {100, 50}, {0, 50}};
    const auto fills = m_dc.CallsOf(EDrawOp::FillRgn);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].fill, CBrush(kFill));
    ASSERT_EQ(fills[0].region.Parts().size(), 1u);
    EXPECT_EQ(fills[0].region.Parts()[0].points, corners);
    EXPECT_EQ(fills[0].region.Parts()[0].fillMode, WINDING);

    const auto diagonals = m_dc.CallsOf(EDrawOp::Line);
    ASSERT_EQ(diagonals.size(), 2u);
    EXPECT_EQ(LinesOf(m_dc), (std::vector<std::pair<CPoint, CPoint>>{{{0, 100}, {100, 50}}, {{100, 100}, {0, 50}}}));
    EXPECT_EQ(diagonals[0].pen, CPen(PS_DASH, 2, kPen));

    const auto outlines = m_dc.CallsOf(EDrawOp::Polygon);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].points, corners);
    EXPECT_EQ(outlines[0].pen, CPen(PS_DASH, 2, kPen));
    EXPECT_EQ(outlines[0].brush, CBrush::Null());
}

TEST_F(DrawItemTest, FillStylesByNumber)
{
    m_provider.outlines[kEntity] = CFakeEntityProvider::Rectangle(0, 0, 10, 5);
    const struct {
        int style;
        bool solidFill;
        std::vector<CBrush> fills;
    } cases[] = {
        {Outline::fillBackDiagonal, true, {CBrush(HS_BDIAGONAL, kPen)}},
        {Outline::fillForwardDiagonal, false, {CBrush(HS_FDIAGONAL, kPen)}},
        {Outline::fillDiagonalCross, false, {CBrush(HS_DIAGCROSS, kPen)}},
        {Outline::fillHorizontal, false, {CBrush(HS_HORIZONTAL, kPen)}},
        {Outline::fillVertical, false, {CBrush(HS_VERTICAL, kPen)}},
        {Outline::fillNone, true, {}},
        {Outline::fillSolid, true, {CBrush(kFill)}},
        {Outline::fillSolid, false, {}},
        {42, true, {}},
    };
    for (const auto& c : cases) {
        m_dc.Clear();
        Outline(0.0, &m_provider, kEntity, kPen, PS_SOLID, 1, c.solidFill, kFill, c.style, nullptr).Draw(&m_dc, 0, 100, 10.0);
        std::vector<CBrush> fills;
        for (const TDrawCall& call : m_dc.CallsOf(EDrawOp::FillRgn)) {
            fills.push_back(call.fill);
            if (call.fill.GetStyle() == BS_HATCHED) {
                EXPECT_EQ(call.bkMode, TRANSPARENT) << "style " << c.style;
            }
        }
        EXPECT_EQ(fills, c.fills) << "style " << c.style;
        EXPECT_EQ(m_dc.CallsOf(EDrawOp::Polygon).size(), 1u) << "style " << c.style;
    }
}

TEST_F(DrawItemTest, TheNoOutlineColourFillsWithoutABorder)
{
    m_provider.outlines[kEntity] = CFakeEntityProvider::Rectangle(0, 0, 10, 5);
    Outline(0.0, &m_provider, kEntity, Outline::kNoOutline, PS_SOLID, 1, true, kFill, Outline::fillSolid, nullptr)
        .Draw(&m_dc, 0, 100, 10.0);
    ASSERT_EQ(m_dc.CallsOf(EDrawOp::FillRgn).size(), 1u);
    const auto outlines = m_dc.CallsOf(EDrawOp::Polygon);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].pen.GetStyle(), PS_NULL);
}

TEST_F(DrawItemTest, OutlinesLaidEndToEndGetOneLabelEachAtTheirCentres)
{
    m_provider.outlineSets[kEntity] = {
        CFakeEntityProvider::Points({{0, 0}, {4, 0}, {4, 2}, {0, 2}, {6, 0}, {10, 0}, {10, 4}, {6, 4}, {99, 99}}), 4};
    m_provider.entityLabels[kEntity] = {"A"};
    CFont font = FontOfHeight(12);
    Outline(0.0, &m_provider, kEntity, kPen, PS_SOLID, 1, false, kFill, Outline::fillNone, &font).Draw(&m_dc, 0, 100, 10.0);

    EXPECT_EQ(m_dc.CallsOf(EDrawOp::Polygon).size(), 2u) << "the ninth point is left over";
    const auto labels = m_dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(labels.size(), 1u) << "one label for two outlines";
    EXPECT_EQ(labels[0].text, "A");
    EXPECT_EQ(labels[0].points[0], CPoint(20, 90));
    EXPECT_EQ(labels[0].textAlign, TA_CENTER | TA_BASELINE);
    EXPECT_EQ(labels[0].textColor, kPen);
    EXPECT_EQ(labels[0].bkColor, kFill);
    EXPECT_EQ(labels[0].font, font);
    EXPECT_EQ(m_dc.GetTextAlign(), TA_LEFT | TA_TOP) << "the alignment comes back";
}

TEST_F(DrawItemTest, TooFewPointsDrawNothing)
{
    m_provider.outlines[kEntity] = CFakeEntityProvider::Points({{0, 0}, {1, 1}});
    Outline(0.0, &m_provider, kEntity, kPen, PS_SOLID, 1, true, kFill, Outline::fillSolid, nullptr).Draw(&m_dc, 0, 0, 1.0);
    Outline(0.0, &m_provider, 99, kPen, PS_SOLID, 1, true, kFill, Outline::fillSolid, nullptr).Draw(&m_dc, 0, 0, 1.0);
    m_provider.pointSets[kEntity] = TArrayRealPoints();
    m_provider.dotDiameters[kEntity] = 1.0;
    CGraphicsEngine::CPointSetDrawItem(0.0, &m_provider, kEntity, kPen, kPen).Draw(&m_dc, 0, 0, 1.0);
    EXPECT_TRUE(m_dc.Calls().empty());
}

TEST_F(DrawItemTest, MasonryRunsInBondFromTheBottomUpCutToTheOutline)
{
    m_provider.outlines[kEntity] = CFakeEntityProvider::Rectangle(0, 0, 48, 24);
    // Scale 1, origin (0, 24): the outline covers (0, 0, 48, 24).
    Outline(0.0, &m_provider, kEntity, kPen, PS_SOLID, 1, false, kFill, Outline::fillMasonry, nullptr)
        .Draw(&m_dc, 0, 24, 1.0);
    EXPECT_EQ(MasonryUnits(m_dc), (std::vector<CRect>{
                                      {0, 16, 16, 24}, {16, 16, 32, 24}, {32, 16, 48, 24},
                                      {0, 8, 8, 16}, {8, 8, 24, 16}, {24, 8, 40, 16}, {40, 8, 48, 16},
                                      {0, 0, 16, 8}, {16, 0, 32, 8}, {32, 0, 48, 8},
                                  }));
    EXPECT_EQ(m_dc.GetCurrentBrush(), CBrush()) << "the brush comes back";
}

TEST_F(DrawItemTest, MasonryFollowsTheUnitSizeAndDrawsNothingForUnitsUnderOneDeviceUnit)
{
    m_provider.outlines[kEntity] = CFakeEntityProvider::Rectangle(0, 0, 48, 24);
    m_provider.unitSizes[kEntity] = CSize(24, 12);
    Outline item(0.0, &m_provider, kEntity, kPen, PS_SOLID, 1, false, kFill, Outline::fillMasonry, nullptr);
    item.Draw(&m_dc, 0, 24, 1.0);
    EXPECT_EQ(MasonryUnits(m_dc), (std::vector<CRect>{{0, 12, 24, 24}, {24, 12, 48, 24}, {0, 0, 12, 12},
                                                      {12, 0, 36, 12}, {36, 0, 48, 12}}));

    m_dc.Clear();
    m_provider.outlines[kEntity] = CFakeEntityProvider::Rectangle(0, 0, 48000, 24000);
    item.Draw(&m_dc, 0, 240, 0.01);
    EXPECT_TRUE(m_dc.CallsOf(EDrawOp::FillSolidRect).empty()) << "a unit 0.16 units wide";
    EXPECT_EQ(m_dc.CallsOf(EDrawOp::Polygon).size(), 1u);
}

TEST_F(DrawItemTest, LineSetsDrawTheirPointsInPairsWithLabelsAtTheMiddles)
{
    TArrayRealPoints bars = CFakeEntityProvider::Points({{0, 0}, {10, 0}, {0, 2}, {10, 2}, {0, 4}});
    bars.lineWidth = 0.25;
    m_provider.lineSet[kEntity] = bars;
    m_provider.entityLabels[kEntity] = {"#5\r", "\r\n#6", "unused"};
    CFont font = FontOfHeight(-14);
    CGraphicsEngine::CLineSetDrawItem(0.0, &m_provider, kEntity, RGB(100, 200, 50), PS_SOLID, &font)
        .Draw(&m_dc, 0, 100, 10.0);

    EXPECT_EQ(LinesOf(m_dc), (std::vector<std::pair<CPoint, CPoint>>{{{0, 100}, {100, 100}}, {{0, 80}, {100, 80}}}))
        << "p4 has no partner";
    const auto lines = m_dc.CallsOf(EDrawOp::Line);
    EXPECT_EQ(lines[0].pen, CPen(PS_SOLID, 2, RGB(100, 200, 50))) << "width trunc(10 x 0.25)";
    const auto labels = m_dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "#5");
    EXPECT_EQ(labels[0].points[0], CPoint(50, 100));
    EXPECT_EQ(labels[1].text, "\n#6") << "the line feed stays";
    EXPECT_EQ(labels[1].points[0], CPoint(50, 94)) << "one font height below the middle (80 + 14)";
    EXPECT_EQ(labels[1].textColor, RGB(50, 100, 25)) << "the colour darkened by half";
    EXPECT_EQ(labels[1].textAlign, TA_CENTER | TA_BASELINE);
}

TEST_F(DrawItemTest, ASetTooShortEndsTheLineSetsAndLabelsRunOnAcrossSets)
{
    m_provider.lineSets[kEntity] = {CFakeEntityProvider::Points({{0, 0}, {1, 0}}),
                                   CFakeEntityProvider::Points({{0, 1}, {1, 1}}),
                                   CFakeEntityProvider::Points({{5, 5}}),
                                   CFakeEntityProvider::Points({{0, 2}, {1, 2}})};
    m_provider.entityLabels[kEntity] = {"first", "second"};
    CGraphicsEngine::CLineSetDrawItem(0.0, &m_provider, kEntity, kPen, PS_SOLID, nullptr).Draw(&m_dc, 0, 100, 10.0);
    EXPECT_EQ(m_dc.CallsOf(EDrawOp::Line).size(), 2u);
    const auto labels = m_dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1].text, "second");
    EXPECT_EQ(labels[1].points[0], CPoint(5, 90));
}

TEST_F(DrawItemTest, DotsAreCirclesOfTheRoundedUpRadius)
{
    m_provider.pointSets[kEntity] = CFakeEntityProvider::Points({{10, 10}, {20, 10}});
    m_provider.dotDiameters[kEntity] = 1.0;
    CGraphicsEngine::CPointSetDrawItem(0.0, &m_provider, kEntity, RGB(0, 0, 200), RGB(255, 255, 255))
        .Draw(&m_dc, 0, 100, 3.0);
    const auto dots = m_dc.CallsOf(EDrawOp::Ellipse);
    ASSERT_EQ(dots.size(), 2u);
    // r = ceil(3 x 0.5) = 2 about (30, 70) and (60, 70).
    EXPECT_EQ(dots[0].rect, CRect(28, 68, 32, 72));
    EXPECT_EQ(dots[1].rect, CRect(58, 68, 62, 72));
    EXPECT_EQ(dots[0].brush, CBrush(RGB(0, 0, 200)));
    EXPECT_EQ(dots[0].pen, CPen(PS_SOLID, 1, RGB(255, 255, 255)));
}

TEST_F(DrawItemTest, DimensionsStandOffByLevelAndSide)
{
    using Dimension = CFakeEntityProvider::TDimension;
    m_provider.points[1] = CRealPoint(0, 0);
    m_provider.points[2] = CRealPoint(10, 0);
    m_provider.points[3] = CRealPoint(10, 6);
    CFont font = FontOfHeight(12);
    const struct {
        const char* what;
        Dimension dimension;
        double textHeight;
        CPoint first, second;
    } cases[] = {
        // Origin (100, 200), scale 10: points 1 and 2 at (100, 200) and (200, 200).
        {"level 2 above, (2 x 2 - 1) x trunc(96 x 0.25)", {Dimension::betweenPlacedPoints, 1, 2, 0, "10'", 3, 2}, 0.25,
         {100, 128}, {200, 128}},
        {"level 1 above, trunc(96 x 0.15)", {Dimension::betweenPlacedPoints, 1, 2, 0, "10'", 3, 1}, 0.15,
         {100, 186}, {200, 186}},
        {"level 1 below", {Dimension::betweenPlacedPoints, 1, 2, 0, "10'", 4, 1}, 0.15, {100, 214}, {200, 214}},
        {"right of points 2 and 3", {Dimension::betweenPlacedPoints, 2, 3, 0, "6'", 1, 1}, 0.15, {214, 200}, {214, 140}},
        {"left of points 2 and 3", {Dimension::betweenPlacedPoints, 2, 3, 0, "6'", 2, 1}, 0.15, {186, 200}, {186, 140}},
        {"level 0 stays on the points", {Dimension::betweenPlacedPoints, 1, 2, 0, "10'", 3, 0}, 0.15,
         {100, 200}, {200, 200}},
        // Along the line, away from the origin (100, 200), which lies on the line's start: the
        // points (110, 140) and (200, 140) move up, since sin(0 - (pi / 2 + a little)) < 0.
        {"along, away from the origin", {Dimension::betweenPoints, 4, 3, 0, "9'"}, 0.15, {110, 126}, {200, 126}},
        {"by length from point 1 along x", {Dimension::byLength, 1, -1, 4.0, "4'", 4, 1}, 0.15,
         {100, 214}, {140, 214}},
        {"by length from point 2 along y", {Dimension::byLength, 2, -1, 6.0, "6'", 1, 1}, 0.15,
         {214, 200}, {214, 140}},
    };
    m_provider.points[4] = CRealPoint(1, 6);
    for (const auto& c : cases) {
        m_dc.Clear();
        m_provider.dimensions[kEntity] = c.dimension;
        CGraphicsEngine::CDimensionDrawItem::TAnswer answer;
        ASSERT_TRUE(CGraphicsEngine::CDimensionDrawItem::AskProvider(m_provider, kEntity, answer)) << c.what;
        CGraphicsEngine::CDimensionDrawItem(0.0, &m_provider, kEntity, answer, kPen, c.textHeight, 0.1, 0.1, false,
                                            CGraphicDimension::labelAlong, &font)
            .Draw(&m_dc, 100, 200, 10.0);
        // The dimension line runs between the moved points; its ticks stand on them.
        const auto lines = LinesOf(m_dc);
        const auto tickAt = [&](const CPoint& point) {
            return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
                return (line.first.x + line.second.x) / 2 == point.x && (line.first.y + line.second.y) / 2 == point.y;
            });
        };
        EXPECT_TRUE(tickAt(c.first)) << c.what;
        EXPECT_TRUE(tickAt(c.second)) << c.what;
        ASSERT_FALSE(m_dc.CallsOf(EDrawOp::TextOut).empty()) << c.what;
        EXPECT_EQ(m_dc.CallsOf(EDrawOp::TextOut)[0].text, c.dimension.text) << c.what;
    }
}

TEST_F(DrawItemTest, DimensionsWithoutAFontOrOutsideTheLevelsDrawNothing)
{
    using Dimension = CFakeEntityProvider::TDimension;
    m_provider.points[1] = CRealPoint(0, 0);
    m_provider.points[2] = CRealPoint(10, 0);
    CFont font = FontOfHeight(12);
    const struct {
        Dimension dimension;
        CFont* font;
    } cases[] = {
        {{Dimension::betweenPlacedPoints, 1, 2, 0, "x", 3, 1}, nullptr},
        {{Dimension::betweenPlacedPoints, 1, 2, 0, "x", 3, -1}, &font},
        {{Dimension::betweenPlacedPoints, 1, 2, 0, "x", 3, 20}, &font},
        {{Dimension::betweenPlacedPoints, 1, 1, 0, "x", 3, 1}, &font},
    };
    for (const auto& c : cases) {
        m_provider.dimensions[kEntity] = c.dimension;
        CGraphicsEngine::CDimensionDrawItem::TAnswer answer;
        ASSERT_TRUE(CGraphicsEngine::CDimensionDrawItem::AskProvider(m_provider, kEntity, answer));
        CGraphicsEngine::CDimensionDrawItem(0.0, &m_provider, kEntity, answer, kPen, 0.15, 0.1, 0.1, false,
                                            CGraphicDimension::labelAlong, c.font)
            .Draw(&m_dc, 100, 200, 10.0);
    }
    EXPECT_TRUE(m_dc.Calls().empty());
}

TEST_F(DrawItemTest, AskingForADimensionTakesTheFirstFormTheProviderServes)
{
    using Dimension = CFakeEntityProvider::TDimension;
    CGraphicsEngine::CDimensionDrawItem::TAnswer answer;
    m_provider.dimensions[kEntity] = {Dimension::betweenPoints, 3, 8, 0, "s"};
    ASSERT_TRUE(CGraphicsEngine::CDimensionDrawItem::AskProvider(m_provider, kEntity, answer));
    EXPECT_EQ(std::tie(answer.firstPointId, answer.secondPointId, answer.side, answer.level, answer.offsetForm),
              std::make_tuple(3, 8, 0, 1, false))
        << "points along: side 0, level 1";
    m_provider.dimensions[kEntity] = {Dimension::byLength, 5, 0, 2.5, "l", 2, 3};
    ASSERT_TRUE(CGraphicsEngine::CDimensionDrawItem::AskProvider(m_provider, kEntity, answer));
    EXPECT_EQ(std::tie(answer.firstPointId, answer.secondPointId, answer.side, answer.level, answer.offsetForm),
              std::make_tuple(5, -1, 2, 3, true));
    EXPECT_EQ(answer.offset, 2.5);
    EXPECT_FALSE(CGraphicsEngine::CDimensionDrawItem::AskProvider(m_provider, 99, answer));
}

namespace {

// An engine fitted to the outline (0, 0)-(10, 5) in (0, 0, 1000, 1000): scale 100, origin (0, 750).
class EngineItemTest : public DrawItemTest {
protected:
    EngineItemTest()
    {
        m_style.labelFont = &m_font;
        m_style.breakHeight = 0.2;
        m_style.breakWidth = 0.1;
        m_style.breakExtension = 0.1;
        m_provider.outlines[kEntity] = CFakeEntityProvider::Rectangle(0, 0, 10, 5);
        m_engine.m_style = &m_style;
        m_engine.AddClosedOutline(&m_provider, kEntity, kPen, PS_SOLID, 1, false, kFill, Outline::fillNone);
    }

    void Draw()
    {
        m_engine.Draw(&m_dc, CRect(0, 0, 1000, 1000), 0.0);
    }

    CFont m_font = FontOfHeight(16);
    TDrawingStyle m_style;
    CGraphicsEngine m_engine;
};

} // namespace

TEST_F(EngineItemTest, LeaderLabelsStandInAColumnWithLeadersToTheirPoints)
{
    m_provider.points[1] = CRealPoint(2, 1);  // (200, 650)
    m_engine.m_leaderLabelArea = CRect(500, 100, 900, 400);
    m_engine.AddLeaderLabel(&m_provider, 1, "#5", RGB(4, 67, 255), RGB(151, 203, 255));
    m_engine.AddLeaderLabel(&m_provider, 1, "", RGB(4, 67, 255), RGB(151, 203, 255));
    m_engine.AddLeaderLabel(&m_provider, 1, "#6 @ 12", RGB(4, 67, 255), RGB(151, 203, 255));
    Draw();

    // Rows n = 1 and 3 (row 2 left empty): y = 100 + 16 n - 8; the text's middle left there.
    const auto texts = m_dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].points[0], CPoint(500, 100)) << "reference (500, 108), half a line up";
    EXPECT_EQ(texts[1].points[0], CPoint(500, 132)) << "reference (500, 140)";
    EXPECT_EQ(texts[0].textColor, RGB(4, 67, 255));
    // Attached at the left: the leader ends trunc(96 x 0.05) = 4 before the text and turns
    // 4 + trunc(96 x 0.125) = 16 before it.
    EXPECT_EQ(LinesOf(m_dc), (std::vector<std::pair<CPoint, CPoint>>{{{200, 650}, {484, 108}},
                                                                    {{484, 108}, {496, 108}},
                                                                    {{200, 650}, {484, 140}},
                                                                    {{484, 140}, {496, 140}}}));
    EXPECT_EQ(m_dc.CallsOf(EDrawOp::Line)[0].pen, CPen(PS_SOLID, 1, RGB(151, 203, 255)));
}

TEST_F(EngineItemTest, LeadersFromTheRightTurnPastTheWidestLabel)
{
    m_provider.points[1] = CRealPoint(2, 1);
    m_engine.m_leaderLabelArea = CRect(500, 100, 900, 400);
    m_engine.m_leadersAttachLeft = false;
    m_engine.m_leaderStep = 0.5;
    m_engine.AddLeaderLabel(&m_provider, 1, "AB", 0, 0);
    m_engine.AddLeaderLabel(&m_provider, 1, "ABCD", 0, 0);
    Draw();
    EXPECT_EQ(m_engine.GetWidestLeaderLabel(), 32);
    // Row 2 steps trunc(96 x 0.5) = 48 across. The corner is 12 past the widest label (32), the
    // end 4 past the label's own width.
    EXPECT_EQ(LinesOf(m_dc), (std::vector<std::pair<CPoint, CPoint>>{{{200, 650}, {544, 108}},
                                                                    {{544, 108}, {520, 108}},
                                                                    {{200, 650}, {592, 124}},
                                                                    {{592, 124}, {584, 124}}}));
}

TEST_F(EngineItemTest, ALeaderFromAPointPastTheColumnComesInFromTheRight)
{
    // (200, 650) before the column, (900, 650) past its corner 12 after the widest label (32)
    // at 500: that one alone turns on the right.
    m_provider.points[1] = CRealPoint(2, 1);
    m_provider.points[2] = CRealPoint(9, 1);
    m_engine.m_leaderLabelArea = CRect(500, 100, 900, 400);
    m_engine.AddLeaderLabel(&m_provider, 1, "ABCD", 0, 0);
    m_engine.AddLeaderLabel(&m_provider, 2, "AB", 0, 0);
    Draw();
    EXPECT_EQ(LinesOf(m_dc), (std::vector<std::pair<CPoint, CPoint>>{{{200, 650}, {484, 108}},
                                                                    {{484, 108}, {496, 108}},
                                                                    {{900, 650}, {544, 124}},
                                                                    {{544, 124}, {520, 124}}}));
}

TEST_F(EngineItemTest, BreakLinesStandAtTheLimitOrTheExtentsEdge)
{
    // A at (500, 750) and B at (500, 250): B above A.
    m_provider.points[1] = CRealPoint(5, 0);
    m_provider.points[2] = CRealPoint(5, 5);
    m_provider.points[3] = CRealPoint(0, 2);   // (0, 550)
    m_provider.points[4] = CRealPoint(10, 2);  // (1000, 550)
    const struct {
        const char* what;
        int a, b;
        bool vertical, filled;
        int limit;
        CPoint start, end;
    } cases[] = {
        {"filled, B above A: the smaller of the limit and the right edge", 1, 2, true, true, 1200, {1000, 750}, {1000, 250}},
        {"filled, B above A, a limit inside", 1, 2, true, true, 800, {800, 750}, {800, 250}},
        {"filled, B below A: the larger of the limit and the left edge", 2, 1, true, true, -100, {0, 250}, {0, 750}},
        {"not filled, B above A: the larger of the limit and the left edge", 1, 2, true, false, 1200,
         {1200, 750}, {1200, 250}},
        {"across, filled, B right of A: the smaller of the limit and the top", 3, 4, false, true, 400,
         {0, 250}, {1000, 250}},
        {"across, filled, B left of A: the larger of the limit and the bottom", 4, 3, false, true, 700,
         {1000, 750}, {0, 750}},
    };
    for (const auto& c : cases) {
        m_dc.Clear();
        CGraphicsEngine engine;
        engine.m_style = &m_style;
        engine.AddClosedOutline(&m_provider, kEntity, kPen, PS_SOLID, 1, false, kFill, Outline::fillNone);
        engine.AddCutoff(&m_provider, c.a, c.b, c.vertical, c.limit, RGB(0, 128, 0), c.filled, kFill);
        engine.Draw(&m_dc, CRect(0, 0, 1000, 1000), 0.0);
        const auto lines = m_dc.CallsOf(EDrawOp::Polyline);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        const std::vector<CPoint>& points = lines[0].points;
        // The symbol runs from a point past the start, through the line, to a point past the end.
        const bool vertical = c.end.x == c.start.x;
        EXPECT_EQ(vertical ? points.front().x : points.front().y, vertical ? c.start.x : c.start.y) << c.what;
        EXPECT_EQ(vertical ? points.back().x : points.back().y, vertical ? c.end.x : c.end.y) << c.what;
        EXPECT_EQ(lines[0].pen.GetColor(), RGB(0, 128, 0)) << c.what;
        EXPECT_EQ(m_dc.CallsOf(EDrawOp::FillRgn).size(), c.filled ? 2u : 0u) << c.what << ": the two filled triangles";
    }
}
