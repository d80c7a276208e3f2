/*
 * Checks the order in which a command handler offers a command to its sub-handlers and its own
 * table, and that asking whether a command is enabled does not run it. The handlers write their
 * calls into g_routedCalls, and the tests compare that log with the expected sequence. The log is
 * shared, so SetUp clears it of what the previous test's handlers wrote when they were deleted.
 */
#include "app/commands/ZvtCommandHandler.h"
#include "platform/mfc/Exceptions.h"
#include "platform/wnd/CmdUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_routedCalls;

// A sub-handler that maps one command with an enabler answering as told.
class CMappingTarget : public CZvtCmdTarget {
public:
    CMappingTarget(std::string name, UINT id, bool enabled) : m_name(std::move(name)), m_enabled(enabled)
    {
        MapCommand(id, &CMappingTarget::Run);
        MapCommandEnabler(id, &CMappingTarget::IsEnabled);
    }
    ~CMappingTarget() override { g_routedCalls.push_back(m_name + " deleted"); }

private:
    void Run() { g_routedCalls.push_back(m_name + " ran"); }
    bool IsEnabled()
    {
        g_routedCalls.push_back(m_name + " asked");
        return m_enabled;
    }

    std::string m_name;
    bool m_enabled;
};

// A handler with its own table: 600 mapped twice, 601 and 602 without enablers, 603 disabled.
class CRoutingHandler : public CZvtCommandHandler {
public:
    // The ids 601 and 602 are also mapped by a sub-handler each, so a routing mistake would show
    // as "own first" in the log.
    CRoutingHandler()
    {
        MapCommand(600, &CRoutingHandler::First);
        MapCommand(600, &CRoutingHandler::Second);
        MapCommand(601, &CRoutingHandler::First);
        MapCommand(602, &CRoutingHandler::First);
        MapCommand(603, &CRoutingHandler::First);
        MapCommandEnabler(603, &CRoutingHandler::Never);
        AddSubHandler(std::make_unique<CMappingTarget>("sub 1", 601, true));
        AddSubHandler(std::make_unique<CMappingTarget>("sub 2", 602, false));
    }

private:
    void First() { g_routedCalls.push_back("own first"); }
    void Second() { g_routedCalls.push_back("own second"); }
    bool Never() { return false; }
};

// What one id should do: the log and the answer when it is sent as CN_COMMAND, then the log and
// the enabled state after a CCmdUI query.
struct TRouteCase {
    UINT id;
    std::vector<std::string> commandCalls;
    BOOL commandAnswer;
    std::vector<std::string> queryCalls;
    BOOL enabled;
};

class CommandRoutingTest : public testing::Test {
protected:
    void SetUp() override { g_routedCalls.clear(); }
    CRoutingHandler handler;
};

TEST_F(CommandRoutingTest, SubHandlersAnswerBeforeTheTablesAndTheQueryRunsNoCommand)
{
    // For 600 the later mapping wins. The enabler does not guard the command itself: 602 and 603
    // still run although their queries end disabled. 604 is mapped nowhere, and a query with FALSE
    // leaves it enabled.
    const std::vector<TRouteCase> cases = {
        {600, {"own second"}, TRUE, {}, TRUE},
        {601, {"sub 1 ran"}, TRUE, {"sub 1 asked"}, TRUE},
        {602, {"sub 2 ran"}, TRUE, {"sub 2 asked"}, FALSE},
        {603, {"own first"}, TRUE, {}, FALSE},
        {604, {}, FALSE, {}, TRUE},
    };
    for (const TRouteCase& each : cases) {
        g_routedCalls.clear();
        EXPECT_EQ(handler.OnCmdMsg(each.id, CN_COMMAND, nullptr, nullptr), each.commandAnswer) << each.id;
        EXPECT_EQ(g_routedCalls, each.commandCalls) << each.id;

        g_routedCalls.clear();
        CCmdUI query(each.id);
        query.DoUpdate(&handler, FALSE);
        EXPECT_EQ(g_routedCalls, each.queryCalls) << each.id;
        EXPECT_EQ(query.m_bEnabled, each.enabled) << each.id;
    }
}

TEST_F(CommandRoutingTest, TheEnablePassAsksForAHandlerWithoutRunningIt)
{
    for (const UINT id : {600U, 601U, 604U}) {
        CCmdUI query(id);
        // Starting from disabled shows who turns the item on: 600 by having a handler, 601 by its
        // enabler's answer, while 604 stays off.
        query.m_bEnabled = FALSE;
        query.DoUpdate(&handler, TRUE);
        EXPECT_EQ(query.m_bEnabled, id != 604U) << id;
    }
    EXPECT_EQ(g_routedCalls, std::vector<std::string>{"sub 1 asked"});
}

TEST_F(CommandRoutingTest, OtherCodesAndUnknownIdsFallThrough)
{
    // 600 is mapped, so the refusal here can only come from the code 5.
    EXPECT_FALSE(handler.DispatchMappedCommand(600, 5, nullptr));
    EXPECT_FALSE(handler.OnCmdMsg(600, MAKELONG(1, WM_NOTIFY), nullptr, nullptr));
    EXPECT_FALSE(handler.OnCmdMsg(0xE100 + 99, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(g_routedCalls.empty());
}

TEST_F(CommandRoutingTest, SubHandlersAreReachedByIndexAndDeletedLastFirst)
{
    {
        // The inner block deletes the owner before the log is compared; the fixture's handler is
        // still alive then and adds no entries.
        CRoutingHandler owner;
        ASSERT_EQ(owner.GetSubHandlerCount(), 2);
        EXPECT_NE(owner.GetSubHandler(1), nullptr);
        EXPECT_THROW(owner.GetSubHandler(2), CInvalidArgException);
        EXPECT_THROW(owner.GetSubHandler(-1), CInvalidArgException);
    }
    EXPECT_EQ(g_routedCalls, (std::vector<std::string>{"sub 2 deleted", "sub 1 deleted"}));
}

} // namespace
