// The wall drawer on the analysis tests' default project, on the recording device at 96 pixels
// per inch unless a test says otherwise. A drawer of the tests records its item hook and its
// calculation lists, and can force facts of the load case.

#include "graphics/wall/WallDrawer.h"

#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

using C = CTzqConditions;

// Facts forced to an answer.
using TForcedFacts = std::vector<std::pair<TDrawingCondition, bool>>;

// The load case's facts, some forced.
class CForcedConditions : public CTzqConditions {
public:
    explicit CForcedConditions(const TForcedFacts& forced) : m_forced(forced) {}

    bool HasTwoCurtains() const override
    {
        return Forced(&C::HasTwoCurtains).value_or(CTzqConditions::HasTwoCurtains());
    }
    bool IsStemReinforced() const override
    {
        return Forced(&C::IsStemReinforced).value_or(CTzqConditions::IsStemReinforced());
    }
    bool HasPassivePressure() const override
    {
        return Forced(&C::HasPassivePressure).value_or(CTzqConditions::HasPassivePressure());
    }
    bool HasSeismic() const override { return Forced(&C::HasSeismic).value_or(CTzqConditions::HasSeismic()); }
    bool HasWater() const override { return Forced(&C::HasWater).value_or(CTzqConditions::HasWater()); }

private:
    std::optional<bool> Forced(TDrawingCondition fact) const
    {
        for (const auto& [forcedFact, answer] : m_forced)
            if (forcedFact == fact)
                return answer;
        return std::nullopt;
    }

    const TForcedFacts& m_forced;
};

class CTestDrawer : public CWallDrawer {
public:
    struct THookCall {
        int id;
        CRect rect;
        bool before;
    };
    struct TCalculationCall {
        CRect rect;
        const CDisplayGroupedEquationCollection* source;
        int itemId;
    };

    void DrawPage(CDC*, CRect rect, int itemId, INT_PTR, bool before) override
    {
        hooks.push_back({itemId, rect, before});
    }
    void DrawCalculations(CDC*, const CRect& rect, const CDisplayGroupedEquationCollection* source, int itemId,
                          double, double, CRemoteDrawReportItemTarget*, INT_PTR) override
    {
        calculations.push_back({rect, source, itemId});
    }
    // The rectangle each item's first hook call was given, by id.
    std::map<int, CRect> FirstRects() const
    {
        std::map<int, CRect> rects;
        for (const THookCall& call : hooks)
            if (call.before)
                rects.emplace(call.id, call.rect);
        return rects;
    }
    int HookCallsOf(int id) const
    {
        return static_cast<int>(std::count_if(hooks.begin(), hooks.end(), [id](const THookCall& call) {
            return call.id == id && call.before;
        }));
    }

    std::vector<THookCall> hooks;
    std::vector<TCalculationCall> calculations;
    TForcedFacts forced;

protected:
    std::unique_ptr<CTzqConditions> CreateConditions() const override
    {
        return std::make_unique<CForcedConditions>(forced);
    }
};

class WallDrawerTest : public DefaultProjectDrawingTest {
protected:
    void SetContext() { SetUpDrawer(m_drawer); }
    void Draw(int id, CRect rect = CRect(0, 0, 720, 960))
    {
        m_drawer.hooks.clear();
        m_drawer.calculations.clear();
        m_dc.Clear();
        m_drawer.Draw(&m_dc, rect, id, 0);
    }
    std::vector<CString> DrawnTexts() const
    {
        std::vector<CString> texts;
        for (const TDrawCall& call : m_dc.DrawnTexts())
            texts.push_back(call.text);
        return texts;
    }

    CTestDrawer m_drawer;
    CRecordingDC m_dc;
};

} // namespace

TEST_F(WallDrawerTest, NothingBeforeAContextAndOnlyTheFinalHookOutsideTheItems)
{
    Draw(8);
    EXPECT_TRUE(m_drawer.hooks.empty());
    EXPECT_TRUE(m_dc.Calls().empty());

    SetContext();
    for (const int id : {200, -1, 128, 15150}) {
        Draw(id);
        ASSERT_EQ(m_drawer.hooks.size(), 1u) << id;
        EXPECT_FALSE(m_drawer.hooks[0].before) << id;
        EXPECT_TRUE(m_dc.Calls().empty()) << id;
    }
}

