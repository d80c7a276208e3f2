// The stem force items of the drawer's overlay pass on the default project: the squares of the
// contributing forces, the extreme values and the legend, on the recording device at 96 pixels
// per inch.

#include "graphics/wall/WallDrawer.h"

#include "analysis/results/ResultsCIP.h"
#include "analysis/results/StrengthResults.h"
#include "analysis/stem/StemCheckPointMgr.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/StemPiece.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A drawer that logs the rectangles its items are drawn into.
class CItemLog : public CWallDrawer {
public:
    // An item is passed here with before set and again without, so logging one of the two gives a
    // single entry per item. The call is forwarded unchanged, and the drawing is the same as
    // without the log.
    void DrawPage(CDC* dc, CRect rect, int itemId, INT_PTR param, bool before) override
    {
        if (before)
            drawn.emplace_back(itemId, rect);
        CWallDrawer::DrawPage(dc, rect, itemId, param, before);
    }
    // Items in the order they were begun, nested ones included, each with its rectangle.
    std::vector<std::pair<int, CRect>> drawn;
};

class WallDrawerStemItemsTest : public DefaultProjectDrawingTest {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
    }
    // Draws one item on a device of its own and returns the texts drawn into rectangles. The log
    // is emptied first, so afterwards it describes this drawing alone. The page of 720 x 960 is
    // 7.5 x 10 in.
    std::vector<std::string> Texts(int id)
    {
        CRecordingDC dc(8, 96, false);
        m_drawer.drawn.clear();
        m_drawer.Draw(&dc, CRect(0, 0, 720, 960), id, 0);
        std::vector<std::string> texts;
        for (const TDrawCall& call : dc.DrawnTexts())
            texts.emplace_back(call.text);
        return texts;
    }

    CRecordingScreen m_screen;
    CItemLog m_drawer;
};

} // namespace

TEST_F(WallDrawerStemItemsTest, SevenContributingForcesInSquaresOfTwoInchesThreeToARow)
{
    CForce2DCollection& loads = Results()->GetStrengthResults(0)->stem.GetConcreteForces().appliedStemLoads;
    // Fills the collection up to seven with small forces a foot apart, starting from however many
    // the calculation left. The assertion after it catches a project that already has more than
    // seven.
    while (loads.GetCount() < 7)
        loads.AddPointForce(-10.0, 0.0, CPoint2D(0.0, 12.0 * loads.GetCount()), nullptr, 0, "");
    ASSERT_EQ(loads.GetCount(), 7);
    Texts(104);
    std::vector<CRect> squares;
    // Item 104 draws item 103 once for each force, so the squares are the logged rectangles of the
    // nested items.
    for (const auto& [id, rect] : m_drawer.drawn)
        if (id == 103)
            squares.push_back(rect);
    std::vector<CRect> expected;
    // 2 in x 96 = 192 pixels. Three squares take 576 of the 720 and a fourth would need 768, so
    // the fourth force starts the second row and the seventh stands alone in the third, at y =
    // 384.
    for (const CPoint corner : {CPoint(0, 0), CPoint(192, 0), CPoint(384, 0), CPoint(0, 192), CPoint(192, 192),
                                CPoint(384, 192), CPoint(0, 384)})
        expected.emplace_back(corner, CSize(192, 192));
    EXPECT_EQ(squares, expected);
    EXPECT_EQ(m_drawer.GetEngine(44).GetItemCount() > 0, true);
    // Outside item 104 item 103 has no force of its own to show.
    Texts(103);
    // The single entry is item 103 itself.
    EXPECT_EQ(m_drawer.drawn.size(), 1u);
}

TEST_F(WallDrawerStemItemsTest, ExtremeValuesOneOfEachWithoutLateralSupportTwoWithIt)
{
    // 1.2D + 1.6H: 1.6 Ka gamma 108^3 / 6 at the stem's base, and 1.6 x 112.5 lb/in of shear.
    std::vector<std::string> texts = Texts(124);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], std::string(Results()->GetStrengthResults(0)->name));
    // The place of the extreme, as a height above the stem's base; both are largest at the base,
    // so it is 0.
    const std::string base = "   (@ " + std::string(FormatTzqQuantity(TQ_WALL_HEIGHT, 0.0)) + ")";
    // 108^3 / 1728 = 729, x 1.6 / 3 = 388.8, x 100 / 6 = 6480 lb-in per inch of wall. The shear is
    // 1.6 x 112.5 = 180 lb per inch.
    EXPECT_EQ(texts[1], "  Extreme moment:  " +
                            std::string(FormatTzqQuantity(TQ_CONCRETE_MASONRY_MOMENT, 1.6 * 108.0 * 108.0 * 108.0 / 3.0 / 1728.0 * 100.0 / 6.0)) +
                            base);
    EXPECT_EQ(texts[2], "  Extreme shear:  " + std::string(FormatTzqQuantity(TQ_CONCRETE_MASONRY_SHEAR_FORCE, 1.6 * 112.5)) + base);

    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    // The support changes how the stem is held, so the forces are calculated again and the drawer
    // is pointed at the new results.
    Project().Calculate();
    SetUpDrawer(m_drawer);
    texts = Texts(124);
    ASSERT_EQ(texts.size(), 3u);
    // Here just the beginning of each text is checked: the plural heading, without the two leading
    // blanks of the singular one.
    EXPECT_EQ(texts[1].rfind("Extreme moments:  ", 0), 0u) << texts[1];
    EXPECT_EQ(texts[2].rfind("Extreme shears:  ", 0), 0u) << texts[2];
}

