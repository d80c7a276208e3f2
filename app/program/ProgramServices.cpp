/*
 * Installs the program's process-wide services on construction and, on destruction, withdraws the
 * dialog runners, the dialog service and the results factory, last installed first.
 */
#include "app/program/ProgramServices.h"

#include "analysis/results/AnalysisStartup.h"
#include "framework/ui/LoadCombinationsDialogRunner.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "framework/ui/PropertyGridEditorHost.h"
#include "loadcombos/ui/LoadCombinationsDialog.h"
#include "model/project/ProjectResults.h"
#include "platform/qt/ImageDC.h"

CProgramServices::CProgramServices()
{
    InstallScreenDC();
    InstallAnalysis();
    SetPropertyDialogService(&m_dialogs);
    InstallPropertyDialogRunner();
    InstallLoadCombinationsDialogRunner();
}

CProgramServices::~CProgramServices()
{
    SetLoadCombinationsDialogRunner({});
    SetPropertyDialogRunner(nullptr);
    // The service points at m_dialogs, which is destroyed as soon as this body ends.
    SetPropertyDialogService(nullptr);
    SetProjectResultsFactory(nullptr);
}
