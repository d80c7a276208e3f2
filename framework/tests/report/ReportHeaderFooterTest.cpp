/*
 * Draws report headers and footers on a recording device and compares the recorded calls with
 * exact rectangles, fonts and formats at 96 dpi. FillHeader supplies the same header texts to
 * several tests, and DrawnText finds a recorded call by its text. The footer takes its clock and
 * document title from class-wide hooks, which the fixture replaces and puts back, so footer
 * drawings give the same text on any day. The date and product texts are also checked directly,
 * without drawing.
 */
#include "framework/report/ReportFooter.h"
#include "framework/report/ReportHeader.h"

#include "framework/tests/report/ReportTestItems.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/UserInterface.h"
#include "testsupport/LocalTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <utility>
#include <vector>

namespace {

// The header's band on a 96-dpi Letter page with half-inch margins.
const CRect kHeaderBand(48, 48, 768, 144);

// The drawn text's call; fails the test when it was not drawn.
TDrawCall DrawnText(const CRecordingDC& dc, const CString& text)
{
    // The first match is returned. A missing text fails the test but yields an empty call, so the
    // caller's further comparisons still run and fail in turn.
    for (const TDrawCall& call : dc.DrawnTexts()) {
        if (call.text == text)
            return call;
    }
    ADD_FAILURE() << "not drawn: " << text;
    return TDrawCall();
}

// Empty heading lines are added too, because the header draws five lines and the expected text has
// a line break after each of them.
void FillHeader(CReportHeader& header)
{
    for (const char* line : {"E. Ngineer", "Walls Inc.", "", "", ""})
        header.m_headingLines.Add(line);
    header.m_projectTitle = "North Wall";
    header.m_jobNumber = "1234";
    header.m_projectDescription = "Retaining wall along the north lot line";
}

// Restores the footer's provider and clock when the test ends.
class ReportFooterTest : public testing::Test {
protected:
    // Both setters return the previous value, so installing the test's hook and saving the old one
    // is a single step. The empty provider means no document title, and the clock stands at 9:05
    // on a Saturday morning.
    ReportFooterTest()
        : m_previousProvider(CReportFooter::SetDocumentTitleProvider({})),
          m_previousClock(CReportFooter::SetClock([] { return LocalTime(2026, 12, 5, 9, 5); }))
    {
    }
    // The hooks are static and would otherwise leak into later tests in the same process.
    ~ReportFooterTest() override
    {
        CReportFooter::SetDocumentTitleProvider(std::move(m_previousProvider));
        CReportFooter::SetClock(std::move(m_previousClock));
    }

    CReportFooter::TDocumentTitleProvider m_previousProvider;
    CReportFooter::TClock m_previousClock;
};

} // namespace

