// Drawings of the default project on 96-dpi images, compared with their reviewed golden pictures,
// with probes inside the wall, on its outline and outside it, found through the engines' fit.

#include "graphics/wall/WallDrawer.h"

#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "model/wall/RetWall.h"
#include "platform/qt/ImageDC.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using W = CRetWall;

constexpr COLORREF kWallFill = RGB(240, 240, 240);
constexpr COLORREF kOutline = RGB(0, 0, 0);
constexpr COLORREF kLightOutline = RGB(150, 150, 150);
constexpr COLORREF kPaper = RGB(255, 255, 255);

class WallDrawingsTest : public DefaultProjectDrawingTest {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
    }

    // The device point of a world point in the engine's last drawing.
    CPoint At(int engine, double x, double y) { return m_drawer.GetEngine(engine).WorldToDevice(CRealPoint(x, y)); }
    CPoint At(int engine, int wallPoint) { return m_drawer.GetEngine(engine).WorldToDevice(Wall().GetPoint(wallPoint)); }

    // Inside the stem, on the footing's bottom edge under the toe, and left of the toe.
    void ExpectSectionProbes(const CImageDC& dc, int engine, COLORREF outline, const char* what)
    {
        const CRealPoint toe = Wall().GetPoint(W::POINT_TOE_MIDDLE);
        const CPoint inside = At(engine, W::POINT_STEM_MIDDLE);
        const CPoint edge = At(engine, toe.x, 0.0);
        const CPoint outside = At(engine, -6.0, toe.y);
        EXPECT_EQ(dc.GetPixel(inside.x, inside.y), kWallFill) << what << ": inside the stem";
        EXPECT_EQ(dc.GetPixel(edge.x, edge.y), outline) << what << ": the footing's bottom edge";
        EXPECT_EQ(dc.GetPixel(outside.x, outside.y), kPaper) << what << ": before the toe";
    }

    CWallDrawer m_drawer;
};

} // namespace

TEST_F(WallDrawingsTest, TheCrossSection)
{
    CImageDC dc(CSize(720, 480), 96);
    m_drawer.Draw(&dc, CRect(0, 0, 720, 480), 6, 0);
    // The section view (engine 1) shows the footing: inside it, its bottom edge, before the toe.
    const CRealPoint toe = Wall().GetPoint(W::POINT_TOE_MIDDLE);
    const CPoint inside = At(1, toe.x, toe.y);
    const CPoint edge = At(1, toe.x, 0.0);
    const CPoint outside = At(1, -6.0, toe.y);
    EXPECT_EQ(dc.GetPixel(inside.x, inside.y), kWallFill);
    EXPECT_EQ(dc.GetPixel(edge.x, edge.y), kOutline);
    EXPECT_EQ(dc.GetPixel(outside.x, outside.y), kPaper);
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), std::string(ZV_TEST_DATA_DIR) + "/wall-item-6.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(WallDrawingsTest, TheBackfillPage)
{
    CImageDC dc(CSize(720, 960), 96);
    m_drawer.Draw(&dc, CRect(0, 0, 720, 960), 8, 0);
    ExpectSectionProbes(dc, 4, kOutline, "the wall under the backfill pressure");
    ExpectSectionProbes(dc, 8, kLightOutline, "the heel plane's diagrams");
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), std::string(ZV_TEST_DATA_DIR) + "/wall-item-8.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(WallDrawingsTest, TheWeightsPage)
{
    CImageDC dc(CSize(600, 300), 96);
    m_drawer.Draw(&dc, CRect(0, 0, 600, 300), 15, 0);
    ExpectSectionProbes(dc, 5, kLightOutline, "the wall under the soil weights");
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), std::string(ZV_TEST_DATA_DIR) + "/wall-item-15.png", ZV_TEST_OUTPUT_DIR));
}

