// A chart drawn into (0, 0, 400, 300) on the recording device at 96 pixels per inch: title font
// Verdana 12 pt (16 units), tick-label and axis-title fonts 0.17 in (16 units), values without
// a unit.

#include "graphics/plot/GraphicDataPlot.h"

#include "framework/units/Quantity.h"
#include "graphics/tests/plot/FakePlotProvider.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

constexpr COLORREF kGridGrey = RGB(200, 200, 200);

// Holds a new plot, provider and device for each test. The device keeps adding to its record, so a
// test that draws more than once clears it in between, or the counts would include the earlier
// drawing.
class GraphicDataPlotTest : public testing::Test {
protected:
    GraphicDataPlotTest()
    {
        m_plot.SetQuantities(&GetDummyQuantity(), &GetDummyQuantity());
        // Three points that just fill the provider's default extents, x 0 .. 100 and y -3 .. 7.
        m_provider.curves = {{{0, -3}, {50, 7}, {100, 2}}};
    }

    void Draw() { m_plot.Draw(&m_dc, CRect(0, 0, 400, 300), &m_provider); }

    // The lines drawn in that pen.
    std::vector<std::pair<CPoint, CPoint>> LinesIn(const CPen& pen) const
    {
        std::vector<std::pair<CPoint, CPoint>> lines;
        // Grid, zero line, curves and crosses are all recorded as Line calls, so the pen is what
        // tells them apart. The order of drawing is kept.
        for (const TDrawCall& call : m_dc.CallsOf(EDrawOp::Line))
            if (call.pen == pen)
                lines.emplace_back(call.points[0], call.points[1]);
        return lines;
    }

    CGraphicDataPlot m_plot;
    CFakePlotProvider m_provider;
    CRecordingDC m_dc;
};

} // namespace

