// The load diagram on the recording device at 96 pixels per inch (8 units a character, a line as
// high as the font's lfHeight), with an arrow length of 0.35 in and an arrow size of 0.1 in.

#include "graphics/engine/ArbitraryLoadDiagram.h"
#include "graphics/engine/Force2DCollectionItem.h"

#include "framework/drawing/GraphicArrowGroup.h"
#include "framework/forces/ArbitraryForce2D.h"
#include "framework/forces/Force2DCollection.h"
#include "framework/forces/LineForce2D.h"
#include "framework/forces/Moment2D.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

constexpr COLORREF kLoadColour = RGB(128, 0, 0);

std::string Printed(const std::vector<TDrawCall>& calls)
{
    std::ostringstream out;
    for (const TDrawCall& call : calls)
        out << call << "\n";
    return out.str();
}

class LoadDiagramTest : public testing::Test {
protected:
    LoadDiagramTest()
    {
        LOGFONT logFont;
        logFont.lfHeight = 16;
        m_font = CFont(logFont);
        m_engine.m_useFixedReferencePoint = true;
    }

    // World (x, y) is drawn at device (originX + x, originY - y).
    void Draw(int originX = 0, int originY = 0)
    {
        CGraphicsEngine::CForce2DCollectionItem item(0.0, &m_forces, &m_engine, kLoadColour, 0.35, 0.1, &m_font,
                                                     PS_SOLID);
        item.Draw(&m_dc, originX, originY, 1.0);
    }

    void SetReference(double x, double y) { m_engine.m_fixedReferencePoint = CRealPoint(x, y); }

    std::vector<std::pair<CPoint, CPoint>> Lines() const
    {
        std::vector<std::pair<CPoint, CPoint>> lines;
        for (const TDrawCall& call : m_dc.CallsOf(EDrawOp::Line))
            lines.emplace_back(call.points[0], call.points[1]);
        return lines;
    }

    CPoint HeadTip() const { return m_dc.CallsOf(EDrawOp::FillRgn).at(0).region.Parts().at(0).points.at(0); }

    CFont m_font;
    CGraphicsEngine m_engine;
    CForce2DCollection m_forces;
    CRecordingDC m_dc;
};

} // namespace

TEST_F(LoadDiagramTest, APointForceStandsOnTheSideAwayFromTheReference)
{
    // A force pointing right at device (100, 100); L = trunc(96 x 0.35) = 33, so T1 = (67, 100)
    // behind it and T2 = (133, 100) ahead; the head is trunc(96 x 0.15) = 14 long.
    const struct {
        const char* what;
        CPoint reference;
        const char* label;
        std::pair<CPoint, CPoint> shaft;
        CPoint tip;
        CPoint text;
    } cases[] = {
        {"reference to the right: from T1 to P", {500, 100}, "P", {{86, 100}, {67, 100}}, {100, 100}, {59, 92}},
        {"reference to the left: from P to T2", {0, 100}, "P", {{119, 100}, {100, 100}}, {133, 100}, {92, 92}},
        {"a '-' label turns the head to the tail", {500, 100}, "-P", {{81, 100}, {100, 100}}, {67, 100}, {51, 92}},
    };
    for (const auto& c : cases) {
        m_dc.Clear();
        m_forces.RemoveAll(TRUE);
        m_forces.AddLabelledPointForce(2000.0, 0.0, CPoint2D(100, -100), c.label, 1);
        SetReference(c.reference.x, -c.reference.y);
        Draw();
        EXPECT_EQ(Lines(), (std::vector<std::pair<CPoint, CPoint>>{c.shaft})) << c.what;
        EXPECT_EQ(HeadTip(), c.tip) << c.what;
        const auto texts = m_dc.CallsOf(EDrawOp::TextOut);
        ASSERT_EQ(texts.size(), 1u) << c.what;
        // Anchor 5 (middle right) at the tail A: the text ends there, half a line above.
        EXPECT_EQ(texts[0].points[0], c.text) << c.what;
        EXPECT_EQ(texts[0].text, c.label) << c.what;
        EXPECT_EQ(texts[0].textColor, kLoadColour) << c.what;
    }
}

