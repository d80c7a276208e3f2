// Pages of the detailed report as they print, compared with their reviewed golden pictures:
// the default project's toe section, its load drawings at their 3.25 x 1.5 in beside the
// calculations, and the first page of a metric wall of three stem sections, its section's
// dimension labels clear of one another and of the wall. Printed at 100 dots per inch, with the
// program's printer fonts and a fixed date in the footer.

#include "graphics/tests/qt/DetailedReportTest.h"

#include "analysis/tests/metric/MetricWall.h"
#include "framework/report/ReportFooter.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "model/tests/wall/WallFixtures.h"
#include "model/units/TzqQuantityManager.h"
#include "platform/qt/ImageDC.h"
#include "testsupport/LocalTime.h"
#include "testsupport/qt/GoldenImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kPictureDpi = 100;

// A Letter page of paper as an image: it prints, and its paper is the image.
class CPaperImageDC : public CImageDC {
public:
    CPaperImageDC() : CImageDC(CSize(85 * kPictureDpi / 10, 11 * kPictureDpi), kPictureDpi) {}

    BOOL IsPrinting() const override { return TRUE; }
    int GetDeviceCaps(int index) const override
    {
        if (index == PHYSICALWIDTH || index == PHYSICALHEIGHT)
            return CImageDC::GetDeviceCaps(index == PHYSICALWIDTH ? HORZRES : VERTRES);
        if (index == PHYSICALOFFSETX || index == PHYSICALOFFSETY)
            return 0;
        return CImageDC::GetDeviceCaps(index);
    }
};

class ReportPagePicturesTest : public DetailedReportTest {
protected:
    void SetUp() override
    {
        DetailedReportTest::SetUp();
        m_clock = CReportFooter::SetClock([] { return LocalTime(2026, 12, 5, 9, 5); });
        UsePrinterFonts();
    }
    void TearDown() override
    {
        CReportFooter::SetClock(m_clock);
        DetailedReportTest::TearDown();
    }

    // The report of the project as it stands, laid out for the printer; the first page whose
    // first piece is titled so, printed.
    void ExpectPage(const char* title, const char* golden)
    {
        UseProjectAsItStands();
        int pageCount = 0;
        m_drawer.m_preparingPrint = 1;
        ASSERT_TRUE(m_report.Paginate(pageCount));
        m_drawer.m_preparingPrint = 0;
        for (int page = 1; page <= pageCount; ++page) {
            const std::vector<CPageItem>& items = m_report.GetPage(page)->GetItems();
            if (items.empty() || std::string(items.front().item->GetTitle(0)).rfind(title, 0) != 0)
                continue;
            CPaperImageDC dc;
            dc.FillSolidRect(CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)), RGB(255, 255, 255));
            ASSERT_TRUE(m_report.PrintPage(&dc, page));
            EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), std::string(ZV_TEST_DATA_DIR) + "/" + golden, ZV_TEST_OUTPUT_DIR));
            return;
        }
        ADD_FAILURE() << "no page begins with " << title;
    }

    CReportFooter::TClock m_clock;
};

} // namespace

TEST_F(ReportPagePicturesTest, TheToeSection)
{
    ExpectPage("Toe Checks", "report-toe-section.png");
}

TEST_F(ReportPagePicturesTest, TheFirstPageOfAMetricWallOfThreeSections)
{
    ResetQuantityDisplayOptions();
    GetTzqQuantityManager()->SwitchSystem(UNITS_METRIC);
    metricwall::MakeMetricWall(Wall(), LoadSet());
    SetStemSections(Wall(), {{72.0, 16.0}, {72.0, 12.0}, {48.0, 12.0}});
    ExpectPage("Design Detail", "report-metric-sections-first-page.png");
}
