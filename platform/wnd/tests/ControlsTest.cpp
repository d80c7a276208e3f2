/*
 * Drives the child controls on a backend without a screen and checks what each control then
 * answers and which notifications its parent hears. A test creates controls under the fixture's
 * parent window, changes them either as a user, through clicks and keys, or as the program,
 * through their own methods, and reads the state back. The parent writes into a log that the whole
 * fixture shares, so the log is cleared before a test counts notifications itself. Steps within a
 * test often build on the state that earlier steps left.
 */
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/NullControls.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/ProgressCtrl.h"
#include "platform/wnd/ToolTipCtrl.h"
#include "platform/wnd/VirtualKeys.h"
#include "testsupport/LogWnd.h"
#include "testsupport/UserChangeCases.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ControlsTest : public testing::Test {
protected:
    // The body runs after the members are built, so the backend and the log exist before the
    // window is created. The corner at (0, 0) lets the tests take their click points straight from
    // the children's rectangles.
    ControlsTest() { parent.CreateTopLevel(CRect(0, 0, 400, 300)); }

    // The notifications the parent heard, as (id, code).
    std::vector<std::pair<UINT, UINT>> Notifications() const { return CommandNotifications(log); }

    // The order of these members matters: user is built from the backend and parent from the log.
    // Destruction runs backwards, so the parent window goes while its log and the backend still
    // exist.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLogWnd parent{log, "parent"};
};

// A little of everything: the controls a dialog shows.
struct TControls {
    // The ids 11 to 18 tell the controls apart in the log. The rectangles do not overlap, so a
    // click point belongs to one control; (300, 280) lies outside them all and serves as "off the
    // control".
    explicit TControls(CWnd& parent)
    {
        line.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 100, 20), &parent, 11);
        notes.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, CRect(0, 30, 100, 90), &parent, 12);
        list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | WS_VSCROLL, CRect(110, 0, 200, 100), &parent, 13);
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(210, 0, 300, 200), &parent, 14);
        check.Create("Contact me", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 100, 100, 120), &parent, 15);
        // LBS_NOSEL keeps entries from being selected, so a tick can be tested apart from the
        // selection: GetCurSel() stays at -1 after a click on a box.
        checks.Create(WS_CHILD | WS_VISIBLE | LBS_NOSEL, CRect(110, 110, 200, 200), &parent, 16);
        // SS_NOTIFY is what makes this static report clicks. The caption below is created without
        // it and serves as the counterexample.
        link.Create("Read more", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 210, 100, 230), &parent, 17);
        caption.Create("Name:", WS_CHILD | WS_VISIBLE, CRect(0, 240, 100, 260), &parent, 18);
        // Three entries give the indexes 0 to 2, enough for the list to move from 1 down to 2 and
        // the combo box from 2 up to 1.
        for (const char* text : {"one", "two", "three"}) {
            list.AddString(text);
            combo.AddString(text);
            checks.AddString(text);
        }
    }

    CEdit line;
    CEdit notes;
    CListBox list;
    CComboBox combo;
    CButton check;
    CCheckListBox checks;
    CStatic link;
    CStatic caption;
};

