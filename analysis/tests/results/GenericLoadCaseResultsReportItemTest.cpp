#include "analysis/results/GenericLoadCaseResultsReportItem.h"

#include "analysis/results/GenericResultsContainer.h"
#include "framework/report/LabeledValuesReportItem.h"
#include "framework/report/ReportTable.h"
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A row whose value of column id k is "v<k>", and which knows only ids below 1000.
class CFakeRow : public ILoadCaseDisplayResultsProvider {
public:
    explicit CFakeRow(const char* name) : m_name(name) {}
    CString& GetDisplayValue(CString& out, int id) const override
    {
        if (id >= 1000)
            out = "ERROR";
        else
            out.Format("v%d", id);
        return out;
    }
    CString& GetLoadCaseName(CString& out) const override
    {
        out = m_name;
        return out;
    }

private:
    CString m_name;
};

const CReportTable& TableAt(const CGenericLoadCaseResultsReportItem& item, int index)
{
    return *static_cast<const CReportTable*>(item.GetItem(index));
}

CGenericResultsContainer Columns(int count)
{
    CGenericResultsContainer container(nullptr);
    for (int id = 1; id <= count; ++id)
        container.AddCombinationColumn(id, "Col", id % 2 == 0 ? "lbs" : "");
    return container;
}

} // namespace

TEST(GenericLoadCaseResultsReportItemTest, ColumnsSplitIntoTablesOfAtMostTen)
{
    struct TCase {
        int columns;
        std::vector<int> tables;
    };
    const TCase cases[] = {{10, {10}}, {11, {6, 5}}, {18, {9, 9}}, {25, {9, 9, 7}}, {1, {1}}};
    const CFakeRow row("1.2D + 1.6H");
    for (const TCase& c : cases) {
        EXPECT_EQ(CGenericLoadCaseResultsReportItem::SplitColumns(c.columns), c.tables) << c.columns;
        CGenericResultsContainer container = Columns(c.columns);
        container.AddRow(&row);
        CGenericLoadCaseResultsReportItem item;
        item.SetResults(container);
        ASSERT_EQ(item.GetItemCount(), static_cast<int>(c.tables.size()));
        int firstId = 1;
        for (int t = 0; t < item.GetItemCount(); ++t) {
            const CReportTable& table = TableAt(item, t);
            EXPECT_EQ(table.GetColumnCount(), c.tables[t] + 1);
            EXPECT_EQ(table.GetText(1, 2), CString("v") + std::to_string(firstId).c_str()) << "columns in order";
            firstId += c.tables[t];
        }
    }
}

TEST(GenericLoadCaseResultsReportItemTest, TableHeadingsRowsAndFormats)
{
    CGenericResultsContainer container(nullptr);
    container.AddCombinationColumn(7, "Stem\nM-applied", "ft-#");
    container.AddCombinationColumn(8, "Stem\nMin. strain", "");
    container.AddCombinationColumn(1001, "Gone", "");
    const CFakeRow first("Load Combination:  1.2D + 1.6H ");
    const CFakeRow second("Load Case 1:  0.9D + 1.6H");
    container.AddRow(&first);
    container.AddRow(&second);
    CGenericLoadCaseResultsReportItem item;
    CLogFont font;
    font.SetHeight(0.12);
    item.SetHeaderFont(font);
    item.SetTextFont(font);
    item.SetResults(container);

    ASSERT_EQ(item.GetItemCount(), 1);
    const CReportTable& table = TableAt(item, 0);
    ASSERT_EQ(table.GetRowCount(), 2);
    ASSERT_EQ(table.GetHeaderRowCount(), 2);
    EXPECT_EQ(table.GetHeaderText(1, 1), "Load Combination");
    EXPECT_EQ(table.GetHeaderText(2, 1), " ");
    EXPECT_EQ(table.GetHeaderText(1, 2), "Stem\nM-applied");
    EXPECT_EQ(table.GetHeaderText(2, 2), "(ft-#)");
    EXPECT_EQ(table.GetHeaderText(2, 3), "");
    EXPECT_EQ(table.GetText(1, 1), "1.2D + 1.6H");
    EXPECT_EQ(table.GetText(2, 1), "Load Case 1:  0.9D + 1.6H");
    EXPECT_EQ(table.GetText(2, 3), "v8");
    EXPECT_EQ(table.GetText(1, 4), "ERROR");

    EXPECT_DOUBLE_EQ(table.GetColumn(1).width, 1.5);
    EXPECT_TRUE(table.GetColumn(1).fixed);
    EXPECT_DOUBLE_EQ(table.GetRowHeight(1), 0.12) << "the least height floor(0.95 x 0.12 in) = 0 raised to one text line";
    const CCellFormat* shaded = table.GetHeaderSlot(1, 2)->format;
    EXPECT_TRUE(shaded->IsFilled());
    EXPECT_EQ(shaded->GetFillColor(), RGB(225, 231, 255));
    EXPECT_EQ(shaded->GetBorderSides(), CCellFormat::BORDER_NONE);
    EXPECT_FALSE(table.GetSlot(1, 2)->format->IsFilled());

    const auto* heading = static_cast<const CTextCell*>(table.GetHeaderSlot(1, 2)->cell.get());
    EXPECT_STREQ(heading->GetFormat()->GetFont().lfFaceName, "Arial Narrow");
    EXPECT_EQ(heading->GetFormat()->GetTextFlags(), DT_RIGHT | DT_WORDBREAK);
    const auto* name = static_cast<const CTextCell*>(table.GetSlot(1, 1)->cell.get());
    EXPECT_STREQ(name->GetFormat()->GetFont().lfFaceName, "Arial");
    EXPECT_EQ(name->GetFormat()->GetTextFlags(), DT_LEFT);
}

