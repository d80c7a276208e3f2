/*
 * Shows a CMenu popup as a real QMenu and checks its place, its items and how the choice gets back
 * to the owner window. TrackPopupMenu blocks while the menu is open, so a callback registered
 * beforehand chooses an item or presses Esc; the owner's message log then tells what was sent and
 * when.
 */
#include "platform/wnd/Menu.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/LogWnd.h"
#include "testsupport/qt/QtUser.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr UINT kListMenu = 60251;
constexpr UINT kDeleteProject = 40005;

// Runs during static initialisation, before the tests, so the fixture can load the menu by its id.
const bool registered = RegisterMenuResource(kListMenu, {
    MenuPopup("List Wnd Popup", {MenuCommand(40002, "Add &New Item To List"), MenuCommand(kDeleteProject, "&Delete")}),
});

class QtPopupMenuTest : public testing::Test {
protected:
    QtPopupMenuTest()
    {
        owner.CreateTopLevel(CRect(100, 100, 400, 300));
        user.WaitActive(&owner);
        menu.LoadMenu(kListMenu);
        popup = menu.GetSubMenu(0);
        // Drops the messages from creating and activating the owner, so the tests count just their
        // own.
        log.clear();
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    CMenu menu;
    CMenu* popup = nullptr;
};

TEST_F(QtPopupMenuTest, TheChosenItemArrivesAsACommandAfterTheMenuReturned)
{
    ASSERT_TRUE(registered);
    QPoint shownAt;
    QStringList items;
    user.OnNextPopupMenu([&](QMenu& qmenu) {
        shownAt = qmenu.pos();
        for (const QAction* action : qmenu.actions())
            items << action->text();
        CQtUser::Choose(qmenu, "&Delete");
    });
    ASSERT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 150, 160, &owner));
    EXPECT_EQ(shownAt, QPoint(150, 160));
    EXPECT_EQ(items, (QStringList{"Add &New Item To List", "&Delete"}));
    // The command is posted, not sent: on return the log holds the init message alone, and Settle
    // below delivers WM_COMMAND.
    EXPECT_EQ(Filtered(log, {WM_INITMENUPOPUP, WM_COMMAND}, {"init", "command"}), std::vector<std::string>{"owner:init"});
    user.Settle();
    const auto commands = SentOf(log, WM_COMMAND);
    ASSERT_EQ(commands.size(), 1U);
    EXPECT_EQ(LOWORD(commands[0].wParam), kDeleteProject);
}

TEST_F(QtPopupMenuTest, EscChoosesNothingAndTheReturnFlagPostsNothing)
{
    user.OnNextPopupMenu([](QMenu& qmenu) { QTest::keyClick(&qmenu, Qt::Key_Escape); });
    // Without TPM_RETURNCMD the result tells that the menu was shown, not that something was
    // chosen, so Esc gives TRUE too.
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN, 150, 160, &owner));
    user.OnNextPopupMenu([](QMenu& qmenu) { CQtUser::Choose(qmenu, "&Delete"); });
    // With TPM_RETURNCMD the result is the chosen id itself, and no WM_COMMAND may follow even
    // after Settle.
    EXPECT_EQ(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 150, 160, &owner), static_cast<BOOL>(kDeleteProject));
    user.Settle();
    EXPECT_TRUE(SentOf(log, WM_COMMAND).empty());
    EXPECT_EQ(SentOf(log, WM_INITMENUPOPUP).size(), 2U);
}

} // namespace
