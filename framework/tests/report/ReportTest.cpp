/*
 * Checks a report from placing items to paper and screen: which piece of which item lands on which
 * page, the rectangles the pieces are drawn in, and the fonts and titles that items take. The
 * tests own their items and lend the report plain pointers, so the items have to stay alive while
 * the report uses them. Paginate measures the items and builds the pages, which GetPage and
 * PrintPage then read; DrawOnScreen works without it. The fixed items return a size chosen by the
 * test and note the rectangles they receive, so the expected values follow from inches times
 * resolution.
 */
#include "framework/report/Report.h"

#include "framework/core/Hints.h"
#include "framework/tests/report/ReportTestItems.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/wnd/NullBackend.h"
#include "testsupport/LogWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using TItems = std::vector<std::unique_ptr<CReportItem>>;
// The pieces on each page, an item by its place in the report.
using TPages = std::vector<std::vector<std::pair<int, DWORD>>>;

// The vertical gap counts twice, above and below, so Whole(3.0, false, 0.5) takes 4.0 in of a
// page. Such an item is not split and shows up with piece 0.
std::unique_ptr<CFixedItem> Whole(double height, bool pageBreak = false, double verticalGap = 0.0)
{
    auto item = std::make_unique<CFixedItem>(1.0, height);
    item->SetPageBreak(pageBreak);
    item->SetGaps(0.0, verticalGap);
    return item;
}

// Unlike MakeColumn, this allows children of different heights. The column takes over its
// children, so the caller has only the column to keep.
std::unique_ptr<CReportItemContainer> ColumnOfHeights(std::initializer_list<double> heights)
{
    auto column = std::make_unique<CReportItemContainer>();
    for (double height : heights)
        column->AddItem(Whole(height));
    return column;
}

// Items are recognised by address. A placed item missing from the list gets the index
// items.size(), which fails the comparison instead of reading past the end. Pages are numbered
// from 1, and Paginate must have built pageCount of them before.
TPages PagesOf(const CReport& report, int pageCount, const TItems& items)
{
    TPages pages;
    for (int page = 1; page <= pageCount; ++page) {
        pages.emplace_back();
        for (const CPageItem& placed : report.GetPage(page)->GetItems()) {
            int index = 0;
            while (index < static_cast<int>(items.size()) && items[index].get() != placed.item)
                ++index;
            pages.back().emplace_back(index, placed.piece);
        }
    }
    return pages;
}

// The order of the vector becomes the order in the report. Only plain pointers are handed over;
// ownership stays with the vector.
void PlaceAll(CReport& report, const TItems& items)
{
    for (const std::unique_ptr<CReportItem>& item : items)
        report.PlaceItem(item.get());
}

