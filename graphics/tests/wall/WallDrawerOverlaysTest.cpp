// The drawer's own marks on the default project, on the recording device at 96 pixels per inch:
// the page rectangles of the composed pages, the side drawing, the soil wedges, the symbols and
// the soil texts, checked against points and lengths worked out from the wall's dimensions.

#include "graphics/wall/WallDrawer.h"

#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/ResultsCIP.h"
#include "framework/geometry/Point2D.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "graphics/wall/RemoteDrawWindowProvider.h"
#include "model/loads/LoadSet.h"
#include "model/units/TzqQuantityManager.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using W = CRetWall;

// LinesIn matches a pen's colour exactly, so these two constants are what separate the marks from
// the rest of a drawing: blue for the water table's lines, grey for the no-slide mark and its
// words.
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(150, 150, 150);
// Indices for CWallDrawer::GetEngine. Each engine has its own fit from inches to pixels, so an
// expected point has to be worked out with the engine that drew the view.
constexpr int kSection = 1;
constexpr int kThumbnail = 0;

// The fixture pairs one drawer with a replaceable recording device. A test draws an item, then
// asks the device what was drawn and the drawer's engines where it should stand.
class WallDrawerOverlaysTest : public DefaultProjectDrawingTest {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
    }
    void Draw(int id, CRect rect = CRect(0, 0, 720, 768), bool printing = false)
    {
        // A new device for each drawing, so the queries below see the last item's calls and
        // nothing from earlier ones. The drawer stays the same, so its rectangles and its engines'
        // fits carry over from one drawing to the next. The default rectangle of 720 x 768 is 7.5
        // x 8 in at 96 pixels per inch.
        m_dc = std::make_unique<CRecordingDC>(8, 96, printing);
        m_drawer.Draw(m_dc.get(), rect, id, 0);
    }
    // The polygons drawn with a brush of that hatch.
    std::vector<std::vector<CPoint>> Polygons(int hatch = -1) const
    {
        // The default of -1 switches the filter off and returns the polygons of any brush. A real
        // hatch also demands the style BS_HATCHED, so a solid brush is not matched.
        std::vector<std::vector<CPoint>> polygons;
        for (const TDrawCall& call : m_dc->CallsOf(EDrawOp::Polygon))
            if (hatch < 0 || (call.brush.GetStyle() == BS_HATCHED && call.brush.GetHatch() == hatch))
                polygons.push_back(call.points);
        return polygons;
    }
    // Each pair is a line's start and end, in drawing order. Tests that compare the whole vector
    // therefore pin the order and the direction of the strokes as well as their places.
    std::vector<std::pair<CPoint, CPoint>> LinesIn(COLORREF color) const
    {
        std::vector<std::pair<CPoint, CPoint>> lines;
        for (const TDrawCall& call : m_dc->CallsOf(EDrawOp::Line))
            if (call.pen.GetColor() == color)
                lines.emplace_back(call.points[0], call.points[1]);
        return lines;
    }
    // Texts written by TextOut. Those from DrawnTexts are recorded apart, with a rectangle each,
    // so tests that don't care how a text was written search both.
    std::vector<std::string> TextsOut() const
    {
        std::vector<std::string> texts;
        for (const TDrawCall& call : m_dc->CallsOf(EDrawOp::TextOut))
            texts.emplace_back(call.text);
        return texts;
    }
    // World inches to device pixels by the engine's current fit. Call it after the drawing under
    // test, because another item or rectangle can change the fit. World y grows upwards and device
    // y downwards.
    CPoint At(int engine, double x, double y) { return m_drawer.GetEngine(engine).WorldToDevice(CRealPoint(x, y)); }
    int Length(int engine, double inches) { return m_drawer.GetEngine(engine).ToDeviceLength(inches); }

    // Members are built in this order and destroyed in reverse, so the screen exists before the
    // drawer and outlives it.
    CRecordingScreen m_screen;
    CWallDrawer m_drawer;
    // A device from the start, for the tests that call one of the drawer's functions directly
    // without going through Draw first.
    std::unique_ptr<CRecordingDC> m_dc = std::make_unique<CRecordingDC>();
};

} // namespace

