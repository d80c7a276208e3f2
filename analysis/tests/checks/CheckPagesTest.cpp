/*
 * Checks the property pages of a design check and of an extreme check, then the two collections
 * that hand those pages out by index. A page is bound to the members of its check, so the tests
 * change one side and read the other. Both collections append on AddNew and answer null for an
 * index outside their range, but they differ on Remove: the design collection refuses, the extreme
 * one accepts a page it holds. A hint log is attached before the changes under test, so its exact
 * content also proves which calls were silent.
 */
#include "analysis/checks/CheckIds.h"
#include "analysis/checks/DesignCheck.h"
#include "analysis/checks/ExtremeCheckManager.h"
#include "analysis/tests/PageExpectations.h"
#include "framework/core/Hints.h"
#include "testsupport/HintLog.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using K = ETShownKind;
using THeard = std::vector<std::pair<int, int>>;

} // namespace

// The binding is tried in both directions: toggling the Passed item writes check.passed, and a
// checkId assigned directly is read back through the drop list as its display text, with no
// refresh between the two.
TEST(DesignCheck, ItsPageShowsSixItemsBoundToItsValues)
{
    CDesignCheck check;
    EXPECT_EQ(check.name, "Unnamed Check");
    const CModelPropertyPage& page = *check.GetPropertyPage();
    ExpectPageItems(page,
                    {{"Name", K::Text}, {"Passed", K::Checkbox}, {"Ratio", K::Double}, {"Capacity Description", K::Text},
                     {"Required Description", K::Text}, {"I D", K::DropList}},
                    "[Help Content]");
    page.GetFieldItem(CDesignCheck::ITEM_PASSED)->Toggle();
    EXPECT_EQ(check.passed, TRUE);
    check.checkId = CHECK_STEM_HORZ_BAR_SPACING;
    EXPECT_EQ(page.GetFieldItem(CDesignCheck::ITEM_CHECK_ID)->GetValueText(), "Horz Bar Spacing");
}

TEST(ExtremeCheck, ItsPageShowsTenItemsAndAnEditTellsItsObservers)
{
    CExtremeCheck check;
    EXPECT_EQ(check.name, "");
    const CModelPropertyPage& page = *check.GetPropertyPage();
    ExpectPageItems(page,
                    {{"Name", K::Text}, {"Passed", K::Checkbox}, {"Ratio", K::Double}, {"Capacity Description", K::Text},
                     {"Required Description", K::Text}, {"ID", K::Int}, {"Group ID", K::Int}, {"Load Set", K::Text},
                     {"Combination", K::Text}, {"Load Case Index", K::Int}},
                    "These help strings need help!");
    // The log has to be attached before the toggle to hear it. The expected list holds exactly one
    // entry, so an edit that notified twice would fail too.
    CHintLog log;
    check.Attach(&log);
    page.GetFieldItem(CExtremeCheck::ITEM_PASSED)->Toggle();
    EXPECT_EQ(check.passed, TRUE);
    EXPECT_EQ(log.m_heard, (THeard{{HINT_INPUT_MODIFIED, 0}}));
}