TEST_F(WallDrawerTest, PagesDrawEachPartWithTheWholeProcedure)
{
    SetContext();
    Draw(8);
    EXPECT_EQ(m_drawer.hooks.size(), 14u) << "the page and its six parts, each before and after";
    EXPECT_TRUE(m_drawer.hooks.front().before);
    EXPECT_EQ(m_drawer.hooks.front().id, 8);
    EXPECT_FALSE(m_drawer.hooks.back().before);
    EXPECT_EQ(m_drawer.hooks.back().id, 8);
    Draw(5);
    EXPECT_EQ(m_drawer.hooks.size(), 18u);
}

TEST_F(WallDrawerTest, PartsOfAPageByInchesAndFractions)
{
    SetContext();
    const struct {
        int page;
        CRect rect;
        std::map<int, CRect> parts;
    } cases[] = {
        {8, {0, 0, 720, 960},
         {{46, {0, 0, 216, 240}}, {47, {216, 19, 432, 172}}, {48, {432, 19, 720, 172}}, {49, {216, 211, 432, 364}},
          {50, {432, 211, 720, 364}}, {51, {0, 384, 720, 960}}}},
        {21, {0, 0, 720, 960},
         {{124, {9, 0, 720, 28}}, {105, {72, 28, 168, 316}}, {127, {0, 336, 720, 528}}, {104, {0, 547, 720, 960}}}},
    };
    for (const auto& c : cases) {
        Draw(c.page, c.rect);
        const std::map<int, CRect> rects = m_drawer.FirstRects();
        for (const auto& [id, expected] : c.parts) {
            ASSERT_TRUE(rects.count(id)) << c.page << ": " << id;
            EXPECT_EQ(rects.at(id), expected) << c.page << ": " << id;
        }
    }
}

TEST_F(WallDrawerTest, TheStemPageDrawsTheSecondCurtainOnlyForASingleStemWithTwo)
{
    for (const bool twoCurtainsSingleStem : {false, true}) {
        m_drawer.forced = {{&C::HasTwoCurtains, twoCurtainsSingleStem}};
        SetContext();
        Draw(4, CRect(0, 0, 600, 400));
        const std::map<int, CRect> rects = m_drawer.FirstRects();
        EXPECT_EQ(m_drawer.HookCallsOf(40), 1);
        EXPECT_EQ(m_drawer.HookCallsOf(42), 1);
        EXPECT_EQ(rects.at(40), CRect(0, 0, 360, 360));
        EXPECT_EQ(rects.at(42), CRect(360, 0, 600, 180));
        EXPECT_EQ(m_drawer.HookCallsOf(43), twoCurtainsSingleStem ? 1 : 0);
        if (twoCurtainsSingleStem) {
            EXPECT_EQ(rects.at(43), CRect(360, 220, 600, 400));
        }
    }
}

TEST_F(WallDrawerTest, NotesShowWhenTheLoadCaseHasNothingOfTheKind)
{
    const struct {
        int id;
        TDrawingCondition fact;
        const char* note;
    } cases[] = {
        {9, &C::HasPassivePressure, "Passive pressure has been neglected for this load case."},
        {35, &C::HasSeismic, "There is no seismic loading in this load case."},
        {13, &C::HasSeismic, "There is no seismic load in this load case."},
        {12, nullptr, "There is no directly specified lateral pressure in this load case."},
        {37, nullptr, "There is no manually specified lateral pressure in this load case."},
        {10, &C::HasWater, "There is no water table in this load case."},
        {121, &C::IsStemReinforced, "No development checks; stem is unreinforced."},
        {122, &C::IsStemReinforced, "No checks to display here for an unreinforced stem."},
    };
    for (const auto& c : cases) {
        m_drawer.forced.clear();
        if (c.fact != nullptr)
            m_drawer.forced = {{c.fact, false}};
        SetContext();
        Draw(c.id);
        const auto fills = m_dc.CallsOf(EDrawOp::FillSolidRect);
        ASSERT_FALSE(fills.empty()) << c.id;
        EXPECT_EQ(fills.back().rect, CRect(0, 0, 720, 960)) << c.id;
        EXPECT_EQ(fills.back().color, RGB(255, 255, 255)) << c.id;
        const auto texts = m_dc.DrawnTexts();
        ASSERT_EQ(texts.size(), 1u) << c.id;
        EXPECT_EQ(texts[0].text, c.note);
        // Half an inch in from every side, centred and wrapped, in the menu font.
        EXPECT_EQ(texts[0].rect, CRect(48, 48, 672, 912)) << c.id;
        EXPECT_EQ(texts[0].format, DT_CENTER | DT_WORDBREAK) << c.id;
        EXPECT_STREQ(texts[0].font.GetLogFontRecord().lfFaceName, "Segoe UI") << c.id;
        EXPECT_TRUE(m_drawer.calculations.empty()) << c.id << ": a page shows its diagrams or its note";
        EXPECT_EQ(m_drawer.HookCallsOf(c.id), 1) << c.id;
        EXPECT_EQ(m_drawer.hooks.size(), 2u) << c.id << ": no part was drawn";
    }
}

