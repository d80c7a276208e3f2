// Zentrova.Application: the retaining-wall design program.

#include "analysis/results/AnalysisStartup.h"
#include "app/core/AppConfig.h"
#include "app/core/TzqSessionManager.h"
#include "app/core/ZvtMFCApp.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "framework/ui/PropertyGridEditorHost.h"
#include "framework/ui/StandardPropertyDialogs.h"
#include "loadcombos/ui/LoadCombinationsDialog.h"
#include "platform/qt/ImageDC.h"
#include "platform/qt/RunApplication.h"

// The process-wide objects, in the order they must be made: the application object before the
// configuration, which names it, and the session last.
CZvtMFCApp theApp;
CAppConfig theAppConfig;
CTzqSessionManager theSession;

int main(int argc, char** argv)
{
    InstallScreenDC();
    InstallAnalysis();
    CStandardPropertyDialogs dialogs;
    SetPropertyDialogService(&dialogs);
    InstallPropertyDialogRunner();
    InstallLoadCombinationsDialogRunner();
    return RunApplication(theApp, argc, argv);
}
