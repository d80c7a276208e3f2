/*
 * Prints a paginated report into a real PDF and reads the file back with command-line tools.
 * Twenty named items are placed and split into pages, and each page is printed between StartPage
 * and EndPage. Then pdfinfo gives the page count and size, pdftotext the names on the second page,
 * and pdftoppm a picture that shows where the first text lands. The test needs these three tools
 * on the machine.
 */
#include "framework/report/Report.h"

#include "framework/tests/report/ReportTestItems.h"
#include "platform/qt/PdfDC.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/TestPaths.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A text item: its name in a 0.2 in font at the top of its rectangle.
class CNamedItem : public CFixedItem {
public:
    explicit CNamedItem(const CString& name) : CFixedItem(7.5, 1.0, name) {}

    void DrawContent(CDC* dc, CRect rect, DWORD piece) override
    {
        m_drawn.push_back({rect, piece});
        CLogFont font;
        // The height is in inches and CreateFont converts it for the device, so the text has the
        // same size on paper at any resolution: 0.2 in is 120 dots at 600 dpi.
        font.SetHeight(0.2);
        CFont deviceFont;
        font.CreateFont(deviceFont, dc);
        const CFont previous = dc->SelectObject(deviceFont);
        dc->DrawText(m_name, rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        // Puts the old font back before deviceFont goes out of scope.
        dc->SelectObject(previous);
    }
};

// Picks the item names out of the page text, ignoring header, footer and layout. A set makes the
// result independent of the order in which the tool emits the text.
std::set<std::string> ItemNamesIn(const std::string& text)
{
    std::set<std::string> names;
    const std::regex name(R"(Item\d\d)");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), name); match != std::sregex_iterator(); ++match)
        names.insert(match->str());
    return names;
}

// Twenty items of an inch: eight on each page of 8.75 in between header and footer.
TEST(ReportPdf, AReportIsPrintedPageByPageIntoOnePdf)
{
    // Owns the items, while the report gets plain pointers. Declared before the report, it is
    // destroyed after it.
    std::vector<std::unique_ptr<CNamedItem>> items;
    CTestReport report;
    for (int i = 1; i <= 20; ++i) {
        CString name;
        // Two digits always, because the pattern that finds the names needs exactly two.
        name.Format("Item%02d", i);
        items.push_back(std::make_unique<CNamedItem>(name));
        report.PlaceItem(items.back().get());
    }
    int pageCount = 0;
    ASSERT_TRUE(report.Paginate(pageCount));
    // Eight, eight and four items.
    ASSERT_EQ(pageCount, 3);

    const std::filesystem::path folder = std::filesystem::path(ZV_TEST_OUTPUT_DIR) / "report";
    std::filesystem::create_directories(folder);
    const std::string pdf = (folder / "report.pdf").string();
    {
        // The block ends the device's life before the tools open the file.
        CPdfDC dc(pdf.c_str(), 600);
        for (int page = 1; page <= pageCount; ++page) {
            ASSERT_TRUE(dc.StartPage());
            ASSERT_TRUE(report.PrintPage(&dc, page));
            ASSERT_TRUE(dc.EndPage());
        }
        ASSERT_TRUE(dc.EndDoc());
    }

    const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages:\s+3\n)"))) << info;
    // 8.5 x 11 inches at 72 points an inch.
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page size:\s+612 x 792 pts)"))) << info;

    std::set<std::string> onPage2;
    // The cast holds because only CNamedItem objects were placed in this report.
    for (const CPageItem& placed : report.GetPage(2)->GetItems())
        onPage2.insert(static_cast<const CNamedItem*>(placed.item)->m_name.str());
    EXPECT_EQ(onPage2, (std::set<std::string>{"Item09", "Item10", "Item11", "Item12", "Item13", "Item14", "Item15",
                                               "Item16"}));
    // The options limit the output to page 2, and the final dash sends it to standard output.
    // Comparing with the report's own list shows that the page was printed as paginated.
    EXPECT_EQ(ItemNamesIn(CommandOutput("pdftotext -f 2 -l 2 '" + pdf + "' -")), onPage2);

    // At 96 dpi the first item's band runs from 48 + 96 = 144 (margin and header) to 240; its
    // text starts at its top, below the header's box and shadow (which end at 138).
    const std::string raster = (folder / "page1").string();
    // With -singlefile the tool adds no page number, so the picture is named page1.png.
    CommandOutput("pdftoppm -r 96 -f 1 -l 1 -png -singlefile '" + pdf + "' '" + raster + "'");
    const QImage page(QString::fromStdString(raster + ".png"));
    ASSERT_FALSE(page.isNull());
    // 11 inches x 96 dpi. The pixel rows below rely on this scale.
    ASSERT_EQ(page.height(), 1056);
    int firstInk = -1;
    // Scans downwards from just below the header's shadow to the first row with a dark pixel. If
    // there is none, firstInk stays -1 and the lower bound fails.
    for (int y = 139; y < page.height() && firstInk < 0; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                firstInk = y;
                break;
            }
        }
    }
    EXPECT_GE(firstInk, 144);
    // The font is 0.2 in high, which is 19.2 pixels at 96 dpi, hence 20 rows.
    EXPECT_LT(firstInk, 144 + 20) << "within the text's line at the top of the band";
}

} // namespace