TEST_F(WallDrawerStemItemsTest, TheLegendForAStemWithMasonry)
{
    EXPECT_TRUE(Texts(123).empty());
    EXPECT_EQ(Texts(125), (std::vector<std::string>{"Individual contributing forces (factored) for this load combination:"}));
    Edit(Wall(), Wall().m_StemType, STEM_MULTI_SECTION);
    // One masonry section is enough for the legend. It is changed behind the wall's back, hence
    // the dropped cache before the next drawing.
    Wall().m_StemSections[0]->m_Type = STEM_MASONRY;
    Wall().InvalidateCachedValues();
    EXPECT_EQ(Texts(123),
              (std::vector<std::string>{"Solid line = Concrete load combination     Dashed line = Masonry load combination"}));
}

TEST_F(WallDrawerStemItemsTest, TheCapacityPlotKeepsItsAreaForTheCheckHeightLines)
{
    EXPECT_TRUE(m_drawer.GetPlotArea().IsRectEmpty()) << "before any plot";
    CRecordingDC dc(8, 96, false);
    m_drawer.Draw(&dc, CRect(0, 0, 720, 300), 111, 0);
    const CRect area = m_drawer.GetPlotArea();
    ASSERT_FALSE(area.IsRectEmpty());
    const CStemMomentCheckPointMgr& checks = Results()->GetStrengthResults(0)->stem.GetMomentResults().GetCheckPoints();
    // The two sets of check points are held apart by the flag; the plot has a line for each point
    // of both.
    const std::size_t points = checks.GetPoints(true).size() + checks.GetPoints(false).size();
    ASSERT_GT(points, 0u);
    std::vector<TDrawCall> lines;
    // Colour and dotted style together identify the check-height lines among the other lines of
    // the plot.
    for (const TDrawCall& call : dc.CallsOf(EDrawOp::Line))
        if (call.pen.GetColor() == RGB(0, 200, 200) && call.pen.GetStyle() == PS_DOT)
            lines.push_back(call);
    ASSERT_EQ(lines.size(), points);
    // Each line joins the stem's heel face and the plot's side at the same share of the stem's
    // height: from its base (0) to its top (1).
    const CGraphicsEngine& stem = m_drawer.GetEngine(45);
    const CPoint base = stem.WorldToDevice(Wall().GetPoint(CRetWall::POINT_STEM_HEEL_BASE));
    const CPoint top = stem.WorldToDevice(Wall().GetPoint(5));
    // Device y grows downwards, so the top has the smaller value. It also keeps the division below
    // from being by zero.
    ASSERT_LT(top.y, base.y);
    for (const TDrawCall& line : lines) {
        EXPECT_EQ(line.points[1].x, area.left);
        EXPECT_GE(line.points[1].y, area.top);
        EXPECT_LE(line.points[1].y, area.bottom);
        // Both shares are counted from the bottom. With a stem from y = 250 up to 50, a line
        // starting at 200 is at 50 / 200 = 0.25, and on a plot 240 high with its bottom at 270 it
        // should end at 210. The tolerance of 0.02 allows for whole pixels.
        const double atStem = static_cast<double>(base.y - line.points[0].y) / (base.y - top.y);
        const double atPlot = static_cast<double>(area.bottom - line.points[1].y) / area.Height();
        EXPECT_NEAR(atStem, atPlot, 0.02);
    }
}

// After a drawing where the stem's view fitted, a page too low for it (20 pixels against its
// margins of 2 x 14) draws its plot but no line from a stem it did not draw.
TEST_F(WallDrawerStemItemsTest, NoCheckHeightLinesWhereTheStemsViewHadNoRoom)
{
    // Counts the lines by colour alone, on a new device each time but with the same drawer, whose
    // engines remember the earlier fit.
    const auto lines = [this](int id, const CRect& rect) {
        CRecordingDC dc(8, 96, false);
        m_drawer.Draw(&dc, rect, id, 0);
        return std::count_if(dc.Calls().begin(), dc.Calls().end(), [](const TDrawCall& call) {
            return call.op == EDrawOp::Line && call.pen.GetColor() == RGB(0, 200, 200);
        });
    };
    for (const int id : {111, 117}) {
        // The large page has to come first: it leaves the fit that the low page must not use.
        EXPECT_GT(lines(id, CRect(0, 0, 720, 300)), 0) << id;
        EXPECT_EQ(lines(id, CRect(0, 0, 720, 20)), 0) << id;
    }
}

