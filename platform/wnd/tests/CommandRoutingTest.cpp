/*
 * Checks how commands, control notifications and registered or private messages find their
 * handlers through message maps. Handlers append to one shared list, so a test reads both which
 * ones ran and in what order. The first tests call a plain command target directly, with a derived
 * class whose map falls back to its base. The later ones send real messages to a parent window
 * with a child control, where the control gets first refusal of its own notifications.
 */
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/RegisteredMessages.h"
#include "platform/wnd/Wnd.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT ID_SHARED = 100;
constexpr UINT ID_BASE_ONLY = 101;
constexpr UINT ID_UPDATED = 102;
constexpr UINT ID_UNHANDLED = 103;
constexpr UINT ID_CONTROL = 5;

// Shared by the whole run, so SetUp has to clear it or one test would see the calls of another.
std::vector<std::string> calls;

class CBaseTarget : public CCmdTarget {
public:
    void OnShared() { calls.push_back("base shared"); }
    void OnBaseOnly() { calls.push_back("base only"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
    CommandEntry(ID_SHARED, &CBaseTarget::OnShared),
    CommandEntry(ID_BASE_ONLY, &CBaseTarget::OnBaseOnly),
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
public:
    void OnShared() { calls.push_back("derived shared"); }
    void OnUpdated() { calls.push_back("updated"); }
    // Passes on the flag that the test sets, which shows whether the update handler's answer is
    // the one that counts.
    void OnUpdateUpdated(CCmdUI* ui) { ui->Enable(m_allowUpdated); }
    BOOL m_allowUpdated = FALSE;
    DECLARE_MESSAGE_MAP()
};

// ID_SHARED is mapped here and in the base; ID_BASE_ONLY is found only by going on to the base's
// map.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    CommandEntry(ID_SHARED, &CDerivedTarget::OnShared),
    CommandEntry(ID_UPDATED, &CDerivedTarget::OnUpdated),
    UpdateCommandUIEntry(ID_UPDATED, &CDerivedTarget::OnUpdateUpdated),
END_MESSAGE_MAP()

class CommandRoutingTest : public testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    CDerivedTarget target;
};

TEST_F(CommandRoutingTest, AClassEntryHidesItsBaseEntry)
{
    EXPECT_TRUE(target.OnCmdMsg(ID_SHARED, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(ID_BASE_ONLY, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(ID_UNHANDLED, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(calls, (std::vector<std::string>{"derived shared", "base only"}));
}

TEST_F(CommandRoutingTest, HandlerInfoOnlyAsks)
{
    AFX_CMDHANDLERINFO info;
    // Passing an info structure turns the call into a lookup: it reports success and fills in the
    // target, but the handler does not run.
    EXPECT_TRUE(target.OnCmdMsg(ID_SHARED, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommandRoutingTest, UpdateQueriesEnableByHandlerAndNeverRunACommand)
{
    struct TCase {
        UINT id;
        BOOL allowUpdated;
        BOOL enabled;
    };
    const TCase cases[] = {
        {ID_SHARED, FALSE, TRUE},      // a handler and no update handler
        {ID_BASE_ONLY, FALSE, TRUE},   // the base's handler counts
        {ID_UNHANDLED, FALSE, FALSE},  // neither handler nor entry
        {ID_UPDATED, FALSE, FALSE},    // the update handler decides
        {ID_UPDATED, TRUE, TRUE},
    };
    for (const TCase& test : cases) {
        target.m_allowUpdated = test.allowUpdated;
        CCmdUI ui(test.id);
        // The TRUE asks for the command to be disabled when no handler is found, which is the
        // outcome expected for ID_UNHANDLED.
        ui.DoUpdate(&target, TRUE);
        EXPECT_EQ(ui.m_bEnabled, test.enabled) << "command " << test.id;
    }
    EXPECT_TRUE(calls.empty());
}

// A control that handles its own click and its own right-click notification, and lets
// the parent see a double-click notification too.
class CReflectingControl : public CWnd {
public:
    // A reflected handler that returns nothing ends the routing, so the parent's click handler is
    // not reached.
    void OnReflectedClick() { calls.push_back("control click"); }
    void OnReflectedRightClick(NMHDR*, LRESULT* result)
    {
        calls.push_back("control right click");
        *result = 1;
    }
    // The BOOL return decides the routing: FALSE lets the notification go on to the parent.
    BOOL OnReflectedDoubleClick(NMHDR*, LRESULT*)
    {
        calls.push_back("control double click");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingControl, CWnd)
    CommandReflectEntry(BN_CLICKED, &CReflectingControl::OnReflectedClick),
    NotifyReflectEntry(NM_RCLICK, &CReflectingControl::OnReflectedRightClick),
    NotifyReflectEntry(NM_DBLCLK, &CReflectingControl::OnReflectedDoubleClick),
END_MESSAGE_MAP()

const UINT WMU_TEST_REGISTERED = RegisterWindowMessage("WMU_TEST_REGISTERED");

class CParentWnd : public CWnd {
public:
    void OnClicked() { calls.push_back("parent click"); }
    void OnChanged() { calls.push_back("parent change"); }
    void OnRightClick(NMHDR*, LRESULT*) { calls.push_back("parent right click"); }
    void OnDoubleClick(NMHDR*, LRESULT*) { calls.push_back("parent double click"); }
    LRESULT OnRegistered(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) * 2; }
    LRESULT OnPrivate(WPARAM, LPARAM) { calls.push_back("map private"); return 1; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Returns before the base class looks at the map, so the map's entry for the same message
        // never runs.
        if (message == WM_USER + 1) {
            calls.push_back("window proc private");
            return 7;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
    ControlEntry(BN_CLICKED, ID_CONTROL, &CParentWnd::OnClicked),
    ControlEntry(EN_CHANGE, ID_CONTROL, &CParentWnd::OnChanged),
    NotifyEntry(NM_RCLICK, ID_CONTROL, &CParentWnd::OnRightClick),
    NotifyEntry(NM_DBLCLK, ID_CONTROL, &CParentWnd::OnDoubleClick),
    RegisteredMessageEntry(WMU_TEST_REGISTERED, &CParentWnd::OnRegistered),
    MessageEntry(WM_USER + 1, &CParentWnd::OnPrivate),
END_MESSAGE_MAP()

class NotificationsTest : public CommandRoutingTest {
protected:
    void SetUp() override
    {
        // The base must run first, as it empties the list of calls.
        CommandRoutingTest::SetUp();
        parent.Create(nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0);
        // The child's identifier is the one that the parent's map entries are keyed on.
        control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &parent, ID_CONTROL);
    }
    LRESULT Notify(UINT code)
    {
        // A local header is enough, because SendMessage returns only after the handlers have
        // finished with it.
        NMHDR header{control.m_hWnd, ID_CONTROL, code};
        return parent.SendMessage(WM_NOTIFY, ID_CONTROL, reinterpret_cast<LPARAM>(&header));
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CParentWnd parent;
    CReflectingControl control;
};

TEST_F(NotificationsTest, TheControlSeesItsNotificationFirst)
{
    // The control's handle in lParam is what allows the message to be offered to the control
    // first.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(ID_CONTROL, BN_CLICKED), reinterpret_cast<LPARAM>(control.m_hWnd));
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(ID_CONTROL, EN_CHANGE), reinterpret_cast<LPARAM>(control.m_hWnd));
    // The 1 is the result set by the control's handler, carried back through the parent to the
    // sender.
    EXPECT_EQ(Notify(NM_RCLICK), 1);
    Notify(NM_DBLCLK);
    // EN_CHANGE has no entry in the control and reaches the parent. The click and the right click
    // stop at the control, while the double click is seen by both.
    EXPECT_EQ(calls, (std::vector<std::string>{"control click", "parent change", "control right click", "control double click",
                                               "parent double click"}));
}

TEST_F(NotificationsTest, RegisteredAndPrivateMessagesGoThroughTheMapAfterWindowProc)
{
    // The map's handler doubles wParam, so 21 comes back as 42 only if the registered message
    // reached it.
    EXPECT_EQ(parent.SendMessage(WMU_TEST_REGISTERED, 21), 42);
    // 7 comes from WindowProc; the map's handler would have returned 1 and logged another call.
    EXPECT_EQ(parent.SendMessage(WM_USER + 1), 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"window proc private"}));
}

} // namespace