// Item 26 on 7.5 x 8.0 in at 96 dpi: the section view (item 40) in (36, 76, 432, 691) fits the
// section, 118 x 168 in, into (64, 165, 404, 601): the height rules, 436 / 168 = 2.5952381
// pixels an inch, the 306 pixels of the footing's width centred: world (0, 0) at (81, 601).
TEST_F(WallDrawingsTest, TheFullPageDrawing)
{
    CImageDC dc(CSize(720, 768), 96);
    m_drawer.Draw(&dc, CRect(0, 0, 720, 768), 26, 0);
    const struct {
        CPoint at;
        COLORREF color;
        const char* what;
    } probes[] = {
        {CPoint(81, 601), kOutline, "the toe's bottom corner"},
        {CPoint(104, 601), kOutline, "the footing's bottom edge"},
        {CPoint(387, 570), kOutline, "the heel's top corner"},
        {CPoint(104, 585), kWallFill, "inside the footing, world (9, 6.5)"},
        {CPoint(212, 342), kWallFill, "inside the stem, world (50.5, 100)"},
        {CPoint(5, 5), kPaper, "the paper's corner"},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(dc.GetPixel(probe.at.x, probe.at.y), probe.color) << probe.what;
    // The stem's faces, 48 and 58 in from the toe, run down from its top at 168 in.
    for (int y : {166, 300, 500}) {
        EXPECT_EQ(dc.GetPixel(205, y), kOutline) << "toe face at row " << y;
        EXPECT_EQ(dc.GetPixel(231, y), kOutline) << "heel face at row " << y;
    }
    // Item 43 (a second curtain's page) is not drawn: between the stem's call-outs and the
    // footing's, the paper stays white.
    for (int y = 615; y < 728; ++y) {
        for (int x = 468; x < 720; ++x) {
            if (dc.GetPixel(x, y) != kPaper) {
                ADD_FAILURE() << "ink at (" << x << ", " << y << ")";
                y = 728;
                break;
            }
        }
    }
    // The bar call-outs are written in the bar label colour: the stem's in their area (432,
    // 345, 720, 614), the footing's in theirs from x 251 down to the page's last row.
    const COLORREF label = m_drawer.GetColor(CWallDrawer::colorBarLabel);
    const auto inked = [&](const CRect& area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += dc.GetPixel(x, y) == label ? 1 : 0;  // the glyphs' solid middles
        return count;
    };
    EXPECT_GT(inked(CRect(432, 345, 720, 614)), 10) << "the stem's call-outs";
    EXPECT_GT(inked(CRect(251, 726, 720, 768)), 20) << "the footing's call-outs";
    EXPECT_EQ(inked(CRect(0, 0, 720, 768)), inked(CRect(432, 345, 720, 614)) + inked(CRect(251, 726, 720, 768)))
        << "no call-out text outside the two label areas";
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), std::string(ZV_TEST_DATA_DIR) + "/wall-item-26.png", ZV_TEST_OUTPUT_DIR));
}

namespace {

// The rows holding a black horizontal run of at least that many pixels: the tables' rules
// (an equation's fraction bar is far shorter).
std::vector<int> RuledRows(const CImageDC& dc, CSize size, int leastRun)
{
    std::vector<int> rows;
    for (int y = 0; y < size.cy; ++y) {
        int run = 0;
        for (int x = 0; x < size.cx; ++x) {
            run = dc.GetPixel(x, y) == kOutline ? run + 1 : 0;
            if (run == leastRun) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

} // namespace

TEST_F(WallDrawingsTest, TheResultTablesOfTheSummaryStabilityAndBearingTabs)
{
    // The rules under the rows above the totals: overturning (two), sliding (two) and the
    // displacement's second line (one) in item 18; the last force of item 91. The check
    // summary (item 17) has none: its group rows are outlined in grey.
    const std::map<int, std::size_t> rules = {{18, 5}, {91, 1}};
    // Each tab's table, drawn on white paper at the screen's preferences.
    for (const int id : {17, 18, 91}) {
        CImageDC dc(CSize(720, 720), 96);
        dc.FillSolidRect(CRect(0, 0, 720, 720), kPaper);
        m_drawer.Draw(&dc, CRect(0, 0, 720, 720), id, 0);
        int inked = 0;
        for (int y = 0; y < 720; y += 2)
            for (int x = 0; x < 720; x += 2)
                inked += dc.GetPixel(x, y) != kPaper ? 1 : 0;
        EXPECT_GT(inked, 100) << id;
        if (rules.count(id) != 0) {
            EXPECT_EQ(RuledRows(dc, CSize(720, 720), 200).size(), rules.at(id)) << id;
        }
        EXPECT_TRUE(MatchesGolden(*dc.SourceImage(),
                                  std::string(ZV_TEST_DATA_DIR) + "/wall-item-" + std::to_string(id) + ".png",
                                  ZV_TEST_OUTPUT_DIR))
            << id;
    }
}