// Pages 7.5 x 8.75 in with the header and footer, 7.5 x 10.0 in without.
TEST(ReportPagination, ItemsAreLaidOutPieceByPiece)
{
    // The items come from a function because a unique_ptr cannot be copied out of a braced list;
    // this way a case builds its items when its turn comes.
    struct TCase {
        const char* what;
        bool framed;
        std::function<TItems()> items;
        TPages pages;
    };
    // This is 1.09375, which a double holds exactly, so eight of them add up to the page height
    // without any rounding deciding the case.
    const double eighth = 8.75 / 8;
    // An item or column that fits as a whole is listed with piece 0, a split column with its range
    // of children, counted from 1. A report without items still has one page, with nothing on it.
    const TCase cases[] = {
        {"whole items of 3, 4 and 2", true,
         [] {
             // 3 + 4 = 7 in fit, but 2 more would make 9, over 8.75.
             TItems items;
             for (double height : {3.0, 4.0, 2.0})
                 items.push_back(Whole(height));
             return items;
         },
         {{{0, 0}, {1, 0}}, {{2, 0}}}},
        {"no items", true, [] { return TItems(); }, {{}}},
        {"twelve children, then 2.0", true,
         [] {
             // Eight children take 8 in and a ninth would overfill the page. The other four leave
             // 4.75 in on the second page, enough for the 2.0 in item behind them.
             TItems items;
             items.push_back(MakeColumn(12, 1.0));
             items.push_back(Whole(2.0));
             return items;
         },
         {{{0, Piece(1, 8)}}, {{0, Piece(9, 12)}, {1, 0}}}},
        {"twenty children", true,
         [] {
             TItems items;
             items.push_back(MakeColumn(20, 1.0));
             return items;
         },
         {{{0, Piece(1, 8)}}, {{0, Piece(9, 16)}}, {{0, Piece(17, 20)}}}},
        {"eight children of an eighth of the page", true,
         [eighth] {
             // Seven children take 7.65625 in, and the eighth would bring the column to exactly
             // 8.75. It moves on, so a column's children must stay below the page height, whereas
             // whole items may fill it exactly, as the unframed case shows.
             TItems items;
             items.push_back(MakeColumn(8, eighth));
             return items;
         },
         {{{0, Piece(1, 7)}}, {{0, Piece(8, 8)}}}},
        {"a child taller than a page", true,
         [] {
             // The 10.0 in child fits on no page, so it gets one to itself instead of being
             // dropped or holding up the pagination. Its page is then overfull, which pushes the
             // last child onto a third.
             TItems items;
             items.push_back(ColumnOfHeights({1.0, 10.0, 1.0}));
             return items;
         },
         {{{0, Piece(1, 1)}}, {{0, Piece(2, 2)}}, {{0, Piece(3, 3)}}}},
        {"an item taller than a page stands alone", true,
         [] {
             TItems items;
             for (double height : {1.0, 12.0, 1.0})
                 items.push_back(Whole(height));
             return items;
         },
         {{{0, 0}}, {{1, 0}}, {{2, 0}}}},
        {"page breaks, the first on an empty page", true,
         [] {
             // A page break asks for a fresh page, and the first item already stands on one, so no
             // blank page comes before it. The third item breaks although 6.75 in are still free.
             TItems items;
             items.push_back(Whole(1.0, true));
             items.push_back(Whole(1.0));
             items.push_back(Whole(1.0, true));
             return items;
         },
         {{{0, 0}, {1, 0}}, {{2, 0}}}},
        {"vertical gaps above and below", true,
         [] {
             // With their gaps the first two items take 4.0 in each, and 8.0 + 1.0 overfills the
             // page. Without the gaps all three would need only 7.0 in and share it.
             TItems items;
             items.push_back(Whole(3.0, false, 0.5));
             items.push_back(Whole(3.0, false, 0.5));
             items.push_back(Whole(1.0));
             return items;
         },
         {{{0, 0}, {1, 0}}, {{2, 0}}}},
        // The column's title (0.17 in) is drawn with its children: 8.17 and 0.7 overfill 8.75.
        {"a titled column counts its title", true,
         [] {
             // Without the title the sum would be 8.7 in and both items would share a page, so
             // this case fails if the title is left out of the measuring.
             TItems items;
             auto column = ColumnOfHeights({4.0, 4.0});
             column->SetTitle("Results", nullptr, CReportItemImpl::TITLE_UNDERLINED, 0, 0);
             items.push_back(std::move(column));
             items.push_back(Whole(0.7));
             return items;
         },
         {{{0, 0}}, {{1, 0}}}},
        {"framed: 5 and 5 need two pages", true,
         [] {
             TItems items;
             for (double height : {5.0, 5.0, 0.1})
                 items.push_back(Whole(height));
             return items;
         },
         {{{0, 0}}, {{1, 0}, {2, 0}}}},
        {"unframed: 5 and 5 fill the 10.0 in", false,
         [] {
             // The sum equals the page height and still fits; only the 0.1 in item has to move on.
             TItems items;
             for (double height : {5.0, 5.0, 0.1})
                 items.push_back(Whole(height));
             return items;
         },
         {{{0, 0}, {1, 0}}, {{2, 0}}}},
    };
    for (const TCase& c : cases) {
        CTestReport report(c.framed);
        const TItems items = c.items();
        PlaceAll(report, items);
        // Starts at a value no pagination gives, so a count that is left unwritten shows up.
        int pageCount = -1;
        ASSERT_TRUE(report.Paginate(pageCount)) << c.what;
        EXPECT_EQ(pageCount, static_cast<int>(c.pages.size())) << c.what;
        EXPECT_EQ(report.GetPageCount(), pageCount) << c.what;
        EXPECT_EQ(PagesOf(report, pageCount, items), c.pages) << c.what;
    }
}

