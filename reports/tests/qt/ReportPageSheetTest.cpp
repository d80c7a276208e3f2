// A report page on a 96-dpi image: the header with a logo whose white lets the box show
// through, a table with a shaded header row, a merged group title, pass and fail marks and a
// typeset equation, the notes, and the footer. A reviewed golden image with exact probes on
// the header's box and shadow.

#include "analysis/checks/CheckSummaryReportItem.h"
#include "framework/report/NotesReportItem.h"
#include "framework/report/ReportFooter.h"
#include "framework/report/ReportHeader.h"
#include "framework/report/ReportPage.h"
#include "framework/report/ReportTable.h"
#include "platform/qt/ImageDC.h"
#include "platform/ui/UserInterface.h"
#include "reports/equations/EquationCell.h"
#include "reports/images/Image.h"
#include "reports/images/ImageMemory.h"
#include "reports/images/LogoImages.h"
#include "testsupport/LocalTime.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Probed both in the empty part of the box and under the logo's white, which must give the same
// color.
constexpr COLORREF kHeaderBox = RGB(235, 235, 235);

// A 3:1 logo: a blue disc and a red bar on white.
void WriteLogo(const std::filesystem::path& path)
{
    CImage logo;
    logo.Create(90, 30, 4);
    const BYTE triples[] = {255, 255, 255, 30, 60, 160, 200, 30, 30};
    logo.SetPalette(triples, 3);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 90; ++x) {
            const int dx = x - 15;
            const int dy = y - 15;
            // The disc has radius 12 about (15, 15), as 144 is 12 squared: (15, 3) is still blue,
            // (15, 2) is white. The bar covers x 36 to 85 and y 11 to 18.
            const int index = dx * dx + dy * dy <= 144 ? 1 : (x >= 36 && x < 86 && y >= 11 && y < 19) ? 2 : 0;
            // Rows are stored bottom-up and the even x takes the high half of its byte. Pixel (37,
            // 11) goes to row 18, byte 18, low half; the OR keeps what pixel 36 put in the high
            // half.
            BYTE& pair = logo.GetBits()[(29 - y) * logo.GetRowSize() + x / 2];
            pair |= static_cast<BYTE>(index << (x % 2 == 0 ? 4 : 0));
        }
    }
    const std::vector<BYTE> bytes = WriteImageBytes(logo, CImage::FORMAT_BMP);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // logo is loaded from it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

CLogFont Font(const char* face, double height)
{
    CLogFont font;
    font.SetFaceName(face);
    font.SetHeight(height);
    return font;
}

} // namespace