TEST_F(ControlsTest, EachChangeOfTheUserNotifiesOnceAndIsReadBack)
{
    TControls controls(parent);
    // The rows run on the same controls, so their order counts: Backspace turns the typed "12.5"
    // into "12.", and the Down key moves the list from the clicked entry 1 to 2. The number after
    // the code is how many notifications are due: 4 for the four characters of "12.5", and 3 for
    // "a\rb", where the Enter counts once though it stores two characters. Space ticks entry 0
    // even though the click before it was on entry 1.
    const std::vector<TUserChangeCase> cases = {
        {"typing in a line", [&] { controls.line.SetFocus(); user.Type("12.5"); }, 11, EN_CHANGE, 4,
         [&] { CString text; controls.line.GetWindowText(text); return text == "12.5"; }},
        {"typing lines", [&] { controls.notes.SetFocus(); user.Type("a\rb"); }, 12, EN_CHANGE, 3,
         [&] { CString text; controls.notes.GetWindowText(text); return text == "a\r\nb"; }},
        {"Backspace", [&] { controls.line.SetFocus(); user.KeyPress(VK_BACK); }, 11, EN_CHANGE, 1,
         [&] { CString text; controls.line.GetWindowText(text); return text == "12."; }},
        {"a click in a list", [&] { user.Click(CPoint(120, 1 + kNullListRowHeight)); }, 13, LBN_SELCHANGE, 1,
         [&] { return controls.list.GetCurSel() == 1; }},
        {"an arrow key in a list", [&] { controls.list.SetFocus(); user.KeyPress(VK_DOWN); }, 13, LBN_SELCHANGE, 1,
         [&] { return controls.list.GetCurSel() == 2; }},
        {"a choice in a combo box", [&] { user.ChooseEntry(&controls.combo, 2); }, 14, CBN_SELCHANGE, 1,
         [&] { return controls.combo.GetCurSel() == 2; }},
        {"an arrow key on a combo box", [&] { controls.combo.SetFocus(); user.KeyPress(VK_UP); }, 14, CBN_SELCHANGE, 1,
         [&] { return controls.combo.GetCurSel() == 1; }},
        {"a click on a check box", [&] { user.Click(CPoint(10, 110)); }, 15, BN_CLICKED, 1,
         [&] { return controls.check.GetCheck() == BST_CHECKED; }},
        {"a click on a check list's box", [&] { user.Click(CPoint(112, 112 + kNullListRowHeight)); }, 16, CLBN_CHKCHANGE, 1,
         [&] { return controls.checks.GetCheck(1) == 1 && controls.checks.GetCurSel() == -1; }},
        {"Space in a check list", [&] { controls.checks.SetFocus(); user.KeyPress(VK_SPACE); }, 16, CLBN_CHKCHANGE, 1,
         [&] { return controls.checks.GetCheck(0) == 1; }},
        {"a click on a notifying static", [&] { user.Click(CPoint(50, 220)); }, 17, STN_CLICKED, 1,
         [&] { return ::GetCapture() == nullptr; }},
        {"a press on a notifying static released off it", [&] { user.Press(CPoint(50, 220)); user.Release(CPoint(300, 280)); }, 17,
         STN_CLICKED, 0, [&] { return ::GetCapture() == nullptr; }},
        {"a press off a notifying static released on it", [&] { user.Press(CPoint(300, 280)); user.Release(CPoint(50, 220)); }, 17,
         STN_CLICKED, 0, [] { return true; }},
        {"a click on a plain static", [&] { user.Click(CPoint(50, 250)); }, 18, STN_CLICKED, 0, [] { return true; }},
    };
    // A static reports a click just when press and release both fall on it, so the two half clicks
    // expect 0 notifications. The row released outside also checks that the mouse capture was
    // given back.
    ExpectOneNotificationPerChange(cases, log);
}

TEST_F(ControlsTest, TheProgramsChangesNotifyNothingButASingleLineEditsText)
{
    TControls controls(parent);
    // Drops what was logged while the controls were created and filled, so the checks below see
    // the program's changes alone.
    log.clear();
    controls.notes.SetWindowText("first\r\nsecond");
    controls.list.SetCurSel(2);
    controls.combo.SetCurSel(1);
    controls.check.SetCheck(BST_CHECKED);
    controls.checks.SetCheck(0, 1);
    controls.line.SetSel(0, -1);
    EXPECT_TRUE(Notifications().empty());
    // The one exception: text set by the program in a single-line edit is announced with
    // EN_CHANGE, while the multi-line edit above stayed silent. A handler that sets the text of
    // such an edit hears itself.
    controls.line.SetWindowText("3.25");
    EXPECT_EQ(Notifications(), (std::vector<std::pair<UINT, UINT>>{{11, EN_CHANGE}}));
}

