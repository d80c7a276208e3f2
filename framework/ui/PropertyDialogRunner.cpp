#include "framework/ui/PropertyDialogRunner.h"

#include "platform/win32/MessageBoxCodes.h"

#include <utility>

namespace {

TPropertyDialogRunner& InstalledPropertyDialogRunner()
{
    static TPropertyDialogRunner runner;
    return runner;
}

} // namespace

TPropertyDialogRunner SetPropertyDialogRunner(TPropertyDialogRunner runner)
{
    return std::exchange(InstalledPropertyDialogRunner(), std::move(runner));
}

int RunPropertyDialog(const TPropertyDialogRequest& request)
{
    const TPropertyDialogRunner& runner = InstalledPropertyDialogRunner();
    return runner ? runner(request) : IDCANCEL;
}