TEST(ReportPageSheet, HeaderTableNotesAndFooter)
{
    TemporaryFolder folder;
    const std::filesystem::path logoPath = folder.path() / "logo.bmp";
    WriteLogo(logoPath);
    // Setting an empty reader hands back the one in place, kept for the restore at the end. It has
    // to come before InstallLogoImages, or it would wipe out a reader installed there.
    const CReportHeader::TLogoReader previousReader = CReportHeader::SetLogoReader({});
    InstallLogoImages();
    CReportHeader header;
    ASSERT_TRUE(header.LoadLogo(logoPath.c_str()));
    for (const char* line : {"J. Q. Engineer, P.E.", "Granite Walls Ltd.", "12 Quarry Road", "", "(555) 010-2030"})
        header.m_headingLines.Add(line);
    header.m_projectTitle = "North Lot Retaining Wall";
    header.m_jobNumber = "1234";
    header.m_projectDescription = "Cantilevered stem on a spread footing, level backfill, 250 psf surcharge";

    // Application name, clock and document title are shared settings that would otherwise vary
    // between runs and machines. Fixed values keep the page comparable with the golden image, and
    // each previous value is saved to be put back.
    const CString previousName = GetApplicationName();
    SetApplicationName("Qvx Zentrova");
    const CReportFooter::TClock previousClock = CReportFooter::SetClock([] { return LocalTime(2026, 12, 5, 9, 5); });
    const CReportFooter::TDocumentTitleProvider previousTitle =
        CReportFooter::SetDocumentTitleProvider([] { return CString("North Lot.vxl"); });
    CReportFooter footer;
    footer.SetPageNumbers(1, 3);

    // Nothing reads this object later; it is built for what its construction does, ahead of the
    // cells that name the pass and fail bitmaps.
    CCheckSummaryReportItem registersTheMarks;
    CTextCellFormat body(0);
    body.SetFont(Font("Arial", 0.13));
    body.SetHorizontalMargin(0.04);
    CTextCellFormat heading(0);
    heading.SetFont(Font("Arial", 0.13));
    heading.SetHorizontalMargin(0.04);
    heading.SetTextFlags(DT_CENTER);
    CCellFormat shaded(0);
    shaded.SetFillColor(RGB(225, 231, 255));
    CCellFormat plain(0);
    plain.SetPadding(0.02, 0.0);
    CReportTable table;
    table.SetTitle("Stability", nullptr, CReportItemImpl::TITLE_UNDERLINED, 0, 0);
    // Three body rows, four columns and one header row. Header and body rows are numbered
    // separately, each from 1, so SetHeaderCell(1, ...) and SetCell(1, ...) address different
    // rows.
    ASSERT_TRUE(table.SetSize(3, 4, 1));
    table.SetColumnWidth(1, 0.2, true);
    table.SetColumnWidth(2, 2.0, false);
    table.SetColumnWidth(3, 2.5, false);
    const char* headings[] = {"", "Check", "Calculation", "Ratio"};
    // Columns count from 1 but the array from 0, so column 2 takes headings[1], "Check".
    for (int column = 1; column <= 4; ++column)
        table.SetHeaderCell(1, column, std::make_unique<CTextCell>(headings[column - 1], &heading), &shaded);
    table.SetCell(1, 1, std::make_unique<CTextCell>("----- Stability -----", &body), &shaded);
    // The title sits in the first cell of row 1, and the merge stretches it over columns 1 to 4.
    table.MergeCells(1, 1, 1, 4, false);
    table.SetCell(2, 1, std::make_unique<CBitmapCell>(CCheckSummaryReportItem::kPassedBitmap, 4, 0.12, 0.12), &plain);
    table.SetCell(2, 2, std::make_unique<CTextCell>("Overturning", &body), &plain);
    auto equation = std::make_unique<CEquationCell>(nullptr);
    // \xF7 divides numerator from denominator inside the braces. The literal is split before 5556
    // because a hex escape takes in every hex digit that follows it; the O of OTM is none, so the
    // first fraction needs no split.
    ASSERT_TRUE(equation->SetEquationText("F.S. = {RM\xF7OTM} = {53029\xF7" "5556} = 9.545"));
    // The cell moves into the table here, so its text has to be set beforehand; the local pointer
    // is null afterwards.
    table.SetCell(2, 3, std::move(equation), &plain);
    table.SetCell(2, 4, std::make_unique<CTextCell>("0.157", &body), &plain);
    // This row gets no cell in column 3, so the page also covers a gap in the table.
    table.SetCell(3, 1, std::make_unique<CBitmapCell>(CCheckSummaryReportItem::kFailedBitmap, 4, 0.12, 0.12), &plain);
    table.SetCell(3, 2, std::make_unique<CTextCell>("Sliding", &body), &plain);
    table.SetCell(3, 4, std::make_unique<CTextCell>("1.288", &body), &plain);

    CNotesReportItem notes;
    notes.SetTextFont(Font("Arial", 0.13));
    notes.SetHeaderFont(Font("Arial", 0.16));
    CStringArray lines;
    lines.Add("The backfill is drained; no water pressure acts on the stem.");
    lines.Add("Passive pressure in front of the toe is neglected.");
    notes.SetNotes(lines);

    // At 96 dpi 816 x 1056 pixels make 8.5 x 11 inches, and the rectangle drawn into leaves 48
    // pixels, half an inch, on each side.
    CImageDC dc(CSize(816, 1056), 96);
    // The page is given addresses of locals. They are declared before it and so outlive it; keep
    // that order.
    CReportPage page(&header, &footer);
    page.AddItem(&table, 0);
    page.AddItem(&notes, 0);
    page.Draw(&dc, CRect(48, 48, 768, 1008));

    EXPECT_EQ(dc.GetPixel(740, 125), kHeaderBox) << "inside the box";
    EXPECT_EQ(dc.GetPixel(766, 100), RGB(0, 0, 0)) << "the right shadow";
    EXPECT_EQ(dc.GetPixel(400, 136), RGB(0, 0, 0)) << "the bottom shadow";
    EXPECT_EQ(dc.GetPixel(60, 56), kHeaderBox) << "the logo's white lets the box show";
    // EXPECT rather than ASSERT lets the test go on after a mismatch, so the shared settings below
    // are still restored.
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), std::string(ZV_TEST_DATA_DIR) + "/report-page.png", ZV_TEST_OUTPUT_DIR));

    CReportHeader::SetLogoReader(previousReader);
    CReportFooter::SetClock(previousClock);
    CReportFooter::SetDocumentTitleProvider(previousTitle);
    SetApplicationName(previousName);
}
