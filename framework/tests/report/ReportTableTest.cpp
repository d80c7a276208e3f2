/*
 * Checks the report table from its grid of slots up to printing over several pages. Most tests
 * build a small table, give it cells and formats, and then read back its sizes or draw it on a
 * recording device and compare the calls. Positions count from 1, lengths are in inches, and
 * drawing converts them to whole device units, which is why many expected numbers are cut down.
 * Cells are handed over to the table, while formats are passed by address and have to stay alive
 * as long as the table uses them. Later tests cover single cells, page splitting and the notes
 * list built on the table.
 */
#include "framework/report/LabeledValuesReportItem.h"
#include "framework/report/ReportItemContainer.h"
#include "framework/report/NotesReportItem.h"
#include "framework/report/ReportTable.h"
#include "framework/tests/report/ReportTestItems.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A text format of that line height with the given margins.
CTextCellFormat TextFormat(double lineHeight, double top = 0.0, double bottom = 0.0, double side = 0.0)
{
    CTextCellFormat format(0);
    CLogFont font;
    // The font's height is what the format later reports as the height of one text line.
    font.SetHeight(lineHeight);
    format.SetFont(font);
    format.SetVerticalMargins(top, bottom);
    format.SetHorizontalMargin(side);
    return format;
}

// The y of every horizontal line drawn, in order, without repeats.
std::vector<int> HorizontalLines(const CRecordingDC& dc)
{
    std::vector<int> ys;
    for (const TDrawCall& line : dc.CallsOf(EDrawOp::Line)) {
        // Neighbouring rows share a border, drawn once as the bottom of one and once as the top of
        // the next, so repeated heights are dropped.
        if (line.points[0].y == line.points[1].y && std::find(ys.begin(), ys.end(), line.points[0].y) == ys.end())
            ys.push_back(line.points[0].y);
    }
    // Borders are recorded cell by cell, not from top to bottom, so the heights are sorted before
    // they are compared.
    std::sort(ys.begin(), ys.end());
    return ys;
}

} // namespace

TEST(ReportTableTest, SizeRefusesEmptyShapesAndKeepsTheTable)
{
    struct TCase {
        int rows, columns, headerRows;
        bool accepted;
    };
    // No header rows is a valid shape; no rows, no columns or a negative header count is not.
    const TCase cases[] = {{1, 1, 0, true}, {3, 6, 1, true}, {0, 2, 1, false}, {2, 0, 1, false}, {2, 2, -1, false}};
    for (const TCase& c : cases) {
        CReportTable table;
        // A first size unlike any of the cases makes a refused call visible: the table must still
        // be 4 x 5 with 2 header rows.
        ASSERT_TRUE(table.SetSize(4, 5, 2));
        EXPECT_EQ(table.SetSize(c.rows, c.columns, c.headerRows), c.accepted) << c.rows << "x" << c.columns;
        EXPECT_EQ(table.GetRowCount(), c.accepted ? c.rows : 4);
        EXPECT_EQ(table.GetColumnCount(), c.accepted ? c.columns : 5);
        EXPECT_EQ(table.GetHeaderRowCount(), c.accepted ? c.headerRows : 2);
    }
}

TEST(ReportTableTest, CellsGoTo1BasedPositionsInsideTheTableOnly)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(2, 3, 1));
    CCellFormat format(0);
    table.SetCell(2, 3, std::make_unique<CTextCell>("last", nullptr), &format);
    // Row 3 of 2 and row 0 are both outside. The cell is dropped without an error and the grid
    // stays as it was.
    table.SetCell(3, 1, std::make_unique<CTextCell>("outside", nullptr), &format);
    table.SetCell(0, 1, std::make_unique<CTextCell>("outside", nullptr), &format);
    table.SetHeaderCell(1, 1, std::make_unique<CTextCell>("head", nullptr), &format);
    EXPECT_EQ(table.GetText(2, 3), "last");
    // The slot holds the address of the caller's format and not a copy, so a later change to the
    // format shows in the table.
    EXPECT_EQ(table.GetSlot(2, 3)->format, &format);
    EXPECT_EQ(table.GetHeaderText(1, 1), "head");
    // A position outside the table has no slot at all, while an unfilled one inside has a slot
    // without a cell. Callers must check for both.
    EXPECT_EQ(table.GetSlot(3, 1), nullptr);
    EXPECT_EQ(table.GetSlot(1, 1)->cell, nullptr) << "an empty grid until filled";
}

