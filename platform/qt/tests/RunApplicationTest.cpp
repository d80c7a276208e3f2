/*
 * Runs small applications through RunApplication and checks the exit code, whether the message
 * loop ran and which arguments arrived. The test application reports through ExitInstance whether
 * its main window was gone by then, so the exit code also proves the order of shutdown.
 */
#include "platform/qt/RunApplication.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/WinApp.h"
#include "platform/wnd/Wnd.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Makes a main window; the desktop closes it as soon as the loop runs.
class CClosedByTheDesktopApp : public CWinApp {
public:
    explicit CClosedByTheDesktopApp(BOOL start) : CWinApp("Closing"), m_start(start) {}
    BOOL InitInstance() override
    {
        m_window.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 500, 400), nullptr, 0);
        m_pMainWnd = &m_window;
        auto* widget = static_cast<QWidget*>(GetClientWidget(m_window.GetSafeHwnd()));
        // A zero timer fires once events are processed, so the close comes after InitInstance has
        // returned. With the widget as context, the timer is dropped if the widget is destroyed
        // first.
        QTimer::singleShot(0, widget, [widget] { widget->close(); });
        return m_start;
    }
    int Run() override
    {
        ++m_runs;
        return CWinApp::Run();
    }
    // Gives 12 if the window is already destroyed and -1 if it still exists.
    int ExitInstance() override { return IsWindow(m_window.GetSafeHwnd()) ? -1 : 12; }

    CWnd m_window;
    int m_runs = 0;

private:
    BOOL m_start;
};

int RunWithoutArguments(CWinApp& app)
{
    char name[] = "test";
    char* argv[] = {name, nullptr};
    return RunApplication(app, 1, argv);
}

TEST(RunApplication, RunsTheLoopUntilTheMainWindowIsClosedAndAnswersTheExitCode)
{
    CClosedByTheDesktopApp app(TRUE);
    EXPECT_EQ(RunWithoutArguments(app), 12);
    EXPECT_EQ(app.m_runs, 1);
}

TEST(RunApplication, AFailedStartDestroysTheMainWindowAndRunsNoLoop)
{
    CClosedByTheDesktopApp app(FALSE);
    // Run is skipped, yet ExitInstance is still called and finds the window destroyed.
    EXPECT_EQ(RunWithoutArguments(app), 12);
    EXPECT_EQ(app.m_runs, 0);
}

TEST(RunApplication, HandsTheArgumentsAfterTheProgramsNameToTheApplication)
{
    CClosedByTheDesktopApp app(FALSE);
    char name[] = "test";
    char file[] = "wall.vxl";
    char option[] = "/p";
    char* argv[] = {name, file, option, nullptr};
    RunApplication(app, 3, argv);
    EXPECT_EQ(app.GetCommandLineArguments(), (std::vector<std::string>{"wall.vxl", "/p"}));
}

} // namespace
