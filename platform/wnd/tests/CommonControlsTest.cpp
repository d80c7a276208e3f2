/*
 * Drives sliders, spin buttons, tabs, combo boxes, list views and animations under a null backend,
 * and checks both their state and what they tell their parent. Calls whose names begin with User
 * stand for the user's actions and can notify the parent; the setters checked here stay silent.
 * The parent logs the messages it gets, and the fixture picks the scroll and command messages out
 * of that log. Tests clear the log between setup and action so that only the action's messages are
 * compared.
 */
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/AnimateCtrl.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/ListCtrl.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/ScrollView.h"
#include "platform/wnd/SliderCtrl.h"
#include "platform/wnd/SpinButtonCtrl.h"
#include "platform/wnd/TabCtrl.h"
#include "testsupport/LogWnd.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Logs every message and keeps the (id, code) of each notification as it arrives.
class CNoticeWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The code is read on arrival because lParam points at the sender's header, which may be
        // gone once the send returns.
        if (message == WM_NOTIFY)
            notices.emplace_back(static_cast<UINT>(wParam), reinterpret_cast<const NMHDR*>(lParam)->code);
        return CLogWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<std::pair<UINT, UINT>> notices;
};

class CommonControlsTest : public testing::Test {
protected:
    CommonControlsTest() { parent.CreateTopLevel(CRect(0, 0, 400, 300)); }

    // The scroll messages the parent heard, as (message, code, position, sender).
    struct TScroll {
        UINT message;
        UINT code;
        int position;
        HWND sender;
        bool operator==(const TScroll&) const = default;
    };
    std::vector<TScroll> Scrolls() const
    {
        std::vector<TScroll> scrolls;
        // The position travels in the high word of wParam; the cast to short keeps a negative one
        // negative.
        for (const TLoggedMessage& entry : log)
            if (entry.message == WM_HSCROLL || entry.message == WM_VSCROLL)
                scrolls.push_back({entry.message, LOWORD(entry.wParam), static_cast<short>(HIWORD(entry.wParam)), reinterpret_cast<HWND>(entry.lParam)});
        return scrolls;
    }
    std::vector<std::pair<UINT, UINT>> Commands() const
    {
        std::vector<std::pair<UINT, UINT>> commands;
        // The low word is the control's identifier and the high word its notification code.
        for (const TLoggedMessage& entry : log)
            if (entry.message == WM_COMMAND)
                commands.emplace_back(LOWORD(entry.wParam), HIWORD(entry.wParam));
        return commands;
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    // Declared before the parent, which refers to it, so it still exists while the parent is being
    // destroyed.
    TMessageLog log;
    CNoticeWnd parent{log, "parent"};
};

TEST_F(CommonControlsTest, TrackBarsAndUpDownsTellTheParentOfTheUsersNewPositionOnly)
{
    CSliderCtrl across;
    across.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 30), &parent, 21);
    across.SetRange(0, 10);
    CSliderCtrl upright;
    upright.Create(WS_CHILD | WS_VISIBLE | TBS_VERT, CRect(160, 0, 190, 150), &parent, 22);
    CSpinButtonCtrl spin;
    spin.Create(WS_CHILD | WS_VISIBLE, CRect(200, 0, 220, 24), &parent, 23);
    spin.SetRange32(5, 1);  // a range that runs downwards
    spin.SetPos32(3);
    across.SetPos(4);
    upright.SetPos(-7);
    // No range was set on this bar, and -7 is held at its lower end, 0.
    EXPECT_EQ(upright.GetPos(), 0);
    EXPECT_TRUE(Scrolls().empty());

    struct TCase {
        const char* name;
        std::function<void()> act;
        std::vector<TScroll> heard;
        std::function<int()> position;
        int expected;
    };
    // The cases share their controls and must run in this order. The level bar goes from 4 to 7,
    // is held at 10 for a request of 40, and then has nothing to report. The spin starts at 3 in a
    // range from 5 to 1, where a step up moves towards 1: first to 2, then five steps stop at 1,
    // and a further step changes nothing.
    const std::vector<TCase> cases = {
        {"a move", [&] { UserMoveSlider(across.GetSafeHwnd(), 7); }, {{WM_HSCROLL, TB_THUMBPOSITION, 7, across.GetSafeHwnd()}},
         [&] { return across.GetPos(); }, 7},
        {"a move past the end", [&] { UserMoveSlider(across.GetSafeHwnd(), 40); }, {{WM_HSCROLL, TB_THUMBPOSITION, 10, across.GetSafeHwnd()}},
         [&] { return across.GetPos(); }, 10},
        {"no move", [&] { UserMoveSlider(across.GetSafeHwnd(), 10); }, {}, [&] { return across.GetPos(); }, 10},
        {"an upright bar", [&] { UserMoveSlider(upright.GetSafeHwnd(), 30); }, {{WM_VSCROLL, TB_THUMBPOSITION, 30, upright.GetSafeHwnd()}},
         [&] { return upright.GetPos(); }, 30},
        {"a step up a downward range", [&] { UserStepSpin(spin.GetSafeHwnd(), 1); }, {{WM_VSCROLL, SB_THUMBPOSITION, 2, spin.GetSafeHwnd()}},
         [&] { return spin.GetPos32(); }, 2},
        {"steps past the end", [&] { UserStepSpin(spin.GetSafeHwnd(), 5); }, {{WM_VSCROLL, SB_THUMBPOSITION, 1, spin.GetSafeHwnd()}},
         [&] { return spin.GetPos32(); }, 1},
        {"a step at the end", [&] { UserStepSpin(spin.GetSafeHwnd(), 1); }, {}, [&] { return spin.GetPos32(); }, 1},
    };
    for (const TCase& each : cases) {
        log.clear();
        each.act();
        EXPECT_EQ(Scrolls(), each.heard) << each.name;
        EXPECT_EQ(each.position(), each.expected) << each.name;
    }
}

