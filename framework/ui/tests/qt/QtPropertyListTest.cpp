// The list dialog the grid's dialog service opens, offscreen on Qt through real input.

#include "testsupport/LogWnd.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include "framework/ui/PropertyListDlg.h"
#include "framework/ui/PropertyListWnd.h"
#include "framework/ui/StandardPropertyDialogs.h"
#include "framework/ui/tests/ListTestCollection.h"
#include "framework/ui/tests/qt/PropertyDialogUser.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/WindowPlace.h"


#include <gtest/gtest.h>

namespace {

// The dialog is modal, so its checks are handed over first and run while the service call near the
// end is still waiting.
TEST(QtPropertyList, TheServiceOpensTheListWithItsButtonsAndTheClickedRowSelected)
{
    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    owner.CreateTopLevel(CRect(100, 100, 700, 700));
    user.WaitActive(&owner);
    CTestEntries cases;
    for (const char* name : {"Dead Load", "Live Load", "Wind Load"})
        cases.Add(name, "1.0");
    TPropertyListSetup setup;
    setup.title = "Load Cases";
    setup.buttons = TRUE;
    setup.columns.Add({CTestEntry::nameId, 3.0});

    WhenDialogActive<CPropertyListDlg>([&](CPropertyListDlg& shown) {
        CPropertyListDlg* dialog = &shown;
        CRect client;
        dialog->GetClientRect(&client);
        // The list keeps 12 pixels free at the left, top and right (344 - 332 = 12); the 47 below
        // it hold the buttons.
        EXPECT_EQ(client, CRect(0, 0, 344, 371));
        CPropertyListWnd& list = *dialog->GetListWnd();
        EXPECT_EQ(PlaceInParent(list), CRect(12, 12, 332, 324));
        ASSERT_NE(list.GetButtonManager(), nullptr);
        user.Settle();
        EXPECT_EQ(list.GetButtonManager()->GetButtonCount(), 3);
        // Rows start at y 18 and are 14 high: (40 - 18) / 14 gives row 1, "Live Load".
        user.Click(&list, CPoint(100, 40));
        EXPECT_EQ(list.GetSelectedIndex(), 1);
        // Buttons of 50 pixels, the band, rows of 14 pixels from y 18 in the list.
        const QImage image = user.Grab(dialog);
        // The image is in dialog coordinates, 12 more than in the list. So y 20 is 8 in the list,
        // above the rows; y 50 is 38, in the selected row 1; y 36 is 24, in the unselected row 0.
        EXPECT_EQ(image.pixelColor(250, 20), QColor(240, 240, 240));
        EXPECT_EQ(image.pixelColor(250, 50), QColor(240, 240, 255));
        EXPECT_EQ(image.pixelColor(250, 36), QColor(255, 255, 255));
        EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/property-list-dialog.png", ZV_TEST_OUTPUT_DIR));
        const CDrawnButton* ok = dialog->GetButtonManager().GetButton(0);
        // Comes last, since OK ends the dialog and lets DoPropertyListDialog return.
        user.Click(dialog, ok->m_rect.CenterPoint());
    });
    CStandardPropertyDialogs dialogs;
    dialogs.DoPropertyListDialog(cases, setup);
    EXPECT_EQ(cases.GetCount(), 3);
}

} // namespace
