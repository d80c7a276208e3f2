#include "setup/operations/NativeActions.h"

#include "setup/base/TextCase.h"
#include "setup/engine/SetupLog.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeConfigurationActions.h"
#include "setup/operations/NativeFileActions.h"
#include "setup/operations/NativeOdbcActions.h"
#include "setup/operations/NativeServiceActions.h"
#include "setup/operations/NativeFolderActions.h"
#include "setup/operations/NativeThread.h"

#include <array>

namespace {

struct NativeAction {
    std::string_view name;
    bool (*run)(TNativeThread& thread, const NativeActionRecord& record);
};

constexpr std::array<NativeAction, 16> NativeActionTable = {{
    {"Write Registry", RunWriteRegistry},
    {"Create File Type", RunCreateFileType},
    {"Set Environment", RunSetEnvironment},
    {"Edit INI File", RunEditIniFile},
    {"Create Folder", RunCreateFolder},
    {"Delete Files", RunDeleteFiles},
    {"Install Files", RunInstallFiles},
    {"Install Assembly", RunInstallAssembly},
    {"Copy/Move Local Files", RunCopyMoveLocalFiles},
    {"Create Shortcut", RunCreateShortcut},
    {"Install Service", RunInstallService},
    {"Control Service", RunControlService},
    {"Configure Service", RunConfigureService},
    {"Configure Service Failure", RunConfigureServiceFailure},
    {"Install ODBC Driver", RunInstallOdbcDriver},
    {"Create ODBC DSN", RunCreateOdbcDsn},
}};

const NativeAction* actionNamed(std::string_view name)
{
    for (const NativeAction& action : NativeActionTable) {
        if (SameText(name, action.name))
            return &action;
    }
    return nullptr;
}

}

bool ExecuteNativeAction(TNativeThread& thread)
{
    const std::string name = thread.actionName;
    WriteSetupLog("        <" + name + ">");
    const NativeAction* action = actionNamed(name);
    if (action && !action->run(thread, NativeActionRecord::fromText(thread.record)))
        return false;
    WriteSetupLog("        </" + name + ">");
    return true;
}
