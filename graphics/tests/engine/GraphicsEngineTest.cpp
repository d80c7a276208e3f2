// Fitting, scale sharing, masters, windows and clipping of a graphics engine, worked by hand on
// the recording device (96 pixels per inch).

#include "graphics/engine/GraphicsEngine.h"

#include "framework/drawing/GraphicDimension.h"
#include "framework/forces/Force2DCollection.h"
#include "graphics/engine/ClosedOutlineDrawItem.h"
#include "graphics/tests/engine/FakeEntityProvider.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int kOutline = 1;
constexpr int kBars = 2;
constexpr int kDots = 3;
constexpr int kDimension = 4;
constexpr COLORREF kOutlineRed = RGB(200, 0, 0);
constexpr COLORREF kBarGreen = RGB(0, 160, 0);
constexpr COLORREF kDotBlue = RGB(0, 0, 210);
constexpr COLORREF kDimensionPurple = RGB(150, 0, 150);

// The colour of the item that made the call: a fill's brush, else the pen.
COLORREF ItemColour(const TDrawCall& call)
{
    return call.op == EDrawOp::FillRgn ? call.fill.GetColor() : call.pen.GetColor();
}

class GraphicsEngineTest : public testing::Test {
protected:
    GraphicsEngineTest()
    {
        m_style.labelFont = &m_font;
        m_style.dimensionFont = &m_font;
        m_style.arrowSize = 0.1;
        m_provider.outlines[kOutline] = CFakeEntityProvider::Rectangle(0, 0, 10, 5);
    }

    void AddOutline(CGraphicsEngine& engine)
    {
        engine.m_style = &m_style;
        engine.AddClosedOutline(&m_provider, kOutline, kOutlineRed, PS_SOLID, 1, true, kOutlineRed,
                                CGraphicsEngine::CClosedOutlineDrawItem::fillSolid);
    }

    std::vector<CPoint> DrawnOutline() const
    {
        const auto polygons = m_dc.CallsOf(EDrawOp::Polygon);
        return polygons.empty() ? std::vector<CPoint>() : polygons.back().points;
    }

    CFont m_font{[] {
        LOGFONT logFont;
        logFont.lfHeight = 16;
        return logFont;
    }()};
    TDrawingStyle m_style;
    CFakeEntityProvider m_provider;
    CRecordingDC m_dc;
};

} // namespace

TEST_F(GraphicsEngineTest, FitsScalesAndCentresTheExtents)
{
    const struct {
        const char* what;
        double margin;
        double scale;
        CPoint origin;
        std::vector<CPoint> corners;
    } cases[] = {
        // The width limits: 1000 / 10; the centre (5, 2.5) lands on (500, 500).
        {"no margin", 0.0, 100.0, {0, 750}, {{0, 750}, {1000, 750}, {1000, 250}, {0, 250}}},
        // trunc(96 x 0.1) = 9 on each side: 982 / 10 = 98.2; origin (500 - 491, 245 + 500).
        {"a margin of 0.1 in", 0.1, 98.2, {9, 745}, {{9, 745}, {991, 745}, {991, 254}, {9, 254}}},
    };
    for (const auto& c : cases) {
        m_dc.Clear();
        CGraphicsEngine engine;
        AddOutline(engine);
        engine.Draw(&m_dc, CRect(0, 0, 1000, 1000), c.margin);
        EXPECT_TRUE(engine.IsFitValid()) << c.what;
        EXPECT_DOUBLE_EQ(engine.GetLastScale(), c.scale) << c.what;
        EXPECT_EQ(engine.GetLastOrigin(), c.origin) << c.what;
        EXPECT_EQ(DrawnOutline(), c.corners) << c.what;
    }
}

TEST_F(GraphicsEngineTest, TheAngleTurnsTheBoxThatIsFitted)
{
    CGraphicsEngine engine;
    AddOutline(engine);
    engine.m_angle = std::numbers::pi / 2.0;
    double scale = 0.0;
    // Turned, the box is 5 wide and 10 high: the height limits.
    ASSERT_TRUE(engine.ComputeScale(0, 0, 1000, 1000, &scale));
    EXPECT_NEAR(scale, 100.0, 1e-9);
}