TEST_F(WallDrawerTest, PagesWithTheirFactsShowNoNote)
{
    SetContext();
    for (const int id : {9, 121}) {
        Draw(id);
        EXPECT_TRUE(DrawnTexts().empty()) << id;
    }
    Draw(9);
    EXPECT_EQ(m_drawer.HookCallsOf(57), 1);
    ASSERT_EQ(m_drawer.calculations.size(), 1u);
    EXPECT_EQ(m_drawer.calculations[0].itemId, CZvtDrawingManager::kNoDrawing);
    EXPECT_EQ(m_drawer.calculations[0].source, m_drawer.GetCalculationSource(57));
    EXPECT_EQ(m_drawer.calculations[0].rect, CRect(0, 288, 720, 960));
}

TEST_F(WallDrawerTest, TheReportsPassivePageHasNoCondition)
{
    m_drawer.forced = {{&C::HasPassivePressure, false}};
    SetContext();
    Draw(32);
    for (const int id : {54, 55, 56, 57})
        EXPECT_EQ(m_drawer.HookCallsOf(id), 1) << id;
    EXPECT_TRUE(DrawnTexts().empty());
}

TEST_F(WallDrawerTest, ARectangleOfNoWidthIsDrawnOneOfNegativeWidthIsNot)
{
    SetContext();
    Draw(40, CRect(100, 0, 100, 960));
    EXPECT_EQ(m_drawer.hooks.size(), 2u);
    Draw(40, CRect(100, 0, 99, 960));
    EXPECT_TRUE(m_drawer.hooks.empty());
}

TEST_F(WallDrawerTest, TheSectionViewFitsTheFootingItsDimensionsAndBarsIntoTheInnerRectangle)
{
    SetContext();
    Draw(40, CRect(0, 0, 540, 960));
    CGraphicsEngine& section = m_drawer.GetEngine(1);
    EXPECT_EQ(section.GetDrawRect(), CRect(0, 96, 540, 864));
    EXPECT_EQ(section.GetMargin(), 0.3);
    // The outline, the dimensions the default wall has (stem top, footing width, toe and heel
    // lengths, heel thickness, height at the toe, stem height, burial depth; no key, lap or
    // cut-off), toe and heel bars and the bar ends.
    EXPECT_EQ(section.GetItemCount(), 12);
    ASSERT_TRUE(section.IsFitValid());
    // Everything that clips lies within the rectangle less trunc(96 x 0.3) = 28 a side.
    for (const TDrawCall& call : m_dc.CallsOf(EDrawOp::Polygon))
        for (const CPoint& point : call.points) {
            EXPECT_GE(point.x, 28);
            EXPECT_LE(point.x, 512);
            EXPECT_GE(point.y, 124);
            EXPECT_LE(point.y, 836);
        }
    EXPECT_EQ(m_drawer.hooks.front().rect, CRect(0, 0, 540, 960)) << "the hook gets the item's rectangle";
}

