/*
 * Builds the check summary table from a manager's governing checks and reads it back cell by cell.
 * The fixture makes design checks, a rebuild turns them into governing checks in named groups, and
 * SetChecks lays these out as one title row per group followed by its checks. Rows and columns
 * count from 1. With no checks the table shrinks to a single message cell.
 */
#include "analysis/checks/CheckSummaryReportItem.h"

#include "analysis/checks/ExtremeCheckManager.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Members are destroyed in reverse order, so the manager and the collection of bare pointers go
// before m_owned frees the checks.
class CheckSummaryReportItemTest : public testing::Test {
protected:
    // The three texts are derived from the id, so a cell can be traced to its check: id 101 gives
    // "cap 101", "req 101" and "combo 101".
    void Add(int id, int group, const char* name, double ratio, bool passed)
    {
        auto check = std::make_unique<CDesignCheck>();
        check->checkId = id;
        check->groupId = group;
        check->name = name;
        check->ratio = ratio;
        check->passed = passed;
        check->capacityDescription.Format("cap %d", id);
        check->requiredDescription.Format("req %d", id);
        check->label.Format("combo %d", id);
        m_checks.Add(check.get());
        m_owned.push_back(std::move(check));
    }
    // The names are set before the rebuild that uses them. Groups 0 and 100 have one; a check in
    // another group, such as 230, gets a title without a name.
    void Rebuild()
    {
        m_manager.groupNames = {{0, "Stability Checks"}, {100, "Toe Checks"}};
        m_manager.Rebuild(m_checks);
    }
    // The cast is unchecked, so the row must be that of a check, whose first column holds the pass
    // or fail bitmap. A group's title row holds text there.
    UINT BitmapAt(const CReportTable& table, int row) const
    {
        return static_cast<const CBitmapCell*>(table.GetSlot(row, 1)->cell.get())->GetBitmapId();
    }

    std::vector<std::unique_ptr<CDesignCheck>> m_owned;
    CDesignCheckCollection m_checks;
    CExtremeCheckManager m_manager;
};

} // namespace

// The checks are added out of order on purpose. The table puts group 0 before group 100 and sorts
// by id within each: two titles and six checks make the 8 rows, with titles at 1 and 6.
TEST_F(CheckSummaryReportItemTest, GroupTitlesThenTheirChecks)
{
    Add(101, 100, "Moment", 0.98765, true);
    Add(0, 0, "Overturning", 0.5, true);
    Add(1, 0, "Sliding", std::numeric_limits<double>::infinity(), false);
    Add(2, 0, "Bearing Pressure", DBL_MAX, false);
    Add(3, 0, "Bearing Eccentricity", 0.25, true);
    Add(100, 100, "Shear", 1.2, false);
    Rebuild();
    CCheckSummaryReportItem item;
    // The font is set before SetChecks, and its height of 0.11 comes back below as the height of a
    // check row.
    CLogFont body;
    body.SetHeight(0.11);
    item.SetFont1(body);
    item.SetChecks(m_manager);

    ASSERT_EQ(item.GetRowCount(), 8);
    ASSERT_EQ(item.GetColumnCount(), 6);
    ASSERT_EQ(item.GetHeaderRowCount(), 1);
    const char* const headings[] = {"", "Ratio", "Check", "Provided", "Required", "Combination"};
    for (int column = 1; column <= 6; ++column)
        EXPECT_EQ(item.GetHeaderText(1, column), headings[column - 1]);

    EXPECT_EQ(item.GetText(1, 1), "----- Stability Checks -----");
    // The title cell covers the full width, and the cells it covers are marked hidden, as the one
    // in column 6 shows.
    EXPECT_EQ(item.GetSlot(1, 1)->columnSpan, 6);
    EXPECT_TRUE(item.GetSlot(1, 6)->hidden);
    EXPECT_EQ(item.GetSlot(1, 1)->format->GetFillColor(), RGB(250, 250, 250));
    EXPECT_EQ(item.GetSlot(1, 1)->format->GetBorderSides(), CCellFormat::BORDER_ALL);
    EXPECT_EQ(item.GetText(6, 1), "----- Toe Checks -----");

    struct TRow {
        int row;
        const char* ratio;
        const char* name;
        UINT bitmap;
    };
    // Ratios show three decimals, so 0.98765 reads 0.988. An infinite ratio and DBL_MAX, the mark
    // of one that could not be calculated, have texts of their own. Bitmap 510 stands beside the
    // passed checks and 511 beside the failed ones.
    const TRow rows[] = {{2, "0.500", "Overturning", 510}, {3, "Infinity", "Sliding", 511},
                         {4, "?????", "Bearing Pressure", 511}, {5, "0.250", "Bearing Eccentricity", 510},
                         {7, "1.200", "Shear", 511}, {8, "0.988", "Moment", 510}};
    for (const TRow& r : rows) {
        EXPECT_EQ(item.GetText(r.row, 2), r.ratio) << r.row;
        EXPECT_EQ(item.GetText(r.row, 3), r.name) << r.row;
        EXPECT_EQ(BitmapAt(item, r.row), r.bitmap) << r.row;
        EXPECT_EQ(item.GetSlot(r.row, 2)->format->GetBorderSides(), CCellFormat::BORDER_NONE);
    }
    EXPECT_EQ(item.GetText(8, 4), "cap 101");
    EXPECT_EQ(item.GetText(8, 5), "req 101");
    EXPECT_EQ(item.GetText(8, 6), "combo 101");
    EXPECT_DOUBLE_EQ(item.GetRowHeight(8), 0.11);
    EXPECT_DOUBLE_EQ(item.GetColumn(2).width, 0.5);
    EXPECT_DOUBLE_EQ(item.GetColumn(6).width, 1.5);
    EXPECT_FALSE(item.GetColumn(6).fixed);
}

// SetChecks replaces the earlier content: two titles and two checks stay 4 rows after the second
// call, where appending would give 8.
TEST_F(CheckSummaryReportItemTest, SettingTheChecksTwiceGivesTheSameTable)
{
    Add(0, 0, "Overturning", 0.5, true);
    Add(230, 230, "Moment", 0.4, true);
    Rebuild();
    CCheckSummaryReportItem item;
    item.SetChecks(m_manager);
    item.SetChecks(m_manager);
    ASSERT_EQ(item.GetRowCount(), 4);
    EXPECT_EQ(item.GetText(3, 1), "-----  -----") << "a group without a name";
    EXPECT_EQ(item.GetText(4, 3), "Moment");
}

// Rebuild runs with no checks added. The message table also drops the heading row that the full
// table has.
TEST_F(CheckSummaryReportItemTest, NoChecksIsOneMessageCell)
{
    Rebuild();
    CCheckSummaryReportItem item;
    item.SetChecks(m_manager);
    ASSERT_EQ(item.GetRowCount(), 1);
    ASSERT_EQ(item.GetColumnCount(), 1);
    EXPECT_EQ(item.GetHeaderRowCount(), 0);
    EXPECT_EQ(item.GetText(1, 1), "No check results (no loads have been created)");
}
