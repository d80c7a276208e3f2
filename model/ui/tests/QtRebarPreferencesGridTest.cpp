// The reinforcement preferences in a grid on Qt offscreen, with the program's dialog service:
// the bar sizes and the spacings are chosen in their dialogs and reach the preferences.

#include "testsupport/LogWnd.h"
#include "testsupport/qt/QtUser.h"

#include "framework/core/Hints.h"
#include "framework/preferences/RebarDesignPreferences.h"
#include "framework/properties/EllipsisPropertyItem2.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/RebarCheckListDialog.h"
#include "framework/ui/StandardPropertyDialogs.h"
#include "framework/units/Quantity.h"
#include "framework/units/UnitTable.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Dialog.h"

#include <gtest/gtest.h>

namespace {

// Counts only the value-changed hints of the grid it is attached to, so the test can tell one
// notification for a whole dialog from one for each chosen entry.
class CValueHints : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR) override { count += hint == HINT_ITEM_VALUE_CHANGED ? 1 : 0; }
    int count = 0;
};

TEST(QtRebarPreferencesGrid, TheEllipsisButtonsChooseBarSizesAndSpacingsInTheirDialogs)
{
    CScopedHeadlessUserInterface ui;
    CStandardPropertyDialogs dialogs;
    SetPropertyDialogService(&dialogs);
    const CQuantity inches("Spacing", QK_LENGTH, 0);
    CRebarDesignPreferences preferences;
    // The preferences are given the address of a local, which is declared before them and so
    // outlives them.
    preferences.SetLengthQuantity(&inches);
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    owner.CreateTopLevel(CRect(100, 100, 500, 600));
    // The group as the design preferences page shows it.
    CPropertyCollection page;
    page.AddItem(preferences.GetPropertyPage().GetGroup());
    auto* grid = new CAutoPropertyCtrl2(&page);
    grid->Create(nullptr, "grid", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 500), &owner, 1);
    grid->Refill();
    CValueHints hints;
    grid->Attach(&hints);
    user.WaitActive(&owner);
    user.Settle();

    // The item must be of the ellipsis kind, for only that type gives the button's rectangle; the
    // click goes to the button's centre in the grid's own coordinates.
    const auto clickButtonOf = [&](int item) {
        auto* ellipsis = dynamic_cast<CEllipsisPropertyItem2*>(preferences.GetPropertyPage().GetGroupItem(item));
        ASSERT_NE(ellipsis, nullptr);
        user.Click(grid, ellipsis->GetButtonRect().CenterPoint());
    };
    // Set before the click, because the handler has to be waiting when the dialog appears. Each
    // GetClientRect starts at 0,0 of its own control, so the centre is passed to Click together
    // with that same control.
    user.OnNextLayerDialog([&](CDialog& dialog) {
        CRect rect;
        dialog.GetDlgItem(IDC_REBAR_ALL_ENGLISH)->GetClientRect(&rect);
        user.Click(dialog.GetDlgItem(IDC_REBAR_ALL_ENGLISH), rect.CenterPoint());
        dialog.GetDlgItem(IDOK)->GetClientRect(&rect);
        user.Click(dialog.GetDlgItem(IDOK), rect.CenterPoint());
    });
    clickButtonOf(CRebarDesignPreferences::ITEM_BAR_SIZES);
    // Eleven sizes make index 10 the last entry, and the whole list arrives with a single hint.
    ASSERT_EQ(preferences.m_BarSizes.GetSize(), 11);
    EXPECT_EQ(preferences.m_BarSizes[10], 10);
    EXPECT_EQ(hints.count, 1);

    // Taken before the dialog opens, so that the check holds for any number of default spacings:
    // with 6 of them, the new one would be at index 6 and the size 7.
    const INT_PTR spacings = preferences.m_SpecificSpacings.GetSize();
    user.OnNextLayerDialog([&](CDialog& dialog) {
        CString title;
        dialog.GetWindowText(title);
        EXPECT_EQ(title, "Choose Bar Spacings");
        // Return enters the typed spacing while the dialog stays open; the click on OK then closes
        // it and hands the list over.
        user.Type("4.5 in");
        user.KeyClick(Qt::Key_Return);
        CRect rect;
        dialog.GetDlgItem(IDOK)->GetClientRect(&rect);
        user.Click(dialog.GetDlgItem(IDOK), rect.CenterPoint());
    });
    clickButtonOf(CRebarDesignPreferences::ITEM_SPACINGS);
    ASSERT_EQ(preferences.m_SpecificSpacings.GetSize(), spacings + 1);
    EXPECT_DOUBLE_EQ(preferences.m_SpecificSpacings[spacings], 4.5);
    // The count runs on from the first dialog: one hint from there and one from here.
    EXPECT_EQ(hints.count, 2);

    // Parts the grid from the items while the page and the preferences, which are locals of the
    // test, still exist.
    grid->DetachFromItems();
    // The service is a local too, so its registered pointer is cleared before the object goes out
    // of scope.
    SetPropertyDialogService(nullptr);
}

} // namespace
