/*
 * Runs an application object with a main window and one child on a null backend and checks how its
 * message loop starts, idles and ends. The loop ends when the main window is destroyed, when a
 * quit message arrives, or when nothing is left to wait for. Windows and idle handlers write to
 * one log, so their order can be compared.
 */
#include "platform/wnd/WinApp.h"

#include "testsupport/LogWnd.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/NullBackend.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT WM_TEST_DESTROY_MAIN = WM_USER + 20;

class CExitCodeApp : public CWinApp {
public:
    using CWinApp::CWinApp;
    int ExitInstance() override
    {
        ++m_exits;
        // Adding 100 shows that Run answers what ExitInstance returns and not the bare quit code.
        return CWinApp::ExitInstance() + 100;
    }
    int m_exits = 0;
};

// Destroys itself on a posted message, as a closed main window does.
class CMainWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TEST_DESTROY_MAIN) {
            DestroyWindow();
            return 0;
        }
        return CLogWnd::WindowProc(message, wParam, lParam);
    }
};

class WinAppTest : public testing::Test {
protected:
    WinAppTest()
    {
        main.CreateTopLevel(CRect(0, 0, 400, 300));
        child.CreateChild(main, CRect(0, 0, 100, 100), 1);
        app.m_pMainWnd = &main;
        // Drops the creation messages, so each test sees just its own.
        log.clear();
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    TMessageLog log;
    CMainWnd main{log, "main"};
    CLogWnd child{log, "child"};
    CExitCodeApp app{"Wall Designer"};
};

TEST_F(WinAppTest, TheApplicationAndItsMainWindowAreReachableUntilTheWindowGoes)
{
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetMainWnd(), &main);
    EXPECT_EQ(GetApplicationName(), "Wall Designer");
    main.DestroyWindow();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(WinAppTest, RunEndsWhenTheMainWindowIsDestroyedAndAnswersTheExitCode)
{
    // Posted and not sent, so the window is still there when Run starts and goes while the loop is
    // running.
    main.PostMessage(WM_TEST_DESTROY_MAIN);
    EXPECT_EQ(app.Run(), 100);
    EXPECT_EQ(app.m_exits, 1);
    EXPECT_FALSE(IsWindow(main.m_hWnd));
}

TEST_F(WinAppTest, ExitClosesTheMainWindowAsItsCloseBoxDoes)
{
    EXPECT_TRUE(app.OnCmdMsg(ID_APP_EXIT, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Filtered(log, {WM_CLOSE}, {"close"}), std::vector<std::string>{"main:close"});
}

TEST_F(WinAppTest, PostQuitMessageEndsTheLoopWithItsCode)
{
    int waits = 0;
    // Called when the loop has no message left; the second wait posts the quit.
    backend.SetWaitHandler([&waits] {
        if (++waits == 2)
            PostQuitMessage(7);
    });
    // Quit code 7 plus the 100 from ExitInstance.
    EXPECT_EQ(app.Run(), 107);
    EXPECT_EQ(waits, 2);
    EXPECT_TRUE(IsWindow(main.m_hWnd));
    // The quit is spent: the next loop runs until it has nothing to do.
    backend.SetWaitHandler(nullptr);
    EXPECT_EQ(app.Run(), 100);
}

TEST_F(WinAppTest, AnIdlePassUpdatesTheMainWindowsTreeThenRunsTheIdleHandlers)
{
    // The entry has message 0, which the filters below name "idle"; it shares the log with the
    // windows' updates.
    AddIdleHandler([this] { log.push_back({"handler", 0, 0, 0}); });
    main.ShowWindow(SW_SHOW);
    log.clear();
    RunUntilIdle();
    EXPECT_EQ(Filtered(log, {WM_IDLEUPDATECMDUI, 0}, {"update", "idle"}),
              (std::vector<std::string>{"main:update", "child:update", "handler:idle"}));
    // A hidden main window is not updated; the handlers still run.
    main.ShowWindow(SW_HIDE);
    log.clear();
    RunUntilIdle();
    EXPECT_EQ(Filtered(log, {WM_IDLEUPDATECMDUI, 0}, {"update", "idle"}), (std::vector<std::string>{"handler:idle"}));
}

} // namespace