TEST_F(ControlsTest, EditSelections)
{
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 1);
    edit.SetWindowText("Type feedback here");
    struct TCase {
        int start;
        int end;
        int expectedStart;
        int expectedEnd;
    };
    // The text has 18 characters. An end of -1 means up to the end, swapped ends are put in order,
    // and 99 is cut to 18. A start of -1 drops the selection and leaves the caret at its end, so
    // that row gives 13, 13 only because the row before it selected 5 to 13.
    for (const TCase& c : std::vector<TCase>{{0, -1, 0, 18}, {5, 13, 5, 13}, {13, 5, 5, 13}, {-1, 0, 13, 13}, {4, 99, 4, 18}}) {
        edit.SetSel(c.start, c.end);
        int start = 0;
        int end = 0;
        edit.GetSel(start, end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(c.expectedStart, c.expectedEnd)) << c.start << ", " << c.end;
    }
    // Typing replaces the selection.
    edit.SetSel(0, 4);
    edit.SetFocus();
    user.Type("Write");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "Write feedback here");
    // The caret stands behind the five letters of "Write". The packed form holds the start in the
    // low word and the end in the high word.
    EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELONG(5, 5)));
}

TEST_F(ControlsTest, ListsSortAddedTextsAndKeepInsertedOnesWhereTheyWereAsked)
{
    CListBox sortedList;
    sortedList.Create(WS_CHILD | LBS_SORT, CRect(0, 0, 100, 100), &parent, 1);
    CComboBox sortedCombo;
    sortedCombo.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 100), &parent, 2);
    // Both classes go through the same script by way of three functions each: add, insert and read
    // back. The lambdas hold references to the two controls, which outlive the loop.
    for (auto [add, insert, get] : std::vector<std::tuple<std::function<int(const char*)>, std::function<int(int, const char*)>,
                                                          std::function<CString(int)>>>{
             {[&](const char* t) { return sortedList.AddString(t); }, [&](int i, const char* t) { return sortedList.InsertString(i, t); },
              [&](int i) { CString t; sortedList.GetText(i, t); return t; }},
             {[&](const char* t) { return sortedCombo.AddString(t); }, [&](int i, const char* t) { return sortedCombo.InsertString(i, t); },
              [&](int i) { CString t; sortedCombo.GetLBText(i, t); return t; }}}) {
        EXPECT_EQ(add("b"), 0);
        EXPECT_EQ(add("a"), 0);
        // Sorting ignores case: "B2" lands behind "b" at 2. Compared by character code it would
        // come before "a", at 0.
        EXPECT_EQ(add("B2"), 2);
        // Inserting bypasses the sort, so "z" stays in front. An index of -1 appends, here at 4
        // behind the four entries, and an index past the end adds nothing.
        EXPECT_EQ(insert(0, "z"), 0);
        EXPECT_EQ(insert(-1, "y"), 4);
        // CB_ERR serves for the list box as well, since LB_ERR has the same value, -1.
        EXPECT_EQ(insert(9, "x"), CB_ERR);
        EXPECT_EQ(get(0) + get(1) + get(2) + get(3) + get(4), "zabB2y");
    }
}

