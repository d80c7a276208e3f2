// The bar call-outs the drawer's overlay pass adds to the default wall's cross-section and
// elevations, on the recording device at 96 pixels per inch.

#include "graphics/wall/WallDrawer.h"

#include "framework/materials/RebarSize.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/StemPiece.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// "#4 @ 12 in" and the like.
std::string Bars(int size, double spacing, const std::string& tail = "")
{
    return std::string(GetRebarSize(static_cast<ETRebarSize>(size)).GetName()) + " @ " +
           std::string(FormatTzqQuantity(TQ_BAR_SPACING, spacing)) + tail;
}

class WallDrawerCalloutsTest : public DefaultProjectDrawingTest {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
    }
    // The texts drawn, and where.
    std::vector<std::pair<std::string, CRect>> Draw(int id, CRect rect = CRect(0, 0, 720, 768))
    {
        CRecordingDC dc(8, 96, false);
        m_drawer.Draw(&dc, rect, id, 0);
        std::vector<std::pair<std::string, CRect>> texts;
        for (const TDrawCall& call : dc.DrawnTexts())
            texts.emplace_back(std::string(call.text), call.rect);
        for (const TDrawCall& call : dc.CallsOf(EDrawOp::TextOut))
            texts.emplace_back(std::string(call.text), CRect(call.points[0], call.points[0]));
        return texts;
    }
    static std::vector<std::string> With(const std::vector<std::pair<std::string, CRect>>& texts, const std::string& part)
    {
        std::vector<std::string> found;
        for (const auto& [text, rect] : texts)
            if (text.find(part) != std::string::npos)
                found.push_back(text);
        return found;
    }

    CRecordingScreen m_screen;
    CWallDrawer m_drawer;
};

} // namespace

TEST_F(WallDrawerCalloutsTest, TheSectionsCalloutsOfASingleStem)
{
    const CRetWall& wall = Wall();
    const auto texts = Draw(26);
    const std::vector<std::string> stem = With(texts, " @ ");
    EXPECT_NE(std::find(stem.begin(), stem.end(), Bars(wall.m_VerticalBarSize, 12.0)), stem.end());
    EXPECT_NE(std::find(stem.begin(), stem.end(), Bars(wall.m_HorizontalBarSize, 12.0, " (S&T)")), stem.end());
    EXPECT_TRUE(With(texts, "(below cutoff)").empty());
    EXPECT_TRUE(With(texts, "(lapped dowels)").empty());
    // The stem's call-outs stand in the stem label area (432, 345, 720, 614).
    for (const std::string& callout : {Bars(wall.m_VerticalBarSize, 12.0), Bars(wall.m_HorizontalBarSize, 12.0, " (S&T)")}) {
        const auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.first == callout; });
        ASSERT_NE(at, texts.end()) << callout;
        EXPECT_TRUE(CRect(432, 345, 720, 614).PtInRect(at->second.TopLeft())) << callout;
    }
    // The footing's call-outs stand in the bottom twentieth of the page, from 0.35 of its width;
    // their three rows of 14 pixels (11 pt) need more than its 39, so they rise until the last
    // ends on the page's bottom edge.
    for (const std::string& footing : {"Heel Bars:  " + Bars(wall.m_HeelBarSize, 12.0),
                                       "Toe Bars:  " + Bars(wall.m_ToeBarSize, 12.0),
                                       "Footing S/T Bars:  " + Bars(wall.m_TransverseBarSize, 12.0)}) {
        const auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.first == footing; });
        ASSERT_NE(at, texts.end()) << footing;
        EXPECT_GE(at->second.top, 768 - 3 * 14) << footing;
        EXPECT_LE(at->second.top + 14, 768) << footing << " (its top-left corner is drawn at " << at->second.top << ")";
        EXPECT_GE(at->second.left, 251) << footing;
    }
}

TEST_F(WallDrawerCalloutsTest, CutOffBarsDowelsAndTheSecondCurtain)
{
    Wall().m_CutOffAlternateBars = TRUE;
    Wall().m_LapWithDowels = TRUE;
    Wall().InvalidateCachedValues();
    const int bar = Wall().m_VerticalBarSize;
    auto stem = With(Draw(40), " @ ");
    EXPECT_NE(std::find(stem.begin(), stem.end(), Bars(bar, 24.0)), stem.end()) << "every other bar runs up";
    EXPECT_NE(std::find(stem.begin(), stem.end(), Bars(bar, 12.0, " (below cutoff)")), stem.end());
    EXPECT_NE(std::find(stem.begin(), stem.end(), Bars(Wall().m_DowelBarSize, 24.0, " (lapped dowels)")), stem.end());
    EXPECT_TRUE(With(Draw(42), "(lapped dowels)").empty()) << "the section view's alone";

    Edit(Wall(), Wall().m_ReinforcementLayout, LAYOUT_TWO_CURTAINS);
    stem = With(Draw(43), " @ ");
    EXPECT_EQ(stem, (std::vector<std::string>{Bars(Wall().m_HorizontalBarSize, 12.0, " (S&T)"),
                                               Bars(Wall().m_SecondLayerBarSize, 12.0)}));
}

TEST_F(WallDrawerCalloutsTest, AStemOfSectionsGetsALabelASection)
{
    Edit(Wall(), Wall().m_StemType, STEM_MULTI_SECTION);
    Edit(Wall(), Wall().m_NumberOfStemSections, 2);
    ASSERT_EQ(Wall().GetStemSectionCount(), 3);
    const double spacings[] = {8.0, 12.0, 16.0};
    for (int i = 0; i < 3; ++i)
        Wall().m_StemSections[i]->m_BarSpacing = spacings[i];
    Wall().InvalidateCachedValues();
    std::vector<std::string> expected;
    for (int i = 2; i >= 0; --i)
        expected.push_back(Bars(Wall().m_StemSections[i]->m_BarSize, spacings[i]));
    for (const int id : {40, 42}) {
        std::vector<std::string> stem;
        for (const std::string& text : With(Draw(id), " @ "))
            if (text.find(':') == std::string::npos)
                stem.push_back(text);
        EXPECT_EQ(stem, expected) << id;
    }
}
