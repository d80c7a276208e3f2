/*
 * Checks how a report turns preferences and project information into a built, paginated and
 * printed document, and when its header accepts a logo. The tests derive small reports whose
 * BuildContent adds known items, hand them settings through SetPrintSettings, and then call
 * Rebuild or Paginate, both of which run BuildContent. The fixture holds the settings and catches
 * user messages, so a test can change a preference between two rebuilds and compare the results.
 * Settings have to be given first, because a rebuild without them leaves items and header empty.
 */
#include "framework/report/EngineeringReport.h"

#include "framework/preferences/UserPreferences.h"
#include "framework/project/ProjectInfo.h"
#include "framework/tests/report/ReportTestItems.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A report whose content is one drawing bound to a load combination and one plain item.
class CTwoItemReport : public CEngineeringReport {
public:
    // Counts runs of BuildContent, which tells a report that was not built apart from one that was
    // built twice but holds the items of one build.
    int m_builds = 0;

protected:
    void BuildContent() override
    {
        ++m_builds;
        // The last argument is the combination the drawing is bound to. Zero is a real binding
        // here; an unbound drawing carries kNoParam.
        AddItem(std::make_unique<CRemoteDrawReportItem>(nullptr, 18, 3.0, 2.0, 0));
        AddItem(std::make_unique<CReportItemImpl>());
    }
};

class EngineeringReportTest : public testing::Test {
protected:
    EngineeringReportTest()
    {
        // The third and fifth heading lines and the logo switch stay at their defaults, so the
        // tests can see that a blank line keeps its place and that a path alone loads no logo.
        m_preferences.m_EngineersName = "E. Ngineer";
        m_preferences.m_CompanyName = "Walls Inc.";
        m_preferences.m_HeadingLine4 = "Fourth";
        m_preferences.m_LogoFilePath = "/logo.png";
        m_info.m_Title = "North Wall";
        m_info.m_JobNumber = "1234";
        m_info.m_Description = "Along the car park";
    }

    // The report is given pointers to these two objects. They are declared before m_report and so
    // are destroyed after it.
    CUserPreferences m_preferences;
    CProjectInfo m_info;
    CTwoItemReport m_report;
    CScopedHeadlessUserInterface m_ui;
};

TEST_F(EngineeringReportTest, NothingIsBuiltUntilAllThreeSettingsAreGiven)
{
    // Three attempts, each lacking something: no settings given, a zero as third argument, and a
    // null project info.
    m_report.Rebuild();
    m_report.SetPrintSettings(&m_preferences, &m_info, 0);
    m_report.Rebuild();
    m_report.SetPrintSettings(&m_preferences, nullptr, 1);
    m_report.Rebuild();
    EXPECT_EQ(m_report.m_builds, 0);
    EXPECT_EQ(m_report.GetOwnedItemCount(), 0);
    EXPECT_EQ(m_report.GetReportHeader().m_headingLines.GetSize(), 0);
}

TEST_F(EngineeringReportTest, ARebuildReplacesTheItemsAndFillsTheHeaderInOrder)
{
    m_report.SetPrintSettings(&m_preferences, &m_info, 1);
    m_report.Rebuild();
    // If the second run added to the first, the report would own four items instead of two.
    m_report.Rebuild();
    EXPECT_EQ(m_report.m_builds, 2);
    EXPECT_EQ(m_report.GetOwnedItemCount(), 2);

    const CReportHeader& header = m_report.GetReportHeader();
    const std::vector<CString> expected = {"E. Ngineer", "Walls Inc.", "", "Fourth", ""};
    // An assertion rather than an expectation, so that the loop below does not index past the end
    // of a shorter list.
    ASSERT_EQ(header.m_headingLines.GetSize(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(header.m_headingLines[i], expected[static_cast<std::size_t>(i)]) << "line " << i;
    EXPECT_EQ(header.m_projectTitle, "North Wall");
    EXPECT_EQ(header.m_jobNumber, "1234");
    EXPECT_EQ(header.m_projectDescription, "Along the car park");
    // These compare addresses: the page header and footer are the report's own objects, not copies
    // of them.
    EXPECT_EQ(m_report.GetHeader(), &header);
    EXPECT_EQ(m_report.GetFooter(), &m_report.GetReportFooter());
}

TEST_F(EngineeringReportTest, TheLogoLoadsOnlyWhileItIsDisplayed)
{
    // The reader yields an image of the given size and notes the paths it is asked for, so no
    // image file has to exist.
    CScopedLogoReader reader(CSize(200, 100));
    m_report.SetPrintSettings(&m_preferences, &m_info, 1);
    m_report.Rebuild();
    EXPECT_TRUE(reader.m_paths.empty()) << "the switch is off";
    EXPECT_FALSE(m_report.GetReportHeader().HasDrawableLogo());

    // The preference changes after SetPrintSettings and is not passed again. The next Rebuild must
    // therefore read it through the stored pointer.
    m_preferences.m_DisplayCompanyLogo = TRUE;
    m_report.Rebuild();
    // Two rebuilds but one path, so the rebuild with the switch off did not even ask the reader.
    ASSERT_EQ(reader.m_paths.size(), 1u);
    EXPECT_EQ(reader.m_paths[0], "/logo.png");
    EXPECT_TRUE(m_report.GetReportHeader().HasDrawableLogo());
}

TEST_F(EngineeringReportTest, ALogoLargerThanAThousandPixelsIsRefusedWithANote)
{
    struct TCase {
        CSize pixels;
        bool drawn;
    };
    // The limit of 1000 is inclusive and holds for width and height separately: 1001 x 10 is
    // refused although it has far fewer pixels than 1000 x 1000.
    for (const TCase& c : {TCase{CSize(1000, 1000), true}, TCase{CSize(1001, 10), false}, TCase{CSize(10, 1001), false}}) {
        // Clearing here makes the count below belong to one case, and leaves the message of the
        // last case, 10 x 1001, for the checks after the loop.
        m_ui.Clear();
        CScopedLogoReader reader(c.pixels);
        CReportHeader header;
        EXPECT_EQ(header.LoadLogo("/big.tif"), c.drawn);
        EXPECT_EQ(header.HasDrawableLogo(), c.drawn);
        EXPECT_EQ(m_ui.Messages().size(), c.drawn ? 0u : 1u);
    }
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0].text,
              "Note:  The specified logo file '/big.tif' contains an image that is 10 x 1001 pixels in size.  This "
              "program can only display logo images up to 1000 x 1000 pixels.  The logo will not be displayed.  "
              "Please go to the Options menu and choose Preferences, User tab, and choose a smaller image file.");
    EXPECT_EQ(m_ui.Messages()[0].type, MB_OK);
}

