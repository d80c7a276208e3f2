// The bar-size and bar-spacing dialogs offscreen on Qt, run through the dialog service as the
// grid's items run them, with real input.

#include "testsupport/LogWnd.h"
#include "testsupport/qt/QtUser.h"

#include "framework/materials/RebarCheckListDlg.h"
#include "framework/materials/RebarSize.h"
#include "framework/ui/QuantityArrayChooserDialog.h"
#include "framework/ui/RebarCheckListDialog.h"
#include "framework/ui/StandardPropertyDialogs.h"
#include "framework/units/Quantity.h"
#include "framework/units/QuantityArrayChooserDlg.h"
#include "framework/units/UnitTable.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/ListBox.h"
#include "testsupport/WindowPlace.h"

#include <gtest/gtest.h>

namespace {

// The user interface and the window backend are declared first, so they exist before any window is
// made and outlast them all. A test registers its action with InDialog before it opens the dialog,
// because the opening call returns only when the dialog has closed.
class QtBarChooserDialogsTest : public testing::Test {
protected:
    QtBarChooserDialogsTest()
    {
        owner.CreateTopLevel(CRect(100, 100, 700, 600));
        user.WaitActive(&owner);
    }

    // Runs the action inside the next dialog of the layer.
    void InDialog(std::function<void(CDialog&)> action) { user.OnNextLayerDialog(std::move(action)); }
    // The click goes to the middle of the control, in the control's own client coordinates.
    void ClickControl(CDialog& dialog, int id)
    {
        CRect rect;
        dialog.GetDlgItem(id)->GetClientRect(&rect);
        user.Click(dialog.GetDlgItem(id), rect.CenterPoint());
    }
    static CRect Client(const CWnd& window)
    {
        CRect rect;
        window.GetClientRect(&rect);
        return rect;
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    CStandardPropertyDialogs dialogs;
};

TEST_F(QtBarChooserDialogsTest, BarSizesAreTickedBySystemAndComeBackInCatalogueOrder)
{
    // Added in descending order on purpose, so the ticks must follow the values and not the order
    // of adding.
    TETRebarSizeArray sizes;
    sizes.Add(4);
    sizes.Add(2);
    CRebarCheckListDlg choice(sizes);
    InDialog([&](CDialog& dialog) {
        EXPECT_EQ(Client(dialog), CRect(0, 0, 255, 333));
        auto& list = *static_cast<CCheckListBox*>(dialog.GetDlgItem(IDC_REBAR_CHECK_LIST));
        EXPECT_EQ(PlaceInParent(list), CRect(11, 11, 155, 323));
        ASSERT_EQ(list.GetCount(), 35);
        for (int i = 0; i < 35; ++i) {
            CString text;
            list.GetText(i, text);
            EXPECT_EQ(text, GetRebarSize(i).GetName());
            EXPECT_EQ(list.GetCheck(i), i == 2 || i == 4 ? 1 : 0) << i;
        }
        // The button replaces the ticks: entries 0 to 10 are set and the rest cleared. The metric
        // button does the opposite from entry 11 on.
        ClickControl(dialog, IDC_REBAR_ALL_ENGLISH);
        for (int i = 0; i < 35; ++i)
            EXPECT_EQ(list.GetCheck(i), i <= 10 ? 1 : 0) << i;
        EXPECT_EQ(list.GetTopIndex(), 0);
        ClickControl(dialog, IDC_REBAR_ALL_METRIC);
        for (int i = 0; i < 35; ++i)
            EXPECT_EQ(list.GetCheck(i), i > 10 ? 1 : 0) << i;
        user.Settle();
        // Scrolled as far toward "50mm" as the list goes.
        EXPECT_GT(list.GetTopIndex(), 11);

        // None ticked: refused, and the dialog stays.
        for (int i = 0; i < 35; ++i)
            list.SetCheck(i, 0);
        // The refusal goes to the headless user interface, which records its text, so no message
        // box stops the test.
        ClickControl(dialog, IDOK);
        ASSERT_EQ(ui.Messages().size(), 1U);
        EXPECT_EQ(ui.Messages()[0].text, "Please select at least one bar size");
        EXPECT_TRUE(dialog.ContinueModal());

        // Ticked by the user: #6 and 15M.
        for (const int i : {3, 12}) {
            // Scrolling the entry to the top puts its check box under the fixed point (8, 8). The
            // scroll has to settle first, or the click could land on another row.
            list.SetTopIndex(i);
            user.Settle();
            user.Click(&list, CPoint(8, 8));
        }
        EXPECT_EQ(list.GetCheck(3), 1);
        EXPECT_EQ(list.GetCheck(12), 1);
        ClickControl(dialog, IDOK);
    });
    // The registered action runs inside this call, and the result is TRUE because it ended with
    // OK.
    ASSERT_TRUE(dialogs.DoRebarCheckListDialog(choice));
    const TETRebarSizeArray chosen = choice.GetSizes();
    // The sizes passed in, 4 and 2, were cleared in the dialog, so only the two ticked by the user
    // come back, in ascending order.
    EXPECT_EQ(std::vector<ETRebarSize>(chosen.begin(), chosen.end()), (std::vector<ETRebarSize>{3, 12}));
}

TEST_F(QtBarChooserDialogsTest, SpacingsKeepTheOrderTheyWereAddedInAndTheirExactValues)
{
    const CQuantity spacing("Spacing", QK_LENGTH, 0);
    TQuantityValueArray values;
    // Neither ascending nor descending, so a chooser that sorted its values would fail the
    // comparison at the end.
    for (const double inches : {3.0, 10.0, 6.0})
        values.Add(inches);
    CQuantityArrayChooserDlg chooser("Choose Bar Spacings", spacing, values);
    InDialog([&](CDialog& dialog) {
        EXPECT_EQ(Client(dialog), CRect(0, 0, 300, 225));
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Choose Bar Spacings");
        auto& list = *static_cast<CListBox*>(dialog.GetDlgItem(IDC_QUANTITY_ARRAY_LIST));
        EXPECT_EQ(PlaceInParent(list), CRect(141, 11, 290, 183));
        EXPECT_EQ(list.GetCount(), 3);

        dialog.GetDlgItem(IDC_QUANTITY_ARRAY_VALUE)->SetFocus();
        user.Type("4 in");
        // Return in the value field adds the value and must not close the dialog as OK would.
        user.KeyClick(Qt::Key_Return);
        EXPECT_TRUE(dialog.ContinueModal());
        // Selects what the field holds, so the next text replaces it and is not appended.
        user.KeyClick(Qt::Key_A, Qt::ControlModifier);
        user.Type("150 mm");
        ClickControl(dialog, IDC_QUANTITY_ARRAY_ADD);
        ASSERT_EQ(list.GetCount(), 5);
        CString text;
        list.GetText(4, text);
        // 150 x 0.03937 = 5.9055, shown with two decimals. The stored value keeps all its digits,
        // as the last check proves.
        EXPECT_EQ(text, "5.91 in");

        dialog.GetDlgItem(IDC_QUANTITY_ARRAY_VALUE)->SetFocus();
        user.KeyClick(Qt::Key_A, Qt::ControlModifier);
        // Yards are not among the accepted units. The entry is refused with the list of units, the
        // five values stay, and the text remains in the field for correcting.
        user.Type("12 yd");
        ClickControl(dialog, IDC_QUANTITY_ARRAY_ADD);
        // One message in all, so the two earlier additions were accepted without any.
        ASSERT_EQ(ui.Messages().size(), 1U);
        EXPECT_EQ(ui.Messages()[0].text, "Incorrect format:  please type number followed by one of these units:  " + spacing.GetUnitList());
        EXPECT_EQ(list.GetCount(), 5);
        dialog.GetDlgItemText(IDC_QUANTITY_ARRAY_VALUE, text);
        EXPECT_EQ(text, "12 yd");
        ClickControl(dialog, IDOK);
    });
    ASSERT_TRUE(dialogs.DoQuantityArrayChooserDialog(chooser));
    const TQuantityValueArray& chosen = chooser.GetValues();
    ASSERT_EQ(chosen.GetSize(), 5);
    EXPECT_EQ((std::vector<double>(chosen.begin(), chosen.begin() + 4)), (std::vector<double>{3, 10, 6, 4}));
    // Exactly as typed, in the unit table's millimetres, not rounded to what the list shows.
    EXPECT_DOUBLE_EQ(chosen[4], 150 * 0.03937);
}

TEST_F(QtBarChooserDialogsTest, AnEmptyListIsRefusedAndRemovingTakesTheSelectedValue)
{
    const CQuantity spacing("Spacing", QK_LENGTH, 0);
    TQuantityValueArray values;
    values.Add(8.0);
    CQuantityArrayChooserDlg chooser("Spacings", spacing, values);
    InDialog([&](CDialog& dialog) {
        auto& list = *static_cast<CListBox*>(dialog.GetDlgItem(IDC_QUANTITY_ARRAY_LIST));
        // The point lies in the first row; removing acts on the selected value, so the row has to
        // be selected first.
        user.Click(&list, CPoint(20, 8));
        EXPECT_EQ(list.GetCurSel(), 0);
        ClickControl(dialog, IDC_QUANTITY_ARRAY_REMOVE);
        EXPECT_EQ(list.GetCount(), 0);
        ClickControl(dialog, IDOK);
        ASSERT_EQ(ui.Messages().size(), 1U);
        EXPECT_EQ(ui.Messages()[0].text, "Please enter at least one value");
        // OK was refused and the dialog is still open, so Cancel is needed to end its loop; the
        // chooser call then returns FALSE.
        ClickControl(dialog, IDCANCEL);
    });
    EXPECT_FALSE(dialogs.DoQuantityArrayChooserDialog(chooser));
}

} // namespace
