#include "platform/qt/RunApplication.h"

#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/WinApp.h"
#include "platform/wnd/Wnd.h"

#include <QApplication>

#include <memory>

int RunApplication(CWinApp& app, int argc, char** argv)
{
    std::unique_ptr<QApplication> made;
    if (QCoreApplication::instance() == nullptr)
        made = std::make_unique<QApplication>(argc, argv);
    const CScopedQtBackend backend;
    const CScopedQtUserInterface userInterface;
    SetApplicationName(app.m_pszAppName != nullptr ? app.m_pszAppName : "");
    if (app.InitInstance())
        return app.Run();
    if (CWnd* main = app.m_pMainWnd)
        main->DestroyWindow();
    return app.ExitInstance();
}