TEST_F(WallDrawerOverlaysTest, ComposedPagesSetTheRectanglesOfTheirLabels)
{
    EXPECT_TRUE(m_drawer.GetStemLabelArea().IsRectEmpty()) << "empty before any page";
    EXPECT_TRUE(m_drawer.GetMaterialsArea().IsRectEmpty());
    struct TCase {
        int page;
        CRect stem;
        CRect footing;
        CRect materials;
    };
    // Offsets truncated: 0.35 x 720 is a hair under 252, 0.7 x 720 under 504.
    const CRect none;
    // The tops are truncated shares too: 0.45 x 768 = 345.6 gives 345 and 0.05 x 768 = 38.4 gives
    // 38. The order of the rows matters, since a page that sets no materials rectangle is expected
    // to show the one left by the row above.
    const TCase cases[] = {
        {26, {432, 345, 720, 614}, {251, 729, 720, 768}, {0, 38, 720, 768}},
        {7, {72, 153, 720, 614}, {72, 384, 720, 768}, {0, 38, 720, 768}},
        {4, {324, 307, 503, 614}, {180, 652, 720, 768}, {0, 38, 720, 768}},
        {27, {288, 307, 503, 614}, {251, 576, 720, 768}, {251, 38, 720, 768}},
    };
    for (const TCase& c : cases) {
        Draw(c.page);
        EXPECT_EQ(m_drawer.GetStemLabelArea(), c.stem) << c.page;
        EXPECT_EQ(m_drawer.GetFootingLabelArea(), c.footing) << c.page;
        EXPECT_EQ(m_drawer.GetMaterialsArea(), c.materials) << c.page << ": kept from the page before unless set";
    }
    // Page 7 again, with one input changed: the label's left edge moves from 72 to 288, which is
    // 0.4 x 720, while its top and bottom stay at 153 and 614.
    Edit(Wall(), Wall().m_ReinforcementLayout, LAYOUT_TWO_CURTAINS);
    Draw(7);
    EXPECT_EQ(m_drawer.GetStemLabelArea(), CRect(288, 153, 720, 614)) << "a single stem with two curtains";
}

TEST_F(WallDrawerOverlaysTest, TheSideDrawingIsGreyWithTheThumbnailAboveTheTitleBlock)
{
    Inputs().m_ProjectInfo.m_Title = "North Wall";
    Draw(3, CRect(0, 0, 200, 400));
    // The grey fill has to be the very first call, as a fill of the whole rectangle would cover
    // whatever was drawn before it.
    const std::vector<TDrawCall>& calls = m_dc->Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].op, EDrawOp::FillSolidRect);
    EXPECT_EQ(calls[0].rect, CRect(0, 0, 200, 400));
    EXPECT_EQ(calls[0].color, RGB(240, 240, 240));
    // 0.75 in x 96 = 72 pixels, over the full width of 200. The heading below is held to start no
    // higher than this edge.
    EXPECT_EQ(m_drawer.GetEngine(kThumbnail).GetDrawRect(), CRect(0, 0, 200, 72)) << "the top 0.75 in";
    // Without the flag the test would pass when the heading is missing, because the check of its
    // top sits inside the match.
    bool heading = false;
    for (const TDrawCall& call : m_dc->DrawnTexts()) {
        if (call.text == "Retaining Wall Design") {
            heading = true;
            EXPECT_GE(call.rect.top, 72);
        }
    }
    EXPECT_TRUE(heading);
}

TEST_F(WallDrawerOverlaysTest, TheWaterTableSymbol)
{
    m_drawer.DrawWaterTableSymbol(m_dc.get(), 100, 200);
    // The point given, (100, 200), is the left end of the longest line, which is 24 pixels wide.
    // The triangle stands on its middle, x = 112, with its tip down and its upper side 12 pixels
    // higher. The two lines beneath are 2 pixels lower each time and 2 shorter at either end: 100
    // to 124, 102 to 122, 104 to 120.
    const std::vector<std::pair<CPoint, CPoint>> expected = {
        {{112, 200}, {106, 188}}, {{106, 188}, {118, 188}}, {{118, 188}, {112, 200}},
        {{100, 200}, {124, 200}}, {{102, 202}, {122, 202}}, {{104, 204}, {120, 204}}};
    EXPECT_EQ(LinesIn(kBlue), expected);
}