TEST(ReportTableTest, MergedCellSpansAndHidesTheCoveredOnes)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(2, 4, 0));
    for (int column = 1; column <= 4; ++column)
        table.SetCell(1, column, std::make_unique<CTextCell>("x", nullptr), nullptr);
    // The arguments are the first row and column, then the last row and column, both ends
    // included.
    table.MergeCells(1, 1, 1, 4, false);
    EXPECT_EQ(table.GetSlot(1, 1)->columnSpan, 4);
    EXPECT_FALSE(table.GetSlot(1, 1)->hidden);
    for (int column = 2; column <= 4; ++column) {
        EXPECT_TRUE(table.GetSlot(1, column)->hidden);
        // Merging discards the cells it covers; their contents are not kept behind the merged
        // cell.
        EXPECT_EQ(table.GetSlot(1, column)->cell, nullptr);
    }
    EXPECT_FALSE(table.GetSlot(2, 2)->hidden);
}

TEST(ReportTableTest, RowHeightsAndColumnWidths)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(3, 2, 1));
    table.SetRowHeights(0.2);
    // A negative height is ignored, so the 0.2 in set before stays.
    table.SetRowHeights(-1.0);
    EXPECT_DOUBLE_EQ(table.GetRowHeight(3), 0.2);
    table.SetColumnWidth(1, 1.5, true);
    // This call has no effect at all: the negative width is ignored, and passing false does not
    // clear a mark set earlier.
    table.SetColumnWidth(1, -1.0, false);
    EXPECT_DOUBLE_EQ(table.GetColumn(1).width, 1.5);
    EXPECT_TRUE(table.GetColumn(1).fixed) << "false leaves the mark";
    EXPECT_DOUBLE_EQ(table.GetColumn(2).width, 0.75);
    // An untouched header row has a least height of 0.05 in.
    EXPECT_DOUBLE_EQ(table.GetHeaderRowHeight(1), 0.05);
    table.SetHeaderRow(1, 0.3);
    table.SetHeaderRow(1, -0.1);
    table.SetHeaderRow(2, 0.4);
    EXPECT_DOUBLE_EQ(table.GetHeaderRowHeight(1), 0.3);
    EXPECT_DOUBLE_EQ(table.GetHeaderRowHeight(2), 0.0) << "outside the table";
    EXPECT_DOUBLE_EQ(table.GetRowHeight(0), 0.0);
    // RemoveAll is the way to an empty table, since SetSize refuses zero rows or columns.
    table.RemoveAll();
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.GetColumnCount(), 0);
    EXPECT_EQ(table.GetHeaderRowCount(), 0);
}

TEST(ReportTableTest, ColumnsWidenToTheCellsTheyHold)
{
    // 8 pixels a character at 96 dpi: 1/12 in a character; text margins of 0.05 in a side.
    CRecordingScreen screen;
    const CTextCellFormat text = TextFormat(0.1, 0.0, 0.0, 0.05);
    CCellFormat padded(0);
    padded.SetPadding(0.0, 0.1);
    CReportTable table;
    ASSERT_TRUE(table.SetSize(3, 3, 1));
    table.SetColumnWidth(1, 0.5, false);
    // 12 characters, margins and padding: 1.0 + 0.1 + 0.2.
    table.SetCell(1, 1, std::make_unique<CTextCell>("123456789012", &text), &padded);
    // 0.6 in fits column 2's 0.75; the widest of two lines, 1.0 + 0.1, does not.
    table.SetHeaderCell(1, 2, std::make_unique<CTextCell>("Moment", &text), nullptr);
    table.SetCell(2, 2, std::make_unique<CTextCell>("ab\nabcdefghijkl", &text), nullptr);
    // 48 characters over all three columns (1.3 + 1.1 + 0.75 after the single cells): 4.1 in,
    // the difference going to the last column.
    table.SetCell(3, 1, std::make_unique<CTextCell>(CString(std::string(48, 'x').c_str()), &text), nullptr);
    // The text was put in the first position before merging, so it is the cell that survives and
    // now spans all three columns.
    table.MergeCells(3, 1, 3, 3, false);
    // Each need also holds what a device's whole units may take off a column.
    constexpr double r = CReportTable::kDeviceRounding;
    // Cells of a single column are satisfied first, and the merged cell then adds only what is
    // still lacking. The other way round, the columns could end up wider than needed.
    table.FitColumnsToCells();
    EXPECT_NEAR(table.GetColumn(1).width, 1.3 + r, 1e-9);
    EXPECT_NEAR(table.GetColumn(2).width, 1.1 + r, 1e-9);
    // The merged cell needs 4.1 + r, with the rounding allowance counted once. The first two
    // columns already hold 2.4 + 2r, so the last one ends at 1.7 - r.
    EXPECT_NEAR(table.GetColumn(3).width, 0.75 + 0.95 - r, 1e-9);
    table.FitColumnsToCells();
    EXPECT_NEAR(table.GetTotalColumnWidth(), 4.1 + r, 1e-9) << "fitting twice changes nothing";
    // A gap of 0.1 in widens columns 1 and 2; the merged row's 4.2 in are then held already.
    table.FitColumnsToCells(0.1);
    // The columns now add up to 4.3 + r, more than the 4.2 + r the merged cell asks for, so the
    // last column does not change.
    EXPECT_NEAR(table.GetColumn(1).width, 1.4 + r, 1e-9);
    EXPECT_NEAR(table.GetColumn(2).width, 1.2 + r, 1e-9);
    EXPECT_NEAR(table.GetColumn(3).width, 1.7 - r, 1e-9);
}

