// Drawings of the default project on 96-dpi images, compared with their reviewed golden pictures,
// with probes inside the wall, on its outline and outside it, found through the engines' fit.

#include "graphics/wall/WallDrawer.h"

#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "model/wall/RetWall.h"
#include "platform/qt/ImageDC.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"

#include <gtest/gtest.h>

#include <string>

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