TEST_F(WallDrawerTest, TheLoadCaseIsDrawnOverTheWallInTheSameRectangle)
{
    SetContext();
    const struct {
        int id;
        int engine;
    } views[] = {{47, 8}, {48, 9}, {59, 18}, {60, 19}, {65, 12}, {66, 13}, {82, 25}, {83, 26}};
    for (const auto& view : views) {
        Draw(view.id, CRect(0, 0, 300, 400));
        CGraphicsEngine& loadSet = m_drawer.GetEngine(7);
        CGraphicsEngine& wall = m_drawer.GetEngine(view.engine);
        EXPECT_EQ(loadSet.GetDrawRect(), CRect(0, 0, 300, 400)) << view.id;
        EXPECT_EQ(loadSet.GetItemCount(), 2) << view.id << ": the backfill outline and its height at the heel end";
        // On the wall's fit, so that the soil lies against the wall.
        EXPECT_EQ(loadSet.GetLastScale(), wall.GetLastScale()) << view.id;
        EXPECT_EQ(loadSet.GetLastOrigin(), wall.GetLastOrigin()) << view.id;
    }
    m_drawer.SetDrawingContext(&Inputs(), Results(), 3, 0, 0);
    Draw(47, CRect(0, 0, 300, 400));
    EXPECT_EQ(m_drawer.GetEngine(7).GetItemCount(), 2) << "no load case: the load-case engine is not filled again";
    EXPECT_EQ(m_drawer.GetEngine(8).GetItemCount(), 1) << "no load case, no forces: the outline alone";
}

TEST_F(WallDrawerTest, AViewWithoutItsForcesShowsTheOutlineAlone)
{
    SetContext();
    m_drawer.SetDrawingContext(&Inputs(), nullptr, 0, 0, 0);
    Draw(61, CRect(0, 0, 300, 400));
    EXPECT_EQ(m_drawer.GetEngine(20).GetItemCount(), 1);
    EXPECT_EQ(m_dc.CallsOf(EDrawOp::Polygon).size(), 1u);
    EXPECT_TRUE(m_dc.CallsOf(EDrawOp::Line).empty());
    EXPECT_TRUE(m_dc.CallsOf(EDrawOp::TextOut).empty());
}

TEST_F(WallDrawerTest, CutViewsBreakTheirEdges)
{
    SetContext();
    const struct {
        int id;
        int engine;
        size_t breaks;
    } cases[] = {{42, 2, 2}, {105, 46, 1}, {96, 38, 1}, {101, 41, 1}};
    for (const auto& c : cases) {
        Draw(c.id, CRect(0, 0, 300, 400));
        CGraphicsEngine& engine = m_drawer.GetEngine(c.engine);
        EXPECT_TRUE(engine.HasExtentsWindow()) << c.id;
        EXPECT_TRUE(engine.HasClipRect()) << c.id;
        EXPECT_EQ(m_dc.CallsOf(EDrawOp::Polyline).size(), c.breaks) << c.id;
    }
    // The stem's view is cut along the bottom: the break line runs level at the rectangle's bottom.
    Draw(105, CRect(0, 0, 300, 400));
    const auto breaks = m_dc.CallsOf(EDrawOp::Polyline);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].points.front().y, 400);
    EXPECT_EQ(breaks[0].points.back().y, 400);
    // The elevation is cut at both sides, each line upright at the drawing's edge.
    Draw(42, CRect(0, 0, 300, 400));
    const auto sides = m_dc.CallsOf(EDrawOp::Polyline);
    ASSERT_EQ(sides.size(), 2u);
    for (const TDrawCall& side : sides)
        EXPECT_EQ(side.points.front().x, side.points.back().x);
    EXPECT_LT(sides[0].points.front().x, 150);
    EXPECT_GT(sides[1].points.front().x, 150);
}

TEST_F(WallDrawerTest, TheCutWindowIsSetBeforeTheHookRuns)
{
    class CWindowAtHook : public CTestDrawer {
    public:
        void DrawPage(CDC* dc, CRect rect, int itemId, INT_PTR param, bool before) override
        {
            if (before && itemId == 105)
                windowAtHook = GetEngine(46).HasExtentsWindow();
            CTestDrawer::DrawPage(dc, rect, itemId, param, before);
        }
        bool windowAtHook = false;
    } drawer;
    SetUpDrawer(drawer);
    drawer.Draw(&m_dc, CRect(0, 0, 300, 400), 105, 0);
    EXPECT_TRUE(drawer.windowAtHook) << "already on the first draw";
}

TEST_F(WallDrawerTest, StylesFollowTheDevice)
{
    SetContext();
    Draw(40);
    EXPECT_EQ(m_drawer.GetStyle().arrowSize, 0.1);
    EXPECT_EQ(m_drawer.GetFont(CWallDrawer_::fontDimension)->GetLogFontRecord().lfHeight, 14);
    EXPECT_EQ(m_drawer.GetStyle().dimensionFont, m_drawer.GetFont(CWallDrawer_::fontDimension));
    EXPECT_EQ(m_drawer.GetStyle().labelFont, m_drawer.GetFont(CWallDrawer_::fontAnnotation));

    CRecordingDC page(8, 600, true);
    m_drawer.Draw(&page, CRect(0, 0, 5100, 6600), 40, 0);
    EXPECT_EQ(m_drawer.GetStyle().arrowSize, 0.05);
    EXPECT_EQ(m_drawer.GetFont(CWallDrawer_::fontDimension)->GetLogFontRecord().lfHeight, 58);
    EXPECT_EQ(m_drawer.GetPreferencesProvider(), GetPrinterGraphicsPreferences());
}

