/*
 * Keeps the one installed runner of the dialog and passes each request to it.
 */
#include "framework/ui/LoadCombinationsDialogRunner.h"

#include "platform/win32/MessageBoxCodes.h"

#include <utility>

namespace {

// Built at its first use, so a runner can be installed even while other statics are still being
// initialised.
TLoadCombinationsDialogRunner& InstalledLoadCombinationsDialogRunner()
{
    static TLoadCombinationsDialogRunner runner;
    return runner;
}

} // namespace

TLoadCombinationsDialogRunner SetLoadCombinationsDialogRunner(TLoadCombinationsDialogRunner runner)
{
    return std::exchange(InstalledLoadCombinationsDialogRunner(), std::move(runner));
}

int RunLoadCombinationsDialog(CAppLoadCombinationManager& manager)
{
    const TLoadCombinationsDialogRunner& runner = InstalledLoadCombinationsDialogRunner();
    return runner ? runner(manager) : IDCANCEL;
}