TEST(ReportTableTest, FormatDefaults)
{
    const CTextCellFormat text(3);
    EXPECT_STREQ(text.GetFont().lfFaceName, "Arial");
    // The stored height counts hundredths of an inch: 15 here is the 0.15 in that GetTextHeight
    // returns.
    EXPECT_EQ(text.GetFont().lfHeight, 15);
    EXPECT_DOUBLE_EQ(text.GetTextHeight(), 0.15);
    EXPECT_EQ(text.GetTextFlags(), 0u);
    EXPECT_EQ(text.GetTextColor(), RGB(0, 0, 0));
    EXPECT_FALSE(text.GetReadyFont());
    CTextCellFormat margins(0);
    margins.SetHorizontalMargin(0.05);
    // A negative margin is ignored. The accepted value applies to the left and the right side
    // alike.
    margins.SetHorizontalMargin(-0.1);
    EXPECT_DOUBLE_EQ(margins.GetLeftMargin(), 0.05);
    EXPECT_DOUBLE_EQ(margins.GetRightMargin(), 0.05);

    CCellFormat cell(0);
    EXPECT_EQ(cell.GetLineFlag(), 1);
    EXPECT_EQ(cell.GetBorderSides(), CCellFormat::BORDER_ALL);
    EXPECT_EQ(GetDefaultCellFormat().GetFormatId(), 1);
    // White is the colour of an unfilled format as well, so the colour alone does not tell whether
    // a cell is painted; IsFilled does.
    EXPECT_EQ(cell.GetFillColor(), RGB(255, 255, 255));
    EXPECT_FALSE(cell.IsFilled());
    cell.SetFillColor(RGB(1, 2, 3));
    EXPECT_TRUE(cell.IsFilled());
    // RGB puts red in the lowest byte, so (1, 2, 3) reads as 0x030201.
    EXPECT_EQ(cell.GetFillColor(), 0x030201u);
}

TEST(ReportTableTest, LabeledValuesAreATwoColumnTable)
{
    const CLabeledValuesReportItem item({{"Friction", "12.50 lbs"}, {"Bearing", "3.00 psf"}}, nullptr, nullptr, true);
    ASSERT_EQ(item.GetRowCount(), 2);
    ASSERT_EQ(item.GetColumnCount(), 2);
    EXPECT_EQ(item.GetText(2, 1), "Bearing");
    EXPECT_EQ(item.GetText(2, 2), "3.00 psf");
    EXPECT_TRUE(item.GetSlot(1, 1)->format->IsFilled());

    CReportItemContainer container;
    // The container takes over the item, and a table without pairs still counts as an item in it.
    container.AddItem(
        std::make_unique<CLabeledValuesReportItem>(CLabeledValuesReportItem::TPairs{}, nullptr, nullptr, false));
    ASSERT_EQ(container.GetItemCount(), 1);
    EXPECT_EQ(static_cast<CReportTable*>(container.GetItem(0))->GetRowCount(), 0);
}