TEST_F(ControlsTest, IndexesOutsideTheItemsAnswerTheErrorValue)
{
    CListBox list;
    list.Create(WS_CHILD, CRect(0, 0, 100, 100), &parent, 1);
    list.AddString("one");
    list.AddString("two");
    // Marks the second entry, so that it can be recognised once the deletion below has moved it to
    // index 0.
    list.SetItemData(1, 0xBEEF);
    list.SetCurSel(1);
    CString text = "kept";
    // With two entries, index 2 is just past the end. The refusal leaves the earlier selection as
    // it was.
    EXPECT_EQ(list.SetCurSel(2), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetText(-1, text), LB_ERR);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(list.DeleteString(2), LB_ERR);
    EXPECT_EQ(list.SetItemData(5, 1), LB_ERR);
    // The result type is unsigned, so the error value has to be cast before comparing. Item data
    // of -1 would look the same as this error.
    EXPECT_EQ(list.GetItemData(5), static_cast<DWORD_PTR>(LB_ERR));
    // Deleting an entry above the selection moves it with its entry.
    EXPECT_EQ(list.DeleteString(0), 1);
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(list.GetItemData(0), 0xBEEFU);
    // Here LB_ERR is no refusal: -1 clears the selection, and the call answers the same value as a
    // failure.
    EXPECT_EQ(list.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), -1);

    CCheckListBox checks;
    checks.Create(WS_CHILD, CRect(0, 0, 100, 100), &parent, 2);
    // The list is empty, so there is no entry 0 to tick. The call has no effect, and reading the
    // tick answers the error value.
    checks.SetCheck(0, 1);
    EXPECT_EQ(checks.GetCheck(0), LB_ERR);
}

TEST_F(ControlsTest, ListsOfSeveralEntriesToggleOrReplaceWhatAClickSelects)
{
    struct Case {
        const char* name;
        DWORD style;
        bool ctrlOnThird;
        std::vector<int> selectedAfter;  // after clicks on entries 0, 2 and 0
    };
    // Multiple toggles on each click: 0 on, 2 on, 0 off leaves only 2. Extended replaces, so the
    // last click leaves only 0. With Ctrl held, the third click adds 0 to the selected 2.
    for (const Case& expected : {Case{"multiple", LBS_MULTIPLESEL, false, {0, 0, 1}}, Case{"extended", LBS_EXTENDEDSEL, false, {1, 0, 0}},
             Case{"extended with Ctrl", LBS_EXTENDEDSEL, true, {1, 0, 1}}}) {
        // The log outlives each round, so without this the count of three below would include
        // earlier rounds.
        log.clear();
        CListBox list;
        list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | expected.style, CRect(0, 0, 100, 100), &parent, 20);
        for (const char* text : {"a", "b", "c"})
            list.AddString(text);
        // Points one pixel below the top of the row, so index 2 gives y = 1 + 2 *
        // kNullListRowHeight. This holds while the list is not scrolled.
        const auto clickEntry = [&](int index) { user.Click(CPoint(5, 1 + index * kNullListRowHeight)); };
        clickEntry(0);
        clickEntry(2);
        if (expected.ctrlOnThird)
            user.KeyDown(VK_CONTROL);
        clickEntry(0);
        if (expected.ctrlOnThird)
            user.KeyUp(VK_CONTROL);
        EXPECT_EQ((std::vector<int>{list.GetSel(0), list.GetSel(1), list.GetSel(2)}), expected.selectedAfter) << expected.name;
        // In these lists GetCurSel() answers the entry clicked last, not a selected one: in the
        // "multiple" round entry 0 is current though it has just been deselected.
        EXPECT_EQ(list.GetCurSel(), 0) << expected.name;
        EXPECT_EQ(Notifications().size(), 3U) << expected.name;
        // An index of -1 addresses all entries at once, which clears whatever the round left
        // selected.
        EXPECT_EQ(list.SetSel(-1, FALSE), 0);
        EXPECT_EQ(list.GetSelCount(), 0);
    }

    // A list of one selected entry answers its selection and refuses SetSel.
    CListBox single;
    single.Create(WS_CHILD | LBS_NOTIFY, CRect(0, 0, 100, 100), &parent, 21);
    single.AddString("a");
    single.AddString("b");
    single.SetCurSel(1);
    EXPECT_EQ(single.SetSel(0), LB_ERR);
    EXPECT_EQ(single.GetSel(1), 1);
    EXPECT_EQ(single.GetSelCount(), 1);
    EXPECT_EQ(single.GetSel(2), LB_ERR);
}

