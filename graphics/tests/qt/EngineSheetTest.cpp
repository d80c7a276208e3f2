// A graphics engine drawn on 96-dpi images: a sheet of every item kind compared with its reviewed
// golden picture, and exact probes of the masonry units' gradient.

#include "graphics/engine/ClosedOutlineDrawItem.h"
#include "graphics/engine/GraphicsEngine.h"

#include "framework/drawing/GraphicDimension.h"
#include "framework/forces/ArbitraryForce2D.h"
#include "framework/forces/Force2DCollection.h"
#include "framework/forces/LineForce2D.h"
#include "framework/forces/Moment2D.h"
#include "graphics/tests/engine/FakeEntityProvider.h"
#include "platform/qt/ImageDC.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Outline = CGraphicsEngine::CClosedOutlineDrawItem;
using Dimension = CFakeEntityProvider::TDimension;

constexpr int kWall = 1;
constexpr int kBars = 2;
constexpr int kBarEnds = 3;
constexpr int kWidth = 4;
constexpr int kHeight = 5;
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A masonry block 48 by 24 in, dimensioned, with two bars, four bar ends and a break along its
// bottom, and the four kinds of load around it.
CFakeEntityProvider SheetBlock()
{
    CFakeEntityProvider block;
    block.outlines[kWall] = CFakeEntityProvider::Rectangle(0, 0, 48, 24);
    TArrayRealPoints bars = CFakeEntityProvider::Points({{3, 4}, {45, 4}, {3, 20}, {45, 20}});
    bars.lineWidth = 0.2;
    block.lineSet[kBars] = bars;
    block.entityLabels[kBars] = {"#5 @ 16", "\n#4 @ 16"};
    block.pointSets[kBarEnds] = CFakeEntityProvider::Points({{8, 12}, {18, 12}, {30, 12}, {40, 12}});
    block.dotDiameters[kBarEnds] = 1.25;
    block.points = {{1, {0, 24}}, {2, {48, 24}}, {3, {0, 0}}, {4, {-2, 0}}, {5, {50, 0}}};
    block.dimensions[kWidth] = {Dimension::betweenPlacedPoints, 1, 2, 0, "4'-0\"", 3, 3};
    block.dimensions[kHeight] = {Dimension::betweenPlacedPoints, 3, 1, 0, "2'-0\"", 2, 4};
    return block;
}

void AddSheetLoads(CForce2DCollection& loads)
{
    loads.AddLabelledPointForce(2000.0, 0.0, CPoint2D(0, 18), "2.0 k", 1);
    loads.AddLineForce(100.0, 100.0, CPoint2D(0, 24), CPoint2D(48, 24), "100 plf", "100 plf", 0.0, 2, nullptr);
    // Rising from 60 psf at the top to 240 psf two thirds down, then falling to 160 psf.
    const auto intensity = [](double depth) { return depth <= 16.0 ? 60.0 + 11.25 * depth : 240.0 - 10.0 * (depth - 16.0); };
    auto pressure = std::make_unique<CArbitraryForce2D>(intensity, 0.0, 24.0, CPoint2D(48, 24), CPoint2D(48, 0),
                                                        nullptr, 1.0);
    pressure->startLabel = "60 psf";
    pressure->endLabel = "160 psf";
    pressure->maxLabel = "240 psf";
    loads.Add(pressure.release());
    auto moment = std::make_unique<CMoment2D>(-500.0, CPoint2D(12, -8), nullptr);
    moment->label = "-500 lb-in";
    loads.Add(moment.release());
}

CFont SheetFont(int height)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.SetFaceName("Arial");
    return CFont(logFont);
}

struct TSheetProbe {
    int x, y;
    COLORREF expected;
    const char* what;
};

} // namespace