TEST(ReportTableTest, ColumnsStretchOrShrinkToTheRectangle)
{
    struct TCase {
        std::vector<std::pair<double, bool>> columns;
        int available;
        std::vector<int> widths;
    };
    // At 96 dpi the first case starts from 96 + 72 + 72 = 240 units; the 160 to spare give 80 to
    // each free column, 152 in all. With 401 available the odd unit is left over and the widths
    // stay the same. For 150, the fixed 96 leaves 54, or 27 each. Two fixed columns of 96 shrink
    // by 150/192 to 75.
    const TCase cases[] = {
        // Only the columns that are not fixed grow, each by the same whole number of units.
        {{{1.0, true}, {0.75, false}, {0.75, false}}, 400, {96, 152, 152}},
        {{{1.0, true}, {0.75, false}, {0.75, false}}, 401, {96, 152, 152}},
        {{{1.0, true}, {1.0, true}}, 400, {96, 96}},
        // Shrinking: the others share what the fixed columns leave.
        {{{1.0, true}, {0.75, false}, {0.75, false}}, 150, {96, 27, 27}},
        // Fixed columns alone too wide: they are scaled down together, the others get nothing.
        {{{1.0, true}, {1.0, true}, {0.75, false}}, 150, {75, 75, 0}},
        // Columns of no width must shrink: they get nothing.
        {{{1.0, true}, {0.0, false}, {0.0, false}}, 50, {50, 0, 0}},
    };
    for (const TCase& c : cases) {
        CReportTable table;
        ASSERT_TRUE(table.SetSize(1, static_cast<int>(c.columns.size()), 0));
        for (std::size_t i = 0; i < c.columns.size(); ++i)
            table.SetColumnWidth(static_cast<int>(i) + 1, c.columns[i].first, c.columns[i].second);
        // The widths may add up to less than the space available: fixed columns alone are not
        // stretched.
        EXPECT_EQ(table.GetColumnWidths(c.available, 96), c.widths) << "into " << c.available;
    }
}

TEST(ReportTableTest, ARowIsAsTallAsItsTallestCellWithPadding)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(2, 2, 1));
    const CTextCellFormat text = TextFormat(0.15, 0.02, 0.02);
    CCellFormat padded(0);
    padded.SetPadding(0.01, 0.0);
    table.SetCell(1, 1, std::make_unique<CTextCell>("a\nb", &text), &padded);
    table.SetCell(1, 2, std::make_unique<CTextCell>("one line", &text), &padded);
    // The last two arguments are the bitmap's width and height in inches; its height alone decides
    // the second row.
    table.SetCell(2, 1, std::make_unique<CBitmapCell>(1, 4, 0.1, 0.1), nullptr);
    // 2 x 0.15 for the lines, 2 x 0.02 for the margins and 2 x 0.01 for the padding make 0.36 in.
    // The one-line neighbour needs only 0.21.
    EXPECT_NEAR(table.GetRowHeight(1), 0.36, 1e-12) << "two lines, both margins, twice the padding";
    EXPECT_DOUBLE_EQ(table.GetRowHeight(2), 0.1);
    table.SetRowHeights(0.5);
    EXPECT_DOUBLE_EQ(table.GetRowHeight(1), 0.5) << "a taller least height wins";

    // A header row of least height 0.05 with 0.2 in text cells: measured and fitted at 0.2.
    const CTextCellFormat heading = TextFormat(0.2);
    // Lowered again so that the cells, not the least height of 0.5, decide the total measured
    // below.
    table.SetRowHeights(0.1);
    table.SetHeaderCell(1, 1, std::make_unique<CTextCell>("Head", &heading), nullptr);
    EXPECT_DOUBLE_EQ(table.GetHeaderHeight(), 0.2);
    EXPECT_NEAR(table.MeasureContent(0).height, 0.2 + 0.36 + 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(table.MeasureContent(0).width, 1.5);
    // Zero stands for "nothing placed yet", so fitting starts at the first row.
    DWORD piece = 0;
    double height = 10.0;
    // Both arguments are read and overwritten: the piece goes in as the last one placed and comes
    // out as the next, and the height goes in as the free space and comes out as the space used.
    EXPECT_TRUE(table.FitPiece(piece, height));
    EXPECT_EQ(piece, Piece(1, 2));
    EXPECT_NEAR(height, 0.2 + 0.36 + 0.1, 1e-12);
}