TEST_F(GraphicDataPlotTest, ThePlotAreaLeavesRoomForLabelsTitlesAndATenth)
{
    Draw();
    CRect plot;
    m_plot.GetPlotRect(&plot);
    // Left 3 x 16, top 16, bottom 300 - 16 - 16, right 400 - trunc(0.1 x 400).
    EXPECT_EQ(plot, CRect(48, 16, 360, 268));
    const auto frames = m_dc.CallsOf(EDrawOp::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    // GDI's Rectangle leaves out the right and bottom edges, so the box reaches one unit further
    // for the border to fall on 360 and 268.
    EXPECT_EQ(frames[0].rect, CRect(48, 16, 361, 269));
    EXPECT_EQ(frames[0].pen, CPen(PS_INSIDEFRAME, 1, RGB(0, 0, 0)));
}

TEST_F(GraphicDataPlotTest, GridLinesDivideThePlotArea)
{
    Draw();
    // Sets, because only the positions matter: neither the order of the lines nor a line drawn
    // twice changes the result. Six divisions give seven lines each way, 252 / 6 = 42 apart in y
    // and 312 / 6 = 52 in x.
    std::set<int> ys;
    std::set<int> xs;
    for (const auto& [from, to] : LinesIn(CPen(PS_DOT, 1, kGridGrey))) {
        if (from.y == to.y)
            ys.insert(from.y);
        else
            xs.insert(from.x);
    }
    EXPECT_EQ(ys, (std::set<int>{16, 58, 100, 142, 184, 226, 268}));
    EXPECT_EQ(xs, (std::set<int>{48, 100, 152, 204, 256, 308, 360}));
}

TEST_F(GraphicDataPlotTest, TickLabelsStandBesideTheirGridLines)
{
    Draw();
    std::vector<std::pair<CString, CRect>> labels;
    for (const TDrawCall& call : m_dc.DrawnTexts())
        labels.emplace_back(call.text, call.rect);
    // y from 8 down to -4 in steps of 2, boxes trunc(252 / 7) = 36 high about each line, the end
    // ones moved in by half a 16-unit line to keep inside 16 .. 268; x from 0 to 100 (exact: the
    // curve belongs to a horizontal member), boxes as wide as the grid spacing, trunc(312 / 6).
    ASSERT_GE(labels.size(), 14u);
    // Centred on its line at 16 the box would be -2 .. 34; half a line lower it is 6 .. 42. The
    // lowest, about 268, goes from 250 .. 286 up to 242 .. 278, while the one at 58 stays centred
    // as 40 .. 76.
    EXPECT_EQ(labels[0], std::make_pair(CString(" 8"), CRect(0, 6, 48, 42)));
    EXPECT_EQ(labels[1], std::make_pair(CString(" 6"), CRect(0, 40, 48, 76)));
    EXPECT_EQ(labels[6], std::make_pair(CString(" -4"), CRect(0, 242, 48, 278)));
    EXPECT_EQ(labels[7], std::make_pair(CString("0"), CRect(22, 268, 74, 300)));
    EXPECT_EQ(labels[13].first, "100");
    const auto texts = m_dc.DrawnTexts();
    EXPECT_EQ(texts[0].format, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(texts[7].format, DT_CENTER);
}

TEST_F(GraphicDataPlotTest, CrowdedTickLabelsShowEverySecondOrThird)
{
    // Into (0, 0, 200, 150): a plot area of 132 x 102. Along x "16.67" and a space (48 units)
    // need three 22-unit spacings; along y a line and a half (25 units) two 17-unit ones.
    m_plot.Draw(&m_dc, CRect(0, 0, 200, 150), &m_provider);
    std::vector<CString> texts;
    for (const TDrawCall& call : m_dc.DrawnTexts())
        texts.push_back(call.text);
    // The first label of each axis is kept and the skipping counts from there: 8, 4, 0, -4 down
    // the side and 0, 50, 100 along the bottom. The chart's title is drawn last.
    EXPECT_EQ(texts, (std::vector<CString>{" 8", " 4", " 0", " -4", "0", "50", "100", "Stem Moment"}));
    // Centred on the first grid line, at 48, with 3 x 22 = 66 units of width: 48 - 33 = 15 to 48 +
    // 33 = 81.
    EXPECT_EQ(m_dc.DrawnTexts()[4].rect, CRect(15, 118, 81, 150)) << "three spacings wide";
}

TEST_F(GraphicDataPlotTest, TheYTitleGetsTheRoomItNeedsAtTheRight)
{
    // Taken from the quantity so that the expected text and width follow the unit's name. The 9
    // below is "Height" with the space and the two brackets, at 8 units a character. The fixed 360
    // of the short title holds only while title, brackets and unit fit in 40 - 4 = 36 units.
    const CString unit = GetDummyQuantity().GetUnitName(GetDummyQuantity().GetUnit());
    const struct {
        const char* title;
        int plotRight;
    } cases[] = {
        // A tenth of 400 holds 0.05 in (4 units) and "H ()" (32).
        {"H", 360},
        {"Height", 400 - 4 - 8 * (9 + unit.GetLength())},
    };
    for (const auto& c : cases) {
        m_dc.Clear();
        m_plot.SetDrawYTitle(true);
        m_provider.yTitle = c.title;
        Draw();
        CRect plot;
        m_plot.GetPlotRect(&plot);
        EXPECT_EQ(plot.right, c.plotRight) << c.title;
        const auto outs = m_dc.CallsOf(EDrawOp::TextOut);
        ASSERT_FALSE(outs.empty()) << c.title;
        EXPECT_EQ(outs.back().text, CString(c.title) + " (" + unit + ")");
        // The title begins 0.05 in, trunc(96 x 0.05) = 4 units, beyond the plot area, whether or
        // not that area had to shrink.
        EXPECT_EQ(outs.back().points.at(0).x, plot.right + 4) << c.title;
    }
}

TEST_F(GraphicDataPlotTest, AZeroLineOnlyWhereZeroLiesInside)
{
    // The zero line shares the frame's pen, but the frame itself is a Rectangle call, so LinesIn
    // finds only zero lines. The x range starts at 0, on the edge, and so adds no upright one.
    const CPen frame(PS_INSIDEFRAME, 1, RGB(0, 0, 0));
    Draw();
    // y from -4 to 8: 268 - trunc(4 / 12 x 252).
    EXPECT_EQ(LinesIn(frame), (std::vector<std::pair<CPoint, CPoint>>{{{48, 184}, {360, 184}}}));
    m_dc.Clear();
    m_provider.yMin = 0.0;
    m_provider.yMax = 8.0;
    Draw();
    EXPECT_TRUE(LinesIn(frame).empty());
}

TEST_F(GraphicDataPlotTest, CurvesMarkersAndSpecialPoints)
{
    m_plot.SetMarkers(true);
    // The same place as the curve's middle point, so its dot and cross are centred on (204, 37):
    // 48 + 50 x 3.12 across and 184 - 7 x 21 up.
    m_provider.specialPoints = {{50, 7}};
    Draw();
    // Scales 312 / 100 and 252 / 12; origin (48, 268 - 84).
    EXPECT_EQ(LinesIn(CPen(PS_SOLID, 1, RGB(0, 0, 255))),
              (std::vector<std::pair<CPoint, CPoint>>{{{48, 247}, {204, 37}}, {{204, 37}, {360, 142}}}));
    const auto ellipses = m_dc.CallsOf(EDrawOp::Ellipse);
    // Three markers, one for each point of the curve, and one dot. Each box is the centre plus and
    // minus 2, with one more at the right and bottom because Ellipse leaves those edges out: (48,
    // 247) gives 46 .. 51 and 245 .. 250.
    ASSERT_EQ(ellipses.size(), 4u);
    // Markers of radius trunc(96 x 0.024) = 2 in green, then the special point's dot.
    EXPECT_EQ(ellipses[0].rect, CRect(46, 245, 51, 250));
    EXPECT_EQ(ellipses[0].pen, CPen(PS_SOLID, 1, RGB(0, 200, 0)));
    EXPECT_EQ(ellipses[0].brush, CBrush::Null());
    EXPECT_EQ(ellipses[3].rect, CRect(202, 35, 207, 40));
    EXPECT_EQ(ellipses[3].brush, CBrush(RGB(200, 0, 0)));
    // The special point's cross: arms of trunc(96 x 0.08) = 7.
    EXPECT_EQ(LinesIn(CPen(PS_SOLID, 1, RGB(200, 0, 0))),
              (std::vector<std::pair<CPoint, CPoint>>{{{197, 37}, {211, 37}}, {{204, 30}, {204, 44}}}));
}

TEST_F(GraphicDataPlotTest, AreasToTheYAxisCloseAtTheBottomOfTheRangeInATint)
{
    m_plot.SetFillMode(CGraphicDataPlot::fillToYAxis);
    Draw();
    const auto fills = m_dc.CallsOf(EDrawOp::FillRgn);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].fill, CBrush(RGB(245, 245, 255)));
    // The outline starts at the foot of the y axis, at 268 and not at the zero line's 184, then
    // follows the curve. The edge from (360, 142) back to the start is not listed, as a polygon
    // region closes itself.
    EXPECT_EQ(fills[0].region.Parts().at(0).points,
              (std::vector<CPoint>{{48, 268}, {48, 247}, {204, 37}, {360, 142}}));
    EXPECT_EQ(fills[0].region.Parts().at(0).fillMode, WINDING);
}

