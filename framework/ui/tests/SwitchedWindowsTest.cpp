/*
 * Exercises the containers that keep several child windows and show one at a time: a switcher
 * keyed by number, and the combo box, tab strip and home screen windows that expose a switcher of
 * their own. Each fixture builds its container under the parent window of ContainerTest, fills it
 * with counting windows, then drives it by calls or simulated input. Results are read as
 * rectangles, visibility, the current selection and the hints heard by an attached CHintRecorder.
 * Input is followed by RunUntilIdle before its effects are checked, and recorded hints are cleared
 * wherever an earlier step would blur the comparison.
 */
#include "framework/ui/tests/ContainerTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/ui/ComboSwitchedWnd.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/HomeScreenSwitchedWnd.h"
#include "platform/wnd/VirtualKeys.h"

namespace {

using THeard = CHintRecorder::THeard;

// The two windows are members, so the tests store them with FALSE for ownership; a switcher that
// deleted them would destroy them a second time.
class WindowSwitcherTest : public ContainerTest {
protected:
    WindowSwitcherTest() { switcher.Create(nullptr, "switcher", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1); }

    CWindowSwitcher switcher;
    CCountedWnd first;
    CCountedWnd second;
};

TEST_F(WindowSwitcherTest, OneStoredWindowShowsAtATimeInTheContentArea)
{
    // Without a title the content area is the whole 300 x 200 client, which the place expected of
    // the second window depends on.
    switcher.SetShowTitle(FALSE);
    // The final TRUE has the switcher create the window, with the key as its control ID; the TRUE
    // before it also shows the window.
    ASSERT_TRUE(switcher.AddWindow(0, &first, FALSE, "First", TRUE, TRUE));
    ASSERT_TRUE(switcher.AddWindow(1, &second, FALSE, "Second", FALSE, TRUE));
    // Refused because key 1 is taken, not because the window is already stored: further down one
    // window is stored under two keys.
    EXPECT_FALSE(switcher.AddWindow(1, &first, FALSE, "Taken", FALSE, FALSE));
    EXPECT_FALSE(switcher.AddWindow(2, nullptr, FALSE, "None", FALSE, FALSE));
    EXPECT_EQ(first.GetDlgCtrlID(), 0);
    EXPECT_EQ(second.GetDlgCtrlID(), 1);
    // The second window is not the current one yet, but it already has the full content area.
    EXPECT_EQ(PlaceInParent(second), CRect(0, 0, 300, 200));
    EXPECT_EQ(switcher.GetCurrentWindow(), &first);

    EXPECT_TRUE(switcher.ShowWindow(1));
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_EQ(switcher.GetCurrentWindow(), &second);
    EXPECT_EQ(switcher.m_title, "Second");
    // An unknown key is refused before anything is hidden, so the current window stays.
    EXPECT_FALSE(switcher.ShowWindow(7));
    EXPECT_EQ(switcher.GetCurrentWindow(), &second);

    // A window stored under two keys stays shown when either is.
    ASSERT_TRUE(switcher.AddWindow(5, &second, FALSE, "Again", FALSE, FALSE));
    // Keys 1 and 5 name the same window. Hiding the outgoing window after showing the incoming one
    // would leave the area blank here.
    EXPECT_TRUE(switcher.ShowWindow(5));
    EXPECT_TRUE(second.IsWindowVisible());

    // The first window is hidden at this point, so this checks that a resize also places the
    // stored windows that are not shown.
    switcher.MoveWindow(0, 0, 120, 80);
    EXPECT_EQ(PlaceInParent(first), CRect(0, 0, 120, 80));
}

TEST_F(WindowSwitcherTest, KeysMoveOnlyToFreeKeysAndOwnedWindowsAreDeletedWithTheirRecords)
{
    int deleted = 0;
    // Ownership passes to the switcher, so the window has to come from new. Its destructor raises
    // the counter, which outlives it.
    auto* owned = new CCountedWnd(&deleted);
    ASSERT_TRUE(switcher.AddWindow(0, owned, TRUE, "Owned", TRUE, TRUE));
    ASSERT_TRUE(switcher.AddWindow(1, &first, FALSE, "Borrowed", FALSE, TRUE));
    // Key 1 is occupied and key 4 has no record, so both moves fail and leave the records alone.
    // Only the move from 0 to the free key 3 succeeds.
    EXPECT_FALSE(switcher.MoveKey(0, 1));
    EXPECT_FALSE(switcher.MoveKey(4, 5));
    EXPECT_TRUE(switcher.MoveKey(0, 3));
    EXPECT_EQ(switcher.GetWindow(3), owned);
    EXPECT_EQ(switcher.GetWindow(0), nullptr);

    // Removing the record deletes the owned window, and the pointer in owned must not be used
    // afterwards. The second removal finds no record and returns FALSE.
    EXPECT_TRUE(switcher.RemoveWindow(3));
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(switcher.RemoveWindow(3));
    // The borrowed window loses its record only; its window handle must still be valid afterwards.
    switcher.RemoveAll();
    EXPECT_EQ(switcher.GetCount(), 0);
    EXPECT_TRUE(IsWindow(first.m_hWnd));
}

// The containers are the last member and so are destroyed first, while the counter their owned
// windows write to and the recorder attached to them still exist.
class ComboSwitchedWndTest : public ContainerTest {
protected:
    // The vector holds pointers, so a container stays at its address when the vector grows and the
    // returned pointer remains good while more are made.
    CComboSwitchedWnd* MakeContainer(UINT id)
    {
        auto& made = containers.emplace_back(std::make_unique<CComboSwitchedWnd>());
        made->Create(&parent, id);
        made->MoveWindow(0, 0, 400, 300);
        made->Attach(&hints);
        return made.get();
    }
    void AddThree(CComboSwitchedWnd& container)
    {
        for (int i = 0; i < 3; ++i)
            container.AddWindow(new CCountedWnd(&deleted), TRUE, ("Entry " + std::to_string(i)).c_str(), "", TRUE);
    }