// Paginating again has to replace the earlier pages, not add to them, and must not reuse the sizes
// measured before.
TEST(ReportPagination, ARepeatedPaginationMeasuresAfreshAndGivesTheSamePages)
{
    CTestReport report;
    auto item = Whole(3.0);
    auto wide = std::make_unique<CFixedItem>(1.0, 1.0);
    wide->SetGaps(0.25, 0.0);
    report.PlaceItem(item.get());
    report.PlaceItem(wide.get());
    int first = 0;
    int second = 0;
    ASSERT_TRUE(report.Paginate(first));
    // At first 3.0 + 1.0 in share a page; now 8.0 + 1.0 exceed 8.75 and need two. A remembered
    // height would still give one page.
    item->m_size.height = 8.0;
    ASSERT_TRUE(report.Paginate(second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2) << "the new height is measured";
    // Paginate calls Rebuild once per run, before any page can be relied on.
    EXPECT_EQ(report.m_rebuilds, 2);
    ASSERT_TRUE(report.Paginate(second));
    EXPECT_EQ(second, 2) << "not twice as many";
    // The width less the horizontal gaps: 7.5 - 2 x 0.25.
    EXPECT_DOUBLE_EQ(wide->m_contentWidth, 7.0);
}

TEST(ReportPagination, NoRoomBetweenTheMarginsIsRefused)
{
    CTestReport report;
    // Replaces the report's own header but keeps its footer. The header alone uses up the 10.0 in
    // between the margins, and the footer needs 0.25 more, so less than nothing is left for items.
    CFixedItem tallHeader(1.0, 10.0);
    report.UseHeader(&tallHeader);
    auto item = Whole(1.0);
    report.PlaceItem(item.get());
    // An arbitrary start value: a refused pagination returns false and leaves the caller's count
    // as it was.
    int pageCount = -7;
    EXPECT_FALSE(report.Paginate(pageCount));
    EXPECT_EQ(pageCount, -7);
    EXPECT_EQ(report.GetPageCount(), 0);
    CPaperDC dc(600, 8.5, 11.0);
    // With no pages built, page 1 does not exist either, and the refusal comes before anything is
    // drawn.
    EXPECT_FALSE(report.PrintPage(&dc, 1));
    EXPECT_TRUE(dc.Calls().empty());
}

// At 600 dpi on Letter: the page rectangle (300, 300, 4800, 6300), the header band 600 units
// high, the footer's top 6300 - 150 = 6150.
class ReportPrintingTest : public testing::Test {
protected:
    // CTestReport has installed its own header and footer by now; these replace them, because the
    // fixed items record their rectangles.
    ReportPrintingTest()
    {
        m_report.UseHeader(&m_header);
        m_report.UseFooter(&m_footer);
    }

    // Header and footer of the sizes of the report's own, noting where they are drawn.
    CTestReport m_report;
    // The heights become 600 and 150 units at 600 dpi; the width has no effect, as both are drawn
    // across the whole page.
    CFixedItem m_header{1.0, 1.0};
    CFixedItem m_footer{0.25, 0.25};
};

TEST_F(ReportPrintingTest, APageIsDrawnBetweenItsHeaderAndFooter)
{
    // The offsets are subtracted from page coordinates, because a printer's origin is the corner
    // of its printable area: 300 - 50 = 250 across and 300 - 60 = 240 down. The bands start below
    // the header, at 300 + 600 = 900, and a 2.0 in item ends at 900 + 1200 = 2100.
    struct TCase {
        const char* what;
        double paperHeight;
        int offsetX, offsetY;
        std::vector<double> heights;
        CRect page;
        std::vector<CRect> bands;
    };
    const TCase cases[] = {
        {"Letter", 11.0, 0, 0, {2.0, 3.0}, CRect(300, 300, 4800, 6300),
         {CRect(300, 900, 4800, 2100), CRect(300, 2100, 4800, 3900)}},
        {"offsets of the printable area", 11.0, 50, 60, {2.0}, CRect(250, 240, 4750, 6240),
         {CRect(250, 840, 4750, 2040)}},
        // Longer paper: full scale from the top, room left below.
        {"Legal", 14.0, 0, 0, {2.0}, CRect(300, 300, 4800, 8100), {CRect(300, 900, 4800, 2100)}},
        // 9.0 in on a page of 8.75: trunc(8.75 / 9.0 x 600) = 583 units an inch, 5247 in all.
        {"compressed", 11.0, 0, 0, {9.0}, CRect(300, 300, 4800, 6300), {CRect(300, 900, 4800, 6147)}},
    };
    for (const TCase& c : cases) {
        // The header and footer live as long as the fixture and add to their records with each
        // drawing, so the earlier case has to be cleared for the count of one to hold.
        m_header.m_drawn.clear();
        m_footer.m_drawn.clear();
        TItems items;
        for (double height : c.heights)
            items.push_back(Whole(height));
        // The previous case's items ended with its loop body, so the report must drop its pointers
        // to them before new items are placed and measured.
        m_report.RemoveAllItems();
        PlaceAll(m_report, items);
        int pageCount = 0;
        ASSERT_TRUE(m_report.Paginate(pageCount));
        ASSERT_EQ(pageCount, 1) << c.what;
        CPaperDC dc(600, 8.5, c.paperHeight, c.offsetX, c.offsetY);
        EXPECT_TRUE(m_report.PrintPage(&dc, 1));
        ASSERT_EQ(m_header.m_drawn.size(), 1u) << c.what;
        EXPECT_EQ(m_header.m_drawn[0].rect, CRect(c.page.left, c.page.top, c.page.right, c.page.top + 600)) << c.what;
        ASSERT_EQ(m_footer.m_drawn.size(), 1u) << c.what;
        EXPECT_EQ(m_footer.m_drawn[0].rect, CRect(c.page.left, c.page.bottom - 150, c.page.right, c.page.bottom))
            << c.what;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The cast holds because Whole makes nothing but CFixedItem.
            const auto& item = static_cast<const CFixedItem&>(*items[i]);
            ASSERT_EQ(item.m_drawn.size(), 1u) << c.what;
            EXPECT_EQ(item.m_drawn[0].rect, c.bands[i]) << c.what << " item " << i;
        }
    }
}