TEST_F(GraphicsEngineTest, ABoxThatCannotBeFittedDrawsNothingAndKeepsTheLastFit)
{
    CGraphicsEngine engine;
    AddOutline(engine);
    engine.Draw(&m_dc, CRect(0, 0, 1000, 1000), 0.0);
    ASSERT_TRUE(engine.IsFitValid());

    const struct {
        const char* what;
        double angle;
        TArrayRealPoints outline;
    } cases[] = {
        // At 3pi/4 a square's turned width is |cos a x w + sin a x h| = 0.
        {"a square turned by 3pi/4", 3.0 * std::numbers::pi / 4.0, CFakeEntityProvider::Rectangle(0, 0, 5, 5)},
        {"a box too wide for a double", 0.0, CFakeEntityProvider::Rectangle(-1e308, 0, 1e308, 5)},
        {"a box of no height", 0.0, CFakeEntityProvider::Rectangle(0, 2, 10, 2)},
    };
    for (const auto& c : cases) {
        m_dc.Clear();
        m_provider.outlines[kOutline] = c.outline;
        engine.m_angle = c.angle;
        engine.Draw(&m_dc, CRect(0, 0, 400, 400), 0.0);
        EXPECT_FALSE(engine.IsFitValid()) << c.what;
        EXPECT_TRUE(m_dc.Calls().empty()) << c.what;
        EXPECT_EQ(engine.GetLastScale(), 100.0) << c.what;
        EXPECT_EQ(engine.GetLastOrigin(), CPoint(0, 750)) << c.what;
    }
}

TEST_F(GraphicsEngineTest, PointsThatAreNotFiniteStayOutOfTheExtents)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    m_provider.outlines[kOutline] = CFakeEntityProvider::Points(
        {{0, 0}, {10, 0}, {nan, 3}, {10, 5}, {std::numeric_limits<double>::infinity(), 1}, {0, 5}});
    CGraphicsEngine engine;
    AddOutline(engine);
    double maxX = 0, maxY = 0, minX = 0, minY = 0;
    ASSERT_TRUE(engine.GetExtents(maxX, maxY, minX, minY, false));
    EXPECT_EQ(minX, 0.0);
    EXPECT_EQ(maxX, 10.0);
    EXPECT_EQ(minY, 0.0);
    EXPECT_EQ(maxY, 5.0);
    engine.Draw(&m_dc, CRect(0, 0, 1000, 1000), 0.0);
    EXPECT_EQ(engine.GetLastScale(), 100.0);
}

TEST_F(GraphicsEngineTest, ANegativeRectangleLeftByTheMarginDrawsNothing)
{
    CGraphicsEngine engine;
    AddOutline(engine);
    // 0.1 in is 9 units a side: 16 - 18 < 0.
    engine.Draw(&m_dc, CRect(0, 0, 16, 100), 0.1);
    EXPECT_TRUE(m_dc.Calls().empty());
    EXPECT_FALSE(engine.IsFitValid());

    // After a fitted draw: no fit either, the last origin and scale kept.
    engine.Draw(&m_dc, CRect(0, 0, 1000, 1000), 0.0);
    ASSERT_TRUE(engine.IsFitValid());
    m_dc.Clear();
    engine.Draw(&m_dc, CRect(0, 0, 16, 100), 0.1);
    EXPECT_TRUE(m_dc.Calls().empty());
    EXPECT_FALSE(engine.IsFitValid());
    EXPECT_EQ(engine.GetLastScale(), 100.0);
    EXPECT_EQ(engine.GetLastOrigin(), CPoint(0, 750));
}