TEST_F(GraphicDataPlotTest, ASeriesWithoutAFormatIsBlackAndSolid)
{
    EXPECT_EQ(m_plot.GetLineColour(6), RGB(0, 0, 0));
    EXPECT_EQ(m_plot.GetLineStyle(6), PS_SOLID);
    m_plot.SetLineFormat(1, RGB(10, 20, 30), PS_DASH);
    EXPECT_EQ(m_plot.GetLineColour(1), RGB(10, 20, 30));
    EXPECT_EQ(m_plot.GetLineStyle(1), PS_DASH);
    // The first curve stays and six of two points, one line each, are added. Just one solid black
    // line then shows that the seventh falls back to the default and that none of the first six is
    // drawn that way.
    m_provider.curves.resize(7, {{0, 0}, {100, 5}});
    Draw();
    EXPECT_EQ(LinesIn(CPen(PS_SOLID, 1, RGB(0, 0, 0))).size(), 1u) << "the seventh curve";
}

TEST_F(GraphicDataPlotTest, TheTitleIsCentredAboveThePlotArea)
{
    Draw();
    const auto texts = m_dc.DrawnTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "Stem Moment");
    // As wide as the plot area and not the chart, so the text is centred on x = 204 instead of
    // 200, in the 16 units above the area.
    EXPECT_EQ(texts.back().rect, CRect(48, 0, 360, 16));
    EXPECT_EQ(texts.back().format, DT_CENTER | DT_BOTTOM);
    EXPECT_EQ(texts.back().textColor, RGB(0, 0, 128));
    EXPECT_EQ(texts.back().font.GetLogFontRecord().lfWeight, FW_BOLD);
}