TEST_F(WallDrawerStemItemsTest, TheToesFactoredShearLineNeedsAStrengthResult)
{
    const std::vector<std::string> texts = Texts(126);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Factored shear at d = ", 0), 0u) << texts[0];
    // The fourth argument is the strength result's index; -1 means there is none to take the
    // factored shear from.
    m_drawer.SetDrawingContext(&Inputs(), Results(), 0, -1, 0);
    EXPECT_TRUE(Texts(126).empty());
}

TEST_F(WallDrawerStemItemsTest, UnderCsaA23_3_04TheToesShearIsReadAtDv)
{
    // The code is set before the calculation, so the results and the drawer's wording both come
    // from it.
    SetBuildingCode(BUILDING_CODE_CSA_A23_3_04);
    Project().Calculate();
    SetUpDrawer(m_drawer);
    const std::vector<std::string> texts = Texts(126);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Factored shear at dv = ", 0), 0u) << texts[0];
}

TEST_F(WallDrawerStemItemsTest, TheToesAndHeelsLoadsUnderTheirHeadings)
{
    const std::string combination(Results()->GetStrengthResults(0)->name);
    const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has(Texts(94), "Unfactored Loads"));
    EXPECT_TRUE(has(Texts(95), combination));
    EXPECT_TRUE(has(Texts(99), "Unfactored Loads"));
    EXPECT_TRUE(has(Texts(100), combination));
    m_drawer.SetDrawingContext(&Inputs(), Results(), 0, -1, 0);
    // Even the heading of the unfactored loads goes, since the item needs a strength result to
    // draw at all.
    EXPECT_FALSE(has(Texts(94), "Unfactored Loads")) << "no strength result";
}

TEST_F(WallDrawerStemItemsTest, TheCheckPointPlotsDrawTheCapacitiesWhereTheStemWasChecked)
{
    // Restrained at its top the stem is checked on both sides: enough points for a curve.
    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    Project().Calculate();
    SetUpDrawer(m_drawer);
    // Fetched after the new calculation, so that the points compared below belong to the results
    // being drawn.
    CStemResults& stem = Results()->GetStrengthResults(0)->stem;
    // Item 112 plots the moment's capacities and item 118 the shear's, each against its own check
    // points.
    for (const int id : {112, 118}) {
        CRecordingDC dc(8, 96, false);
        m_drawer.Draw(&dc, CRect(0, 0, 480, 480), id, 0);
        const COLORREF capacity = m_drawer.GetColor(CWallDrawer::colorCapacityPlot);
        TPlotPointArray points;
        (id == 112 ? stem.GetMomentResults().GetCheckPointPlot() : stem.GetShearResults().GetCheckPointPlot())
            .GetPlotPoints(points, 0);
        // With a single point there would be no segment, and the comparison below would prove
        // nothing.
        ASSERT_GT(points.GetSize(), 1) << id;
        std::vector<TDrawCall> segments;
        for (const TDrawCall& line : dc.CallsOf(EDrawOp::Line))
            if (line.pen.GetColor() == capacity && line.pen.GetStyle() == PS_SOLID)
                segments.push_back(line);
        // A polyline through n points has n - 1 segments, so a gap or a doubled stroke shows up in
        // the count.
        ASSERT_EQ(segments.size(), static_cast<std::size_t>(points.GetSize() - 1)) << id;
        // One polyline through the points in their order: up the page where the height grows,
        // to the right where the capacity does (points closer than a pixel share it).
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const CPoint from = segments[i].points[0];
            const CPoint to = segments[i].points[1];
            if (i + 1 < segments.size()) {
                // Each segment ends where the next one starts, which makes them one unbroken line.
                EXPECT_EQ(to, segments[i + 1].points[0]) << id << " segment " << i;
            }
            const double rise = points[static_cast<int>(i) + 1].y - points[static_cast<int>(i)].y;
            const double run = points[static_cast<int>(i) + 1].x - points[static_cast<int>(i)].x;
            // Signs are compared, not lengths. Steps that are zero in the data or that fall on the
            // same pixel have no direction and are passed over. A growing height means a falling
            // device y.
            if (rise != 0.0 && to.y != from.y) {
                EXPECT_EQ(to.y < from.y, rise > 0.0) << id << " segment " << i;
            }
            if (run != 0.0 && to.x != from.x) {
                EXPECT_EQ(to.x > from.x, run > 0.0) << id << " segment " << i;
            }
        }
    }
}