TEST_F(WallDrawerOverlaysTest, TheLateralSupportOnTheSectionAndTheThumbnail)
{
    // The polygons filled in the lateral support's colour.
    const auto pentagons = [this] {
        std::vector<std::vector<CPoint>> polygons;
        // The fill colour tells the support apart from the other polygons of the view, such as the
        // hatched soil wedges.
        for (const TDrawCall& call : m_dc->CallsOf(EDrawOp::Polygon))
            if (call.brush == CBrush(m_drawer.GetColor(CWallDrawer::colorLateralSupportFill)))
                polygons.push_back(call.points);
        return polygons;
    };
    Draw(40);
    EXPECT_TRUE(pentagons().empty()) << "no support, no pentagon";
    Wall().m_HasLateralSupport = TRUE;
    // The field is set directly, so the wall's cached values are dropped before the next drawing
    // asks for its points.
    Wall().InvalidateCachedValues();
    // The expected outline starts at the tip, on the support's point, and goes by the lower
    // shoulder to the square back and up again. Here s is the whole width, a the distance from tip
    // to shoulder and h half the height. The vertices are compared in order. It reads the engine's
    // fit, so it must be called after the drawing.
    const auto pentagon = [this](int engine, int s, int a, int h) {
        const CPoint p = m_drawer.GetEngine(engine).WorldToDevice(Wall().GetPoint(W::POINT_LATERAL_SUPPORT));
        return std::vector<CPoint>{p, {p.x - a, p.y + h}, {p.x - s, p.y + h}, {p.x - s, p.y - h}, {p.x - a, p.y - h}};
    };
    // 0.5 in: 48 across, 0.4 x 48 = 19 to the shoulder, 19 high; 0.2 in: 19, 7 and 7.
    Draw(40);
    // Half the height is an integer division: 19 / 2 = 9.
    EXPECT_EQ(pentagons(), (std::vector<std::vector<CPoint>>{pentagon(kSection, 48, 19, 9)}));
    Draw(2, CRect(0, 0, 200, 72));
    // In the thumbnail 0.2 x 96 = 19.2 gives 19, 0.4 x 19 = 7.6 gives 7, and half of that is 3.
    // The size follows from the paper, not from the scale of the wall.
    EXPECT_EQ(pentagons(), (std::vector<std::vector<CPoint>>{pentagon(kThumbnail, 19, 7, 3)}));
}

TEST_F(WallDrawerOverlaysTest, TheNoSlideMark)
{
    Draw(40);
    EXPECT_TRUE(LinesIn(kGrey).empty());
    Criteria().m_RestrainedAgainstSliding = TRUE;
    Draw(40);
    // Beside the toe's face, halfway up the footing, moved left by a fifth of its size: the
    // larger of 168 and 118 in over 15.
    const int s = Length(kSection, 168.0 / 15.0);
    CPoint mark = At(kSection, 0.0, 6.0);
    // The shift and the arrowhead are each truncated to whole pixels on their own, so the test
    // truncates at the same places; rounding a sum instead could be a pixel off.
    mark.x -= static_cast<int>(0.2 * s);
    const int tip = static_cast<int>(0.3 * s);
    // An upright bar centred on the mark, a shaft of length s that comes from the left and ends at
    // the bar, and the two strokes of the arrowhead. With an odd s the bar is one pixel shorter
    // than s, since s / 2 is cut on both sides.
    const std::vector<std::pair<CPoint, CPoint>> expected = {
        {{mark.x, mark.y - s / 2}, {mark.x, mark.y + s / 2}},
        {{mark.x - s, mark.y}, mark},
        {mark, {mark.x - tip, mark.y - tip}},
        {mark, {mark.x - tip, mark.y + tip}}};
    EXPECT_EQ(LinesIn(kGrey), expected);
    std::vector<std::string> words;
    for (const TDrawCall& call : m_dc->CallsOf(EDrawOp::TextOut))
        if (call.textColor == kGrey)
            words.emplace_back(call.text);
    // The trailing blanks belong to the texts as drawn and have to match.
    EXPECT_EQ(words, (std::vector<std::string>{"NO       ", "SLIDE    "}));
}

