/*
 * Drives the command handlers with null managers and a null session, and checks what the user gets
 * to see. Commands arrive through OnCmdMsg, and enabled states are asked through CCmdUI. The
 * fixture's headless interface collects message boxes, so a test can compare exact texts or prove
 * that none came up. The session handler stays enabled and names the missing manager, while the
 * project commands are disabled and silent.
 */
#include "app/commands/CommonCommandHandler.h"
#include "app/commands/EngineeringCommandHandler.h"
#include "app/commands/EngineeringCommandIds.h"
#include "app/commands/EngineeringSessionCommandHandler.h"
#include "app/commands/SessionCommandHandlers.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/NullBackend.h"
#include "testsupport/HintLog.h"

#include <gtest/gtest.h>

namespace {

// TRUE asks DoUpdate to disable a command that has no handler, so a true result also means that
// the target handles the id.
bool IsEnabled(CCmdTarget& target, UINT id)
{
    CCmdUI query(id);
    query.DoUpdate(&target, TRUE);
    return query.m_bEnabled != FALSE;
}

class MissingManagersTest : public testing::Test {
protected:
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
};

TEST_F(MissingManagersTest, SessionCommandsWithoutTheirManagersSayWhichIsMissing)
{
    CHintLog listener;
    CEngineeringSessionCommandHandler handler(ID_OPTIONS_LOAD_COMBINATIONS, ID_OPTIONS_UNITS, nullptr, nullptr, &listener);
    EXPECT_TRUE(handler.OnCmdMsg(ID_OPTIONS_LOAD_COMBINATIONS, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(handler.OnCmdMsg(ID_OPTIONS_UNITS, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(IsEnabled(handler, ID_OPTIONS_UNITS));

    // The indexing below needs both messages, so a wrong count ends the test here.
    ASSERT_EQ(ui.Messages().size(), 2U);
    EXPECT_EQ(ui.Messages()[0].text, "Error attempting to execute Load Combinations command:\n\nLoad Combination manager not configured");
    EXPECT_EQ(ui.Messages()[1].text, "Error attempting to execute Units command:\n\nUnits manager not configured");
    for (const auto& shown : ui.Messages())
        EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_TRUE(listener.m_heard.empty());
}

TEST_F(MissingManagersTest, WithoutSessionOrManagersTheEngineeringCommandsDoNothing)
{
    CEngineeringCommandHandler handler(ID_PROJECT_DELETE_SELECTED, ID_PROJECT_SET_DEFAULTS);
    AddSessionCommandHandlers(handler, nullptr);
    ASSERT_EQ(handler.GetSubHandlerCount(), 2);

    for (const UINT id : {ID_PROJECT_DELETE_SELECTED, ID_PROJECT_SET_DEFAULTS}) {
        // A disabled command still counts as handled; that it did nothing shows in the empty
        // message list at the end.
        EXPECT_TRUE(handler.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
        EXPECT_FALSE(IsEnabled(handler, id));
    }
    EXPECT_FALSE(handler.CanExecute());
    EXPECT_EQ(handler.GetActiveProject(), nullptr);
    handler.OnDocumentChanged();
    handler.SetDocumentData(nullptr);
    // The Preferences dialog without a preferences manager has no pages; hints without a
    // session change nothing.
    int shown = 0;
    // The runner holds a reference to the local counter, so the previous one has to be put back
    // before this test returns.
    const TPropertyDialogRunner previous = SetPropertyDialogRunner([&shown](const TPropertyDialogRequest& request) {
        // An empty request adds 1 and one with pages adds 100, so a final 1 proves a single run
        // without pages; two empty runs would give 2.
        shown += request.pages.empty() ? 1 : 100;
        return IDOK;
    });
    EXPECT_TRUE(handler.OnCmdMsg(ID_OPTIONS_PREFERENCES, CN_COMMAND, nullptr, nullptr));
    SetPropertyDialogRunner(previous);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

} // namespace