TEST_F(GraphicsEngineTest, EnginesOfAScaleGroupDrawAtTheSmallestScale)
{
    CGraphicsEngine wide;
    CGraphicsEngine square;
    AddOutline(wide);
    AddOutline(square);
    // Alone: min(400 / 10, 200 / 5) = 40 and min(300 / 10, 300 / 5) = 30.
    wide.SetDrawRect(CRect(0, 0, 400, 200), 0.0);
    square.SetDrawRect(CRect(0, 0, 300, 300), 0.0);
    CGraphicsEngine::TEngineGroup group{&wide, &square};
    wide.m_scaleGroup = &group;
    square.m_scaleGroup = &group;
    wide.Draw(&m_dc, CRect(0, 0, 400, 200), 0.0);
    square.Draw(&m_dc, CRect(0, 0, 300, 300), 0.0);
    EXPECT_EQ(wide.GetLastScale(), 30.0);
    EXPECT_EQ(square.GetLastScale(), 30.0);
    // Centred at 30: (200 - 150, 75 + 100).
    EXPECT_EQ(wide.GetLastOrigin(), CPoint(50, 175));
}

TEST_F(GraphicsEngineTest, AnEngineDrawsOnItsMastersFitOnceTheMasterHasDrawn)
{
    CGraphicsEngine master;
    CGraphicsEngine follower;
    AddOutline(master);
    AddOutline(follower);
    follower.m_master = &master;

    follower.Draw(&m_dc, CRect(0, 0, 200, 200), 0.0);
    EXPECT_EQ(follower.GetLastScale(), 20.0) << "a master that has not drawn: the engine fits itself";

    master.Draw(&m_dc, CRect(0, 0, 1000, 1000), 0.0);
    follower.Draw(&m_dc, CRect(0, 0, 200, 200), 0.0);
    EXPECT_EQ(follower.GetLastScale(), 100.0);
    EXPECT_EQ(follower.GetLastOrigin(), CPoint(0, 750));
}

TEST_F(GraphicsEngineTest, AnExtentsGroupWidensTheBoxByTheOtherEnginesAndTheirOffsets)
{
    CGraphicsEngine first;
    CGraphicsEngine second;
    AddOutline(first);
    AddOutline(second);
    second.m_xOffset = 10.0;
    CGraphicsEngine::TEngineGroup group{&first, &second};
    first.m_extentsGroup = &group;
    double maxX = 0, maxY = 0, minX = 0, minY = 0;
    ASSERT_TRUE(first.GetExtents(maxX, maxY, minX, minY, true));
    EXPECT_EQ(minX, 0.0);
    EXPECT_EQ(maxX, 20.0);
    EXPECT_EQ(maxY, 5.0);
    EXPECT_EQ(first.GetCentre(), CRealPoint(10.0, 2.5));
}

TEST_F(GraphicsEngineTest, AWindowNarrowsTheFitAndTheClipRectangleCutsTheItemsThatClip)
{
    CGraphicsEngine engine;
    AddOutline(engine);
    m_provider.dimensions[kDimension] = {CFakeEntityProvider::TDimension::betweenPoints, 1, 2, 0.0, "10'"};
    m_provider.points[1] = CRealPoint(0, 5);
    m_provider.points[2] = CRealPoint(10, 5);
    engine.AddDimension(&m_provider, kDimension, kDimensionPurple, 0.15, nullptr, false, CGraphicDimension::labelAlong);
    engine.SetExtentsWindow(0.0, 5.0, 0.0, 5.0);
    engine.SetClipRect(CRect(0, 0, 500, 1000));
    m_dc.SetViewportOrg(20, 30);
    engine.Draw(&m_dc, CRect(0, 0, 1000, 1000), 0.0);

    // The window is 5 by 5: scale 200, its centre (2.5, 2.5) on (500, 500).
    EXPECT_EQ(engine.GetLastScale(), 200.0);
    EXPECT_EQ(engine.GetLastOrigin(), CPoint(0, 1000));
    CRgn expectedClip;
    expectedClip.CreateRectRgn(20, 30, 520, 1030);
    for (const TDrawCall& call : m_dc.Calls()) {
        if (ItemColour(call) == kOutlineRed) {
            ASSERT_TRUE(call.clip.has_value()) << call;
            EXPECT_EQ(*call.clip, expectedClip) << call;
        } else {
            EXPECT_FALSE(call.clip.has_value()) << "a dimension is not clipped: " << call;
        }
    }
    EXPECT_FALSE(m_dc.GetClipRegion().has_value()) << "the device's own clip comes back";
}

