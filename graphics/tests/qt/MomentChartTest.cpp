// A stem moment chart on a 96-dpi image, compared with its reviewed golden picture, with exact
// probes on its grid and zero line.

#include "graphics/plot/GraphicDataPlot.h"

#include "framework/units/Quantity.h"
#include "graphics/tests/plot/FakePlotProvider.h"
#include "platform/qt/ImageDC.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A 12 ft stem's moments, in-lb/in across and inches up, and a capacity of 5.8 ft-k/ft.
CFakePlotProvider StemMoments()
{
    CFakePlotProvider chart;
    chart.title = "Stem Moment";
    chart.xTitle = "Moment";
    chart.yTitle = "Height";
    chart.horizontal = FALSE;
    chart.vertical = TRUE;
    std::vector<CPlotPoint2D> demand;
    for (int h = 0; h <= 144; h += 8)
        demand.emplace_back(5400.0 * std::pow((144.0 - h) / 144.0, 3.0), h);
    chart.curves = {demand, {{5800.0, 0.0}, {5800.0, 144.0}}};
    chart.specialPoints = {{5400.0, 0.0}};
    chart.xMin = 0.0;
    chart.xMax = 5800.0;
    chart.yMin = 0.0;
    chart.yMax = 144.0;
    return chart;
}

} // namespace

TEST(MomentChart, AStemMomentChart)
{
    const CQuantity moment("Moment", QK_MOMENT_PER_LENGTH, 2);  // ft-k/ft
    const CQuantity height("Height", QK_LENGTH, 1);             // ft
    const CFakePlotProvider chart = StemMoments();
    CGraphicDataPlot plot;
    plot.SetQuantities(&moment, &height);
    plot.SetFillMode(CGraphicDataPlot::fillToYAxis);
    plot.SetMarkers(true);
    plot.SetLineFormat(1, RGB(0, 128, 0), PS_DASH);

    CImageDC dc(CSize(400, 300), 96);
    plot.Draw(&dc, CRect(0, 0, 400, 300), &chart);
    CRect area;
    plot.GetPlotRect(&area);
    ASSERT_EQ(area, CRect(48, 16, 360, 268));
    // The grid's dots, every third unit from where a line starts: the horizontal lines at
    // 16 + trunc(252 i / 6), the vertical ones at 48 + trunc(312 j / 6).
    const COLORREF gridGrey = RGB(200, 200, 200);
    for (int y : {58, 100, 142, 184, 226}) {
        EXPECT_EQ(dc.GetPixel(303, y), gridGrey) << "a dot of the line at y " << y;
        EXPECT_EQ(dc.GetPixel(304, y), RGB(255, 255, 255)) << "a gap of the line at y " << y;
    }
    for (int x : {100, 152, 204, 256, 308}) {
        EXPECT_EQ(dc.GetPixel(x, 31), gridGrey) << "a dot of the line at x " << x;
        EXPECT_EQ(dc.GetPixel(x, 32), RGB(255, 255, 255)) << "a gap of the line at x " << x;
    }
    EXPECT_EQ(dc.GetPixel(60, 250), RGB(245, 245, 255)) << "the area under the curve in the tint of its blue";
    EXPECT_EQ(dc.GetPixel(48, 150), RGB(0, 0, 0)) << "the frame";
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), std::string(ZV_TEST_DATA_DIR) + "/moment-chart.png", ZV_TEST_OUTPUT_DIR));
}
