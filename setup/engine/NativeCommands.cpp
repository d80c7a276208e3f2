#include "setup/engine/NativeCommands.h"

#include "setup/base/BooleanText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 16> NativeCommandNames = {"Write Registry", "Install Files", "Create Folder",
    "Install Assembly", "Install Service", "Control Service", "Configure Service", "Configure Service Failure", "Delete Files",
    "Set Environment", "Edit INI File", "Create ODBC DSN", "Copy/Move Local Files", "Create Shortcut", "Create File Type",
    "Install ODBC Driver"};

constexpr std::array<std::string_view, 4> InstallingCommandNames = {"Install Files", "Install Assembly", "Install Service", "Install ODBC Driver"};

}

void DeclareNativeCommands(CommandRegistry& commands)
{
    for (std::string_view name : NativeCommandNames)
        commands.declare(name);
}

void RunNativeHeaderStep(const StatementCall& call)
{
    if (!TextIsTrueWord(GetVariable("NATIVE_ENGINE")))
        return;
    bool installing = false;
    for (std::string_view name : InstallingCommandNames)
        installing = installing || SameText(call.command(), name);
    if (!installing)
        return;
    const std::string identifier = call.script().headerIdentifierOf(call.index());
    if (identifier.empty())
        throw HeadersMissing();
    TheEngineState().nativeRecordHead = {identifier};
}