TEST_F(CommonControlsTest, TabsChooseTheirFirstAndTellOfTheUsersOtherChoice)
{
    CTabCtrl tabs;
    tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 31);
    EXPECT_EQ(tabs.GetCurSel(), -1);
    tabs.InsertItem(0, "General");
    tabs.InsertItem(1, "Advanced");
    // The first tab inserted became the chosen one. Inserting ahead of it moves the choice from
    // index 0 to 1, so the same tab stays chosen.
    tabs.InsertItem(0, "Welcome");
    EXPECT_EQ(tabs.GetCurSel(), 1);  // "General" stays chosen
    EXPECT_EQ(tabs.GetItemText(2), "Advanced");
    // Only three tabs exist, so index 5 is refused rather than turned into an append.
    EXPECT_EQ(tabs.InsertItem(5, "Beyond"), -1);
    EXPECT_EQ(tabs.SetCurSel(9), -1);

    // This tab is already chosen, so the parent hears nothing.
    UserSelectTab(tabs.GetSafeHwnd(), 1);
    EXPECT_TRUE(parent.notices.empty());
    UserSelectTab(tabs.GetSafeHwnd(), 2);
    EXPECT_EQ(parent.notices, (std::vector<std::pair<UINT, UINT>>{{31, TCN_SELCHANGING}, {31, TCN_SELCHANGE}}));
    EXPECT_EQ(tabs.GetCurSel(), 2);

    CRect area(0, 0, 300, 200);
    tabs.AdjustRect(FALSE, &area);
    // FALSE turns the outer rectangle into the page area: 2 comes off each side, and the tab
    // strip's height comes off the top as well. TRUE below reverses it exactly.
    EXPECT_EQ(area, CRect(2, kTabStripHeight + 2, 298, 198));
    tabs.AdjustRect(TRUE, &area);
    EXPECT_EQ(area, CRect(0, 0, 300, 200));
}

