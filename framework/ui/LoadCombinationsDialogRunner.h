#pragma once
// The modal load-combinations dialog over the application's manager, as the shell's command
// asks for it. The program installs the runner that shows the real dialog; until then every
// request answers Cancel and shows nothing.

#include <functional>

class CAppLoadCombinationManager;

// Answers how the dialog ended: 1 OK, 2 Cancel, 8 closed from its caption.
using TLoadCombinationsDialogRunner = std::function<int(CAppLoadCombinationManager&)>;

// Answers the runner installed before (empty for none).
TLoadCombinationsDialogRunner SetLoadCombinationsDialogRunner(TLoadCombinationsDialogRunner runner);
int RunLoadCombinationsDialog(CAppLoadCombinationManager& manager);
