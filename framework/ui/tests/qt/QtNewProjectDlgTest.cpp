// The new-project dialog offscreen on Qt, through real input.

#include "testsupport/LogWnd.h"
#include "testsupport/qt/QtUser.h"

#include "framework/ui/NewProjectDlg.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/win32/MessageBoxCodes.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/Edit.h"

#include <gtest/gtest.h>

namespace {

// Drives the new-project dialog with real clicks and keys and checks the name it proposes, the
// names it refuses and the fields it leaves behind. The fixture's dialog starts with one proposed
// name and two existing ones. The helpers reach into its controls, so they work only while it is
// open, inside the OnShown callback. That callback must be set before DoModal and has to close the
// dialog itself. The last test uses its own dialog, which has no existing names.
class QtNewProjectDlgTest : public testing::Test {
protected:
    QtNewProjectDlgTest()
    {
        owner.CreateTopLevel(CRect(100, 100, 700, 600));
        user.WaitActive(&owner);
        dialog.m_name = "Project 3";
        dialog.m_existingNames.Add("Wall A");
        dialog.m_existingNames.Add("Wall B");
    }

    CString Name() const
    {
        CString text;
        dialog.GetDlgItemText(IDC_NEW_PROJECT_NAME, text);
        return text;
    }
    // True when the selection runs from 0 to the text's length and the field has the focus, so
    // that the next key typed would replace the whole name.
    bool AllNameSelected() const
    {
        int start = 0;
        int end = 0;
        static_cast<CEdit*>(dialog.GetDlgItem(IDC_NEW_PROJECT_NAME))->GetSel(start, end);
        return start == 0 && end == Name().GetLength() && CWnd::GetFocus() == dialog.GetDlgItem(IDC_NEW_PROJECT_NAME);
    }
    void ToggleCopy()
    {
        CRect box;
        dialog.GetDlgItem(IDC_NEW_PROJECT_COPY)->GetClientRect(&box);
        // Clicks 6 pixels from the control's left edge at half its height, so the dialog reacts as
        // it would to a user's mouse.
        user.Click(dialog.GetDlgItem(IDC_NEW_PROJECT_COPY), CPoint(6, box.CenterPoint().y));
    }
    void ChooseNextSource()
    {
        dialog.GetDlgItem(IDC_NEW_PROJECT_SOURCE)->SetFocus();
        // Moves one entry down the list: from Wall A at index 0 to Wall B, hence the expected
        // "Copy of Wall B".
        user.KeyClick(Qt::Key_Down);
    }
    void TypeName(const char* text)
    {
        dialog.GetDlgItem(IDC_NEW_PROJECT_NAME)->SetFocus();
        // Selects whatever is there first, so the text replaces the old name instead of being
        // added to it.
        user.KeyClick(Qt::Key_A, Qt::ControlModifier);
        user.Type(text);
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    CNewProjectDlg dialog{"Project", &owner};
};

TEST_F(QtNewProjectDlgTest, ChoosingTheOneToCopyProposesItsNameUntilTheUserTypes)
{
    user.OnShown(&dialog, [&] {
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(client, CRect(0, 0, 315, 171));
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Create New Project");
        EXPECT_EQ(Name(), "Project 3");
        EXPECT_TRUE(AllNameSelected());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_NEW_PROJECT_SOURCE)->IsWindowEnabled());

        ToggleCopy();
        EXPECT_TRUE(dialog.GetDlgItem(IDC_NEW_PROJECT_SOURCE)->IsWindowEnabled());
        EXPECT_TRUE(dialog.GetDlgItem(IDC_NEW_PROJECT_SOURCE_LABEL)->IsWindowEnabled());
        ChooseNextSource();
        EXPECT_EQ(Name(), "Copy of Wall B");
        EXPECT_TRUE(AllNameSelected());

        // Unticked without typing: the name proposed at opening comes back.
        ToggleCopy();
        EXPECT_EQ(Name(), "Project 3");
        EXPECT_FALSE(dialog.GetDlgItem(IDC_NEW_PROJECT_SOURCE)->IsWindowEnabled());

        ToggleCopy();
        TypeName("Mine");
        dialog.GetDlgItem(IDC_NEW_PROJECT_SOURCE)->SetFocus();
        // Back up to Wall A, which gives the source index 0 checked at the end. The typed name
        // must survive this change of source.
        user.KeyClick(Qt::Key_Up);
        EXPECT_EQ(Name(), "Mine");
        ToggleCopy();
        EXPECT_EQ(Name(), "Mine");
        // The fifth toggle: on, off, on, off, on. The dialog is therefore accepted with the copy
        // box ticked.
        ToggleCopy();
        user.KeyClick(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, "Mine");
    EXPECT_TRUE(dialog.m_copy);
    EXPECT_EQ(dialog.m_sourceIndex, 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(QtNewProjectDlgTest, BlankAndTakenNamesAreRefusedTrimmedAndCaseCounts)
{
    struct TCase {
        const char* typed;
        const char* message;
    };
    const TCase refused[] = {
        {"Wall A", "Please enter a unique name.  The current entry is the same as an existing one."},
        {"  Wall A  ", "Please enter a unique name.  The current entry is the same as an existing one."},
        {"   ", "Please enter a non-blank name."},
    };
    user.OnShown(&dialog, [&] {
        for (const TCase& c : refused) {
            // Drops the message of the previous round, so that the count of 1 below belongs to
            // this entry alone.
            ui.Clear();
            TypeName(c.typed);
            // A refused Enter leaves the dialog open, which lets the loop go on with the next
            // entry.
            user.KeyClick(Qt::Key_Return);
            ASSERT_EQ(ui.Messages().size(), 1U) << c.typed;
            EXPECT_EQ(ui.Messages()[0].text, c.message);
            EXPECT_EQ(ui.Messages()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
            // The field keeps its blanks as typed, even though the comparison ignored them.
            EXPECT_EQ(Name(), c.typed);
            EXPECT_TRUE(AllNameSelected());
        }
        // Trimmed to "wall a", this differs from "Wall A" only in case and is accepted.
        TypeName("  wall a ");
        user.KeyClick(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, "wall a");
    EXPECT_FALSE(dialog.m_copy);
}

TEST_F(QtNewProjectDlgTest, WithoutExistingNamesTheNameCanOnlyBeTypedAndTheTypeWordNamesTheCaption)
{
    CNewProjectDlg sets("Load Combination Set", &owner);
    user.OnShown(&sets, [&] {
        CString caption;
        sets.GetWindowText(caption);
        EXPECT_EQ(caption, "Create New Load Combination Set");
        EXPECT_FALSE(sets.GetDlgItem(IDC_NEW_PROJECT_COPY)->IsWindowEnabled());
        EXPECT_FALSE(sets.GetDlgItem(IDC_NEW_PROJECT_SOURCE)->IsWindowEnabled());
        user.Type("Seismic");
        user.KeyClick(Qt::Key_Return);
    });
    EXPECT_EQ(sets.DoModal(), IDOK);
    EXPECT_EQ(sets.m_name, "Seismic");
    // With nothing to copy from there is no selected source, and the index is -1.
    EXPECT_EQ(sets.m_sourceIndex, -1);
}

} // namespace
