// Zentrova.Application: the retaining-wall design program.

#include "app/core/AppConfig.h"
#include "app/core/TzqSessionManager.h"
#include "app/core/ZvtMFCApp.h"
#include "app/program/ProgramServices.h"
#include "platform/qt/RunApplication.h"

// The process-wide objects, in the order they must be made: the application object before the
// configuration, which names it, and the session last.
CZvtMFCApp theApp;
CAppConfig theAppConfig;
CTzqSessionManager theSession;

int main(int argc, char** argv)
{
    const CProgramServices services;
    return RunApplication(theApp, argc, argv);
}