TEST_F(WallDrawerOverlaysTest, SoilWedgesBesideTheStem)
{
    Draw(40);
    EXPECT_DOUBLE_EQ(m_drawer.GetSoilBandWidth(), 59.0);
    EXPECT_DOUBLE_EQ(m_drawer.GetSoilBandDepth(), 8.4);
    // The toe's wedge is drawn before the backfill's, and the indices below rely on that. The
    // count is asserted first because a missing wedge would make them run past the end.
    const std::vector<std::vector<CPoint>> wedges = Polygons(HS_DIAGCROSS);
    ASSERT_EQ(wedges.size(), 2u);
    // The toe's: from the toe face (x 48) at the burial depth 48 down 8.4 in, 59 in out, level.
    const CPoint toe = At(kSection, 48.0, 48.0);
    const CPoint toeLower = At(kSection, 48.0, 48.0 - 8.4);
    // The wedge begins one pixel outside the stem's face, and so does its lower corner. The far
    // corner is measured from the face itself, not from that shifted pixel.
    EXPECT_EQ(wedges[0], (std::vector<CPoint>{{toe.x - Length(kSection, 59.0), toe.y}, {toe.x - 1, toe.y},
                                                {toeLower.x - 1, toeLower.y}}));
    // The backfill's: from the heel face (x 58) at 12 + 108 in down 2.52 in, 17.7 in out, level.
    const CPoint heel = At(kSection, 58.0, 120.0);
    const CPoint heelLower = At(kSection, 58.0, 120.0 - 2.52);
    // The mirror image on the other side, with both measures at 0.3 of the band: 0.3 x 59 = 17.7
    // and 0.3 x 8.4 = 2.52.
    EXPECT_EQ(wedges[1], (std::vector<CPoint>{{heel.x + Length(kSection, 17.7), heel.y}, {heel.x + 1, heel.y},
                                                {heelLower.x + 1, heelLower.y}}));

    // Soil at the footing's top leaves the toe's wedge without depth: its ground line only.
    Edit(Wall(), Wall().m_BurialDepth, 12.0);
    Draw(40);
    EXPECT_EQ(Polygons(HS_DIAGCROSS).size(), 1u);
    const CPoint ground = At(kSection, 48.0, 12.0);
    const auto lines = LinesIn(m_drawer.GetColor(CWallDrawer::colorBackfill));
    ASSERT_FALSE(lines.empty());
    // The ground line runs from the face outwards and is the first line in the backfill's colour.
    EXPECT_EQ(lines[0], (std::pair<CPoint, CPoint>{{ground.x - 1, ground.y}, {ground.x - Length(kSection, 59.0), ground.y}}));

    // A slope raises the far edge by the width times its tangent; a width of nothing draws nothing.
    m_dc->Clear();
    const CPoint2D surface(58.0, 120.0);
    const CPoint2D lower(58.0, 110.0);
    const double slope = std::atan(0.3);
    // Taken afresh, because the wall was edited and drawn again since the points above were worked
    // out.
    const CPoint heelNow = At(kSection, 58.0, 120.0);
    m_drawer.DrawSoilBand(m_dc.get(), m_drawer.GetEngine(kSection), surface, lower, 30.0, slope, true);
    const int w = Length(kSection, 30.0);
    ASSERT_EQ(Polygons(HS_DIAGCROSS).size(), 1u);
    // The first vertex is the far one. The rise is taken from the width in pixels and then
    // truncated: 101 pixels at a tangent of 0.3 rise by 30.3, so 30. It is subtracted because
    // device y grows downwards.
    EXPECT_EQ(Polygons(HS_DIAGCROSS)[0][0], CPoint(heelNow.x + w, heelNow.y - static_cast<int>(w * std::tan(slope))));
    EXPECT_FALSE(m_dc->CallsOf(EDrawOp::Arc).empty()) << "the slope's angle";
    m_dc->Clear();
    m_drawer.DrawSoilBand(m_dc.get(), m_drawer.GetEngine(kSection), surface, lower, 0.0, 0.0, true);
    EXPECT_TRUE(m_dc->Calls().empty());
}

