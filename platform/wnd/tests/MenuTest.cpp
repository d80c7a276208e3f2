/*
 * Checks menus built from a registered resource or by hand, without a real screen. Lookups and
 * state changes run straight on the menu. For popups a test queues a choice in the null backend,
 * tracks the popup for the owner window, and reads what the backend showed and what the owner
 * logged. Commands are posted, so they reach the log only once the driver has run its queue.
 */
#include "platform/wnd/Menu.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullUserDriver.h"
#include "testsupport/LogWnd.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kTreeMenu = 60131;
constexpr UINT kOpen = 40001;
constexpr UINT kRename = 40004;
constexpr UINT kDelete = 40005;

// A menu bar whose second popup holds a nested popup, a separator, a grayed and a checked item.
const bool registered = RegisterMenuResource(kTreeMenu, {
    MenuPopup("&File", {MenuCommand(kOpen, "&Open...\tCtrl+O")}),
    MenuPopup("Project", {
        MenuCommand(kRename, "&Rename"),
        MenuSeparator(),
        MenuCommand(40006, "Copy", MF_GRAYED),
        MenuPopup("More", {MenuCommand(kDelete, "&Delete", MF_CHECKED)}),
    }),
});

class MenuTest : public testing::Test {
protected:
    MenuTest() { owner.CreateTopLevel(CRect(0, 0, 300, 200)); }

    // Declaration order matters: the driver takes the backend and the owner takes the log, so each
    // must be built before its user and destroyed after it.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLogWnd owner{log, "owner"};
};

TEST_F(MenuTest, AMenuResourceLoadsWithItsPopupsTextsAndStates)
{
    ASSERT_TRUE(registered);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTreeMenu));
    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    CMenu* project = menu.GetSubMenu(1);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetMenuItemCount(), 4);
    EXPECT_EQ(project->GetMenuItemID(0), kRename);
    // A separator answers 0, while an item that opens a popup answers -1.
    EXPECT_EQ(project->GetMenuItemID(1), 0U);
    EXPECT_EQ(project->GetMenuItemID(3), static_cast<UINT>(-1));
    CString text;
    menu.GetSubMenu(0)->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Open...\tCtrl+O");
    // By command the popups are searched too.
    EXPECT_EQ(menu.GetMenuString(kDelete, text, MF_BYCOMMAND), 7);
    // The 7 returned above counts the ampersand: "&Delete" has seven characters.
    EXPECT_EQ(text, "&Delete");
    EXPECT_EQ(menu.GetMenuState(kDelete, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(project->GetMenuState(2, MF_BYPOSITION), MF_GRAYED);
    EXPECT_EQ(project->GetMenuState(1, MF_BYPOSITION), MF_SEPARATOR);

    // Both setters answer the state before the change, so each expectation names the old value and
    // a later query the new one.
    EXPECT_EQ(menu.EnableMenuItem(40006, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menu.EnableMenuItem(kRename, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(project->GetMenuState(0, MF_BYPOSITION), MF_GRAYED);
    EXPECT_EQ(menu.CheckMenuItem(kDelete, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(menu.GetMenuState(kDelete, MF_BYCOMMAND), 0U);
    // An id found nowhere in the menu gives -1, which differs from 0, the answer for an enabled,
    // unchecked item.
    EXPECT_EQ(menu.CheckMenuItem(99, MF_CHECKED), static_cast<UINT>(-1));
}

TEST_F(MenuTest, BadIdsAndPositionsAnswerNothing)
{
    CMenu unknown;
    EXPECT_FALSE(unknown.LoadMenu(1));
    EXPECT_EQ(unknown.m_hMenu, nullptr);
    CMenu menu;
    menu.LoadMenu(kTreeMenu);
    EXPECT_EQ(menu.GetSubMenu(2), nullptr);
    EXPECT_EQ(menu.GetSubMenu(-1), nullptr);
    EXPECT_EQ(menu.GetMenuItemID(7), static_cast<UINT>(-1));

    CMenu empty;
    ASSERT_TRUE(empty.CreatePopupMenu());
    // A popup without items is refused before anything happens: nothing is shown and the owner
    // gets no WM_INITMENUPOPUP.
    EXPECT_FALSE(empty.TrackPopupMenu(TPM_LEFTALIGN, 10, 10, &owner));
    EXPECT_TRUE(backend.ShownPopups().empty());
    EXPECT_TRUE(SentOf(log, WM_INITMENUPOPUP).empty());
}

TEST_F(MenuTest, AnAppendedPopupGoesWithItsMenu)
{
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, kOpen, "Open");
    // Detaching keeps the destructor of sub from destroying the handle, which is about to belong
    // to the menu it is appended to.
    const HMENU subHandle = sub.Detach();
    HMENU menuHandle = nullptr;
    {
        CMenu menu;
        menu.CreatePopupMenu();
        ASSERT_TRUE(menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(subHandle), "Sub"));
        ASSERT_TRUE(menu.AppendMenu(MF_SEPARATOR));
        EXPECT_EQ(menu.GetSubMenu(0)->m_hMenu, subHandle);
        // The raw handle is kept to ask about the menu after its object has left the scope and
        // destroyed it, popup included.
        menuHandle = menu.m_hMenu;
    }
    EXPECT_FALSE(IsMenu(menuHandle));
    EXPECT_FALSE(IsMenu(subHandle));
    EXPECT_EQ(GetMenuItemCount(subHandle), -1);
}

TEST_F(MenuTest, AChosenCommandIsPostedToTheOwnerAfterTheMenuReturns)
{
    CMenu menu;
    menu.LoadMenu(kTreeMenu);
    CMenu* popup = menu.GetSubMenu(1);
    log.clear();
    // The choice must be queued before tracking, since TrackPopupMenu returns only when the popup
    // is finished.
    backend.QueuePopupChoice(kRename);
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 150, 60, &owner));
    ASSERT_EQ(backend.ShownPopups().size(), 1U);
    EXPECT_EQ(backend.ShownPopups()[0].point, CPoint(150, 60));
    ASSERT_EQ(SentOf(log, WM_INITMENUPOPUP).size(), 1U);
    EXPECT_EQ(SentOf(log, WM_INITMENUPOPUP)[0].wParam, reinterpret_cast<WPARAM>(popup->m_hMenu));
    // WM_INITMENUPOPUP was sent during the call, but the command still waits in the queue.
    EXPECT_TRUE(SentOf(log, WM_COMMAND).empty());
    user.RunUntilIdle();
    ASSERT_EQ(SentOf(log, WM_COMMAND).size(), 1U);
    EXPECT_EQ(SentOf(log, WM_COMMAND)[0].wParam, MAKEWPARAM(kRename, 0));
}

TEST_F(MenuTest, DismissingGrayedChoicesAndReturnedCommandsPostNothing)
{
    CMenu menu;
    menu.LoadMenu(kTreeMenu);
    CMenu* popup = menu.GetSubMenu(1);
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN, 10, 10, &owner));  // dismissed
    backend.QueuePopupChoice(40006);  // grayed
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN, 10, 10, &owner));
    // Delete sits in the nested popup, and with TPM_RETURNCMD its id comes back as the result
    // instead of being posted.
    backend.QueuePopupChoice(kDelete);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 10, 10, &owner), static_cast<BOOL>(kDelete));
    backend.QueuePopupChoice(0);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 10, 10, &owner), 0);
    // Running the queue first gives a wrongly posted command the chance to show up in the log.
    user.RunUntilIdle();
    EXPECT_TRUE(SentOf(log, WM_COMMAND).empty());
    EXPECT_EQ(backend.ShownPopups().size(), 4U);
}

} // namespace