TEST_F(LoadDiagramTest, TheLabelAnchorFollowsTheForcesDirection)
{
    const struct {
        double fx, fy;
        CPoint text;
    } cases[] = {
        // Up: anchor 1 (top centre) at T1 = (100, 133); down: 7 (bottom centre) at T1 = (100, 67);
        // left: 3 (middle left) at T1 = (133, 100).
        {0.0, 500.0, {96, 133}},
        {0.0, -500.0, {96, 51}},
        {-500.0, 0.0, {133, 92}},
    };
    SetReference(100, -100);
    for (const auto& c : cases) {
        m_dc.Clear();
        m_forces.RemoveAll(TRUE);
        m_forces.AddLabelledPointForce(c.fx, c.fy, CPoint2D(100, -100), "P", 1);
        // At the reference point both candidates are as far: the arrow ends at P.
        Draw();
        ASSERT_EQ(m_dc.CallsOf(EDrawOp::TextOut).size(), 1u);
        EXPECT_EQ(m_dc.CallsOf(EDrawOp::TextOut)[0].points[0], c.text) << c.fx << ", " << c.fy;
    }
}

TEST_F(LoadDiagramTest, TheLastManualPositionOfATagMovesTheLabel)
{
    m_forces.AddLabelledPointForce(2000.0, 0.0, CPoint2D(100, -100), "P", 4);
    m_forces.AddLabelledPointForce(2000.0, 0.0, CPoint2D(100, -200), "Q", 5);
    SetReference(500, -100);
    m_engine.m_manualForceLabelPositions = {{4, 0.5, 0.25, 0}, {4, 1.0, 0.5, 2}};
    Draw();
    const auto texts = m_dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    // (67 + 96, 100 - 48), anchor code 2: middle right.
    EXPECT_EQ(texts[0].points[0], CPoint(155, 44));
    // The force of another tag stays where it was computed: anchor 5 at (67, 200).
    EXPECT_EQ(texts[1].points[0], CPoint(59, 192));
}

TEST_F(LoadDiagramTest, ALineForceIsFlippedWhenTheReferenceIsOnItsLeft)
{
    // Down the line from world (0, 0) to (0, -100): its right side is -x. Drawn with origin
    // (200, 200): start (200, 200), end (200, 300).
    const auto force = [] {
        auto load = std::make_unique<CLineForce2D>(100.0, 0.0, CPoint2D(0, 0), CPoint2D(0, -100), 0.0, nullptr);
        load->startLabel = "100 plf";
        load->endLabel = "0 plf";
        return load;
    };
    const struct {
        const char* what;
        double referenceX;
        CPoint headStart, headEnd;
        CString first, second;
        double firstValue, secondValue;
        int reversed;
    } cases[] = {
        {"reference on the right", -50.0, {200, 300}, {200, 200}, "", "100 plf", 0.0, 100.0, 0},
        {"reference on the left: ends, values and labels exchanged", 50.0, {200, 200}, {200, 300}, "100 plf", "",
         100.0, 0.0, 1},
    };
    for (const auto& c : cases) {
        m_dc.Clear();
        m_forces.RemoveAll(TRUE);
        m_forces.Add(force().release());
        SetReference(c.referenceX, -50.0);
        Draw(200, 200);

        CRecordingDC expected;
        CGraphicDistributedLoad load(&expected);
        load.SetHeadLine(c.headStart.x, c.headStart.y, c.headEnd.x, c.headEnd.y);
        load.m_labelFont = &m_font;
        load.m_maxLength = 0.7 * 0.35;
        load.SetHeadLengthInches(0.85 * 0.1);
        load.m_color = kLoadColour;
        load.m_reversed = c.reversed;
        load.m_singleLabel = 0;
        load.m_labelSide = 1;
        load.SetLabels(c.first, c.second);
        load.SetValues(c.firstValue, c.secondValue);
        load.Draw();
        EXPECT_EQ(Printed(m_dc.Calls()), Printed(expected.Calls())) << c.what;
        for (const TDrawCall& text : m_dc.CallsOf(EDrawOp::TextOut))
            EXPECT_NE(text.text, "0 plf") << c.what << ": a zero end has no label";
    }
}