TEST_F(GraphicsEngineTest, ADimensionsLabelStandsWhereItIsPlacedAndTheEngineKeepsItsBox)
{
    // A steep dimension 20 long, arrows outside, from (1100, 250) down to (1100, 270): its label
    // beside the line, then, placed beyond its first arrow, above the arrow's tail at 250 - 19.
    m_provider.dimensions[kDimension] = {CFakeEntityProvider::TDimension::betweenPoints, 1, 2, 0.0, "10'"};
    m_provider.points[1] = CRealPoint(11, 5);
    m_provider.points[2] = CRealPoint(11, 4.8);
    CGraphicsEngine engine;
    AddOutline(engine);
    engine.AddDimension(&m_provider, kDimension, kDimensionPurple, 0.15, nullptr, false, CGraphicDimension::labelAlong);
    const auto drawnBox = [&] {
        engine.Draw(&m_dc, CRect(0, 0, 1000, 1000), 0.0);
        EXPECT_EQ(engine.GetDimensionLabelBoxes().size(), 1u);
        return engine.GetDimensionLabelBoxes().empty() ? CRect() : engine.GetDimensionLabelBoxes()[0];
    };
    const CRect beside = drawnBox();
    EXPECT_GT(beside.bottom, 250);
    engine.SetDimensionLabelPosition(&m_provider, kBars, CGraphicDimension::labelBeyondFirstTail);
    EXPECT_EQ(drawnBox(), beside) << "another id leaves it";
    engine.SetDimensionLabelPosition(&m_provider, kDimension, CGraphicDimension::labelBeyondFirstTail);
    EXPECT_LE(drawnBox().bottom, 231);
}

TEST_F(GraphicsEngineTest, ItemsDrawInTheOrderOfTheirKindsAndWithinAKindAsAdded)
{
    m_provider.lineSet[kBars] = CFakeEntityProvider::Points({{1, 1}, {9, 1}});
    m_provider.pointSets[kDots] = CFakeEntityProvider::Points({{2, 2}});
    m_provider.dotDiameters[kDots] = 0.5;
    m_provider.dimensions[kDimension] = {CFakeEntityProvider::TDimension::betweenPoints, 1, 2, 0.0, "10'"};
    m_provider.points[2] = CRealPoint(10, 0);
    CGraphicsEngine engine;
    engine.m_style = &m_style;
    engine.AddPointSet(&m_provider, kDots, kDotBlue, CGraphicsEngine::kSameAsFill);
    engine.AddDimension(&m_provider, kDimension, kDimensionPurple, 0.15, nullptr, false, CGraphicDimension::labelAlong);
    AddOutline(engine);
    engine.AddLineSet(&m_provider, kBars, kBarGreen, PS_SOLID, nullptr);
    engine.Draw(&m_dc, CRect(0, 0, 1000, 1000), 0.0);

    std::vector<COLORREF> order;
    for (const TDrawCall& call : m_dc.Calls()) {
        if (call.op == EDrawOp::TextOut)
            continue;
        const COLORREF color = ItemColour(call);
        if (order.empty() || order.back() != color)
            order.push_back(color);
    }
    EXPECT_EQ(order, (std::vector<COLORREF>{kOutlineRed, kBarGreen, kDotBlue, kDimensionPurple}));
}