TEST(ReportTableTest, PiecesEndBetweenRowsAndTellWhetherRowsRemain)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(5, 1, 1));
    table.SetRowHeights(0.2);
    table.SetHeaderRow(1, 0.1);
    struct TCase {
        DWORD after;
        double free;
        BOOL fits;
        DWORD piece;
        double height;
    };
    // Each piece carries the 0.1 in header. In 0.75 in, three rows take 0.7 and a fourth would
    // need 0.9, so the piece is rows 1 to 3, and -1.0 says that rows remain. Where not even one
    // row fits, as 0.3 in into 0.2, the result is FALSE but the piece still names that single row,
    // with its height if it is the last.
    const TCase cases[] = {
        {0, 2.0, TRUE, Piece(1, 5), 1.1},
        {0, 0.75, TRUE, Piece(1, 3), -1.0},
        {Piece(1, 3), 0.75, TRUE, Piece(4, 5), 0.5},
        {0, 0.2, FALSE, Piece(1, 1), -1.0},
        {Piece(1, 4), 0.2, FALSE, Piece(5, 5), 0.3},
    };
    for (const TCase& c : cases) {
        DWORD piece = c.after;
        double height = c.free;
        EXPECT_EQ(table.FitPiece(piece, height), c.fits) << c.after << " into " << c.free;
        EXPECT_EQ(piece, c.piece);
        EXPECT_NEAR(height, c.height, 1e-12);
        // The header is counted in continued pieces too, so rows 4 to 5 measure 0.1 + 0.4 = 0.5
        // in.
        EXPECT_NEAR(table.MeasureContent(piece).height, 0.1 + 0.2 * (LastUnitOf(piece) - FirstUnitOf(piece) + 1), 1e-12);
    }
}

TEST(ReportTableTest, RowsAreScaledToFillTheirBand)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(3, 1, 0));
    const CTextCellFormat texts[] = {TextFormat(0.2), TextFormat(0.3), TextFormat(0.5)};
    for (int row = 1; row <= 3; ++row)
        table.SetCell(row, 1, std::make_unique<CTextCell>("x", &texts[row - 1]), nullptr);
    // 1.0 in at 200 dpi drawn into 100 units: every row at half its height.
    CRecordingDC dc(8, 200);
    table.DrawContent(&dc, CRect(10, 1000, 210, 1100), 0);
    // The rows are 40, 60 and 100 units high at 200 dpi. Halved to 20, 30 and 50, they end at
    // 1020, 1050 and 1100.
    EXPECT_EQ(HorizontalLines(dc), (std::vector<int>{1000, 1020, 1050, 1100}));

    // Never taller than measured: at 96 dpi the same rows end at 96 in a 300-unit rectangle.
    CRecordingDC screen(8, 96);
    table.DrawContent(&screen, CRect(0, 0, 200, 300), 0);
    // The row ends lie at 19.2, 48 and 96 units; the part of a unit is dropped.
    EXPECT_EQ(HorizontalLines(screen), (std::vector<int>{0, 19, 48, 96}));
}

TEST(ReportTableTest, CellsAreFilledDrawnAndRuledByTheirFormat)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(1, 3, 0));
    table.SetRowHeights(0.5);
    table.SetGridColor(RGB(1, 2, 3));
    CCellFormat framed(0);
    framed.SetFillColor(RGB(250, 0, 0));
    // Vertical padding comes first, then horizontal: 10 and 20 units at 100 dpi.
    framed.SetPadding(0.1, 0.2);
    framed.SetBorderSides(CCellFormat::BORDER_TOP | CCellFormat::BORDER_LEFT);
    const CTextCellFormat text = TextFormat(0.1);
    table.SetCell(1, 1, std::make_unique<CTextCell>("ruled", &text), &framed);
    table.SetCell(1, 2, std::make_unique<CTextCell>("plain", &text), nullptr);
    CRecordingDC dc(8, 100);
    table.DrawContent(&dc, CRect(0, 0, 225, 50), 0);

    const std::vector<TDrawCall> fills = dc.CallsOf(EDrawOp::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    // The fill covers the whole cell, padding included. The second cell has the default format,
    // which is unfilled, so there is just one fill.
    EXPECT_EQ(fills[0].rect, CRect(0, 0, 75, 50));
    EXPECT_EQ(fills[0].fill.GetColor(), RGB(250, 0, 0));
    const std::vector<TDrawCall> texts = dc.DrawnTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rect, CRect(20, 10, 55, 40)) << "inside the padding";
    EXPECT_EQ(texts[1].rect, CRect(75, 0, 150, 50));

    std::vector<std::pair<CPoint, CPoint>> lines;
    for (const TDrawCall& line : dc.CallsOf(EDrawOp::Line)) {
        lines.emplace_back(line.points[0], line.points[1]);
        EXPECT_EQ(line.pen.GetColor(), RGB(1, 2, 3));
    }
    const std::vector<std::pair<CPoint, CPoint>> expected = {
        // The first cell's top and left only.
        {{0, 0}, {75, 0}}, {{0, 50}, {0, 0}},
        // The default format: top, right, bottom, left.
        {{75, 0}, {150, 0}}, {{150, 0}, {150, 50}}, {{150, 50}, {75, 50}}, {{75, 50}, {75, 0}},
    };
    // The order and direction of the strokes count in this comparison: the left border runs from
    // the bottom up.
    EXPECT_EQ(lines, expected);
    const std::vector<TDrawCall> outlines = dc.CallsOf(EDrawOp::Polyline);
    ASSERT_EQ(outlines.size(), 1u) << "the position without a cell";
    EXPECT_EQ(outlines[0].points, (std::vector<CPoint>{{150, 0}, {225, 0}, {225, 50}, {150, 50}, {150, 0}}));

    // The grid flag governs the outline of positions that hold no cell.
    table.SetGridFlag(false);
    // The device keeps adding to its record, so the earlier outline has to be cleared before
    // drawing again.
    dc.Clear();
    table.DrawContent(&dc, CRect(0, 0, 225, 50), 0);
    EXPECT_TRUE(dc.CallsOf(EDrawOp::Polyline).empty());
}