TEST_F(WallDrawerTest, WithoutPreferencesTheLastColoursStay)
{
    SetContext();
    GetScreenGraphicsPreferences()->m_ConcreteFillColor = RGB(1, 2, 3);
    Draw(40);
    EXPECT_EQ(m_drawer.GetColor(CWallDrawer_::colorConcreteFill), RGB(1, 2, 3));
    m_drawer.SetPreferencesProviders(nullptr, nullptr);
    Draw(40);
    EXPECT_EQ(m_drawer.GetColor(CWallDrawer_::colorConcreteFill), RGB(1, 2, 3));
}

// A report's drawings select their own combinations while a print job draws them; its end puts
// back the selection it began with, or the one of a context set meanwhile.
TEST_F(WallDrawerTest, APrintJobsEndPutsBackTheSelectionOfItsStartOrOfAContextSetMeanwhile)
{
    SetContext();
    CResultsCIP* results = Results();
    ASSERT_NE(results, nullptr);
    ASSERT_GT(results->GetStrengthResultsCount(), 3);
    ASSERT_GT(results->GetStabilityResultsCount(), 0);
    for (const bool contextMeanwhile : {false, true}) {
        SCOPED_TRACE(contextMeanwhile);
        m_drawer.SetDrawingContext(&Inputs(), results, 0, 1, 0);
        m_drawer.BeginPrintJob();
        if (contextMeanwhile)
            m_drawer.SetDrawingContext(&Inputs(), results, 0, 2, 0);
        m_drawer.SetStrengthResults(3);
        m_drawer.SetCurrentStabilityResults(0);
        m_drawer.EndPrintJob();
        EXPECT_EQ(m_drawer.GetSelectedStrengthResults(), results->GetStrengthResults(contextMeanwhile ? 2 : 1));
        EXPECT_EQ(m_drawer.GetCurrentStabilityResults(), nullptr);
        EXPECT_EQ(m_drawer.GetSelectedStabilityResults(), results->GetStabilityResults(0));
    }
}

TEST_F(WallDrawerTest, TheContextSelectsByIndexAndNothingOutOfRange)
{
    SetContext();
    CResultsCIP* results = Results();
    ASSERT_NE(results, nullptr);
    ASSERT_GT(results->GetStrengthResultsCount(), 0);
    ASSERT_GT(results->GetStabilityResultsCount(), 0);
    m_drawer.SetDrawingContext(&Inputs(), results, 0, 0, 0);
    EXPECT_EQ(m_drawer.GetLoadSet(), &LoadSet());
    EXPECT_EQ(m_drawer.GetForceCalcs(), results->GetForceCalcs(0));
    EXPECT_EQ(m_drawer.GetSelectedStrengthResults(), results->GetStrengthResults(0));
    EXPECT_EQ(m_drawer.GetSelectedStabilityResults(), results->GetStabilityResults(0));
    EXPECT_EQ(m_drawer.GetConditions()->GetLoadSet(), &LoadSet());
    EXPECT_NE(m_drawer.GetCalculationSource(51), nullptr);
    EXPECT_NE(m_drawer.GetCalculationSource(108), nullptr);
    EXPECT_NE(m_drawer.GetCalculationSource(121), nullptr);

    m_drawer.SetDrawingContext(&Inputs(), results, 1, -1, 1000);
    EXPECT_EQ(m_drawer.GetLoadSet(), nullptr);
    EXPECT_EQ(m_drawer.GetForceCalcs(), nullptr);
    EXPECT_EQ(m_drawer.GetSelectedStrengthResults(), nullptr);
    EXPECT_EQ(m_drawer.GetSelectedStabilityResults(), nullptr);
    EXPECT_EQ(m_drawer.GetConditions()->GetLoadSet(), nullptr) << "the conditions follow every change";
    EXPECT_EQ(m_drawer.GetCalculationSource(51), nullptr);
    EXPECT_EQ(m_drawer.GetCalculationSource(108), nullptr);

    m_drawer.SetDrawingContext(&Inputs(), nullptr, 0, 0, 0);
    EXPECT_EQ(m_drawer.GetLoadSet(), &LoadSet());
    EXPECT_EQ(m_drawer.GetForceCalcs(), nullptr) << "without results nothing of them";
    EXPECT_EQ(m_drawer.GetSelectedStrengthResults(), nullptr);
    EXPECT_EQ(m_drawer.GetCalculationSource(121), nullptr);
    m_drawer.SetStrengthResults(0);
    m_drawer.SetCurrentStabilityResults(0);
    EXPECT_EQ(m_drawer.GetSelectedStrengthResults(), nullptr);
    EXPECT_EQ(m_drawer.GetCurrentStabilityResults(), nullptr);
    for (const int id : {5, 8, 9, 10, 13, 15, 16, 21, 40, 42, 87, 88, 105})
        Draw(id);  // nothing of the results: no crash
}