TEST_F(GraphicsEngineTest, AnEngineOfOnlyALoadDiagramHasNoFit)
{
    CForce2DCollection forces;
    forces.AddLabelledPointForce(100.0, 0.0, CPoint2D(0, 0), "P", 1);
    CGraphicsEngine engine;
    engine.m_style = &m_style;
    engine.AddForceCollection(&forces, RGB(128, 0, 0), 0.35, &m_font, PS_SOLID);
    engine.Draw(&m_dc, CRect(0, 0, 400, 400), 0.0);
    EXPECT_FALSE(engine.IsFitValid());
    EXPECT_TRUE(m_dc.Calls().empty());
    EXPECT_EQ(engine.GetCentre(), CRealPoint(0, 0)) << "no extents: the centre is world (0, 0)";
}

TEST_F(GraphicsEngineTest, FactoriesThatNeedAStyleAddNothingWithoutOne)
{
    CForce2DCollection forces;
    CGraphicsEngine engine;
    engine.AddClosedOutline(&m_provider, kOutline, 0, PS_SOLID, 1, false, 0, 7);
    engine.AddLineSet(&m_provider, kBars, 0, PS_SOLID, nullptr);
    engine.AddDimension(&m_provider, kDimension, 0, 0.15, &m_font, false, CGraphicDimension::labelAlong);
    engine.AddLeaderLabel(&m_provider, 1, "A", 0, 0);
    engine.AddCutoff(&m_provider, 1, 2, true, 0, 0, false, 0);
    engine.AddForceCollection(&forces, 0, 0.35, &m_font, PS_SOLID);
    EXPECT_EQ(engine.GetItemCount(), 0);

    engine.AddLineSet(&m_provider, kBars, 0, PS_SOLID, &m_font);
    engine.AddPointSet(&m_provider, kDots, 0, 0);
    EXPECT_EQ(engine.GetItemCount(), 2) << "line sets with a font and point sets need no style";

    engine.m_style = &m_style;
    engine.AddDimension(&m_provider, 99, 0, 0.15, &m_font, false, CGraphicDimension::labelAlong);
    EXPECT_EQ(engine.GetItemCount(), 2) << "an unknown dimension adds nothing";
}

TEST_F(GraphicsEngineTest, ImmediateDrawingsUseTheLastFit)
{
    CGraphicsEngine engine;
    AddOutline(engine);
    engine.Draw(&m_dc, CRect(0, 0, 1000, 1000), 0.0);
    m_dc.Clear();

    // World (0, 5) and (10, 5) at (0, 250) and (1000, 250), moved 20 up: the ticks stand there.
    engine.DrawDimensionNow(&m_dc, CPoint2D(0, 5), CPoint2D(10, 5), "10'", &m_font, kDimensionPurple, 0, -20);
    const auto ticks = m_dc.CallsOf(EDrawOp::Line);
    const auto tickAt = [&](CPoint point) {
        return std::any_of(ticks.begin(), ticks.end(), [&](const TDrawCall& call) {
            return call.points[0].x == point.x && call.points[1].x == point.x &&
                   (call.points[0].y + call.points[1].y) / 2 == point.y;
        });
    };
    EXPECT_TRUE(tickAt(CPoint(0, 230)));
    EXPECT_TRUE(tickAt(CPoint(1000, 230)));

    CForce2DCollection forces;
    forces.AddLabelledPointForce(100.0, 0.0, CPoint2D(10, 2.5), "P", 1);
    m_dc.Clear();
    engine.DrawForceCollectionNow(&m_dc, &forces, RGB(128, 0, 0), 0.35, nullptr, PS_SOLID);
    EXPECT_TRUE(m_dc.Calls().empty()) << "no font";
    engine.DrawForceCollectionNow(&m_dc, &forces, RGB(128, 0, 0), 0.35, &m_font, PS_SOLID);
    const auto texts = m_dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    // The force at (1000, 500), pointing right, away from the centre: from P to 33 beyond it,
    // its label anchored at P's middle right.
    EXPECT_EQ(texts[0].points[0], CPoint(1000 - 8, 500 - 8));
}