TEST(ReportTableTest, AMergedCellIsOneRectangleAndItsCoveredPositionsDrawNothing)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(2, 7, 0));
    const CTextCellFormat text = TextFormat(0.2);
    table.SetCell(1, 1, std::make_unique<CTextCell>("merged", &text), nullptr);
    table.MergeCells(1, 1, 1, 7, false);
    // Column 8 does not exist in a table of seven. The merge is refused as a whole and not cut
    // back to the edge.
    table.MergeCells(2, 1, 2, 8, false);
    EXPECT_FALSE(table.GetSlot(2, 2)->hidden) << "a far corner outside the table merges nothing";
    CRecordingDC dc(8, 96);
    table.DrawContent(&dc, CRect(0, 0, 504, 100), 0);
    const std::vector<TDrawCall> texts = dc.DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    // Seven columns of 0.75 in are 72 units each, 504 together, so nothing is stretched; the row's
    // 0.2 in come to 19 units.
    EXPECT_EQ(texts[0].rect, CRect(0, 0, 504, 19));
    EXPECT_EQ(dc.CallsOf(EDrawOp::Polyline).size(), 7u) << "only the seven empty positions of row 2";
}

TEST(ReportTableTest, SetAllCellFormatsReachesEveryBodyCell)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(2, 2, 1));
    table.SetCell(1, 1, std::make_unique<CTextCell>("a", nullptr), nullptr);
    table.SetCell(2, 2, std::make_unique<CTextCell>("b", nullptr), nullptr);
    table.SetHeaderCell(1, 1, std::make_unique<CTextCell>("h", nullptr), nullptr);
    CCellFormat format(7);
    table.SetAllCellFormats(&format);
    // A null format is ignored, so the one set just before remains.
    table.SetAllCellFormats(nullptr);
    EXPECT_EQ(table.GetSlot(1, 1)->format, &format);
    EXPECT_EQ(table.GetSlot(2, 2)->format, &format);
    EXPECT_EQ(table.GetSlot(1, 2)->format, nullptr) << "no cell there";
    // Header cells are not touched by the call for the body.
    EXPECT_EQ(table.GetHeaderSlot(1, 1)->format, nullptr);
}