TEST_F(WallDrawerOverlaysTest, SoilTextsByMethod)
{
    // The lines with a value, in order.
    const auto values = [this] {
        // Keeps the texts with a value and the note on neglected passive pressure, and drops
        // headings and symbols. Finding a text by rfind at position 0 is a test of its beginning.
        std::vector<std::string> lines;
        for (const std::string& text : TextsOut())
            if (text.find(" = ") != std::string::npos || text.rfind("(passive", 0) == 0)
                lines.push_back(text);
        return lines;
    };
    CLoadSet& soil = LoadSet();
    // The model holds unit weights in pounds per cubic inch, hence 100 / 1728 with 12 x 12 x 12 =
    // 1728. The expected strings go through the same formatter as the drawing, so they follow
    // whatever units it is set to.
    const std::string pcf100 = std::string(FormatTzqQuantity(TQ_SOIL_UNIT_WEIGHT, 100.0 / 1728.0));
    soil.m_BackfillAnalysisType = BACKFILL_RANKINE_ACTIVE;
    int below = 0;
    m_drawer.DrawBackfillSoilText(m_dc.get(), 10, 20, soil, &below);
    // Gamma and phi are drawn as separate symbols, so their lines begin at the equals sign, while
    // the c is part of its text.
    EXPECT_EQ(values(), (std::vector<std::string>{" = " + pcf100,
                                                   " = " + std::string(FormatTzqQuantity(TQ_FRICTION_ANGLE, soil.m_BackfillPhi)),
                                                   "c = " + std::string(FormatTzqQuantity(TQ_COHESION, 0.0))}));
    // The function hands back a height further down than the 20 it began at, for a caller that
    // wants to go on below the text.
    EXPECT_GT(below, 20);
    m_dc->Clear();
    soil.m_BackfillAnalysisType = BACKFILL_EQUIV_FLUID;
    m_drawer.DrawBackfillSoilText(m_dc.get(), 10, 20, soil, &below);
    // An equivalent fluid is described by the soil's unit weight and the fluid's 50 pounds per
    // cubic foot; phi and c drop out.
    EXPECT_EQ(values(), (std::vector<std::string>{" = " + pcf100,
                                                   " = " + std::string(FormatTzqQuantity(TQ_SOIL_UNIT_WEIGHT, 50.0 / 1728.0))}));
    m_dc->Clear();
    soil.m_PassiveAnalysisType = PASSIVE_NEGLECT;
    m_drawer.DrawPassiveSoilText(m_dc.get(), 10, 20, soil);
    EXPECT_EQ(values(), (std::vector<std::string>{"(passive pressure @ toe neglected)"}));
}

TEST_F(WallDrawerOverlaysTest, TheMaterialsTextOnPaperOnly)
{
    CStringArray lines;
    Wall().GetMaterialsDescription(lines);
    ASSERT_GT(lines.GetSize(), 0);
    CString materials;
    // The drawer's text is recognised by full equality, so the lines are joined just as it joins
    // them, with a line break after the last one too.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        materials += lines[i] + "\n";
    const auto drawnIn = [this, &materials] {
        std::vector<CRect> rects;
        for (const TDrawCall& call : m_dc->DrawnTexts())
            if (call.text == materials)
                rects.push_back(call.rect);
        return rects;
    };
    Draw(26, CRect(0, 0, 720, 768), true);
    // The same rectangle that GetMaterialsArea reports for page 26.
    EXPECT_EQ(drawnIn(), (std::vector<CRect>{CRect(0, 38, 720, 768)}));
    Draw(26);
    EXPECT_TRUE(drawnIn().empty());
}

TEST_F(WallDrawerOverlaysTest, TheLoadCaseSectionsSoilWaterAndSeismic)
{
    Draw(46);
    EXPECT_EQ(Polygons(HS_DIAGCROSS).size(), 2u) << "the backfill's and the toe's wedges";
    int values = 0;
    for (const std::string& text : TextsOut())
        values += text.find(" = ") != std::string::npos ? 1 : 0;
    EXPECT_EQ(values, 3) << "gamma, phi and c of the Rankine backfill";

    Draw(58);
    EXPECT_TRUE(LinesIn(kBlue).empty()) << "no water table";
    Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
    Draw(58);
    // The load case's views are drawn by engine 4, not by the section's, so the water's point has
    // to go through that one.
    const CPoint water = m_drawer.GetEngine(4).WorldToDevice(LoadSet().GetPoint(CLoadSet::POINT_WATER_AT_HEEL_END));
    const auto lines = LinesIn(kBlue);
    ASSERT_EQ(lines.size(), 6u);
    // Of the symbol's six lines the first three are the triangle. The fourth is the longest level
    // line, whose start is the point the symbol was placed at.
    EXPECT_EQ(lines[3].first, water) << "the symbol stands on the water's level at the heel's end";

    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    Draw(81);
    const std::vector<std::string> texts = TextsOut();
    EXPECT_NE(std::find(texts.begin(), texts.end(), " = 0.20"), texts.end()) << "K h";

    // The -1 takes the place of the load case's index, 0 in the other calls, and so selects none.
    m_drawer.SetDrawingContext(&Inputs(), Results(), -1, 0, 0);
    Draw(46);
    EXPECT_TRUE(Polygons(HS_DIAGCROSS).empty()) << "no load case, no soil";
}

