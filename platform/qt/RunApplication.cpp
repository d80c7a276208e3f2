/*
 * Runs the application object from start to exit code, with the Qt backend and user interface
 * alive throughout.
 */
#include "platform/qt/RunApplication.h"

#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/WinApp.h"
#include "platform/wnd/Wnd.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

int RunApplication(CWinApp& app, int argc, char** argv)
{
    // Declared first so that it is destroyed last, after the backend and the user interface below.
    std::unique_ptr<QApplication> made;
    // Qt takes its own options (-platform, -display, ...) out of the arguments.
    if (QCoreApplication::instance() == nullptr)
        made = std::make_unique<QApplication>(argc, argv);
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index)
        arguments.emplace_back(argv[index]);
    app.SetCommandLineArguments(std::move(arguments));
    const CScopedQtBackend backend;
    const CScopedQtUserInterface userInterface;
    SetApplicationName(app.m_pszAppName != nullptr ? app.m_pszAppName : "");
    if (app.InitInstance())
        return app.Run();
    // Reached when InitInstance answers FALSE: a main window it had already made is destroyed
    // before ExitInstance, and Run is skipped.
    if (CWnd* main = app.m_pMainWnd)
        main->DestroyWindow();
    return app.ExitInstance();
}