TEST(ReportTableTest, TextCellsKeepTheirMarginsUnlessTheTextIsTaller)
{
    struct TCase {
        const char* text;
        CRect expected;
    };
    // 96 dpi: margins 0.05 in = 4 units, lines 0.15 in = 14 units, the content 30 units high.
    const TCase cases[] = {
        {"one", CRect(14, 14, 86, 36)},
        // 28 units of text in 22: six more, three above and three below.
        {"one\ntwo", CRect(14, 11, 86, 39)},
        {"1\n2\n3", CRect(14, 4, 86, 46)},
    };
    CTextCellFormat format = TextFormat(0.15, 0.05, 0.05, 0.05);
    format.SetTextFlags(DT_CENTER);
    format.SetTextColor(RGB(0, 0, 200));
    for (const TCase& c : cases) {
        CTextCell cell(c.text, &format);
        CRecordingDC dc(8, 96);
        cell.Draw(&dc, CRect(10, 10, 90, 40));
        const std::vector<TDrawCall> texts = dc.DrawnTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].rect, c.expected) << c.text;
        // The format's own alignment is joined with two flags the cell adds itself: ampersands are
        // drawn as they are, and text that is too long ends in an ellipsis.
        EXPECT_EQ(texts[0].format, DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        EXPECT_EQ(texts[0].textColor, RGB(0, 0, 200));
        EXPECT_EQ(texts[0].bkMode, TRANSPARENT);
        EXPECT_EQ(texts[0].font.GetLogFontRecord().lfHeight, 14);
        EXPECT_EQ(dc.GetBkMode(), OPAQUE) << "the device's state is put back";
    }

    // Without margins a tall text stays in the content (it is clipped there).
    const CTextCellFormat flush = TextFormat(0.15);
    CTextCell tall("1\n2\n3", &flush);
    CRecordingDC dc(8, 96);
    tall.Draw(&dc, CRect(0, 0, 50, 20));
    // Three lines need 42 units but the rectangle stays at 20, unlike the format with margins
    // above, which lets a tall text grow.
    EXPECT_EQ(dc.DrawnTexts().at(0).rect, CRect(0, 0, 50, 20));

    CTextCellFormat ready = TextFormat(0.15);
    LOGFONT logFont;
    logFont.lfHeight = 33;
    // A ready font is used as given. Its height of 33 reaches the device in place of the 14 that
    // 0.15 in would give at 96 dpi.
    ready.SetReadyFont(CFont(logFont));
    CTextCell readyCell("r", &ready);
    dc.Clear();
    readyCell.Draw(&dc, CRect(0, 0, 50, 20));
    EXPECT_EQ(dc.DrawnTexts().at(0).font.GetLogFontRecord().lfHeight, 33);
}

TEST(ReportTableTest, BitmapCellsStandAtTheirAnchorInsideTheContent)
{
    struct TCase {
        int anchor;
        CRect content;
        CRect expected;
    };
    // 0.2 x 0.1 in at 100 dpi: 20 x 10 units.
    const TCase cases[] = {
        {0, CRect(0, 0, 100, 50), CRect(0, 0, 20, 10)},
        {1, CRect(0, 0, 100, 50), CRect(40, 0, 60, 10)},
        {4, CRect(0, 0, 100, 50), CRect(40, 20, 60, 30)},
        {8, CRect(0, 0, 100, 50), CRect(80, 40, 100, 50)},
        {6, CRect(0, 0, 100, 50), CRect(0, 40, 20, 50)},
        // Never outside the content.
        {0, CRect(0, 0, 12, 6), CRect(0, 0, 12, 6)},
        {8, CRect(0, 0, 12, 6), CRect(0, 0, 12, 6)},
        {4, CRect(0, 0, 12, 6), CRect(0, 0, 12, 6)},
    };
    for (const TCase& c : cases) {
        // Created only for what its construction does: it makes the bullet bitmap known, without
        // which the cell would draw nothing.
        CNotesReportItem registersTheBullet;
        CBitmapCell cell(CNotesReportItem::kBulletBitmap, c.anchor, 0.2, 0.1);
        CRecordingDC dc(8, 100);
        cell.Draw(&dc, c.content);
        const std::vector<TDrawCall> bitmaps = dc.CallsOf(EDrawOp::DrawBitmap);
        ASSERT_EQ(bitmaps.size(), 1u);
        EXPECT_EQ(bitmaps[0].rect, c.expected) << "anchor " << c.anchor;
        EXPECT_EQ(bitmaps[0].bitmapId, CNotesReportItem::kBulletBitmap);
    }
    CBitmapCell unknown(60001, 0, 0.2, 0.1);
    CRecordingDC dc(8, 100);
    unknown.Draw(&dc, CRect(0, 0, 100, 50));
    EXPECT_TRUE(dc.CallsOf(EDrawOp::DrawBitmap).empty()) << "a bitmap that is not registered";
}