// The group makes and keeps the two checks while the collection holds pointers to them, which is
// why a page fetched through either is the same object.
TEST(DesignCheckCollection, ShowsTheChecksItBorrowsAndKeepsTheOnesItMakes)
{
    CDesignCheckGroup group;
    for (const int id : {CHECK_STEM_MOMENT, CHECK_STEM_SHEAR})
        group.CreateCheck(id, "Check", true, 0.5, "2", "1", 0, CHECK_GROUP_STEM, "1.6H", "");
    CDesignCheckCollection checks;
    checks.Add(group.GetCheck(0));
    checks.Add(group.GetCheck(1));
    CHintLog log;
    checks.Attach(&log);

    // Pairs an index with the page expected there. With two checks in the collection, 2 is the
    // first index past the end, and both it and -1 must give null.
    struct TPageAt {
        int index;
        const CPropertyProvider2* page;
    };
    for (const TPageAt& c : {TPageAt{0, group.GetCheck(0)->GetPropertyPage()},
                             TPageAt{1, group.GetCheck(1)->GetPropertyPage()}, TPageAt{2, nullptr},
                             TPageAt{-1, nullptr}})
        EXPECT_EQ(checks.GetProvider(c.index), c.page) << c.index;
    EXPECT_EQ(checks.GetCount(), 2);

    // AddNew returns the page of the check it made, not the check. The new check goes to the end,
    // at index 2 after the two borrowed ones, and the group's count stays at 2.
    CPropertyProvider2* added = checks.AddNew();
    ASSERT_EQ(checks.GetCount(), 3);
    EXPECT_EQ(checks.GetProvider(2), added);
    EXPECT_EQ(checks[2]->name, "Unnamed Check");
    EXPECT_EQ(group.GetCheckCount(), 2) << "the group keeps its own";

    // Nothing is removed through the collection, not even what it made.
    CDesignCheck foreign;
    // One page of each kind: of a borrowed check, of the check made by AddNew, and of a check that
    // was not in the collection.
    for (CPropertyProvider2* page : {checks.GetProvider(0), added, static_cast<CPropertyProvider2*>(foreign.GetPropertyPage())})
        EXPECT_FALSE(checks.Remove(page));
    EXPECT_EQ(checks.GetCount(), 3);

    // The log has been listening since before AddNew, so a single entry means that neither the
    // addition nor the refused removals sent a hint.
    checks.ElementChanged(1);
    EXPECT_EQ(log.m_heard, (THeard{{HINT_ELEMENT_CHANGED, 1}})) << "added without a notification";
}

// The collection under test belongs to the manager and is taken by reference, so what is added or
// removed through it shows at once in GetGoverningCheck.
TEST(ExtremeCheckCollection, ShowsTheGoverningChecksAndRemovesThemForTheirManager)
{
    // Two different check ids, so each check governs its own id and Rebuild yields two governing
    // checks.
    CDesignCheckGroup group;
    group.CreateCheck(CHECK_OVERTURNING, "Overturning", true, 0.4, "3.75", "1.50", 2, CHECK_GROUP_STABILITY, "1.0D", "");
    group.CreateCheck(CHECK_STEM_MOMENT, "Moment", false, 1.2, "100", "120", 5, CHECK_GROUP_STEM, "1.6H", "");
    CDesignCheckCollection run;
    run.Add(group.GetCheck(0));
    run.Add(group.GetCheck(1));
    CExtremeCheckManager manager;
    manager.Rebuild(run);
    CExtremeCheckCollection& checks = manager.GetGoverningCheckCollection();
    CHintLog log;
    checks.Attach(&log);

    ASSERT_EQ(checks.GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(checks.GetProvider(i), manager.GetGoverningCheck(i)->GetPropertyPage()) << i;
    EXPECT_EQ(checks.GetProvider(2), nullptr);
    EXPECT_EQ(checks.GetProvider(-1), nullptr);
    EXPECT_EQ(checks.GetAt(1)->label, "1.6H");

    CPropertyProvider2* added = checks.AddNew();
    ASSERT_EQ(checks.GetCount(), 3);
    EXPECT_EQ(checks.GetProvider(2), added);

    CExtremeCheck foreign;
    EXPECT_FALSE(checks.Remove(foreign.GetPropertyPage()));
    // Removal closes the gap: the stem moment moves from index 1 to 0 and the added check from 2
    // to 1. The foreign page before it was refused and left the count at 3.
    EXPECT_TRUE(checks.Remove(checks.GetProvider(0)));
    ASSERT_EQ(checks.GetCount(), 2);
    EXPECT_EQ(manager.GetGoverningCheck(0)->checkId, CHECK_STEM_MOMENT);
    EXPECT_EQ(manager.GetGoverningCheck(1)->GetPropertyPage(), added);

    checks.ElementChanged(0);
    EXPECT_EQ(log.m_heard, (THeard{{HINT_ELEMENT_CHANGED, 0}})) << "added and removed without a notification";
    // The manager deletes what is left, the added check too.
}