TEST_F(ReportPrintingTest, PrintingBeginsOnceAndPreparesEachPage)
{
    TItems items;
    items.push_back(MakeColumn(20, 1.0));
    PlaceAll(m_report, items);
    int pageCount = 0;
    ASSERT_TRUE(m_report.Paginate(pageCount));
    ASSERT_EQ(pageCount, 3);
    CPaperDC dc(600, 8.5, 11.0);
    // Numbers outside 1 to 3 are turned away before BeginDrawing is called, so a bad page number
    // does not use up the one-time start.
    EXPECT_FALSE(m_report.PrintPage(&dc, 0));
    EXPECT_FALSE(m_report.PrintPage(&dc, 4));
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_EQ(m_report.m_beginDrawings, 0);
    // Printed out of order on purpose: the start belongs to the first page printed, not to page 1,
    // and the pages are prepared in the order asked for.
    for (int page : {2, 3, 1})
        EXPECT_TRUE(m_report.PrintPage(&dc, page));
    EXPECT_EQ(m_report.m_beginDrawings, 1);
    EXPECT_EQ(m_report.m_preparedPages, (std::vector<int>{2, 3, 1}));
    // The second page holds children 9 to 16, each an inch.
    const auto& column = static_cast<const CReportItemContainer&>(*items[0]);
    // GetChild counts from 0, so 8 is the ninth child, at the top of the page below the header.
    // The positions survive the later printing of pages 3 and 1, which hold other children.
    EXPECT_EQ(column.GetChild(8).drawnPosition, 900);
    EXPECT_EQ(column.GetChild(15).drawnPosition, 900 + 7 * 600);
}

// At 96 dpi: a 2.0 x 1.0 in item with gaps (0.25, 0.125) in, then a 3.0 x 0.5 in one.
TEST(ReportOnScreen, ItemsStandOneBelowTheOtherWithTheirGaps)
{
    CTestReport report;
    auto first = std::make_unique<CFixedItem>(2.0, 1.0);
    first->SetGaps(0.25, 0.125);
    auto second = std::make_unique<CFixedItem>(3.0, 0.5);
    report.PlaceItem(first.get());
    report.PlaceItem(second.get());
    CRecordingDC dc(8, 96);
    // The 960 units are 10.0 in across. The first rectangle leaves out the gaps at the sides (24
    // units each) but includes those above and below (12 each), so the second item starts at 120
    // and ends 48 units later.
    report.DrawOnScreen(&dc, CRect(0, 0, 960, 2000));
    EXPECT_EQ(report.m_beginDrawings, 1);
    ASSERT_EQ(first->m_drawn.size(), 1u);
    EXPECT_EQ(first->m_drawn[0].rect, CRect(24, 0, 936, 96 + 2 * 12));
    EXPECT_DOUBLE_EQ(first->m_contentWidth, 9.5);
    ASSERT_EQ(second->m_drawn.size(), 1u);
    EXPECT_EQ(second->m_drawn[0].rect, CRect(0, 120, 960, 168));
    // Across: the widest item's width and gaps, 288 + 0 beating 192 + 48.
    EXPECT_EQ(report.GetTotalSize(&dc), CSize(288, 168));
}

