/*
 * Starts and ends the windowed interface. Starting creates the Qt objects, then installs windowed
 * message boxes and web questions for the whole process. Without a display or driver it changes
 * nothing and returns false; with a session already there it returns true at once.
 */
#include "setup/ui/QtWizardInterface.h"

#include "platform/mfc/WindowTextCodePage.h"
#include "platform/qt/ImageDC.h"
#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/operations/WindowedWebMediaQuestions.h"
#include "setup/ui/UiDriver.h"
#include "setup/wizard/WindowedMessageBoxes.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

namespace {

// Members are destroyed in reverse order, so the user interface and the backend go before the
// application they run on.
struct QtWizardSession {
    std::unique_ptr<QApplication> application;
    std::unique_ptr<CScopedQtBackend> backend;
    std::unique_ptr<CScopedQtUserInterface> userInterface;
};

std::unique_ptr<QtWizardSession>& Session()
{
    static std::unique_ptr<QtWizardSession> session;
    return session;
}

// A display, or a driver to play the user (on whatever platform QT_QPA_PLATFORM names).
bool HasDisplay()
{
    // A variable that is set but empty counts as unset.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "ZUBSTUB_UI_DRIVER"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
            return true;
    return false;
}

} // namespace

bool StartQtWizardInterface()
{
    if (Session() != nullptr)
        return true;
    if (!HasDisplay())
        return false;
    // QApplication keeps references to these, so they must outlive it and cannot be locals.
    static int argc = 1;
    static char name[] = "zubstub";
    static char* argv[] = {name, nullptr};
    auto session = std::make_unique<QtWizardSession>();
    // An application that already exists is used but not owned.
    if (QCoreApplication::instance() == nullptr)
        session->application = std::make_unique<QApplication>(argc, argv);
    session->backend = std::make_unique<CScopedQtBackend>();
    session->userInterface = std::make_unique<CScopedQtUserInterface>();
    InstallScreenDC();
    SetWindowTextCodePage(EWindowTextCodePage::Utf8);
    SetMessageBoxes(std::make_unique<WindowedMessageBoxes>());
    SetWebMediaQuestions(std::make_unique<WindowedWebMediaQuestions>());
    Session() = std::move(session);
    if (const char* driver = std::getenv("ZUBSTUB_UI_DRIVER"); driver != nullptr && *driver != '\0')
        StartUiDriver(driver);
    return true;
}

void StopQtWizardInterface()
{
    Session().reset();
}