TEST_F(LoadDiagramTest, AUniformLineForceHasOneLabelAndFullArrows)
{
    auto load = std::make_unique<CLineForce2D>(50.0, 50.0, CPoint2D(0, 0), CPoint2D(100, 0), 0.0, nullptr);
    load->startLabel = "50 plf";
    load->endLabel = "50 plf";
    m_forces.Add(load.release());
    SetReference(50, -50);
    Draw(0, 200);
    const auto texts = m_dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "50 plf");
}

TEST_F(LoadDiagramTest, AMomentOpensAwayFromTheReference)
{
    auto moment = std::make_unique<CMoment2D>(1000.0, CPoint2D(0, 0), nullptr);
    moment->label = "M";
    m_forces.Add(moment.release());
    // Reference 100 above the moment at device (200, 200): of the four places 31 away the one
    // below is farthest (anchor 1, angle -pi/2), so the arc runs from 0 to -pi.
    SetReference(0, 100);
    Draw(200, 200);
    const auto arcs = m_dc.CallsOf(EDrawOp::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].rect, CRect(175, 175, 225, 225)) << "radius trunc(96 x 0.35 x 0.75) = 25";
    EXPECT_EQ(arcs[0].points, (std::vector<CPoint>{{225, 200}, {175, 200}}));
    const auto texts = m_dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].points[0], CPoint(196, 231)) << "top centre at (200, 200 + trunc(25 x 1.25))";
}

TEST_F(LoadDiagramTest, AMomentOnTheReferenceLabelsToItsRight)
{
    auto moment = std::make_unique<CMoment2D>(1000.0, CPoint2D(40, 0), nullptr);
    moment->label = "M";
    m_forces.Add(moment.release());
    SetReference(0, 0);
    // The moment at (240, 200), the reference at (200, 200): the place to the right wins. The
    // line to the world origin points left (pi), so the arc runs from 3pi/2 to pi/2.
    Draw(200, 200);
    const auto arcs = m_dc.CallsOf(EDrawOp::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].points, (std::vector<CPoint>{{240, 225}, {240, 175}}));
    EXPECT_EQ(m_dc.CallsOf(EDrawOp::TextOut).at(0).points[0], CPoint(271, 192));
}

TEST_F(LoadDiagramTest, AMomentsManualPositionMovesItsLabelAndLeavesItsArc)
{
    auto moment = std::make_unique<CMoment2D>(1000.0, CPoint2D(40, 0), nullptr);
    moment->label = "M";
    moment->tag = 7;
    m_forces.Add(moment.release());
    SetReference(0, 0);
    // A quarter of an inch (24 units) lower than right of its arc, its anchor kept.
    m_engine.m_manualForceLabelPositions = {{7, 0.0, -0.25, 1}};
    Draw(200, 200);
    const auto arcs = m_dc.CallsOf(EDrawOp::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].points, (std::vector<CPoint>{{240, 225}, {240, 175}}));
    EXPECT_EQ(m_dc.CallsOf(EDrawOp::TextOut).at(0).points[0], CPoint(271, 192 + 24));
}