TEST_F(WallDrawerOverlaysTest, TheBackfillResultantAndTheBearingEccentricity)
{
    const auto texts = [this] {
        std::vector<std::string> all = TextsOut();
        for (const TDrawCall& call : m_dc->DrawnTexts())
            all.emplace_back(call.text);
        return all;
    };
    const auto has = [](const std::vector<std::string>& all, const std::string& text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    // The heel plane's thrust Ka gamma 120^2 / 2 = 138.89 lb/in acts 40 in up; its horizontal
    // part is labelled by the engine's resultant and again by the overlay's components.
    const std::string height = std::string(FormatTzqQuantity(TQ_WALL_HEIGHT, 40.0));
    const std::string thrust = std::string(FormatTzqQuantity(TQ_SOIL_PRESSURE_RESULTANT, 138.89));
    Draw(48, CRect(0, 0, 300, 200));
    std::vector<std::string> all = texts();
    EXPECT_TRUE(has(all, height));
    EXPECT_GE(std::count(all.begin(), all.end(), thrust), 2);
    // A reference into the results the drawer reads, so the next drawing sees the change without a
    // new calculation.
    CPointForce2D& resultant = Results()->GetForceCalcs(0)->backfill.heelPlane.resultant;
    resultant.forceX = 1e-8;
    resultant.forceY = 0.0;
    Draw(48, CRect(0, 0, 300, 200));
    all = texts();
    EXPECT_TRUE(has(all, height)) << "the dimension stays";
    EXPECT_FALSE(has(all, thrust)) << "no components at a resultant of 1e-8";

    // The bearing resultant 60.37 in from the toe, 1.37 in from the footing's middle.
    Draw(90, CRect(0, 0, 300, 200));
    all = texts();
    // Half of the 118 in footing is 59, and 60.37 - 59 = 1.37 is the eccentricity.
    EXPECT_TRUE(has(all, std::string(FormatTzqQuantity(TQ_FOOTING_WIDTH, 60.37))));
    EXPECT_TRUE(has(all, "e = " + std::string(FormatTzqQuantity(TQ_FORCE_ECCENTRICITY, 1.37))));
}

TEST_F(WallDrawerOverlaysTest, ClickableStemSectionsOnScreenForAStemOfSections)
{
    // Stands in for the application's lookup of the window being drawn. It answers null until the
    // test gives it a window, which is how the first case is made.
    class CProvider : public CRemoteDrawWindowProvider {
    public:
        CRemoteDrawingWnd* GetCurrentRemoteDrawingWindow() const override { return window; }
        CRemoteDrawingWnd* window = nullptr;
    };
    CRemoteDrawingWnd window(nullptr, 40);
    CProvider provider;
    SetRemoteDrawWindowProvider(&provider);
    Edit(Wall(), Wall().m_StemType, STEM_MULTI_SECTION);
    ASSERT_EQ(Wall().GetStemSectionCount(), 3);
    Draw(40);
    EXPECT_TRUE(window.GetClickableRects().empty()) << "no window being drawn";
    provider.window = &window;
    Draw(40, CRect(0, 0, 720, 768), true);
    EXPECT_TRUE(window.GetClickableRects().empty()) << "not on paper";
    Draw(40);
    // One rectangle for each of the three sections, with the section's index as its id. The two
    // drawings before left none, so the count belongs to this one.
    ASSERT_EQ(window.GetClickableRects().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window.GetClickableRects()[i].id, i);
        EXPECT_FALSE(window.GetClickableRects()[i].rect.IsRectEmpty()) << i;
    }
    SetRemoteDrawWindowProvider(nullptr);
}

