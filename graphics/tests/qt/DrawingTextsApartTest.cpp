// The wall's section drawings with real fonts, for the default wall, a metric wall of three
// stem sections, a tapered wall and a keyed one, printed in the report and on two screen
// scales: no text stands on another, on a side of the wall's outlines or on a dimension's line
// but its own, the dimensions' labels placed clear of them all, moved out on leaders where
// their place is taken.

#include "graphics/wall/WallDrawer.h"

#include "analysis/tests/metric/MetricWall.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "graphics/engine/LeaderRoute.h"
#include "graphics/tests/qt/TextBoxDC.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "model/tests/wall/WallFixtures.h"
#include "model/units/TzqQuantityManager.h"
#include "reports/items/DrawingItemIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A page that keeps, besides the box of every text written on it, every line drawn: its ends,
// its pen's colour and how many texts were written before it, so that a dimension's lines are
// those drawn after the text before its label.
class CSegmentBoxDC : public CTextBoxDC {
public:
    struct TSegment {
        CPoint from;
        CPoint to;
        COLORREF color;
        std::size_t textsBefore;
    };

    using CTextBoxDC::CTextBoxDC;

    BOOL Polygon(const CPoint* points, int count) override
    {
        for (int i = 0; i < count; ++i)
            Keep(points[i], points[(i + 1) % count]);
        return CTextBoxDC::Polygon(points, count);
    }
    BOOL Polyline(const CPoint* points, int count) override
    {
        for (int i = 0; i + 1 < count; ++i)
            Keep(points[i], points[i + 1]);
        return CTextBoxDC::Polyline(points, count);
    }

    std::vector<TSegment> segments;

protected:
    void DrawLine(const CPoint& from, const CPoint& to) override
    {
        Keep(from, to);
        CTextBoxDC::DrawLine(from, to);
    }

private:
    // Lines of a pen that draws: a filled shape without an outline leaves none.
    void Keep(const CPoint& from, const CPoint& to)
    {
        if (GetCurrentPen().GetStyle() != PS_NULL)
            segments.push_back({from, to, GetCurrentPen().GetColor(), Boxes().size()});
    }
};

struct TWallCase {
    const char* name;
    std::function<void(CRetWall&, CLoadSet&)> make;
    bool metric = false;
};

class DrawingTextsApartTest : public DefaultProjectDrawingTest, public testing::WithParamInterface<TWallCase> {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        ResetQuantityDisplayOptions();
        if (GetParam().metric)
            GetTzqQuantityManager()->SwitchSystem(UNITS_METRIC);
        GetParam().make(Wall(), LoadSet());
        Wall().InvalidateCachedValues();
        Project().Calculate();
        SetUpDrawer(m_drawer);
    }

    // The faults of the item drawn into the frame: texts over one another, over an outline's
    // side or over another's dimension line.
    std::vector<std::string> Faults(int itemId, const TDrawingSize& size)
    {
        CSegmentBoxDC dc(size.Page(), size.dpi, true);
        m_drawer.Draw(&dc, size.Frame(), itemId, 0);
        const COLORREF outline = m_drawer.GetColor(CWallDrawer::colorConcreteOutline);
        const COLORREF dimension = m_drawer.GetColor(CWallDrawer::colorDimension);
        std::vector<std::string> faults;
        const std::vector<TTextBox>& texts = dc.Boxes();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Its inked box, its outer row and column of pixels left to the neighbours it touches.
            CRect box = texts[i].inked;
            box.DeflateRect(1, 1);
            const std::string what = "\"" + texts[i].text + "\"";
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                // A bar label that two views' leaders share is written once for each, in one place.
                if (texts[j].text == texts[i].text && texts[j].box == texts[i].box)
                    continue;
                CRect other = texts[j].inked;
                other.DeflateRect(1, 1);
                CRect both;
                if (both.IntersectRect(box, other))
                    faults.push_back(what + " over \"" + texts[j].text + "\"");
            }
            for (const CSegmentBoxDC::TSegment& line : dc.segments) {
                const bool wall = line.color == outline;
                const bool others = line.color == dimension && line.textsBefore != i;
                if ((wall || others) && RunsThrough(line.from, line.to, box))
                    faults.push_back(what + " over " + (wall ? "the wall's outline" : "a dimension's line") + " from (" +
                                     std::to_string(line.from.x) + ", " + std::to_string(line.from.y) + ") to (" +
                                     std::to_string(line.to.x) + ", " + std::to_string(line.to.y) + ")");
            }
        }
        return faults;
    }

    CWallDrawer m_drawer;
};

} // namespace

TEST_P(DrawingTextsApartTest, TheReportsDesignDetailPrinted)
{
    for (const std::string& fault : Faults(DRAWING_REPORT_DESIGN_DETAIL, {kPrinterDpi, 7.5, 3.0}))
        ADD_FAILURE() << fault;
}

TEST_P(DrawingTextsApartTest, TheCrossSectionOnTwoScreenScales)
{
    for (const int dpi : {96, 144}) {
        for (const std::string& fault : Faults(DRAWING_SECTION_PAGE, {dpi, 8.0, 6.0}))
            ADD_FAILURE() << dpi << " dpi: " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, DrawingTextsApartTest,
    testing::Values(TWallCase{"Default", [](CRetWall&, CLoadSet&) {}},
                    TWallCase{"MetricThreeSections",
                              [](CRetWall& wall, CLoadSet& loads) {
                                  metricwall::MakeMetricWall(wall, loads);
                                  // 1.83 m, 1.83 m and 1.22 m high, 406.4, 304.8 and 304.8 mm thick.
                                  SetStemSections(wall, {{72.0, 16.0}, {72.0, 12.0}, {48.0, 12.0}});
                              },
                              true},
                    TWallCase{"OneSection", [](CRetWall& wall, CLoadSet&) { SetStemSections(wall, {{156.0, 12.0}}); }},
                    TWallCase{"TwoSections",
                              [](CRetWall& wall, CLoadSet&) { SetStemSections(wall, {{96.0, 14.0}, {60.0, 10.0}}); }},
                    TWallCase{"MetricFourSections",
                              [](CRetWall& wall, CLoadSet& loads) {
                                  metricwall::MakeMetricWall(wall, loads);
                                  SetStemSections(wall, {{48.0, 16.0}, {36.0, 14.0}, {36.0, 12.0}, {24.0, 10.0}});
                              },
                              true},
                    TWallCase{"Tapered", [](CRetWall& wall, CLoadSet&) { MakeTaperedStem(wall); }},
                    TWallCase{"Keyed", [](CRetWall& wall, CLoadSet&) { wall.m_HasKey = TRUE; }}),
    [](const testing::TestParamInfo<TWallCase>& info) { return info.param.name; });
