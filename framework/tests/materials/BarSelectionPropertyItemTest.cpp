/*
 * Drives a bar-size property item through its check-list dialog without a real window. The fixture
 * binds the item to an array of sizes and shows it. Each test then installs a host action that
 * plays the user once OpenEditor brings up the dialog, and afterwards checks the array, the item's
 * text, the change hints and the messages.
 */
#include "framework/tests/properties/PropertyTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/materials/BarSelectionPropertyItem2.h"
#include "framework/materials/RebarCheckListDlg.h"
#include "platform/ui/HeadlessUserInterface.h"

namespace {

// These values double as row numbers in the check list, so BAR_3 = 0 must stay the first row.
enum { BAR_3, BAR_4, BAR_5, BAR_6 };

class BarSelectionPropertyItemTest : public HeadlessGridTest {
protected:
    BarSelectionPropertyItemTest()
    {
        m_sizes.Add(BAR_4);
        m_sizes.Add(BAR_5);
        m_item.BindValue(&m_sizes);
        Show(m_item);
    }

    std::vector<int> Sizes() const { return {m_sizes.begin(), m_sizes.end()}; }

    // Members are destroyed in reverse order: the item goes before the array it is bound to, and
    // the user interface goes last.
    CScopedHeadlessUserInterface m_ui;
    TETRebarSizeArray m_sizes;
    CBarSelectionPropertyItem2 m_item{"Bar Sizes to Try"};
};

} // namespace

TEST_F(BarSelectionPropertyItemTest, ChoiceFromTheCheckListIsWrittenBackAndNotified)
{
    EXPECT_EQ(m_item.GetValueText(), "#4, #5");
    std::vector<int> opened;
    Host().m_rebarCheckListAction = [&opened](CRebarCheckListDlg& dialog) {
        EXPECT_EQ(dialog.GetEntryCount(), 35);
        EXPECT_EQ(dialog.GetEntry(34), "50mm");
        for (int size = 0; size < dialog.GetEntryCount(); ++size) {
            if (dialog.GetCheck(size))
                opened.push_back(size);
        }
        // Ticked out of order on purpose: the sizes must come back in list order, 0, 2, 3, not in
        // the order of the clicks.
        dialog.SetCheck(BAR_6, TRUE);
        dialog.SetCheck(BAR_4, FALSE);
        dialog.SetCheck(BAR_3, TRUE);
        return dialog.OnOK();
    };
    m_item.OpenEditor();
    EXPECT_EQ(opened, (std::vector<int>{BAR_4, BAR_5}));
    EXPECT_EQ(Sizes(), (std::vector<int>{BAR_3, BAR_5, BAR_6}));
    EXPECT_EQ(m_item.GetValueText(), "#3, #5, #6");
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 1u);
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(BarSelectionPropertyItemTest, EmptyChoiceIsRefusedAndCancelKeepsTheSizes)
{
    Host().m_rebarCheckListAction = [](CRebarCheckListDlg& dialog) {
        dialog.SetCheck(BAR_4, FALSE);
        dialog.SetCheck(BAR_5, FALSE);
        // A refused OK returns false, so the action then ends the dialog with FALSE, as a cancel
        // would.
        EXPECT_FALSE(dialog.OnOK());
        return FALSE;
    };
    m_item.OpenEditor();
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0].text, "Please select at least one bar size");
    EXPECT_EQ(Sizes(), (std::vector<int>{BAR_4, BAR_5}));

    // OK on the same choice changes nothing, so nothing is notified.
    Host().m_rebarCheckListAction = [](CRebarCheckListDlg& dialog) { return dialog.OnOK(); };
    m_item.OpenEditor();
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 0u);
}

TEST_F(BarSelectionPropertyItemTest, UnboundItemOpensNoDialog)
{
    int opened = 0;
    // Would accept the dialog and count it, so a count of 0 proves it never opened.
    Host().m_rebarCheckListAction = [&opened](CRebarCheckListDlg&) { return ++opened, TRUE; };
    m_item.BindValue(nullptr);
    m_item.m_text = "none";
    m_item.OpenEditor();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(m_item.GetValueText(), "none");
}
