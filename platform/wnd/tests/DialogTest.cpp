/*
 * Checks how dialog templates become windows in pixels and how a dialog treats keys, focus, its
 * owner and its result. The unit and mnemonic functions are called directly; the rest runs real
 * dialogs on the backend without a screen. DoModal() returns only when the dialog is over, so a
 * test queues its user actions first, the modal loop runs them one after another, and the answer
 * and the members are checked afterwards. An action has to end the dialog or leave that to a later
 * one, because a loop with an empty queue gives up with -1.
 */
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/DialogKeys.h"
#include "platform/wnd/DialogUnits.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/MessageMap.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WinApp.h"
#include "testsupport/LogWnd.h"
#include "testsupport/NameDialog.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Dialog units in pixels for the base units of an 8-point "MS Sans Serif" at 96 dpi (6, 12),
// worked by hand from the platform's rule: each edge on its own, x * 6 / 4 and y * 12 / 8,
// halves away from zero.
TEST(DialogUnits, EachEdgeMapsOnItsOwnWithHalvesAwayFromZero)
{
    // The templates give a position and a size, but the cases hold edges: the edit at 7, 20 of 196
    // x 12 becomes 7, 20, 203, 32.
    struct TCase {
        const char* what;
        CRect units;  // edges
        CRect pixels;
    };
    // For the check box, left 7 gives 10.5 and so 11, and right 134 gives 201, a width of 190.
    // Scaling the width 127 by itself would give 190.5 and so 191, which is why the edges are
    // mapped and not the sizes. Left of the origin, -7 gives -10.5 and so -11.
    const TCase cases[] = {
        {"the client of 210 x 114", CRect(0, 0, 210, 114), CRect(0, 0, 315, 171)},
        {"edit 7, 20, 196 x 12", CRect(7, 20, 203, 32), CRect(11, 30, 305, 48)},
        {"check box 7, 48, 127 x 10", CRect(7, 48, 134, 58), CRect(11, 72, 201, 87)},
        {"combo 51, 62, 152 x 77", CRect(51, 62, 203, 139), CRect(77, 93, 305, 209)},
        {"OK 96, 92, 50 x 14", CRect(96, 92, 146, 106), CRect(144, 138, 219, 159)},
        {"Cancel 153, 92, 50 x 14", CRect(153, 92, 203, 106), CRect(230, 138, 305, 159)},
        {"the client of 450 x 350", CRect(0, 0, 450, 350), CRect(0, 0, 675, 525)},
        {"edit 7, 7, 436 x 316", CRect(7, 7, 443, 323), CRect(11, 11, 665, 485)},
        {"the client of 423 x 233", CRect(0, 0, 423, 233), CRect(0, 0, 635, 350)},
        {"left of the origin", CRect(-7, -1, -3, 0), CRect(-11, -2, -5, 0)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DialogUnitsToPixels(c.units, CSize(6, 12)), c.pixels) << c.what;
}

TEST(DialogUnits, BaseUnitsComeFromTheLettersAndTheCellHeight)
{
    // The recording device: 8 pixels a character, lines as high as |lfHeight|.
    CRecordingDC dc;
    // At 96 dpi, 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11. The negative sign of
    // lfHeight asks for the height of the characters and not of the cell.
    const CFont font = PointFont(dc, "MS Sans Serif", 8);
    EXPECT_EQ(font.GetLogFontRecord().lfHeight, -11);
    EXPECT_STREQ(font.GetLogFontRecord().lfFaceName, "MS Sans Serif");
    // (52 * 8 / 26 + 1) / 2 = 8 across, 11 down.
    EXPECT_EQ(GetDialogBaseUnits(dc, font), CSize(8, 11));
    // Seven pixels a character make the halving uneven, unlike the whole average of the device
    // above.
    CRecordingDC narrow(7);
    // (52 * 7 / 26 + 1) / 2 = 7 (whole pixels throughout).
    EXPECT_EQ(GetDialogBaseUnits(narrow, font).cx, 7);
}

TEST(DialogKeys, MnemonicsAreTheLetterAfterASingleAmpersand)
{
    // A doubled ampersand is a literal one and marks nothing. In "A&&&b" the first two form that
    // literal and the third marks the b. The letter comes back in upper case, and 0 stands for no
    // mnemonic, also when nothing follows the ampersand.
    const std::pair<const char*, char> cases[] = {
        {"&Create as a copy", 'C'}, {"Save &as", 'A'}, {"Fish && chips", 0}, {"A&&&b", 'B'}, {"Ends &", 0}, {"None", 0},
    };
    for (const auto& [text, letter] : cases)
        EXPECT_EQ(MnemonicOf(text), letter) << text;
}

class DialogTest : public testing::Test {
protected:
    // The work area and the owner's rectangle are fixed because the centring test computes from
    // them: the owner's middle is (500, 400).
    DialogTest()
    {
        ui.SetMonitorWorkAreas({CRect(0, 0, 1920, 1040)});
        owner.CreateTopLevel(CRect(100, 100, 900, 700));
    }

    // The id of the control that has the focus.
    static int FocusId()
    {
        // Answers 0 when no window has the focus, so a lost focus shows up as a wrong id and not
        // as a crash.
        CWnd* focus = CWnd::GetFocus();
        return focus != nullptr ? focus->GetDlgCtrlID() : 0;
    }
    // Has to be called before DoModal(), which runs the queued actions from its loop. The actions
    // hold references to locals of the test, so they must have run before the test returns.
    void Queue(std::function<void()> action) { backend.QueueUserAction(std::move(action)); }
    static CString TextOf(const CWnd* window)
    {
        CString text;
        window->GetWindowText(text);
        return text;
    }

    // As user needs the backend and owner needs the log, these stay in this order; owner is then
    // destroyed first.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLogWnd owner{log, "owner"};
};

TEST_F(DialogTest, ItsControlsAreMadeFromTheTemplateInItsFont)
{
    CNameDialog dialog(&owner);
    dialog.m_name = "Wall";
    dialog.m_sources = {"Wall A", "Wall B"};
    dialog.m_source = 1;
    // The checks sit inside the action because the dialog's windows exist only while DoModal()
    // runs.
    Queue([&] {
        // The recording device's base units are (8, 11): 210 x 114 units make 420 x 157 pixels,
        // and a frame of 3 with a caption of 23 goes around them.
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(client, CRect(0, 0, 420, 157));
        CRect window;
        dialog.GetWindowRect(&window);
        EXPECT_EQ(window.Size(), CSize(426, 186));
        EXPECT_EQ(TextOf(&dialog), "Create New Project");

        struct TItem {
            int id;
            const char* kind;
            CRect rect;
        };
        // Worked with the base units (8, 11): x * 8 / 4 and y * 11 / 8. The name edit has the
        // edges 7, 20, 203, 32 in units; 20 gives 27.5 and so 28, and 32 gives 44.
        const TItem items[] = {
            {kNameLabel, "static", CRect(14, 10, 406, 21)},
            {kNameEdit, "edit", CRect(14, 28, 406, 44)},
            {kCopyCheck, "button", CRect(14, 66, 268, 80)},
            {kSourceCombo, "combo box", CRect(102, 85, 406, 104)},  // closed: 11 + 8 high
            {IDOK, "button", CRect(192, 127, 292, 146)},
            {IDCANCEL, "button", CRect(306, 127, 406, 146)},
        };
        for (const TItem& item : items) {
            CWnd* control = dialog.GetDlgItem(item.id);
            // Stops this action at a missing control, since the lines below use the pointer.
            ASSERT_NE(control, nullptr) << item.id;
            CRect rect;
            control->GetWindowRect(&rect);
            // The window rectangle is in screen coordinates, while the expected ones count from
            // the dialog's client corner.
            dialog.ScreenToClient(&rect);
            EXPECT_EQ(rect, item.rect) << item.id;
            EXPECT_EQ(control->GetFont()->GetLogFontRecord().lfHeight, -11) << item.id;
            EXPECT_STREQ(control->GetFont()->GetLogFontRecord().lfFaceName, "MS Sans Serif") << item.id;
        }
        // Each control is an object of its class.
        EXPECT_NE(dynamic_cast<CEdit*>(dialog.GetDlgItem(kNameEdit)), nullptr);
        EXPECT_NE(dynamic_cast<CButton*>(dialog.GetDlgItem(kCopyCheck)), nullptr);
        auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(kSourceCombo));
        ASSERT_NE(combo, nullptr);
        CRect dropped;
        combo->GetDroppedControlRect(&dropped);
        // The template's bottom edge of 139 units maps to 191, but as the bottom of the dropped
        // list. The closed field ends at 104.
        EXPECT_EQ(dropped.Height(), 191 - 85);
        // The members went into the controls, and the focus to the first tab stop with its
        // text selected.
        EXPECT_EQ(combo->GetCount(), 2);
        EXPECT_EQ(combo->GetCurSel(), 1);
        EXPECT_EQ(FocusId(), kNameEdit);
        int start = 0;
        int end = 0;
        static_cast<CEdit*>(dialog.GetDlgItem(kNameEdit))->GetSel(start, end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 4));
        // A dialog rectangle maps as its controls do.
        CRect units(7, 20, 203, 32);
        dialog.MapDialogRect(&units);
        EXPECT_EQ(units, CRect(14, 28, 406, 44));
        // Ends the loop with a known answer. Without it the queue would be empty and DoModal()
        // would answer -1.
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Proves that the action ran. Had it not, none of the checks inside it would have been made.
    EXPECT_FALSE(backend.HasUserActions());
}

TEST_F(DialogTest, TypedNameAndEnterAnswerOkWhileEscKeepsTheMembers)
{
    CNameDialog typed(&owner);
    // No click is needed first, because the dialog opens with the focus in the name edit. Enter
    // then acts as OK, which copies the text into the member.
    Queue([&] { user.Type("Wall A"); user.KeyPress(VK_RETURN); });
    EXPECT_EQ(typed.DoModal(), IDOK);
    EXPECT_EQ(typed.m_name, "Wall A");

    CNameDialog escaped(&owner);
    escaped.m_name = "Old";
    // The typed text reaches the control, but Esc ends the dialog without copying it back, so the
    // member still reads "Old".
    Queue([&] { user.Type("New"); user.KeyPress(VK_ESCAPE); });
    EXPECT_EQ(escaped.DoModal(), IDCANCEL);
    EXPECT_EQ(escaped.m_name, "Old");

    CNameDialog closed(&owner);
    closed.m_name = "Old";
    // Closing the window counts as Cancel and, like Esc, is answered with IDCANCEL.
    Queue([&] { closed.SendMessage(WM_CLOSE); });
    EXPECT_EQ(closed.DoModal(), IDCANCEL);
    EXPECT_FALSE(::IsWindow(closed.m_hWnd));
}

TEST_F(DialogTest, ARefusedValueKeepsTheDialogOpenWithTheControlFocused)
{
    CNameDialog dialog(&owner);
    dialog.m_sources = {"Wall A"};
    // The name is still empty when Enter asks for OK. Tab first moves the focus off the name edit,
    // so finding it there again later shows that the refusal moved it back.
    Queue([&] {
        user.KeyPress(VK_TAB);
        user.KeyPress(VK_RETURN);
    });
    // A separate action, so it runs only if the loop goes on after the refused OK.
    Queue([&] {
        EXPECT_TRUE(dialog.IsWindowVisible());
        EXPECT_EQ(FocusId(), kNameEdit);
        user.Type("B");
        user.KeyPress(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // One box for the first Enter and none for the second, which had the name "B" to accept.
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text, "Please enter a name.");
    EXPECT_EQ(dialog.m_name, "B");
}

TEST_F(DialogTest, TabRunsTheTabStopsInOrderAndWraps)
{
    CNameDialog dialog(&owner);
    std::vector<int> forward;
    std::vector<int> backward;
    // Five Tabs visit the other four stops and come back to the name edit. Five more with Shift
    // held go round the other way, so the last part starts at the name edit again.
    Queue([&] {
        forward.push_back(FocusId());
        for (int i = 0; i < 5; ++i) {
            user.KeyPress(VK_TAB);
            forward.push_back(FocusId());
        }
        user.KeyDown(VK_SHIFT);
        for (int i = 0; i < 5; ++i) {
            user.KeyPress(VK_TAB);
            backward.push_back(FocusId());
        }
        // Shift has to be up before the next Tab, which is meant to run forward: from the name
        // edit past the hidden check box and the disabled combo box to OK.
        user.KeyUp(VK_SHIFT);
        // A control that is hidden or disabled is passed over.
        dialog.GetDlgItem(kCopyCheck)->ShowWindow(SW_HIDE);
        dialog.GetDlgItem(kSourceCombo)->EnableWindow(FALSE);
        user.KeyPress(VK_TAB);
        forward.push_back(FocusId());
        user.KeyPress(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(forward, (std::vector<int>{kNameEdit, kCopyCheck, kSourceCombo, IDOK, IDCANCEL, kNameEdit, IDOK}));
    EXPECT_EQ(backward, (std::vector<int>{IDCANCEL, IDOK, kSourceCombo, kCopyCheck, kNameEdit}));
}

TEST_F(DialogTest, EnterClicksTheFocusedButtonElseTheDefaultOne)
{
    CNameDialog onCancel(&owner);
    // With a name set, OK would be accepted and answer IDOK. The IDCANCEL below therefore shows
    // that Enter went to the focused Cancel button.
    onCancel.m_name = "Kept";
    Queue([&] {
        onCancel.GotoDlgCtrl(onCancel.GetDlgItem(IDCANCEL));
        user.KeyPress(VK_RETURN);
    });
    EXPECT_EQ(onCancel.DoModal(), IDCANCEL);

    // A disabled default button takes no Enter.
    CNameDialog disabled(&owner);
    disabled.m_name = "Kept";
    bool stayed = false;
    Queue([&] {
        disabled.GetDlgItem(IDOK)->EnableWindow(FALSE);
        user.KeyPress(VK_RETURN);
    });
    // Looks at the dialog only after the loop has gone on past the Enter, then ends it with Esc,
    // so that IDCANCEL comes from here.
    Queue([&] {
        stayed = disabled.IsWindowVisible() != FALSE;
        user.KeyPress(VK_ESCAPE);
    });
    EXPECT_EQ(disabled.DoModal(), IDCANCEL);
    EXPECT_TRUE(stayed);
}

TEST_F(DialogTest, AltAndALetterClicksItsButton)
{
    CNameDialog dialog(&owner);
    dialog.m_name = "Wall";
    std::vector<int> heard;
    // Alt with the letter ticks the check box and also moves the focus to it. Enter on a check box
    // still goes to the default button, so the dialog ends with IDOK and the tick arrives in
    // m_copy.
    Queue([&] {
        user.KeyDown(VK_MENU);
        user.KeyPress('C');
        user.KeyUp(VK_MENU);
        heard.push_back(dialog.IsDlgButtonChecked(kCopyCheck));
        heard.push_back(FocusId());
        user.KeyPress(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(heard, (std::vector<int>{BST_CHECKED, kCopyCheck}));
    EXPECT_EQ(dialog.m_copy, 1);
    EXPECT_EQ(dialog.m_name, "Wall");
}

// A dialog for the rest of the keys: labels that pass the focus on, a multi-line edit that
// keeps Enter, a push button with a mnemonic, and controls that keep Tab.
inline constexpr UINT kKeysDialog = 9001;
// The constant exists so that the registration runs during static initialisation, ahead of the
// tests. The order of the items matters: a label hands its mnemonic on to the control after it, so
// "&Name:" leads to 101 and "N&otes:" to 103. Item 105 has no WS_VISIBLE on purpose, and a test
// checks that it stays hidden.
const bool kKeysDialogRegistered = RegisterDialogResource(
    kKeysDialog, {"Keys", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8, 200, 120,
                  {
                      {WC_STATIC, "&Name:", 100, 7, 7, 40, 8, WS_VISIBLE},
                      {WC_EDIT, "", 101, 50, 7, 100, 12, WS_VISIBLE | WS_BORDER | WS_TABSTOP},
                      {WC_STATIC, "N&otes:", 102, 7, 24, 40, 8, WS_VISIBLE},
                      {WC_EDIT, "", 103, 50, 24, 100, 40, WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP},
                      {WC_BUTTON, "&Apply", 104, 7, 70, 50, 14, WS_VISIBLE | WS_TABSTOP},
                      {WC_STATIC, "", 105, 7, 90, 100, 1, SS_ETCHEDHORZ},
                      {WC_BUTTON, "OK", IDOK, 90, 100, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
                      {WC_BUTTON, "Cancel", IDCANCEL, 143, 100, 50, 14, WS_VISIBLE | WS_TABSTOP},
                  }});

// Keeps Tab through its own PreTranslateMessage, as an editor inside a dialog does.
class CTabEater : public CWnd {
public:
    int m_eaten = 0;

    // TRUE says the message is used up, so the dialog never moves the focus for this Tab. Other
    // messages answer FALSE and take their usual way, which is how Esc can still reach the dialog.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
            ++m_eaten;
            return TRUE;
        }
        return FALSE;
    }
};

// Keeps Tab by asking for it.
class CTabWanter : public CWnd {
public:
    int m_tabs = 0;

protected:
    // The dialog asks the focused control for this code before it acts on a key. With DLGC_WANTTAB
    // the Tab arrives at the control as an ordinary key and is counted in OnKeyDown().
    UINT OnGetDlgCode() override { return DLGC_WANTTAB; }
    void OnKeyDown(UINT key, UINT, UINT) override { m_tabs += key == VK_TAB ? 1 : 0; }
};

// Adds the two Tab keepers to the template's controls. They and the counters are members, so the
// test can still read them after DoModal() has closed the windows.
class CKeysDialog : public CDialog {
public:
    explicit CKeysDialog(CWnd* parent) : CDialog(kKeysDialog, parent) {}

    CTabEater m_eater;
    CTabWanter m_wanter;
    int m_applied = 0;

    BOOL OnInitDialog() override
    {
        // Both need the dialog's window as their parent, so they are created here and not in the
        // constructor. Their ids 200 and 201 are what the test finds as the focus.
        m_eater.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(300, 0, 320, 20), this, 200);
        m_wanter.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(300, 30, 320, 50), this, 201);
        return CDialog::OnInitDialog();
    }

protected:
    void OnApply() { ++m_applied; }

    DECLARE_MESSAGE_MAP()
};

// Routes the click notification of button 104 to OnApply(), which is how Alt and A gets counted.
BEGIN_MESSAGE_MAP(CKeysDialog, CDialog)
    ControlEntry(BN_CLICKED, 104, &CKeysDialog::OnApply),
END_MESSAGE_MAP()

TEST_F(DialogTest, ControlsKeepTheKeysTheyAskForAndLabelsPassTheFocusOn)
{
    CKeysDialog dialog(&owner);
    std::vector<int> focus;
    // Alt stays down for three letters: O goes through its label to 103, N to 101, and A clicks
    // Apply while the focus stays at 101. Here the push button takes no focus, unlike the check
    // box in the test above.
    Queue([&] {
        EXPECT_FALSE(dialog.GetDlgItem(105)->IsWindowVisible());  // no WS_VISIBLE: hidden
        user.KeyDown(VK_MENU);
        user.KeyPress('O');
        focus.push_back(FocusId());
        user.KeyPress('N');
        focus.push_back(FocusId());
        user.KeyPress('A');
        user.KeyUp(VK_MENU);
        focus.push_back(FocusId());
        // Enter makes a new line in the notes; Esc still cancels from there.
        dialog.GotoDlgCtrl(dialog.GetDlgItem(103));
        user.Type("a");
        // The edit's ES_WANTRETURN keeps this Enter from the default button, so the dialog stays
        // open and the text gains a line break.
        user.KeyPress(VK_RETURN);
        user.Type("b");
        EXPECT_EQ(TextOf(dialog.GetDlgItem(103)), "a\r\nb");
        EXPECT_TRUE(dialog.IsWindowVisible());
        // The eater and the wanter keep Tab.
        dialog.m_eater.SetFocus();
        user.KeyPress(VK_TAB);
        focus.push_back(FocusId());
        dialog.m_wanter.SetFocus();
        user.KeyPress(VK_TAB);
        focus.push_back(FocusId());
        user.KeyPress(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The last two entries show that Tab left the focus where it was, and the counters below that
    // each control received its Tab once.
    EXPECT_EQ(focus, (std::vector<int>{103, 101, 101, 200, 201}));
    EXPECT_EQ(dialog.m_applied, 1);
    EXPECT_EQ(dialog.m_eater.m_eaten, 1);
    EXPECT_EQ(dialog.m_wanter.m_tabs, 1);
}

TEST_F(DialogTest, TheOwnerAndTheOtherWindowsTakeNoInputWhileItRuns)
{
    CLogWnd tool(log, "tool");
    tool.CreateTopLevel(CRect(1000, 100, 1100, 200));
    // Makes the owner active before the dialog runs, so the check afterwards can tell that
    // activation went back to it.
    owner.SetActiveWindow();
    CNameDialog dialog(&owner);
    dialog.m_name = "Wall";
    Queue([&] {
        EXPECT_FALSE(owner.IsWindowEnabled());
        EXPECT_FALSE(tool.IsWindowEnabled());
        EXPECT_TRUE(dialog.IsWindowEnabled());
        EXPECT_EQ(CWnd::GetActiveWindow(), &dialog);
        // The dialog covers (287, 307) to (713, 493), so (110, 110) falls on the owner and (1010,
        // 110) on the tool window. An empty log then means that the disabled windows heard
        // nothing, not that the dialog was in the way.
        log.clear();
        user.Click(CPoint(110, 110));
        user.Click(CPoint(1010, 110));
        EXPECT_TRUE(SentOf(log, WM_LBUTTONDOWN).empty());
        user.KeyPress(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_TRUE(tool.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetActiveWindow(), &owner);

    // A window disabled before stays disabled.
    tool.EnableWindow(FALSE);
    // The same dialog object is run a second time. It must enable again only those windows it
    // disabled itself, so the tool window stays disabled.
    Queue([&] { user.KeyPress(VK_ESCAPE); });
    dialog.DoModal();
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_FALSE(tool.IsWindowEnabled());

    // Without a parent the application's main window is the owner.
    CWinApp app;
    app.m_pMainWnd = &tool;
    // Enabled again first, so that finding it disabled inside the action is the dialog's doing.
    tool.EnableWindow(TRUE);
    CNameDialog orphan;
    Queue([&] {
        EXPECT_FALSE(tool.IsWindowEnabled());
        user.KeyPress(VK_ESCAPE);
    });
    EXPECT_EQ(orphan.DoModal(), IDCANCEL);
    EXPECT_TRUE(tool.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetActiveWindow(), &tool);
}

TEST_F(DialogTest, ItIsCentredOnItsOwnerInsideTheNearestWorkArea)
{
    ui.SetMonitorRects({CRect(0, 0, 1920, 1080), CRect(1920, 0, 3200, 1024)});
    ui.SetMonitorWorkAreas({CRect(0, 0, 1920, 1040), CRect(1920, 0, 3200, 1000)});
    CLogWnd right(log, "right");
    // Its middle is (2200, 950), so plain centring would put the dialog at y = 857 with its bottom
    // at 1043. The work area of that monitor ends at 1000, so the top is pushed up to 1000 - 186 =
    // 814.
    right.CreateTopLevel(CRect(2000, 900, 2400, 1000));
    struct TCase {
        const char* what;
        CWnd* owner;
        CPoint topLeft;
    };
    // The window is 426 x 186 on the recording device: halves 213 and 93.
    const TCase cases[] = {
        {"on the owner", &owner, CPoint(500 - 213, 400 - 93)},
        {"without an owner: the primary work area", nullptr, CPoint(960 - 213, 520 - 93)},
        {"pushed up into the second monitor's work area", &right, CPoint(2200 - 213, 1000 - 186)},
    };
    for (const TCase& c : cases) {
        CNameDialog dialog(c.owner);
        CRect placed;
        // The rectangle is copied out while the window exists; after DoModal() there is none left
        // to ask.
        Queue([&] {
            dialog.GetWindowRect(&placed);
            dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        EXPECT_EQ(placed.TopLeft(), c.topLeft) << c.what;
    }
}

// Ends itself during its own start and records whether it was shown on the way.
class CEndingDialog : public CNameDialog {
public:
    using CNameDialog::CNameDialog;

    bool m_shown = false;

    BOOL OnInitDialog() override
    {
        CNameDialog::OnInitDialog();
        // The loop has not begun waiting yet, so this result has to be kept until then. The second
        // call must not replace the 7.
        EndDialog(7);
        EndDialog(8);
        return TRUE;
    }

protected:
    // A nonzero wParam of WM_SHOWWINDOW means the window is about to appear. The message still
    // goes on to the base class, so watching changes nothing.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SHOWWINDOW && wParam)
            m_shown = true;
        return CNameDialog::WindowProc(message, wParam, lParam);
    }
};

TEST_F(DialogTest, TheFirstEndWinsAndADialogEndedWhileItStartsNeverShows)
{
    CEndingDialog dialog(&owner);
    // No action is queued, so a dialog that went on to wait would answer -1. The 7 shows that it
    // never did.
    EXPECT_EQ(dialog.DoModal(), 7);
    EXPECT_FALSE(dialog.m_shown);
    EXPECT_TRUE(owner.IsWindowEnabled());

    // The same rule for a dialog that is already running: 3 stays and 4 is ignored.
    CNameDialog twice(&owner);
    Queue([&] {
        twice.EndDialog(3);
        twice.EndDialog(4);
    });
    EXPECT_EQ(twice.DoModal(), 3);
}

// A template that can be found but not built, because its single item names a class that does not
// exist. The visible text of the error has to carry the id 9002.
const bool kBadClassRegistered = RegisterDialogResource(
    9002, {"Bad", WS_POPUP | WS_CAPTION, "MS Shell Dlg", 8, 100, 50, {{"NoSuchClass", "", 300, 0, 0, 10, 10, WS_VISIBLE}}});

TEST_F(DialogTest, AnUnknownTemplateOrClassAnswersMinusOneAfterOneErrorBox)
{
    const std::pair<UINT, const char*> cases[] = {{9999, "9999"}, {9002, "9002"}};
    for (const auto& [id, named] : cases) {
        // Empties the list of boxes, so that the count of one holds for each case on its own.
        ui.Clear();
        CDialog dialog(id, &owner);
        EXPECT_EQ(dialog.DoModal(), -1) << id;
        ASSERT_EQ(ui.Messages().size(), 1U) << id;
        // Find() answers -1 when the id is not in the text, so the box has to name the template
        // that failed.
        EXPECT_NE(ui.Messages()[0].text.Find(named), -1) << ui.Messages()[0].text;
        EXPECT_TRUE(owner.IsWindowEnabled());
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
    // A dialog whose loop has nothing more to wait for gives up, and the owner comes back.
    CNameDialog waiting(&owner);
    // Nothing is queued here, which is what a forgotten EndDialog() in a test would look like: -1,
    // with the window destroyed and the owner enabled.
    EXPECT_EQ(waiting.DoModal(), -1);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_FALSE(::IsWindow(waiting.m_hWnd));
}

TEST_F(DialogTest, AModelessDialogShowsWithAVisibleTemplateAndHidesWhenEnded)
{
    RegisterDialogResource(9003, {"Tool", WS_POPUP | WS_CAPTION | WS_VISIBLE, "MS Shell Dlg", 8, 100, 50,
                                  {{WC_BUTTON, "OK", IDOK, 10, 10, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP}}});
    CDialog dialog;
    // Create() returns at once and runs no loop. WS_VISIBLE in the template shows the dialog
    // without a call to ShowWindow(), and the owner stays enabled.
    ASSERT_TRUE(dialog.Create(9003, &owner));
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_TRUE(owner.IsWindowEnabled());
    // Sent directly and not queued, as no modal loop is waiting. OK only hides a modeless dialog,
    // so its handle remains valid afterwards.
    user.KeyPress(VK_RETURN);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
}

} // namespace