TEST(ReportTableTest, ATableSplitOverPagesRepeatsItsHeaderAndTitle)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(30, 2, 1));
    table.SetRowHeights(0.5);
    table.SetTitle("Results", nullptr, CReportItemImpl::TITLE_UNDERLINED, 0, 0);
    const CTextCellFormat text = TextFormat(0.15);
    // With 0.15 in text the header row outgrows its 0.05 in least height, leaving 8.75 - 0.17 -
    // 0.15 = 8.43 in for rows, which is 16 rows of 0.5 in.
    table.SetHeaderCell(1, 1, std::make_unique<CTextCell>("Name", &text), nullptr);
    table.SetHeaderCell(1, 2, std::make_unique<CTextCell>("Value", &text), nullptr);
    for (int row = 1; row <= 30; ++row) {
        CString name;
        name.Format("row %d", row);
        table.SetCell(row, 1, std::make_unique<CTextCell>(name, &text), nullptr);
    }
    CTestReport report;
    // The table is a local passed by address, so it must live until the last page is printed.
    report.PlaceItem(&table);
    int pages = 0;
    ASSERT_TRUE(report.Paginate(pages));
    ASSERT_EQ(pages, 2);
    // 8.75 in between header and footer hold the title (0.17 in), the header row and 16 rows
    // of 0.5 in: every piece is drawn under its title.
    EXPECT_EQ(report.GetPage(1)->GetItems().at(0).piece, Piece(1, 16));
    EXPECT_EQ(report.GetPage(2)->GetItems().at(0).piece, Piece(17, 30));
    for (int page = 1; page <= 2; ++page) {
        CPaperDC dc(96, 8.5, 11.0);
        ASSERT_TRUE(report.PrintPage(&dc, page));
        std::vector<CString> texts;
        for (const TDrawCall& call : dc.DrawnTexts())
            texts.push_back(call.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Results"), texts.end()) << "page " << page;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Name"), texts.end()) << "page " << page;
        EXPECT_NE(std::find(texts.begin(), texts.end(), page == 1 ? "row 16" : "row 30"), texts.end());
        // Row 17 must not show on the first page, nor row 16 on the second: no row is lost or
        // printed twice at the break.
        EXPECT_EQ(std::find(texts.begin(), texts.end(), page == 1 ? "row 17" : "row 16"), texts.end());
    }
}

TEST(ReportTableTest, NotesAreBulletedRowsUnderTheirHeader)
{
    CNotesReportItem notes;
    CLogFont textFont;
    textFont.SetHeight(0.12);
    CLogFont headerFont;
    headerFont.SetHeight(0.2);
    notes.SetTextFont(textFont);
    notes.SetHeaderFont(headerFont);
    CStringArray lines;
    lines.Add("Backfill drains.");
    lines.Add("Key omitted.");
    // The fonts are set before the notes, so the rows are built with them.
    notes.SetNotes(lines);
    ASSERT_EQ(notes.GetRowCount(), 2);
    ASSERT_EQ(notes.GetColumnCount(), 2);
    EXPECT_EQ(notes.GetHeaderText(1, 2), "Notes");
    // The header row is 0.02 in taller than its 0.2 in font, while a note's row has just the
    // height of its font.
    EXPECT_NEAR(notes.GetHeaderRowHeight(1), 0.22, 1e-12);
    EXPECT_DOUBLE_EQ(notes.GetRowHeight(1), 0.12);
    EXPECT_DOUBLE_EQ(notes.GetColumn(1).width, 0.15);
    EXPECT_TRUE(notes.GetColumn(1).fixed);
    EXPECT_EQ(notes.GetText(2, 2), "Key omitted.");
    const auto* bullet = dynamic_cast<const CBitmapCell*>(notes.GetSlot(1, 1)->cell.get());
    // Stops the test here if the slot holds another kind of cell, since the next checks go through
    // this pointer.
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->GetBitmapId(), 114u);
    // Anchor 1 is the top centre, which keeps the bullet at the top of its note's row.
    EXPECT_EQ(bullet->GetAnchor(), 1);
    EXPECT_EQ(notes.GetSlot(1, 1)->format->GetBorderSides(), CCellFormat::BORDER_NONE);

    notes.SetBullets(false);
    // The notes are given again so that the rows are rebuilt without bullets; the first column
    // stays, but shrinks to 0.01 in and holds a blank.
    notes.SetNotes(lines);
    EXPECT_DOUBLE_EQ(notes.GetColumn(1).width, 0.01);
    EXPECT_EQ(notes.GetText(1, 1), " ");

    // An empty list clears the columns as well as the rows, so nothing of the earlier notes is
    // left to draw.
    notes.SetNotes(CStringArray());
    EXPECT_EQ(notes.GetRowCount(), 0);
    EXPECT_EQ(notes.GetColumnCount(), 0);
    CRecordingDC dc(8, 96);
    notes.Draw(&dc, CRect(0, 0, 500, 100), 0);
    EXPECT_TRUE(dc.Calls().empty()) << "an empty table shows nothing";
}