TEST_F(LoadDiagramTest, AnArbitraryLoadFollowsItsIntensityAlongItsBaseLine)
{
    // Intensity p from position 0 at world (0, 0) to 10 at world (0, -100); drawn at origin (0, 0)
    // the base line is device x 0 from y 100 (position 10) up to y 0 (position 0).
    auto load = std::make_unique<CArbitraryForce2D>([](double p) { return p; }, 0.0, 10.0, CPoint2D(0, 0),
                                                    CPoint2D(0, -100), nullptr, 1.0);
    load->startLabel = "0";
    load->endLabel = "10";
    load->maxLabel = "max 10";
    m_forces.Add(load.release());
    Draw();

    // Eleven arrows, their heads on the base line; the longest trunc(96 x 1.0) = 96.
    std::vector<CPoint> tips;
    for (const TDrawCall& head : m_dc.CallsOf(EDrawOp::FillRgn))
        tips.push_back(head.region.Parts().at(0).points.at(0));
    ASSERT_EQ(tips.size(), 11u);
    EXPECT_EQ(tips.front(), CPoint(0, 100));
    EXPECT_EQ(tips[5], CPoint(0, 50));
    const auto curve = m_dc.CallsOf(EDrawOp::Line);
    ASSERT_GE(curve.size(), 100u);
    EXPECT_EQ(curve.back().points[1], CPoint(0, 0)) << "the curve ends at position 0, intensity 0";

    const auto texts = m_dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "0");
    EXPECT_EQ(texts[0].points[0], CPoint(0, -16)) << "anchor 6 at the last arrow's tail (0, 0)";
    EXPECT_EQ(texts[1].text, "10");
    EXPECT_EQ(texts[1].points[0], CPoint(96, 100)) << "anchor 0 at the first arrow's tail";
    EXPECT_EQ(texts[2].text, "max 10");
    EXPECT_EQ(texts[2].points[0], CPoint(115, 92)) << "anchor 3 at (trunc(1.2 x 96), 100)";
}

TEST_F(LoadDiagramTest, LoadsWithNothingToShowDrawNothing)
{
    m_forces.Add(new CArbitraryForce2D([](double) { return 0.0; }, 0.0, 10.0, CPoint2D(0, 0), CPoint2D(0, -100),
                                       nullptr, 1.0));
    m_forces.Add(new CArbitraryForce2D([](double p) { return -p; }, 0.0, 10.0, CPoint2D(0, 0), CPoint2D(0, -100),
                                       nullptr, 1.0));
    m_forces.Add(new CArbitraryForce2D(IntensityFunction(), 0.0, 10.0, CPoint2D(0, 0), CPoint2D(0, -100), nullptr,
                                       1.0));
    Draw();
    EXPECT_TRUE(m_dc.Calls().empty());

    CGraphicsEngine::CForce2DCollectionItem(0.0, nullptr, &m_engine, kLoadColour, 0.35, 0.1, &m_font, PS_SOLID)
        .Draw(&m_dc, 0, 0, 1.0);
    const CForce2DCollection empty;
    CGraphicsEngine::CForce2DCollectionItem(0.0, &empty, &m_engine, kLoadColour, 0.35, 0.1, &m_font, PS_SOLID)
        .Draw(&m_dc, 0, 0, 1.0);
    EXPECT_TRUE(m_dc.Calls().empty());
}

TEST(ArbitraryLoadDiagram, EqualPositionsDrawTheArrowsWithoutTheLargestValuesLabel)
{
    CRecordingDC dc;
    LOGFONT logFont;
    logFont.lfHeight = 16;
    CFont font(logFont);
    TArbitraryLoadDiagram diagram;
    diagram.x1 = 50;
    diagram.y1 = 0;
    diagram.x2 = 50;
    diagram.y2 = 100;
    diagram.font = &font;
    diagram.SetLabels("start", "largest", "end");
    diagram.Draw(&dc, [](double) { return 2.0; }, 5.0, 5.0);
    EXPECT_EQ(dc.CallsOf(EDrawOp::FillRgn).size(), 11u);
    const auto texts = dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "start");
    EXPECT_EQ(texts[1].text, "end");
}