TEST(ReportHeader, TheLogoSetsTheBoxesLayout)
{
    struct TCase {
        const char* what;
        CSize pixels;  // (0, 0): no logo
        // Left empty for the case without a logo, where no picture is compared.
        CRect picture;
        CRect lines;
        int linesFontHeight;
    };
    // The room inside the box is 129 - 54 = 75 units high. A square logo fills that height and the
    // heading lines move to its right. A wide logo keeps its ratio above the lines, 69 x 23 units
    // for 3:1 and 130 x 13 for 10:1, and the lines begin 6 units below it. The font height of the
    // lines changes with the layout: 11 without a logo, 10 beside one, 9 below one.
    const TCase cases[] = {
        {"square", CSize(100, 100), CRect(57, 54, 132, 129), CRect(141, 54, 297, 129), 10},
        {"3:1, in the top third", CSize(300, 100), CRect(54, 54, 123, 77), CRect(54, 83, 234, 129), 9},
        {"10:1, two inches at most", CSize(1000, 100), CRect(54, 59, 184, 72), CRect(54, 78, 234, 129), 9},
        {"none", CSize(0, 0), CRect(), CRect(54, 54, 234, 129), 11},
        {"1000 x 1000 is drawn", CSize(1000, 1000), CRect(57, 54, 132, 129), CRect(141, 54, 297, 129), 10},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        CScopedLogoReader reader(c.pixels);
        CReportHeader header;
        FillHeader(header);
        // A width of 0 stands for no logo; the empty path then makes LoadLogo return false.
        EXPECT_EQ(header.LoadLogo(c.pixels.cx > 0 ? "/logo.bmp" : ""), c.pixels.cx > 0);
        CRecordingDC dc(8, 96);
        header.Draw(&dc, kHeaderBand, 0);

        const std::vector<TDrawCall> boxes = dc.CallsOf(EDrawOp::Rectangle);
        ASSERT_EQ(boxes.size(), 1u);
        // The box ends 3 units before the band's right edge at 768, which leaves room for the
        // shadow.
        EXPECT_EQ(boxes[0].rect, CRect(48, 48, 765, 135));
        EXPECT_EQ(boxes[0].brush.GetColor(), RGB(235, 235, 235));
        EXPECT_EQ(boxes[0].pen.GetColor(), RGB(0, 0, 0));
        const std::vector<TDrawCall> shadows = dc.CallsOf(EDrawOp::FillRect);
        ASSERT_EQ(shadows.size(), 2u);
        // The shadow is two strips 3 units thick, one under the box and one to its right. Both
        // begin 3 units in from the box's corner, at 48 + 3 = 51, and they meet at (768, 138).
        EXPECT_EQ(shadows[0].rect, CRect(51, 135, 768, 138));
        EXPECT_EQ(shadows[1].rect, CRect(765, 51, 768, 138));
        EXPECT_EQ(shadows[0].fill.GetColor(), RGB(0, 0, 0));

        const std::vector<TDrawCall> pictures = dc.CallsOf(EDrawOp::DrawBitmap);
        ASSERT_EQ(pictures.size(), c.pixels.cx > 0 ? 1u : 0u);
        if (!pictures.empty()) {
            EXPECT_EQ(pictures[0].rect, c.picture);
        }
        // The heading lines are drawn in one call, so the blank ones still take up their height.
        const TDrawCall lines = DrawnText(dc, "E. Ngineer\nWalls Inc.\n\n\n\n");
        EXPECT_EQ(lines.rect, c.lines);
        EXPECT_EQ(lines.font.GetLogFontRecord().lfHeight, c.linesFontHeight);
        EXPECT_STREQ(lines.font.GetLogFontRecord().lfFaceName, "Arial");
        // Without DT_WORDBREAK a heading line that is too long is cut with an ellipsis instead of
        // running on into the next line.
        EXPECT_EQ(lines.format, DT_END_ELLIPSIS);
        EXPECT_EQ(lines.bkMode, TRANSPARENT);
    }
}

TEST(ReportHeader, TitleJobNumberAndDescriptionShareTheMiddle)
{
    // A square logo puts the heading lines beside it, ending at 297; the middle part then starts
    // at 309.
    CScopedLogoReader reader(CSize(64, 64));
    CReportHeader header;
    FillHeader(header);
    ASSERT_TRUE(header.LoadLogo("/logo.ico"));
    CRecordingDC dc(8, 96);
    header.Draw(&dc, kHeaderBand, 0);
    const TDrawCall title = DrawnText(dc, "North Wall");
    // The title gives up the last 96 units, one inch, to the job number: it ends at 663, where the
    // job number starts.
    EXPECT_EQ(title.rect, CRect(309, 54, 663, 73));
    EXPECT_STREQ(title.font.GetLogFontRecord().lfFaceName, "Tahoma");
    EXPECT_EQ(title.font.GetLogFontRecord().lfHeight, 14);
    const TDrawCall job = DrawnText(dc, "Job #  1234");
    EXPECT_EQ(job.rect, CRect(663, 54, 759, 73));
    EXPECT_EQ(job.font.GetLogFontRecord().lfHeight, 12);
    const TDrawCall description = DrawnText(dc, "Retaining wall along the north lot line");
    // The description starts where the title band ends, at 73, and runs under both title and job
    // number. It may wrap, unlike the heading lines.
    EXPECT_EQ(description.rect, CRect(309, 73, 759, 129));
    EXPECT_EQ(description.format, DT_END_ELLIPSIS | DT_WORDBREAK);

    // Without a job number the title takes the whole band.
    header.m_jobNumber.Empty();
    // Drops the first drawing's calls, so the three texts counted below are the heading lines, the
    // title and the description of the second one.
    dc.Clear();
    header.Draw(&dc, kHeaderBand, 0);
    EXPECT_EQ(DrawnText(dc, "North Wall").rect, CRect(309, 54, 759, 73));
    EXPECT_EQ(dc.DrawnTexts().size(), 3u);
}

TEST(ReportHeader, ARefusedLogoIsNotDrawn)
{
    // One pixel over the limit in width is enough for a refusal.
    CScopedLogoReader reader(CSize(1001, 10));
    CReportHeader header;
    FillHeader(header);
    EXPECT_FALSE(header.LoadLogo("/wide.png"));
    CRecordingDC dc(8, 96);
    header.Draw(&dc, kHeaderBand, 0);
    EXPECT_TRUE(dc.CallsOf(EDrawOp::DrawBitmap).empty());
    // The same rectangle as in the layout without a logo: a refused image reserves no room.
    EXPECT_EQ(DrawnText(dc, "E. Ngineer\nWalls Inc.\n\n\n\n").rect, CRect(54, 54, 234, 129));
}