TEST_F(EngineeringReportTest, WithoutAReaderOrAPathNoLogoLoads)
{
    CReportHeader header;
    EXPECT_FALSE(header.LoadLogo("/logo.png"));
    CScopedLogoReader reader(CSize(10, 10));
    // With a reader in place an empty path still fails, and the reader's list shows that it was
    // not asked.
    EXPECT_FALSE(header.LoadLogo(""));
    EXPECT_TRUE(reader.m_paths.empty());
}

TEST_F(EngineeringReportTest, ADrawingBoundToACombinationGetsTheFirstCallbackThatIsSet)
{
    struct TCase {
        const char* name;
        int firstId;
        int secondId;
        int param;
        int expectedCalls;   // 1 first, 2 second, 0 none
    };
    // Slot 0 wins when both ids are set, and slot 1 is used when slot 0 holds kNoCallback. In the
    // last case both ids are set, yet a drawing with kNoParam gets neither.
    const TCase cases[] = {
        {"both set", 5, 6, 0, 1},
        {"only the second", CEngineeringReport::kNoCallback, 6, 4, 2},
        {"none set", CEngineeringReport::kNoCallback, CEngineeringReport::kNoCallback, 0, 0},
        {"drawing bound to nothing", 5, 6, CRemoteDrawReportItem::kNoParam, 0},
    };
    for (const TCase& c : cases) {
        int called = 0;
        CTwoItemReport report;
        // The callbacks go in before the item, because AddItem is where the drawing receives its
        // m_beforeDraw.
        report.SetDrawCallback(0, {c.firstId, [&called](DWORD) { called = 1; }});
        report.SetDrawCallback(1, {c.secondId, [&called](DWORD) { called = 2; }});
        auto owned = std::make_unique<CRemoteDrawReportItem>(nullptr, 18, 3.0, 2.0, c.param);
        // Taken before the move, since owned is null afterwards. The report keeps the drawing
        // alive until the end of the loop body.
        CRemoteDrawReportItem* drawing = owned.get();
        report.AddItem(std::move(owned));
        // The test calls the callback by hand instead of drawing; a drawing without one leaves
        // called at 0.
        if (drawing->m_beforeDraw)
            drawing->m_beforeDraw(static_cast<DWORD>(c.param));
        EXPECT_EQ(called, c.expectedCalls) << c.name;
    }
}

// Twelve plain items of an inch each: eight on a page between header and footer.
class CTwelveItemReport : public CEngineeringReport {
protected:
    void BuildContent() override
    {
        for (int i = 0; i < 12; ++i) {
            auto item = std::make_unique<CReportItemImpl>();
            // PlaceItem works on the raw pointer while item still owns it; after the move below
            // there is nothing left to pass.
            PlaceItem(item.get());
            AddItem(std::move(item));
        }
    }
};

TEST_F(EngineeringReportTest, PaginationBuildsTheContentAndPrintingNumbersThePages)
{
    CTwelveItemReport report;
    report.SetPrintSettings(&m_preferences, &m_info, 1);
    int pageCount = 0;
    // No Rebuild comes first: Paginate builds the content and fills the header itself. Eight of
    // the twelve items go on page one and four on page two.
    ASSERT_TRUE(report.Paginate(pageCount));
    EXPECT_EQ(report.GetItemCount(), 12);
    EXPECT_EQ(pageCount, 2);
    EXPECT_EQ(report.GetReportHeader().m_projectTitle, "North Wall");
    CRecordingDC dc(8, 96, true);
    // Printing passes the page number and the count to the footer, which is read back on the next
    // line.
    ASSERT_TRUE(report.PrintPage(&dc, 2));
    EXPECT_EQ(report.GetReportFooter().GetPageText(), "Page 2 of 2");
    ASSERT_TRUE(report.Paginate(pageCount));
    EXPECT_EQ(report.GetItemCount(), 12) << "built afresh, not added to";
}

TEST(ReportFooter, ShowsThePageAndThePageCount)
{
    CReportFooter footer;
    // A footer that was given no numbers counts as the one page of a single-page report.
    EXPECT_EQ(footer.GetPageText(), "Page 1 of 1");
    footer.SetPageNumbers(3, 7);
    EXPECT_EQ(footer.GetPageText(), "Page 3 of 7");
}

} // namespace