TEST(GenericLoadCaseResultsReportItemTest, RowNames)
{
    const struct {
        const char* name;
        const char* printed;
    } cases[] = {
        {"Load Combination:  1.2D + 1.6H", "1.2D + 1.6H"},
        {"Load Case 1:  1.2D + 1.6H", "Load Case 1:  1.2D + 1.6H"},
        {"  1.4D  ", "1.4D"},
        {"D + H (concrete)       Combination: x", "D + H (concrete): x"},
        {"1.4D Load Combination:", "1.4D Load Combination:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGenericLoadCaseResultsReportItem::RowName(c.name), c.printed) << c.name;
}

TEST(GenericLoadCaseResultsReportItemTest, ColumnsWithoutRowsSayThereAreNoResults)
{
    CGenericLoadCaseResultsReportItem item;
    item.SetResults(Columns(12));
    ASSERT_EQ(item.GetItemCount(), 2);
    const CReportTable& table = TableAt(item, 0);
    EXPECT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(table.GetColumnCount(), 1);
    EXPECT_EQ(table.GetText(1, 1), "No results to display");
}

TEST(GenericLoadCaseResultsReportItemTest, ValueSectionInFourGroupsSideBySide)
{
    const CFakeRow values("");
    CGenericResultsContainer container(&values);
    for (int id = 1; id <= 9; ++id)
        container.AddValueColumn(id, "Value", id == 9 ? "psf" : "");
    CGenericLoadCaseResultsReportItem item;
    item.SetResults(container);
    ASSERT_EQ(item.GetItemCount(), 1) << "no per-combination columns, no tables";
    const auto& section = static_cast<const CReportItemContainer&>(*item.GetItem(0));
    EXPECT_TRUE(section.sideBySide);
    EXPECT_TRUE(section.keepTogether);
    ASSERT_EQ(section.GetItemCount(), 4);
    const int rows[] = {3, 3, 3, 0};
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(static_cast<const CReportTable*>(section.GetItem(g))->GetRowCount(), rows[g]) << g;
    const auto& third = static_cast<const CReportTable&>(*section.GetItem(2));
    EXPECT_EQ(third.GetText(3, 2), "v9 psf");
    EXPECT_EQ(third.GetText(1, 2), "v7 ") << "\"%s %s\" with an empty unit";
}

TEST(GenericLoadCaseResultsReportItemTest, PlainNumbersKeepTheirDecimals)
{
    CString text;
    FormatResultValue(text, -4, 0.000123456);
    EXPECT_EQ(text, "0.0001");
    FormatResultValue(text, -3, 1.98765);
    EXPECT_EQ(text, "1.988");
}