TEST_F(WallDrawerOverlaysTest, SurchargesOnTheBackfill)
{
    // Draws afresh and returns the engine's total number of items. That total includes things
    // unrelated to the surcharge, so the tests below compare differences from the drawing without
    // one.
    const auto dimensions = [this] {
        Draw(74);
        return m_drawer.GetEngine(4).GetItemCount();
    };
    const int none = dimensions();
    Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_LINE);
    EXPECT_EQ(dimensions() - none, 2) << "depth and distance";
    Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_STRIP);
    EXPECT_EQ(dimensions() - none, 3) << "and the strip's width";

    const auto labelled = [this](const std::string& label) {
        Draw(64);
        std::vector<std::string> all = TextsOut();
        for (const TDrawCall& call : m_dc->DrawnTexts())
            all.emplace_back(call.text);
        return std::count(all.begin(), all.end(), label);
    };
    // The pressure has a value in the load set even while the surcharge's type is none, so the
    // zero below shows that the type decides whether it is labelled.
    const std::string pressure = std::string(FormatTzqQuantity(TQ_SOIL_PRESSURE, LoadSet().m_SurchargePressure));
    EXPECT_EQ(labelled(pressure), 0) << "no surcharge";
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    EXPECT_GE(labelled(pressure), 1);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_ADDED_DEPTH);
    EXPECT_GE(labelled("(additional " + std::string(FormatTzqQuantity(TQ_SOIL_DEPTH, LoadSet().m_SurchargeExtraDepth)) +
                       " backfill)"),
              1);
}

TEST_F(WallDrawerOverlaysTest, WhereThePassiveAndTheStemsResultantsAct)
{
    const auto drawn = [this](int id, const std::string& text) {
        Draw(id, CRect(0, 0, 300, 200));
        std::vector<std::string> all = TextsOut();
        for (const TDrawCall& call : m_dc->DrawnTexts())
            all.emplace_back(call.text);
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    // The passive 200 lb/in acts 48 / 3 = 16 in up; the stem's thrust 112.5 lb/in at
    // 108 / 3 = 36 in above the footing's top.
    EXPECT_TRUE(drawn(56, std::string(FormatTzqQuantity(TQ_WALL_HEIGHT, 16.0))));
    EXPECT_TRUE(drawn(50, std::string(FormatTzqQuantity(TQ_WALL_HEIGHT, 36.0))));
    EXPECT_TRUE(drawn(50, std::string(FormatTzqQuantity(TQ_SOIL_PRESSURE_RESULTANT, 112.5))));
    m_drawer.SetDrawingContext(&Inputs(), nullptr, 0, 0, 0);
    EXPECT_FALSE(drawn(56, std::string(FormatTzqQuantity(TQ_WALL_HEIGHT, 16.0)))) << "no results, no resultant";
}

// A view drawn large and then where it has no room (15 x 15 leaves nothing inside the least
// margin, 0.1 in a side): the second draws none of its marks, which would otherwise stand where
// the large drawing's fit put them, far outside it.
TEST_F(WallDrawerOverlaysTest, AViewWithNoRoomDrawsNoneOfItsMarksWhereALargerDrawingPutThem)
{
    // The optional marks are switched on together, so that a view which fails to stop has
    // something to draw in the wrong place.
    Wall().m_HasLateralSupport = TRUE;
    Wall().InvalidateCachedValues();
    Criteria().m_RestrainedAgainstSliding = TRUE;
    CLoadSet& loads = LoadSet();
    loads.m_HasWater = TRUE;
    loads.m_SurchargeType = SURCHARGE_PRESSURE;
    loads.m_LineStripType = LINE_STRIP_LINE;
    loads.m_HasSeismic = TRUE;
    // The inputs were changed directly, so the results are worked out again and the drawer is set
    // up on them before drawing.
    Project().Calculate();
    SetUpDrawer(m_drawer);
    // The thumbnail, the section, the load case's views, the resultants and bearing, the toe's
    // and the heel's views.
    for (const int id : {2, 40, 46, 54, 58, 64, 74, 81, 48, 50, 55, 56, 76, 78, 83, 85, 90, 96, 101}) {
        // The large drawing comes first on purpose: it leaves a valid fit in the engines, which
        // the small one could wrongly reuse. At 96 pixels per inch the margins take 2 x 9.6 = 19.2
        // pixels, more than the 15 there are.
        Draw(id);
        ASSERT_FALSE(m_dc->Calls().empty()) << id;
        Draw(id, CRect(0, 0, 15, 15));
        // The message is put together only if the check fails, and then there is a first call to
        // show.
        EXPECT_TRUE(m_dc->Calls().empty()) << id << " drew " << m_dc->Calls().front();
    }
}