TEST_F(CommonControlsTest, AComboBoxsTextIsItsChosenEntryAndAnEditableOneTakesTyping)
{
    CComboBox list;
    list.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 120), &parent, 41);
    CComboBox editable;
    editable.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 130, 100, 250), &parent, 42);
    for (CComboBox* combo : {&list, &editable})
        for (const char* text : {"Typical", "Custom"})
            combo->AddString(text);
    CString text;
    list.SetCurSel(1);
    list.GetWindowText(text);
    EXPECT_EQ(text, "Custom");
    list.SetCurSel(-1);
    list.GetWindowText(text);
    EXPECT_EQ(text, "");

    log.clear();
    UserEditComboText(list.GetSafeHwnd(), "Other");
    UserEditComboText(editable.GetSafeHwnd(), "Minimal");
    // Only the editable box, 42, reports an edit; the drop-down list takes no typing.
    EXPECT_EQ(Commands(), (std::vector<std::pair<UINT, UINT>>{{42, CBN_EDITCHANGE}}));
    editable.GetWindowText(text);
    EXPECT_EQ(text, "Minimal");
    // The typed text is no entry of the list, so nothing is chosen any more.
    EXPECT_EQ(editable.GetCurSel(), -1);
    editable.SetWindowText("Full");
    editable.GetWindowText(text);
    EXPECT_EQ(text, "Full");
    // Choosing an entry replaces the text that was set by hand.
    editable.SetCurSel(0);
    editable.GetWindowText(text);
    EXPECT_EQ(text, "Typical");
}

TEST_F(CommonControlsTest, AListViewsRowsHoldATextPerColumn)
{
    CListCtrl view;
    view.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 51);
    view.InsertItem(0, "readme.txt");  // before any column: the first column's text
    view.InsertColumn(0, "Name", 120);
    view.InsertColumn(1, "Size", 60);
    // With one row present, index 5 is past the end and the row is appended as row 1.
    view.InsertItem(5, "setup.exe");
    EXPECT_EQ(view.GetItemCount(), 2);
    EXPECT_TRUE(view.SetItemText(1, 1, "1 MB"));
    // Two columns exist, so column 2 is out of range.
    EXPECT_FALSE(view.SetItemText(1, 2, "beyond"));
    EXPECT_EQ(view.GetItemText(0, 0), "readme.txt");
    EXPECT_EQ(view.GetItemText(0, 1), "");
    EXPECT_EQ(view.GetItemText(1, 1), "1 MB");
    view.InsertColumn(1, "Date", 80);
    // A column inserted at 1 shifts the texts after it along with their headings, so the size
    // moves from column 1 to 2.
    EXPECT_EQ(view.GetItemText(1, 2), "1 MB");
    EXPECT_EQ(view.GetColumnHeading(2), "Size");

    EXPECT_EQ(view.SetExtendedStyle(LVS_EX_FULLROWSELECT), 0U);
    // The setter returns the style it replaces, not the new one.
    EXPECT_EQ(view.SetExtendedStyle(view.GetExtendedStyle() | LVS_EX_DOUBLEBUFFER), static_cast<DWORD>(LVS_EX_FULLROWSELECT));
    EXPECT_EQ(view.GetExtendedStyle(), static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER));
}

TEST_F(CommonControlsTest, AnAnimationPlaysOnlyAnOpenedClip)
{
    CAnimateCtrl animation;
    animation.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 60), &parent, 61);
    // Nothing has been opened yet, so there is nothing to play.
    EXPECT_FALSE(animation.Play(0, 0xFFFF, 0xFFFFFFFF));
    EXPECT_FALSE(animation.Open(""));
    EXPECT_TRUE(animation.Open("C:\\clips\\copy.avi"));
    EXPECT_TRUE(animation.Play(0, 0xFFFF, 0xFFFFFFFF));
    EXPECT_TRUE(animation.IsPlaying());
    animation.Close();
    // Closing the clip also ends its playing.
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.GetClip(), "");
}

} // namespace