TEST_F(ControlsTest, AComboBoxKeepsItsFieldsHeightAndDropsToTheHeightItIsGiven)
{
    TControls controls(parent);
    // The dialog font's cell of 11 pixels on the null backend, plus 8.
    const auto height = [&] {
        CRect rect;
        controls.combo.GetWindowRect(&rect);
        return rect.Height();
    };
    const auto dropped = [&] {
        CRect rect;
        controls.combo.GetDroppedControlRect(&rect);
        return rect.Height();
    };
    EXPECT_EQ(height(), 19);
    EXPECT_EQ(dropped(), 200);
    // The height given to a combo box is that of the field with its list dropped. The closed field
    // stays at 19, while position and width are taken as given.
    controls.combo.MoveWindow(10, 250, 150, 120);
    EXPECT_EQ(height(), 19);
    EXPECT_EQ(dropped(), 120);
    CRect rect;
    controls.combo.GetWindowRect(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(10, 250));
    EXPECT_EQ(rect.Width(), 150);
}

TEST_F(ControlsTest, TheProgressBarStartsAgainFromTheBottom)
{
    CProgressCtrl progress;
    progress.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 10), &parent, 1003);
    progress.SetRange(0, 50);
    progress.SetStep(1);
    progress.SetPos(2);
    int steps = 0;
    // From 2 to 50 in steps of 1 takes 48 calls. The loop ends because the bar rests at 50; if it
    // went back to 0 on reaching the upper end, GetPos() would never answer 50.
    while (progress.GetPos() < 50) {
        progress.StepIt();
        ++steps;
    }
    EXPECT_EQ(steps, 48);
    // StepIt() answers the position before the step, so this call returns 50 while the bar goes
    // back to 0.
    EXPECT_EQ(progress.StepIt(), 50);
    EXPECT_EQ(progress.GetPos(), 0);

    progress.SetRange(20, 20);  // refused
    int lower = 0;
    int upper = 0;
    progress.GetRange(lower, upper);
    EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(0, 50));
    // SetPos() also answers the old position, 0, and holds the new one within the range: 70
    // becomes 50.
    EXPECT_EQ(progress.SetPos(70), 0);
    EXPECT_EQ(progress.GetPos(), 50);
}

TEST_F(ControlsTest, ATrackingTipShowsOnlyWhileTrackedAndActive)
{
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&parent, TTS_ALWAYSTIP));
    TOOLINFO info;
    info.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    info.hwnd = parent;
    info.lpszText = "Bad input";
    ASSERT_TRUE(tip.AddTool(&info));
    // The same tool cannot be added twice.
    EXPECT_FALSE(tip.AddTool(&info));
    // The test reads this one state object after each call, so the pointer is taken once and is
    // good only as long as tip exists.
    const TToolTipState* state = ControlStateOf<TToolTipState>(tip);
    // The position is remembered before tracking starts, but nothing shows yet. It is checked
    // again once the tip is visible.
    tip.TrackPosition(40, 50);
    EXPECT_EQ(state->Shown(), nullptr);
    tip.UpdateTipText("Height cannot be less than zero.", &parent);
    tip.TrackActivate(TRUE, &parent);
    ASSERT_NE(state->Shown(), nullptr);
    EXPECT_EQ(state->Shown()->text, "Height cannot be less than zero.");
    EXPECT_EQ(state->position, CPoint(40, 50));
    // Deactivating hides the tip although tracking is still on, which shows that both conditions
    // are needed.
    tip.Activate(FALSE);
    EXPECT_EQ(state->Shown(), nullptr);
    // Activating again first means the next check rests on the tracking being switched off.
    tip.Activate(TRUE);
    tip.TrackActivate(FALSE, &parent);
    EXPECT_EQ(state->Shown(), nullptr);
    EXPECT_FALSE(tip.IsWindowVisible());
}

} // namespace
