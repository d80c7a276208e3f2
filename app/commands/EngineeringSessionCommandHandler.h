#pragma once
// The session's commands: Load Combinations over the application's load-combination manager
// and Units over the quantity manager's "Units System" page. Its observers hear hint 38 after
// the load combinations were accepted and hint 39 after every Units dialog.

#include "app/commands/ZvtCmdTarget.h"
#include "framework/core/Subject.h"

class CAppLoadCombinationManager;
class CObserver;
class CQuantityManager;

class CEngineeringSessionCommandHandler : public CZvtCmdTarget, public CSubject {
public:
    // Either manager may be NULL (not owned); the listener is attached to this subject.
    CEngineeringSessionCommandHandler(UINT loadCombinationsCmd, UINT unitsCmd, CAppLoadCombinationManager* loadCombinations,
                                      CQuantityManager* quantities, CObserver* listener);

    // On OK the manager stores its sets and hint 38 follows; Cancel changes nothing.
    void OnLoadCombinations();
    // Whatever the dialog's answer, the unit settings are stored and hint 39 follows.
    void OnUnits();

private:
    CAppLoadCombinationManager* m_loadCombinations;
    CQuantityManager* m_quantities;
};