TEST(ReportCommonFormat, EachSetterFillsItsFonts)
{
    CReportCommonFormat format;
    CLogFont a;
    a.SetFaceName("A");
    CLogFont b;
    b.SetFaceName("B");
    CLogFont c;
    c.SetFaceName("C");
    // The three faces fill fonts 3 to 9 in the order A, B, A, B, C, A, B. The first setter reaches
    // fonts 1 and 2, the last one 10 and 11.
    format.SetMiddleFonts(a, b, c);
    // Font 2 gets a null pointer and reads Arial afterwards, a face that was given to none of the
    // setters here.
    format.SetFirstFonts(&c, nullptr);
    format.SetLastFonts(b, a, 0x123456, 7);
    const char* expected[] = {"C", "Arial", "A", "B", "A", "B", "C", "A", "B", "B", "A"};
    for (int number = 1; number <= CReportCommonFormat::kFontCount; ++number)
        EXPECT_STREQ(format.GetFont(number).lfFaceName, expected[number - 1]) << "font " << number;
    EXPECT_EQ(format.GetValue1(), 0x123456);
    EXPECT_EQ(format.GetValue2(), 7);
}

TEST(ReportCommonFormat, AnItemsTitleTakesTheFontOfItsStyle)
{
    CTestReport report;
    // Two different heights show which font a style uses: the group box takes 3 x 0.3 = 0.9 in
    // both ways, the underlined title 0.2 in of height. The title above the item follows neither.
    report.GetCommonFormat()->GetFont(1).SetHeight(0.3);
    report.GetCommonFormat()->GetFont(2).SetHeight(0.2);
    struct TCase {
        int style;
        double width, height;
    };
    const TCase cases[] = {
        {CReportItemImpl::TITLE_GROUP_BOX, 0.9, 0.9},
        {CReportItemImpl::TITLE_UNDERLINED, 0.0, 0.2},
        {CReportItemImpl::TITLE_ABOVE, 0.0, 0.17},
    };
    for (const TCase& c : cases) {
        CFixedItem item(1.0, 1.0);
        report.SetItemTitle(&item, "Title", c.style);
        const TSizeInches room = item.GetTitleAndPaddingSize();
        // Compared with a tolerance, since a product such as 3 x 0.3 is not exactly 0.9 in a
        // double.
        EXPECT_NEAR(room.width, c.width, 1e-12) << c.style;
        EXPECT_NEAR(room.height, c.height, 1e-12) << c.style;
    }
    // A group box's frame is drawn in grey.
    CFixedItem framed(1.0, 1.0);
    report.SetItemTitle(&framed, "Title", CReportItemImpl::TITLE_GROUP_BOX);
    CRecordingDC dc(8, 96);
    framed.Draw(&dc, CRect(0, 0, 300, 300), 0);
    ASSERT_FALSE(dc.CallsOf(EDrawOp::Line).empty());
    EXPECT_EQ(dc.CallsOf(EDrawOp::Line)[0].pen.GetColor(), RGB(0x64, 0x64, 0x64));
}

TEST(ReportOnScreen, AnItemWhoseDrawingChangedHasTheWindowRedrawn)
{
    // The backend and the log come before the window so that they outlive it: locals are destroyed
    // in reverse order.
    CScopedNullBackend backend;
    TMessageLog log;
    CLogWnd window{log, "report"};
    window.CreateTopLevel(CRect(0, 0, 300, 200));
    CTestReport report;
    report.SetWindow(&window);
    CFixedItem item(1.0, 1.0);
    report.PlaceItem(&item);
    CNullWindowPeer& peer = *backend.Peer(window.m_hWnd);
    // Forgets what creating the window and placing the item may have logged, so that only the two
    // hints below count.
    peer.ClearLog();
    // A hint about something else passes without a redraw; only the changed-item hint travels from
    // the item through the report to the window, which is invalidated once with its background
    // erased.
    item.Notify(HINT_INPUT_MODIFIED, 0, 0);
    EXPECT_TRUE(peer.Invalidations().empty());
    item.Notify(HINT_REPORT_ITEM_CHANGED, 0, 0);
    ASSERT_EQ(peer.Invalidations().size(), 1u);
    EXPECT_TRUE(peer.Invalidations()[0].erase);
}

} // namespace
