#include "framework/report/LabeledValuesReportItem.h"
#include "framework/report/ReportItemContainer.h"
#include "framework/report/ReportTable.h"

#include <gtest/gtest.h>

TEST(ReportTableTest, SizeRefusesEmptyShapesAndKeepsTheTable)
{
    struct TCase {
        int rows, columns, headerRows;
        bool accepted;
    };
    const TCase cases[] = {{1, 1, 0, true}, {3, 6, 1, true}, {0, 2, 1, false}, {2, 0, 1, false}, {2, 2, -1, false}};
    for (const TCase& c : cases) {
        CReportTable table;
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
    table.SetCell(3, 1, std::make_unique<CTextCell>("outside", nullptr), &format);
    table.SetCell(0, 1, std::make_unique<CTextCell>("outside", nullptr), &format);
    table.SetHeaderCell(1, 1, std::make_unique<CTextCell>("head", nullptr), &format);
    EXPECT_EQ(table.GetText(2, 3), "last");
    EXPECT_EQ(table.GetSlot(2, 3)->format, &format);
    EXPECT_EQ(table.GetHeaderText(1, 1), "head");
    EXPECT_EQ(table.GetSlot(3, 1), nullptr);
    EXPECT_EQ(table.GetSlot(1, 1)->cell, nullptr) << "an empty grid until filled";
}

TEST(ReportTableTest, MergedCellSpansAndHidesTheCoveredOnes)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(2, 4, 0));
    for (int column = 1; column <= 4; ++column)
        table.SetCell(1, column, std::make_unique<CTextCell>("x", nullptr), nullptr);
    table.MergeCells(1, 1, 1, 4, false);
    EXPECT_EQ(table.GetSlot(1, 1)->columnSpan, 4);
    EXPECT_FALSE(table.GetSlot(1, 1)->hidden);
    for (int column = 2; column <= 4; ++column) {
        EXPECT_TRUE(table.GetSlot(1, column)->hidden);
        EXPECT_EQ(table.GetSlot(1, column)->cell, nullptr);
    }
    EXPECT_FALSE(table.GetSlot(2, 2)->hidden);
}

TEST(ReportTableTest, RowHeightsAndColumnWidths)
{
    CReportTable table;
    ASSERT_TRUE(table.SetSize(3, 2, 1));
    table.SetRowHeights(0.2);
    table.SetRowHeights(-1.0);
    EXPECT_DOUBLE_EQ(table.GetRowHeight(3), 0.2);
    table.SetColumnWidth(1, 1.5, true);
    EXPECT_DOUBLE_EQ(table.GetColumn(1).width, 1.5);
    EXPECT_TRUE(table.GetColumn(1).fixed);
    EXPECT_DOUBLE_EQ(table.GetColumn(2).width, CReportTable::kDefaultColumnWidth);
    table.RemoveAll();
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.GetColumnCount(), 0);
    EXPECT_EQ(table.GetHeaderRowCount(), 0);
}

TEST(ReportTableTest, FormatDefaults)
{
    const CTextCellFormat text(3);
    EXPECT_STREQ(text.GetFont().lfFaceName, "Arial");
    EXPECT_EQ(text.GetFont().lfHeight, 15);
    EXPECT_DOUBLE_EQ(text.GetTextHeight(), 0.15);
    EXPECT_EQ(text.GetHorizontalAlignment(), CTextCellFormat::ALIGN_LEFT);
    CTextCellFormat margins(0);
    margins.SetHorizontalMargin(0.05);
    margins.SetHorizontalMargin(-0.1);
    EXPECT_DOUBLE_EQ(margins.GetLeftMargin(), 0.05);
    EXPECT_DOUBLE_EQ(margins.GetRightMargin(), 0.05);

    CCellFormat cell(0);
    EXPECT_EQ(cell.GetLineFlag(), 1);
    EXPECT_EQ(cell.GetBorderSides(), CCellFormat::BORDER_ALL);
    EXPECT_EQ(cell.GetFillColor(), RGB(255, 255, 255));
    EXPECT_FALSE(cell.IsFilled());
    cell.SetFillColor(RGB(1, 2, 3));
    EXPECT_TRUE(cell.IsFilled());
    EXPECT_EQ(cell.GetFillColor(), 0x030201u);
}

TEST(ReportTableTest, LabeledValuesAreATwoColumnTable)
{
    const CLabeledValuesReportItem item({{"Friction", "12.50 lbs"}, {"Bearing", "3.00 psf"}}, CLogFont(), CLogFont(),
                                        true);
    ASSERT_EQ(item.GetRowCount(), 2);
    ASSERT_EQ(item.GetColumnCount(), 2);
    EXPECT_EQ(item.GetText(2, 1), "Bearing");
    EXPECT_EQ(item.GetText(2, 2), "3.00 psf");
    EXPECT_TRUE(item.GetSlot(1, 1)->format->IsFilled());

    CReportItemContainer container;
    container.AddItem(std::make_unique<CLabeledValuesReportItem>(CLabeledValuesReportItem::TPairs{}, CLogFont(),
                                                                 CLogFont(), false));
    ASSERT_EQ(container.GetItemCount(), 1);
    EXPECT_EQ(static_cast<CReportTable*>(container.GetItem(0))->GetRowCount(), 0);
}
