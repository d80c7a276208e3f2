// The heights the load-case drawings dimension (where a resultant acts, how high the passive
// pressure reaches), on the screen's pages at 96 dots per inch and the report's at 600: each a
// plumb dimension beside the wall between the two levels it measures, its label reading up
// clear of every line.

#include "graphics/wall/WallDrawer.h"

#include "analysis/forces/ForceCalcs.h"
#include "graphics/tests/qt/TextBoxDC.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "graphics/wall/WallDrawingItems.h"
#include "model/loads/LoadSet.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A height as a tab's page shows it and as the report's page prints it: levels in inches up from
// the footing's bottom.
struct THeight {
    int item;
    int screenPage;
    int reportPage;
    double bottom;
    double top;
    std::string label;
};

class LoadCaseHeightsTest : public DefaultProjectDrawingTest {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
    }

    void Recalculate()
    {
        Project().Calculate();
        SetUpDrawer(m_drawer);
    }

    // The item drawn alone where its page puts it, its texts left unwritten.
    void ExpectPlumbBesideTheWall(const THeight& height)
    {
        for (const int dpi : {96, kPrinterDpi}) {
            const std::string what = std::to_string(dpi) + " dpi, item " + std::to_string(height.item);
            const CRect page(dpi, dpi, dpi + TruncToDeviceUnits(7.5 * dpi), dpi + 4 * dpi);
            const TDrawingItem* items = FindDrawingItem(dpi == kPrinterDpi ? height.reportPage : height.screenPage);
            ASSERT_NE(items, nullptr) << what;
            const auto part = std::find_if(items->parts.begin(), items->parts.end(),
                                           [&](const TPageItem& each) { return each.id == height.item; });
            ASSERT_NE(part, items->parts.end()) << what;
            CTextBoxDC dc(CSize(page.right + dpi, page.bottom + dpi), dpi, true);
            const CRect frame = PartOf(page, &dc, *part);
            m_drawer.Draw(&dc, frame, height.item, 0);

            const auto label = std::find_if(dc.Boxes().begin(), dc.Boxes().end(),
                                            [&](const TTextBox& text) { return text.text == height.label; });
            ASSERT_NE(label, dc.Boxes().end()) << what << ": " << height.label;
            EXPECT_EQ(label->escapement, 900) << what << ": reads up";
            CRect inside;
            inside.IntersectRect(label->box, frame);
            EXPECT_TRUE(inside == label->box) << what << ": inside the frame";
            const std::vector<COLORREF> drawn = {
                m_drawer.GetColor(CWallDrawer::colorDimension), m_drawer.GetColor(CWallDrawer::colorForcePressure),
                m_drawer.GetColor(CWallDrawer::colorConcreteOutline),
                m_drawer.GetColor(CWallDrawer::colorConcreteLightOutline),
                m_drawer.GetColor(CWallDrawer::colorConcreteFill), m_drawer.GetColor(CWallDrawer::colorConcreteFill2)};
            EXPECT_EQ(CountPixels(dc, label->inked, drawn), 0) << what << ": no line or wall under the label";

            // Within 0.3 in of its label, at or past the wall's ends, one column runs through the
            // dimension's level end ticks at both levels (a pixel either way), each tick at least
            // 0.04 in long within 0.05 in of the column (a resultant's arrowheads may cover the
            // far half of the upper one).
            const CGraphicsEngine& engine = m_drawer.GetEngine(FindDrawingItem(height.item)->view.engine);
            const int toe = engine.WorldToDevice(Wall().GetPoint(CRetWall::POINT_TOE_BOTTOM)).x;
            const int heel = engine.WorldToDevice(Wall().GetPoint(CRetWall::POINT_HEEL_BOTTOM)).x;
            const int high = engine.WorldToDevice(CRealPoint(0.0, height.top)).y;
            const int low = engine.WorldToDevice(CRealPoint(0.0, height.bottom)).y;
            const COLORREF dimension = m_drawer.GetColor(CWallDrawer::colorDimension);
            const int halfTick = dpi / 20;
            const auto tickThrough = [&](int x, int y) {
                const CRect strip(x - halfTick, y - 1, x + halfTick + 1, y + 2);
                return CountPixels(dc, strip, {dimension}) >= 4 * halfTick / 5;
            };
            bool plumb = false;
            for (int x = label->box.left - 3 * dpi / 10; x <= label->box.right + 3 * dpi / 10 && !plumb; ++x)
                plumb = (x <= toe || x >= heel) && tickThrough(x, high) && tickThrough(x, low);
            EXPECT_TRUE(plumb) << what << ": ticks level over one another at rows " << high << " and " << low;
        }
    }

    CWallDrawer m_drawer;
};

} // namespace

TEST_F(LoadCaseHeightsTest, TheBackfillsAndThePassivesHeights)
{
    // By hand: the retained soil's 120 in on the heel's plane push at a third of it, 40 in up,
    // and its 108 in on the stem at 36 in above the footing's 12 in; the passive soil's 48 in
    // reach 4 ft and push 16 in up.
    for (const THeight& height : {THeight{48, 8, 29, 0.0, 40.0, "3.33 ft"}, THeight{50, 8, 29, 12.0, 48.0, "3 ft"},
                                  THeight{55, 9, 32, 0.0, 48.0, "4 ft"}, THeight{56, 9, 32, 0.0, 16.0, "1.33 ft"}})
        ExpectPlumbBesideTheWall(height);
}

TEST_F(LoadCaseHeightsTest, TheSeismicAndTheStripSurchargesHeights)
{
    // The seismic thrust acts at 0.6 of the height it presses on: 72 in up the heel's plane,
    // 64.8 in above the footing's top on the stem.
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    Recalculate();
    for (const THeight& height : {THeight{83, 13, 35, 0.0, 72.0, "6 ft"}, THeight{85, 13, 35, 12.0, 76.8, "5.4 ft"}})
        ExpectPlumbBesideTheWall(height);

    // The strip's thrust where the analysis finds it, on the heel's plane and on the stem,
    // dimensioned from the footing's bottom.
    Edit(LoadSet(), LoadSet().m_HasSeismic, FALSE);
    Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_STRIP);
    Recalculate();
    const CForceCalcs& forces = *Results()->GetForceCalcs(0);
    for (const auto& [item, place] :
         {std::pair{76, &forces.areaSurcharge.fullHeight}, std::pair{78, &forces.areaSurcharge.stem}}) {
        const double top = place->resultant.location.y;
        ExpectPlumbBesideTheWall({item, 14, 36, 0.0, top, std::string(FormatTzqQuantity(TQ_WALL_HEIGHT, top))});
    }
}
