// A new wall's footing page edited in the property dialog on Qt offscreen: Cancel puts the
// wall back as it was when the dialog opened, and the wall tells of it once.

#include "testsupport/LogWnd.h"
#include "testsupport/qt/QtUser.h"

#include "framework/core/Hints.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/PropertyCtrlDlg2.h"
#include "model/wall/RetWall.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <gtest/gtest.h>

namespace {

// Counts only the input-modified hints of the wall; the test sets the count back to zero to
// measure one step by itself.
class CModifiedCount : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR) override { count += hint == HINT_INPUT_MODIFIED ? 1 : 0; }
    int count = 0;
};

TEST(QtWallDialogCancel, CancelPutsTheToeLengthBackAndTheWallHearsOneChange)
{
    CScopedHeadlessUserInterface ui;
    CRetWall wall;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    owner.CreateTopLevel(CRect(100, 100, 700, 700));
    user.WaitActive(&owner);
    CModifiedCount heard;
    wall.Attach(&heard);
    const double height = wall.m_Height;

    CPropertyCtrlDlg2 dialog(&wall.GetFootingPage());
    dialog.m_width = 400;
    dialog.m_height = 600;
    // Registered before DoModal, which returns only when the dialog has closed; the edit and the
    // click on Cancel therefore run inside that call.
    user.OnShown(&dialog, [&] {
        CAutoPropertyCtrl2& grid = *dialog.GetPropertyCtrl();
        user.Settle();
        CPropertyItem2* toe = wall.GetPropertyPage()->GetFieldItem(7);
        // The item is fetched by number, so its label is checked first; otherwise a renumbered
        // page would have the test edit some other field.
        ASSERT_EQ(toe->GetLabel(), "Toe Length");
        user.Click(&grid, toe->GetValueRect().CenterPoint());
        // Selects the old text, so that the typing replaces it and is not added to it.
        user.KeyClick(Qt::Key_A, Qt::ControlModifier);
        user.Type("5 ft");
        user.KeyClick(Qt::Key_Return);
        // 5 x 12 = 60 inches. This shows that the edit reached the wall while the dialog was open;
        // without it, the old value found after Cancel would prove nothing.
        EXPECT_DOUBLE_EQ(wall.m_ToeLength, 60.0);
        // Drops the hints of the edit itself, leaving only those that Cancel causes.
        heard.count = 0;
        const CDrawnButton* cancel = dialog.GetButtonManager().GetButton(0);
        ASSERT_EQ(cancel->m_text, "Cancel");
        user.Click(&dialog, cancel->m_rect.CenterPoint());
    });
    EXPECT_EQ(dialog.DoModal(), CModalWnd::resultCancel);
    // A new wall's toe is 4 ft, stored as 48 inches.
    EXPECT_DOUBLE_EQ(wall.m_ToeLength, 48.0);
    EXPECT_DOUBLE_EQ(wall.m_Height, height);
    EXPECT_EQ(heard.count, 1);
    // The observer was declared after the wall and is destroyed before it, so it is detached
    // first.
    wall.Detach(&heard);
}

} // namespace
