/*
 * Runs the session-wide load combinations and units dialogs in the same sequence: check the
 * manager, show the dialog, store the settings, notify the observers. They differ in how they
 * treat the answer: load combinations go on only after OK, units go on in either case.
 */
#include "app/commands/EngineeringSessionCommandHandler.h"

#include "app/commands/ScreenInches.h"
#include "framework/core/AppLoadCombinationManager.h"
#include "framework/core/Hints.h"
#include "framework/ui/LoadCombinationsDialogRunner.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "framework/units/QuantityManager.h"
#include "platform/ui/UserInterface.h"

CEngineeringSessionCommandHandler::CEngineeringSessionCommandHandler(UINT loadCombinationsCmd, UINT unitsCmd,
                                                                     CAppLoadCombinationManager* loadCombinations,
                                                                     CQuantityManager* quantities, CObserver* listener)
    : m_loadCombinations(loadCombinations), m_quantities(quantities)
{
    // Attached during construction, so the listener is in place before either command can run.
    Attach(listener);
    MapCommand(loadCombinationsCmd, &CEngineeringSessionCommandHandler::OnLoadCombinations);
    MapCommand(unitsCmd, &CEngineeringSessionCommandHandler::OnUnits);
}

void CEngineeringSessionCommandHandler::OnLoadCombinations()
{
    // No enabler is mapped for these commands, so a missing manager is reported to the user when
    // the command runs.
    if (m_loadCombinations == nullptr) {
        AfxMessageBox("Error attempting to execute Load Combinations command:\n\nLoad Combination manager not configured",
                      MB_OK | MB_ICONERROR);
        return;
    }
    if (RunLoadCombinationsDialog(*m_loadCombinations) != IDOK)
        return;
    // Stored before the notification, so observers reacting to the hint find the saving already
    // done.
    m_loadCombinations->SaveManagers();
    Notify(HINT_LOAD_COMBINATIONS_EDITED, 0, 0);
}

void CEngineeringSessionCommandHandler::OnUnits()
{
    if (m_quantities == nullptr) {
        AfxMessageBox("Error attempting to execute Units command:\n\nUnits manager not configured", MB_OK | MB_ICONERROR);
        return;
    }
    TPropertyDialogRequest request;
    request.source = &m_quantities->GetUnitsPage();
    request.title = "Units";
    request.size = ScreenInches(4.0, 5.5);
    request.backgroundTop = RGB(255, 255, 235);
    request.backgroundBottom = RGB(255, 235, 235);
    RunPropertyDialog(request);
    m_quantities->SaveUnitSettings(TRUE);
    Notify(HINT_UNITS_CHANGED, 0, 0);
}