    int deleted = 0;
    CHintRecorder hints;
    std::vector<std::unique_ptr<CComboSwitchedWnd>> containers;
};

TEST_F(ComboSwitchedWndTest, TheFirstEntrySelectsItselfAndEachAddedWindowShowsAtOnce)
{
    CComboSwitchedWnd& container = *MakeContainer(10);
    AddThree(container);
    // After adding, the combo box and the switcher differ: the selection stays on entry 0, while
    // each added window was shown in turn, leaving window 2 visible. The next selection brings
    // them together.
    EXPECT_EQ(container.GetCurSel(), 0);
    int count = 0;
    CWindowSwitcher* switcher = container.GetWindowSwitcher(&count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(switcher->GetCurrentWindow(), switcher->GetWindow(2));

    container.SetCurSel(1, FALSE);
    EXPECT_EQ(container.GetCurSel(), 1);
    EXPECT_EQ(switcher->GetCurrentWindow(), switcher->GetWindow(1));
    // The recorder was attached before the entries were added, so a single record also proves that
    // adding them, and the first entry selecting itself, raised no hint.
    EXPECT_EQ(hints.heard, (std::vector<THeard>{{&container, HINT_COMBO_SWITCHED, reinterpret_cast<DWORD_PTR>(&container), 1}}));
    // Program changes send no registered message.
    EXPECT_TRUE(SentOf(log, ComboSwitcherChangedMessage()).empty());
}

TEST_F(ComboSwitchedWndTest, TheUsersChoiceInOneOfASetIsShownByAllAndReportedByThatOneAlone)
{
    CComboSwitchedWnd* members[] = {MakeContainer(10), MakeContainer(11), MakeContainer(12)};
    for (CComboSwitchedWnd* member : members)
        AddThree(*member);
    // Joining carries over: 0 joins 1, then 2 joins 0, and all three end up in one set.
    members[0]->SyncWith(members[1]);
    members[2]->SyncWith(members[0]);
    // Itself, or a member already joined: nothing changes.
    members[1]->SyncWith(members[1]);
    members[1]->SyncWith(members[2]);
    ASSERT_EQ(members[0]->GetSynchronizedSet()->size(), 3u);
    // The pointers are compared here, so the members must share one set object and not hold equal
    // copies.
    EXPECT_EQ(members[2]->GetSynchronizedSet(), members[0]->GetSynchronizedSet());

    // Drops whatever was heard during the set-up, so that only the user's choice is counted.
    hints.heard.clear();
    user.ChooseEntry(&members[1]->GetComboBox(), 2);
    user.RunUntilIdle();
    for (CComboSwitchedWnd* member : members) {
        EXPECT_EQ(member->GetCurSel(), 2);
        const THeard expected{member, HINT_COMBO_SWITCHED, reinterpret_cast<DWORD_PTR>(member), 2};
        // Exactly one hint for each member: if the members echoed the change back to one another,
        // the count would be higher.
        EXPECT_EQ(std::count(hints.heard.begin(), hints.heard.end(), expected), 1);
    }
    const std::vector<TLoggedMessage> sent = SentOf(log, ComboSwitcherChangedMessage());
    ASSERT_EQ(sent.size(), 1u);
    // The message names the container the user worked in and the chosen index, so a receiver can
    // tell it from the members that merely followed.
    EXPECT_EQ(sent[0].wParam, reinterpret_cast<WPARAM>(members[1]));
    EXPECT_EQ(sent[0].lParam, 2);

    // A member that goes leaves the set; the others keep it.
    containers[1].reset();
    // The pointer in members[1] dangles from here on, so the rest of the test uses only members 0
    // and 2.
    EXPECT_EQ(members[0]->GetSynchronizedSet()->size(), 2u);
    // A change made by the program spreads through the set just as the user's does.
    members[2]->SetCurSel(0, FALSE);
    EXPECT_EQ(members[0]->GetCurSel(), 0);
}

TEST_F(ComboSwitchedWndTest, RemovingAnEntryMovesTheLaterOnesDown)
{
    CComboSwitchedWnd& container = *MakeContainer(10);
    AddThree(container);
    CWindowSwitcher* switcher = container.GetWindowSwitcher();
    // The pointer is kept to recognise the window once its key has changed from 2 to 1.
    CWnd* third = switcher->GetWindow(2);
    container.RemoveWindow(1);
    EXPECT_EQ(deleted, 1);
    int count = 0;
    container.GetWindowSwitcher(&count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(switcher->GetCount(), 2);
    EXPECT_EQ(switcher->GetWindow(1), third);
    EXPECT_EQ(switcher->GetWindow(2), nullptr);
    CString text;
    container.GetComboBox().GetLBText(1, text);
    EXPECT_EQ(text, "Entry 2");
    // An index past the end is ignored; the two remaining entries stay.
    container.RemoveWindow(5);
    EXPECT_EQ(switcher->GetCount(), 2);
}

TEST_F(ComboSwitchedWndTest, EntriesShareOneWindowThatTheSwitcherMustNotOwn)
{
    CComboSwitchedWnd& container = *MakeContainer(10);
    CStringArray names;
    names.Add("Service");
    names.Add("Ultimate");
    // Empty and without a window: nothing to show.
    container.SetEntries(names, nullptr);
    EXPECT_EQ(container.GetComboBox().GetCount(), 0);

    // A local window, destroyed before the fixture's containers. The switcher may store it under
    // both entries but must never delete it.
    CCountedWnd shared;
    shared.Create(nullptr, "shared", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), container.GetWindowSwitcher(), 50);
    container.SetEntries(names, &shared);
    EXPECT_EQ(container.GetComboBox().GetCount(), 2);
    EXPECT_EQ(container.GetWindowSwitcher()->GetWindow(1), &shared);
    EXPECT_EQ(container.GetCurSel(), 0);

    // Refused for a window the switcher owns: emptying would delete it.
    CComboSwitchedWnd& other = *MakeContainer(11);
    AddThree(other);
    CWnd* owned = other.GetWindowSwitcher()->GetWindow(0);
    other.SetEntries(names, owned);
    // With no window given, the filled container is left alone as well: three entries and no
    // deletion.
    other.SetEntries(names, nullptr);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(other.GetComboBox().GetCount(), 3);
}

class CustomTabSwitchedWndTest : public ContainerTest {
protected:
    // The position is set before the window is created. The recorder is attached after the tabs
    // are added, so hints raised by adding them are not heard.
    CCustomTabSwitchedWnd& Make(int position, std::initializer_list<const char*> titles)
    {
        tabs.m_tabPosition = position;
        tabs.Create(&parent, 1);
        tabs.MoveWindow(0, 0, 600, 400);
        for (const char* title : titles)
            tabs.AddTab(new CCountedWnd, TRUE, title, title, TRUE);
        tabs.Attach(&hints);
        user.RunUntilIdle();
        return tabs;
    }
    // The tab window lies at the parent's origin, so a point in its client area is also the point
    // in the parent that the simulated mouse needs.
    CPoint TabCentre(int index) const { return tabs.GetTabs()[static_cast<std::size_t>(index)].rect.CenterPoint(); }

    CCustomTabSwitchedWnd tabs;
    CHintRecorder hints;
};

TEST_F(CustomTabSwitchedWndTest, TabsAreSizedByTheirImagesMarginsAndWiderLine)
{
    // At 96 pixels per inch 0.05 in is 4.8, cut to 4. The strip is then 16 + 8 = 24 high, and the
    // seven letters of the first title make its tab 28 + 56 = 84 wide.
    Make(CCustomTabSwitchedWnd::tabsTop, {"Footing", "X-Section\nView"});
    // Margins 0.05 in = 4 pixels: 16 + 2 x 4 high; 16 + 3 x 4 + the text (8 pixels a character
    // on the null backend).
    EXPECT_EQ(tabs.GetStripRect(), CRect(0, 0, 600, 24));
    EXPECT_EQ(tabs.GetTabs()[0].rect, CRect(0, 0, 28 + 7 * 8, 24));
    // Only the longer line counts: nine characters give 28 + 72 = 100, and the shorter second line
    // adds nothing.
    EXPECT_EQ(tabs.GetTabs()[1].rect.Width(), 28 + 9 * 8);
    // The windows inside one inset (4 pixels) of the frame.
    EXPECT_EQ(tabs.GetSwitcherRect(), CRect(4, 28, 596, 396));
}

TEST_F(CustomTabSwitchedWndTest, AStripOnTheLeftIsHalfAnInchWideWithTabsThreeQuartersLong)
{
    Make(CCustomTabSwitchedWnd::tabsLeft, {"One", "Two"});
    EXPECT_EQ(tabs.GetStripRect(), CRect(0, 0, 50, 400));
    // Three quarters of an inch is 72 pixels, so the second tab runs from 72 to 144 down the
    // strip.
    EXPECT_EQ(tabs.GetTabs()[1].rect, CRect(0, 72, 50, 144));
}

TEST_F(CustomTabSwitchedWndTest, TabAndShiftTabWalkRoundWhileTheStripHasTheFocus)
{
    Make(CCustomTabSwitchedWnd::tabsTop, {"One", "Two", "Three"});
    // SetActiveTab changes the tab silently, whereas the user's changes below raise a hint before
    // and after. An index equal to the number of tabs is refused.
    EXPECT_TRUE(tabs.SetActiveTab(2));
    EXPECT_TRUE(hints.heard.empty());
    EXPECT_FALSE(tabs.SetActiveTab(3));

    // A click on the current tab gives the strip the focus; Tab then wraps to the first.
    Click(TabCentre(2));
    EXPECT_TRUE(tabs.HasFocusFlag());
    EXPECT_EQ(CWnd::GetFocus(), &tabs);
    user.KeyPress(VK_TAB);
    user.RunUntilIdle();
    EXPECT_EQ(tabs.GetCurrentTab(), 0);
    EXPECT_EQ(tabs.GetWindowSwitcher()->GetCurrentWindow(), tabs.GetWindowSwitcher()->GetWindow(0));
    user.KeyPress(VK_TAB, true);
    user.RunUntilIdle();
    EXPECT_EQ(tabs.GetCurrentTab(), 2);
    // The list must match exactly, so it also shows that the click on the tab already current
    // raised no hint. Tab went from 2 to 0 and Shift+Tab from 0 back to 2.
    EXPECT_EQ(hints.heard, (std::vector<THeard>{{&tabs, HINT_BEFORE_TAB_ACTIVATED, 0, 0},
                                                {&tabs, HINT_AFTER_TAB_ACTIVATED, 0, 0},
                                                {&tabs, HINT_BEFORE_TAB_ACTIVATED, 2, 0},
                                                {&tabs, HINT_AFTER_TAB_ACTIVATED, 2, 0}}));

    // A click on another tab activates it and the focus flag goes.
    hints.heard.clear();
    Click(TabCentre(1));
    EXPECT_EQ(tabs.GetCurrentTab(), 1);
    EXPECT_FALSE(tabs.HasFocusFlag());
    EXPECT_EQ(hints.heard.size(), 2u);
    EXPECT_FALSE(tabs.ActivateTab(-1));
}

TEST_F(CustomTabSwitchedWndTest, TheMouseOverATabHoldsTheCaptureUntilItLeavesTheTabs)
{
    Make(CCustomTabSwitchedWnd::tabsTop, {"One", "Two"});
    user.Move(TabCentre(1));
    user.RunUntilIdle();
    EXPECT_EQ(tabs.GetHoverTab(), 1);
    EXPECT_EQ(CWnd::GetCapture(), &tabs);
    // This point is below the 24-pixel strip, over the switcher. Without the capture the move
    // would go to the window there, and the tab window would not learn that the hover has ended.
    user.Move(CPoint(300, 200));
    user.RunUntilIdle();
    EXPECT_EQ(tabs.GetHoverTab(), -1);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// A window set whose top window is one plain window.
class CTestWindowSet : public CWindowSetManager {
public:
    CWnd* GetMainWindow() override { return &m_window; }
    BOOL CreateWindows(CWnd* parent, UINT id, CObserver*) override
    {
        // Parent and ID are the caller's, so the ID read back later is the one the home screen
        // handed out. The size starts empty because the container does the placing.
        return m_window.Create(nullptr, "set", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), parent, id);
    }
    void RedrawWindows() override {}
    void SetData(void*) override {}
    void ReleaseData() override {}

private:
    CCountedWnd m_window;
};

class HomeScreenSwitchedWndTest : public ContainerTest {
protected:
    // The recorder is attached last, so each test starts with no hints from the building of the
    // screen.
    HomeScreenSwitchedWndTest()
    {
        home.Create(nullptr, "home", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &parent, 1);
        page.Create(nullptr, "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &home, 3);
        home.SetHomePage(&page, &pageSubject, FALSE);
        for (auto* set : sets)
            home.AddWindowSet(set, nullptr);
        home.Attach(&hints);
        user.RunUntilIdle();
    }
    CRect SwitcherPlace() { return PlaceInParent(home.GetSwitcher()); }

    CHomeScreenSwitchedWnd home;
    CCountedWnd page;
    CSubject pageSubject;
    CTestWindowSet* sets[2] = {new CTestWindowSet, new CTestWindowSet};
    CHintRecorder hints;
};

TEST_F(HomeScreenSwitchedWndTest, AShowHintFromTheHomePageShowsItsWindowSet)
{
    // IDs run from 100 in the order the sets were added.
    EXPECT_EQ(sets[0]->GetMainWindow()->GetDlgCtrlID(), 100);
    EXPECT_EQ(sets[1]->GetMainWindow()->GetDlgCtrlID(), 101);
    EXPECT_TRUE(home.IsHomePageShown());
    // While the home page shows, the switcher keeps its width but has no height. Showing a set
    // swaps this, and the switcher gets all 600 pixels.
    EXPECT_EQ(SwitcherPlace(), CRect(0, 0, 800, 0));
    EXPECT_EQ(PlaceInParent(page), CRect(0, 0, 800, 600));

    // The index of the set travels in the high 16 bits of the hint, so 1 << 16 asks for the second
    // set. The hint constant must leave those bits clear.
    pageSubject.Notify(HINT_SHOW_WINDOW_SET | (1 << 16), 0, 0);
    EXPECT_FALSE(home.IsHomePageShown());
    EXPECT_FALSE(page.IsWindowVisible());
    EXPECT_EQ(home.GetCurrentWindowSet(), sets[1]);
    EXPECT_EQ(SwitcherPlace(), CRect(0, 0, 800, 600));
    EXPECT_TRUE(sets[1]->GetMainWindow()->IsWindowVisible());
    EXPECT_FALSE(sets[0]->GetMainWindow()->IsWindowVisible());
    const auto set = reinterpret_cast<DWORD_PTR>(sets[1]);
    EXPECT_EQ(hints.heard, (std::vector<THeard>{{&home, HINT_BEFORE_WINDOW_SET_SHOWN, 1, set},
                                                {&home, HINT_AFTER_WINDOW_SET_SHOWN, 1, set}}));

    // A set the home screen does not have: nothing.
    hints.heard.clear();
    pageSubject.Notify(HINT_SHOW_WINDOW_SET | (5 << 16), 0, 0);
    EXPECT_EQ(home.GetCurrentWindowSet(), sets[1]);
    EXPECT_TRUE(hints.heard.empty());
}

TEST_F(HomeScreenSwitchedWndTest, TheFloatingButtonBringsTheHomePageBack)
{
    EXPECT_EQ(PlaceInParent(home.GetFloatingButton()), CRect(4, 4, 72, 48));
    home.ShowWindowSet(0);
    hints.heard.clear();
    // The button starts at (4, 4), so this is (20, 22) in its client area, a point inside the
    // drawn arrow. A press beside the arrow would do nothing.
    Click(CPoint(4 + 20, 4 + 22));
    EXPECT_TRUE(home.IsHomePageShown());
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(home.GetCurrentWindowSet(), nullptr);
    EXPECT_FALSE(sets[0]->GetMainWindow()->IsWindowVisible());
    EXPECT_EQ(SwitcherPlace(), CRect(0, 0, 800, 0));
    // Going home raises this one hint, with no before and after pair as for a set.
    EXPECT_EQ(hints.heard, (std::vector<THeard>{{&home, HINT_HOME_PAGE_SHOWN, 0, 0}}));
}

} // namespace