TEST(EngineSheet, EveryItemKind)
{
    const CFakeEntityProvider block = SheetBlock();
    CForce2DCollection loads;
    AddSheetLoads(loads);
    CFont font = SheetFont(13);
    TDrawingStyle style;
    style.dimensionTextGap = 0.1;
    style.arrowSize = 0.1;
    style.breakHeight = 0.15;
    style.breakWidth = 0.1;
    style.breakExtension = 0.1;
    style.dimensionFont = &font;
    style.labelFont = &font;

    CGraphicsEngine engine;
    engine.m_style = &style;
    engine.AddClosedOutline(&block, kWall, kBlack, PS_SOLID, 1, false, RGB(240, 240, 240), Outline::fillMasonry);
    engine.AddLineSet(&block, kBars, RGB(150, 150, 255), PS_SOLID, nullptr);
    engine.AddPointSet(&block, kBarEnds, RGB(0, 0, 200), CGraphicsEngine::kSameAsFill);
    engine.AddDimension(&block, kWidth, RGB(0, 128, 0), 0.15, nullptr, false, CGraphicDimension::labelAlong);
    engine.AddDimension(&block, kHeight, RGB(0, 128, 0), 0.15, nullptr, false, CGraphicDimension::labelAlong);
    engine.AddCutoff(&block, 4, 5, false, 0, RGB(0, 128, 0), false, RGB(240, 240, 240));
    engine.AddForceCollection(&loads, RGB(128, 0, 0), 0.35, &font, PS_SOLID);

    CImageDC dc(CSize(800, 580), 96);
    engine.Draw(&dc, CRect(0, 0, 800, 580), 1.8);
    ASSERT_TRUE(engine.IsFitValid());
    // trunc(96 x 1.8) = 172 a side leaves 456 across for 48 in: 9.5 units an inch (the height
    // would allow 236 / 24); the block's lower left corner at (400 - 228, 114 + 290).
    ASSERT_EQ(engine.GetLastScale(), 9.5);
    ASSERT_EQ(engine.GetLastOrigin(), CPoint(172, 404));

    const TSheetProbe probes[] = {
        // The bottom course's first unit spans x 172 to 324 (152 columns): column k is
        // 250 - 30 k / 152, truncated.
        {248, 390, RGB(235, 235, 235), "the first unit's middle column"},
        {323, 390, RGB(220, 220, 220), "the first unit's last column"},
        {172, 340, kBlack, "the block's left edge"},
        // The bar end (18, 12) at (343, 290), its radius ceil(9.5 x 0.625) = 6.
        {343, 290, RGB(0, 0, 200), "inside the second bar end"},
    };
    for (const TSheetProbe& probe : probes)
        EXPECT_EQ(dc.GetPixel(probe.x, probe.y), probe.expected) << probe.what << " at (" << probe.x << ", " << probe.y << ")";
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), std::string(ZV_TEST_DATA_DIR) + "/engine-sheet.png", ZV_TEST_OUTPUT_DIR));
}

TEST(EngineSheet, MasonryUnitsBlendAcrossTheirWidth)
{
    CFakeEntityProvider block;
    block.outlines[kWall] = CFakeEntityProvider::Rectangle(0, 0, 48, 24);
    CImageDC dc(CSize(60, 30), 96);
    // Scale 1 with the block's lower left corner at (0, 24): the units of the bottom course are
    // 16 wide; the middle course begins with a unit cut to 8.
    Outline(0.0, &block, kWall, Outline::kNoOutline, PS_SOLID, 1, false, 0, Outline::fillMasonry, nullptr)
        .Draw(&dc, 0, 24, 1.0);
    const struct {
        int x, y, grey;
    } probes[] = {
        // 250 + (220 - 250) x k / 16, truncated, in column k of a 16-wide unit.
        {16, 20, 250}, {17, 20, 248}, {24, 20, 235}, {31, 20, 221},
        // Column 7 of the unit cut to 8: 250 - 30 x 7 / 8.
        {7, 12, 223},
    };
    for (const auto& probe : probes) {
        const int grey = probe.grey;
        EXPECT_EQ(dc.GetPixel(probe.x, probe.y), RGB(grey, grey, grey)) << "(" << probe.x << ", " << probe.y << ")";
    }
    EXPECT_EQ(dc.GetPixel(50, 20), RGB(255, 255, 255)) << "nothing beyond the block";
}
