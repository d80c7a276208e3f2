// The detailed report's toe and heel sections as they print on Letter and on A4 paper in the
// program's printer fonts, and as the report window draws them at two screen scales: each load
// drawing keeps its 3.25 x 1.5 in, the calculation list stands whole inside the page (or the
// window) with no text past its right edge, and the footing in each load drawing is drawn at
// least as thick as its bars' call-out is high.

#include "graphics/tests/qt/DetailedReportTest.h"
#include "graphics/tests/qt/LayoutRecordingDC.h"
#include "model/wall/RetWall.h"
#include "platform/qt/PrinterDC.h"
#include "reports/items/DetailedReportContent.h"
#include "reports/items/DrawingItemIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// What one of the footing sections' drawings drew.
struct TDrawn {
    CRect rect;
    // The texts written past the rectangle's right edge.
    std::vector<std::string> pastRightEdge;
    // The footing's drawn thickness and its bars' call-out as written (device units); empty for
    // a drawing without them.
    int thickness = 0;
    CRect callout;
};

bool IsLoadDrawing(int itemId)
{
    return itemId == DRAWING_TOE_UNFACTORED_LOADS || itemId == DRAWING_TOE_FACTORED_LOADS ||
           itemId == DRAWING_HEEL_UNFACTORED_LOADS || itemId == DRAWING_HEEL_FACTORED_LOADS;
}

bool IsToe(int itemId)
{
    return itemId == DRAWING_TOE_UNFACTORED_LOADS || itemId == DRAWING_TOE_FACTORED_LOADS;
}

// Draws through the wall drawer and keeps, by item, what the footing sections' drawings drew.
class CFootingDrawings : public CRemoteDrawReportItemTarget {
public:
    explicit CFootingDrawings(CWallDrawer& drawer) : m_drawer(drawer) {}

    void DrawItem(int itemId, CDC* dc, CRect rect, INT_PTR param) override
    {
        auto* record = dynamic_cast<CLayoutRecord*>(dc);
        const std::size_t before = record != nullptr ? record->runs.size() : 0;
        m_drawer.DrawItem(itemId, dc, rect, param);
        const bool list = itemId == DRAWING_TOE_CALCULATIONS || itemId == DRAWING_HEEL_CALCULATIONS;
        if (record == nullptr || !(list || IsLoadDrawing(itemId)))
            return;
        rect.OffsetRect(dc->GetViewportOrg().x, dc->GetViewportOrg().y);
        TDrawn drawn;
        drawn.rect = rect;
        for (std::size_t i = before; i < record->runs.size(); ++i) {
            const TTextRun& run = record->runs[i];
            if (run.extent.right > rect.right)
                drawn.pastRightEdge.push_back(run.text);
            if (run.text.find(" @ ") != std::string::npos)
                drawn.callout = run.extent;
        }
        if (IsLoadDrawing(itemId)) {
            using W = CRetWall;
            const bool toe = IsToe(itemId);
            const CGraphicsEngine& view = m_drawer.GetEngine(toe ? 38 : 41);
            const CRetWall& wall = *m_drawer.GetWall();
            drawn.thickness = view.WorldToDevice(wall.GetPoint(toe ? W::POINT_TOE_BOTTOM : W::POINT_HEEL_BOTTOM)).y -
                              view.WorldToDevice(wall.GetPoint(toe ? W::POINT_TOE_TOP : W::POINT_HEEL_TOP)).y;
        }
        drawings[itemId].push_back(drawn);
    }

    bool MeasureItem(int itemId, double* width, double* height, INT_PTR param) override
    {
        return m_drawer.MeasureItem(itemId, width, height, param);
    }

    std::map<int, std::vector<TDrawn>> drawings;

private:
    CWallDrawer& m_drawer;
};

// Paper printed at 600 dots per inch, or a report window as wide as Letter paper.
struct TDevice {
    const char* name;
    int dpi;
    TPaper paper;
    bool screen = false;
};

class FootingSectionsLayoutTest : public DetailedReportTest, public testing::WithParamInterface<TDevice> {
protected:
    void SetUp() override
    {
        DetailedReportTest::SetUp();
        UsePrinterFonts();
        // The strength sections of the governing combinations alone.
        using C = CDetailedReportContent;
        for (int option = 0; option < C::OPTION_COUNT; ++option)
            GetDetailedReportContent().Set(option, option == C::STRENGTH_CHECKS || option == C::GOVERNING_STRENGTH_ONLY);
    }
    void TearDown() override
    {
        for (int option = 0; option < CDetailedReportContent::OPTION_COUNT; ++option)
            GetDetailedReportContent().Set(option, true);
        DetailedReportTest::TearDown();
    }