TEST_F(WallDrawerTest, StrengthAndStabilitySelectionsOfTheirOwn)
{
    CResultsCIP* results = Results();
    SetContext();
    m_drawer.SetStrengthResults(results->GetStrengthResultsCount());
    EXPECT_EQ(m_drawer.GetSelectedStrengthResults(), nullptr);
    EXPECT_EQ(m_drawer.GetSelectedStabilityResults(), results->GetStabilityResults(0)) << "the other selections stay";
    m_drawer.SetCurrentStabilityResults(0);
    EXPECT_EQ(m_drawer.GetCurrentStabilityResults(), results->GetStabilityResults(0));
    m_drawer.SetCurrentStabilityResults(-1);
    EXPECT_EQ(m_drawer.GetCurrentStabilityResults(), nullptr);
}

TEST_F(WallDrawerTest, TheDefaultWallDrawsThroughTheRemoteDrawingTarget)
{
    SetContext();
    CRemoteDrawReportItemTarget& target = m_drawer;
    target.DrawItem(CZvtDrawingManager::kNoDrawing, &m_dc, CRect(0, 0, 100, 100), 0);
    EXPECT_TRUE(m_drawer.hooks.empty());
    target.DrawItem(40, &m_dc, CRect(0, 0, 300, 400), 0);
    EXPECT_EQ(m_drawer.hooks.size(), 2u);
    double width = 1.0;
    double height = 2.0;
    EXPECT_FALSE(target.MeasureItem(40, &width, &height, 0));
    EXPECT_EQ(width, 1.0);
    EXPECT_EQ(height, 2.0);
}

TEST_F(WallDrawerTest, CalculationListsMeasureTheirCalculations)
{
    CRecordingScreen screen;
    SetContext();
    CRemoteDrawReportItemTarget& target = m_drawer;
    double toeWidth = 0.0, toeHeight = 0.0, otherWidth = 0.0, otherHeight = 0.0;
    ASSERT_TRUE(target.MeasureItem(97, &toeWidth, &toeHeight, 0));
    ASSERT_TRUE(target.MeasureItem(98, &otherWidth, &otherHeight, 0));
    EXPECT_GT(toeWidth, 0.0);
    EXPECT_GT(toeHeight, 0.0);
    EXPECT_EQ(otherWidth, toeWidth) << "one source";
    EXPECT_EQ(otherHeight, toeHeight);

    // The printer's smaller equation fonts while printing is prepared.
    m_drawer.m_preparingPrint = 1;
    ASSERT_TRUE(target.MeasureItem(97, &otherWidth, &otherHeight, 0));
    m_drawer.m_preparingPrint = 0;
    EXPECT_LT(otherHeight, toeHeight);

    // Drawing an unreinforced stem's development page shows the note; measuring it still
    // measures the calculations.
    m_drawer.forced = {{&C::IsStemReinforced, false}};
    SetContext();
    double width = 0.0, height = 0.0;
    EXPECT_TRUE(target.MeasureItem(121, &width, &height, 0));
    EXPECT_GT(height, 0.0);

    // No results selected: no source, no size.
    m_drawer.SetStrengthResults(-1);
    width = height = 5.0;
    EXPECT_FALSE(target.MeasureItem(97, &width, &height, 0));
    EXPECT_EQ(width, 5.0);
}
