// The default project's detailed report with the toolkit's real fonts, in the report's own
// fonts and in those the program prints in (the printer's preferences), printed page by page
// onto 600-dpi Letter pages and drawn whole in a 96-dpi report window: every text its tables,
// titles and calculation lines write shows whole in the room it is given, none over another or
// across a frame's side, and none past the page's margins or the window's sides. The drawings' own texts are
// left out but for the charts', which are held to the rules in each chart's room.

#include "graphics/tests/qt/DetailedReportTest.h"
#include "graphics/tests/qt/LayoutRecordingDC.h"
#include "platform/qt/PdfDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Draws through the wall drawer with the recording device's keeping stopped, but for the
// charts: the texts of each chart are kept apart and held to stricter rules, for none is laid
// out by the report: none over another, cut or outside the chart's room.
class CUnrecordedDrawings : public CRemoteDrawReportItemTarget {
public:
    explicit CUnrecordedDrawings(CRemoteDrawReportItemTarget& drawer) : m_drawer(drawer) {}

    void DrawItem(int itemId, CDC* dc, CRect rect, INT_PTR param) override
    {
        auto* record = dynamic_cast<CLayoutRecord*>(dc);
        if (record == nullptr) {
            m_drawer.DrawItem(itemId, dc, rect, param);
            return;
        }
        if (!IsChart(itemId)) {
            record->skipping = true;
            m_drawer.DrawItem(itemId, dc, rect, param);
            record->skipping = false;
            return;
        }
        CLayoutRecord page = *record;
        record->Clear();
        m_drawer.DrawItem(itemId, dc, rect, param);
        for (TTextRun& run : record->runs)
            run.laidOut = true;
        rect.OffsetRect(dc->GetViewportOrg().x, dc->GetViewportOrg().y);
        for (const std::string& fault : LayoutFaults(*record, rect))
            chartFaults.push_back("chart " + std::to_string(itemId) + ": " + fault);
        *record = page;
    }

    bool MeasureItem(int itemId, double* width, double* height, INT_PTR param) override
    {
        return m_drawer.MeasureItem(itemId, width, height, param);
    }

    std::vector<std::string> chartFaults;

private:
    static bool IsChart(int itemId)
    {
        return itemId == 106 || itemId == 107 || itemId == 112 || itemId == 113 || itemId == 118 || itemId == 119;
    }

    CRemoteDrawReportItemTarget& m_drawer;
};

class DetailedReportLayoutTest : public DetailedReportTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        DetailedReportTest::SetUp();
        m_report.SetPrintSettings(&m_preferences, &m_info, 1, &m_drawings, &m_drawer);
        if (GetParam())
            UsePrinterFonts();
    }

    CUnrecordedDrawings m_drawings{m_drawer};
};

} // namespace

TEST_P(DetailedReportLayoutTest, EveryPrintedTextShowsWholeInsideThePageMargins)
{
    int pageCount = 0;
    // The drawer measures for the printer while the report is paginated, as the report's view has it.
    m_drawer.m_preparingPrint = 1;
    ASSERT_TRUE(m_report.Paginate(pageCount));
    m_drawer.m_preparingPrint = 0;
    constexpr int kDotsPerInch = 600;
    const int margin = static_cast<int>(kDotsPerInch * CReport::kSideMargin);
    const CRect margins(margin, margin, static_cast<int>(kDotsPerInch * CReport::kPageWidth) - margin,
                        static_cast<int>(kDotsPerInch * CReport::kPageHeight) - margin);
    const char* name = GetParam() ? "detailed-report-layout-printer-fonts.pdf" : "detailed-report-layout.pdf";
    TLayoutRecordingDC<CPdfDC> dc(OutputPath(name).c_str(), kDotsPerInch);
    for (int page = 1; page <= pageCount; ++page) {
        ASSERT_TRUE(dc.StartPage());
        dc.Clear();
        ASSERT_TRUE(m_report.PrintPage(&dc, page));
        EXPECT_FALSE(dc.runs.empty()) << "page " << page;
        for (const std::string& fault : LayoutFaults(dc, margins))
            ADD_FAILURE() << "page " << page << ": " << fault;
        for (const std::string& fault : m_drawings.chartFaults)
            ADD_FAILURE() << "page " << page << ": " << fault;
        m_drawings.chartFaults.clear();
        ASSERT_TRUE(dc.EndPage());
    }
    EXPECT_TRUE(dc.EndDoc());
}

TEST_P(DetailedReportLayoutTest, EveryTextOnTheScreenShowsWholeInsideTheWindow)
{
    int pageCount = 0;
    ASSERT_TRUE(m_report.Paginate(pageCount));
    // A window as wide as the paper; the image holds its top, the rest is only measured.
    constexpr int kWidth = 816;
    CLayoutRecordingImageDC dc(CSize(kWidth, 1056), 96, false);
    const CRect window(0, 0, kWidth, m_report.GetTotalSize(&dc).cy);
    m_report.DrawOnScreen(&dc, window);
    EXPECT_FALSE(dc.runs.empty());
    for (const std::string& fault : LayoutFaults(dc, window))
        ADD_FAILURE() << fault;
    for (const std::string& fault : m_drawings.chartFaults)
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(OwnAndPrinterFonts, DetailedReportLayoutTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "PrinterFonts" : "OwnFonts"; });