TEST_F(ReportFooterTest, FourAreasUnderARule)
{
    // The application name is global, so it is saved here and set back at the end.
    const CString previousName = GetApplicationName();
    SetApplicationName("Qvx Zentrova");
    CReportFooter footer;
    footer.SetPageNumbers(2, 3);
    CRecordingDC dc(8, 96);
    footer.Draw(&dc, CRect(48, 984, 768, 1008), 0);

    // The product text is the application name without its first word.
    const TDrawCall product = DrawnText(dc, "Zentrova");
    // The four areas share their edges and fill the band of 720 units: 180 for the product, 266
    // for the document title, 130 for the page and 144 for the date.
    EXPECT_EQ(product.rect, CRect(48, 984, 228, 1008));
    EXPECT_EQ(product.format, 0u);
    EXPECT_STREQ(product.font.GetLogFontRecord().lfFaceName, "Tahoma");
    EXPECT_EQ(product.font.GetLogFontRecord().lfHeight, 11);
    const TDrawCall page = DrawnText(dc, "Page 2 of 3");
    EXPECT_EQ(page.rect, CRect(494, 984, 624, 1008));
    EXPECT_EQ(page.format, DT_CENTER);
    const TDrawCall date = DrawnText(dc, "Saturday  12/05/26   9:05 AM");
    EXPECT_EQ(date.rect, CRect(624, 984, 768, 1008));
    EXPECT_EQ(date.format, DT_RIGHT);
    EXPECT_EQ(dc.DrawnTexts().size(), 3u) << "no document title without its provider";
    const std::vector<TDrawCall> rules = dc.CallsOf(EDrawOp::Line);
    ASSERT_EQ(rules.size(), 1u);
    // The rule runs across the full band, one unit below its top at 984.
    EXPECT_EQ(rules[0].points, (std::vector<CPoint>{{48, 985}, {768, 985}}));
    EXPECT_EQ(rules[0].pen.GetColor(), RGB(0, 0, 0));

    // The provider is asked at drawing time, so the footer made before this call shows the title
    // in its next drawing.
    CReportFooter::SetDocumentTitleProvider([] { return CString("North Wall.vxl"); });
    dc.Clear();
    footer.Draw(&dc, CRect(48, 984, 768, 1008), 0);
    const TDrawCall title = DrawnText(dc, "North Wall.vxl");
    EXPECT_EQ(title.rect, CRect(228, 984, 494, 1008));
    // The path ellipsis shortens a long path in its middle, which keeps the file name readable.
    EXPECT_EQ(title.format, DT_END_ELLIPSIS | DT_PATH_ELLIPSIS);
    SetApplicationName(previousName);
}

TEST(ReportFooter, TheDateShowsTheHourWithoutItsLeadingZero)
{
    struct TCase {
        int hour, minute;
        const char* text;
    };
    // The cases cover both ends of the twelve-hour clock: hour 21 becomes 9 PM, 12 stays 12 PM and
    // 0 becomes 12 AM. Ten's digits that belong to the hour must survive the removal of the
    // leading zero.
    const TCase cases[] = {
        {9, 5, "Saturday  12/05/26   9:05 AM"},
        {21, 5, "Saturday  12/05/26   9:05 PM"},
        {12, 30, "Saturday  12/05/26   12:30 PM"},
        {0, 1, "Saturday  12/05/26   12:01 AM"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CReportFooter::FormatDate(LocalTime(2026, 12, 5, c.hour, c.minute)), c.text);
    // The largest 64-bit time lies beyond any calendar year the C library can represent, and the
    // result is an empty text instead of a failure.
    EXPECT_EQ(CReportFooter::FormatDate(LLONG_MAX), "") << "a time that cannot be converted";
}

TEST(ReportFooter, TheProductTextIsTheApplicationsName)
{
    const CString previousName = GetApplicationName();
    // The first word goes when another follows it; a name of one word is kept whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Qvx Zentrova", "Zentrova"}, {"Zentrova", "Zentrova"}, {"Qvx", "Qvx"}, {"", ""}};
    for (const auto& [name, text] : cases) {
        SetApplicationName(name);
        EXPECT_EQ(CReportFooter::GetProductText(), text) << name;
    }
    SetApplicationName(previousName);
}