TEST_F(GraphicDataPlotTest, BadCurvesAndRangesDrawTheFrameAndTitleWithoutFailing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::vector<std::vector<CPlotPoint2D>> curves;
        double yMin, yMax;
        // How many lines the curve should leave. Where points are left out the remaining ones are
        // joined across the gap: (0, 1) and (100, 2) make one line. A range without height or with
        // a NaN bound gives no usable scale, so even good points draw nothing.
        size_t curveLines;
    } cases[] = {
        {"no curves", {}, -3.0, 7.0, 0},
        {"an empty curve", {{}}, -3.0, 7.0, 0},
        {"points that are not finite are left out", {{{0, 1}, {nan, 2}, {50, std::numeric_limits<double>::infinity()}, {100, 2}}},
         -3.0, 7.0, 1},
        {"a range of no height", {{{0, 1}, {100, 2}}}, 2.0, 2.0, 0},
        {"a range that is not finite", {{{0, 1}, {100, 2}}}, -3.0, nan, 0},
    };
    for (const auto& c : cases) {
        m_dc.Clear();
        m_provider.curves = c.curves;
        m_provider.yMin = c.yMin;
        m_provider.yMax = c.yMax;
        Draw();
        EXPECT_EQ(m_dc.CallsOf(EDrawOp::Rectangle).size(), 1u) << c.what;
        EXPECT_EQ(LinesIn(CPen(PS_SOLID, 1, RGB(0, 0, 255))).size(), c.curveLines) << c.what;
        // Needed before back(), which must not be called on an empty vector. A failure here ends
        // the whole test, while the EXPECT checks let the remaining cases run.
        ASSERT_FALSE(m_dc.DrawnTexts().empty()) << c.what;
        EXPECT_EQ(m_dc.DrawnTexts().back().text, "Stem Moment") << c.what;
    }
}

TEST(GrphBkndDivisions, NoDivisionsLeaveTheFrameAlone)
{
    CRecordingDC dc;
    CFont font;
    TGraphBackgroundStyle style;
    // The style holds only pointers to the font, so the font has to outlive the drawing.
    style.tickLabelFont = &font;
    style.axisTitleFont = &font;
    CGrphBknd background;
    background.SetQuantities(&GetDummyQuantity(), &GetDummyQuantity());
    // A count of zero and a negative one are treated alike: neither axis gets grid lines or
    // labels.
    background.SetDivisions(0, -2);
    // Both ranges start at 0, so zero lies on the edge and no zero line can upset the check that
    // no Line is drawn.
    double xMin = 0, xMax = 10, yMin = 0, yMax = 10;
    background.SetRange(xMin, xMax, yMin, yMax, true, true);
    background.SetFillBackgrounds(false);
    background.Draw(&dc, CRect(50, 10, 350, 250), CRect(0, 0, 400, 300), style);
    EXPECT_TRUE(dc.CallsOf(EDrawOp::Line).empty());
    EXPECT_EQ(dc.CallsOf(EDrawOp::Rectangle).size(), 1u);
    EXPECT_TRUE(dc.DrawnTexts().empty()) << "no tick labels";
}