    // The project's report drawn on the device, the drawings kept; answers the area every
    // drawing must stay inside: the page's inside its margins, or the window.
    CRect Draw()
    {
        UseProjectAsItStands();
        m_report.SetPrintSettings(&m_preferences, &m_info, 1, &m_drawings, &m_drawer);
        const TDevice& device = GetParam();
        int pageCount = 0;
        // The drawer measures for the printer while the report is paginated to print.
        m_drawer.m_preparingPrint = device.screen ? 0 : 1;
        EXPECT_TRUE(m_report.Paginate(pageCount));
        m_drawer.m_preparingPrint = 0;
        if (device.screen) {
            // The sections as the report window draws each item, across it from its top.
            const int width = static_cast<int>(CReport::kPageWidth * device.dpi);
            CLayoutRecordingImageDC dc(CSize(width, 11 * device.dpi), device.dpi, false);
            int top = 0;
            for (int i = 0; i < m_report.GetItemCount(); ++i) {
                CReportItem& item = *m_report.GetItem(i);
                if (!IsFootingSection(item))
                    continue;
                item.SetWidth(CReport::kPageWidth);
                const CRect band(0, top, width, top + static_cast<int>(device.dpi * item.GetSize(0).height));
                item.Draw(&dc, band, 0);
                top = band.bottom;
            }
            return CRect(0, 0, width, top);
        }
        TPrinterSettings printer;
        printer.pdfPath = OutputPath((std::string("footing-sections-") + device.name + ".pdf").c_str());
        printer.paper = device.paper;
        printer.resolution = device.dpi;
        TLayoutRecordingDC<CPrinterDC> dc(printer);
        for (int page = 1; page <= pageCount; ++page) {
            const std::vector<CPageItem>& items = m_report.GetPage(page)->GetItems();
            if (std::none_of(items.begin(), items.end(), [](const CPageItem& on) { return IsFootingSection(*on.item); }))
                continue;
            EXPECT_TRUE(dc.StartPage());
            dc.Clear();
            EXPECT_TRUE(m_report.PrintPage(&dc, page));
            EXPECT_TRUE(dc.EndPage());
        }
        EXPECT_TRUE(dc.EndDoc());
        const int margin = static_cast<int>(device.dpi * CReport::kSideMargin);
        return CRect(margin, margin, dc.GetDeviceCaps(PHYSICALWIDTH) - margin, dc.GetDeviceCaps(PHYSICALHEIGHT) - margin);
    }

    static bool IsFootingSection(CReportItem& item)
    {
        const std::string title(item.GetTitle(0));
        return title.rfind("Toe Checks", 0) == 0 || title.rfind("Heel Checks", 0) == 0;
    }

    void ExpectSectionsLaidOut(const CRect& area)
    {
        const double dpi = GetParam().dpi;
        for (const int id : {DRAWING_TOE_UNFACTORED_LOADS, DRAWING_TOE_FACTORED_LOADS, DRAWING_HEEL_UNFACTORED_LOADS,
                             DRAWING_HEEL_FACTORED_LOADS}) {
            ASSERT_FALSE(m_drawings.drawings[id].empty()) << id;
            for (const TDrawn& drawn : m_drawings.drawings[id]) {
                // Within 1 %; on a screen the frame round it, set in whole pixels, may leave it
                // up to four pixels more.
                const double slack = GetParam().screen ? 4.0 / dpi : 0.0;
                EXPECT_NEAR(drawn.rect.Width() / dpi, 3.25, 0.0325 + slack) << id;
                EXPECT_NEAR(drawn.rect.Height() / dpi, 1.5, 0.015 + slack) << id;
                ASSERT_GT(drawn.callout.Height(), 0) << id << ": the bars' call-out";
                EXPECT_GE(drawn.thickness, drawn.callout.Height()) << id;
            }
        }
        for (const int id : {DRAWING_TOE_CALCULATIONS, DRAWING_HEEL_CALCULATIONS}) {
            ASSERT_FALSE(m_drawings.drawings[id].empty()) << id;
            for (const TDrawn& drawn : m_drawings.drawings[id]) {
                CRect inside;
                inside.IntersectRect(drawn.rect, area);
                EXPECT_TRUE(inside == drawn.rect) << id;
                for (const std::string& text : drawn.pastRightEdge)
                    ADD_FAILURE() << id << ": \"" << text << "\" runs past the list's right edge";
            }
        }
    }

    CFootingDrawings m_drawings{m_drawer};
};

} // namespace

TEST_P(FootingSectionsLayoutTest, TheLoadDrawingsKeepTheirSizeBesideWholeCalculations)
{
    ExpectSectionsLaidOut(Draw());
}

TEST_P(FootingSectionsLayoutTest, AShortToeAndALongHeelKeepTheirDrawingsAndTheirThickness)
{
    // The toe as long as the footing is thick; the heel 15 times as long, drawn thinnest.
    Edit(Wall(), Wall().m_ToeLength, 12.0);
    Edit(Wall(), Wall().m_HeelLength, 180.0);
    ExpectSectionsLaidOut(Draw());
}

INSTANTIATE_TEST_SUITE_P(PaperAndScreens, FootingSectionsLayoutTest,
                         testing::Values(TDevice{"Letter", 600, {"Letter", 612.0, 792.0}},
                                         TDevice{"A4", 600, {"A4", 595.276, 841.89}},
                                         TDevice{"Screen96", 96, {}, true}, TDevice{"Screen144", 144, {}, true}),
                         [](const testing::TestParamInfo<TDevice>& info) { return info.param.name; });
