/*
 * Dispatches a native action by name and frames it with tag lines in the setup log.
 * ExecuteNativeAction looks the thread's action name up in a table, parses the thread's record,
 * notes a change that cannot be undone and calls the function found. The thread's depth counter
 * tells outer actions from nested ones.
 */
#include "setup/operations/NativeActions.h"

#include "setup/base/BooleanText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/NativeRunOutcome.h"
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

// The size must follow the list: one entry too many does not compile, one too few leaves an entry
// with a null function.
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

// Whether the action changes the machine without an undo record: no rollback or removal
// takes that change back.
bool leavesNoUndoRecord(const NativeAction& action, const NativeActionRecord& record)
{
    // The positions are those set by the field lists in the record builder, and both sides must
    // change together. For "Set Environment", field 4 is the flag without which RunSetEnvironment
    // writes no undo record.
    const std::string_view name = action.name;
    if (name == "Delete Files" || name == "Control Service" || name == "Configure Service" || name == "Configure Service Failure")
        return true;
    if (name == "Copy/Move Local Files")
        return !TextIsTrue(record.field(3));
    if (name == "Write Registry")
        return TextIsTrue(record.field(0));
    if (name == "Set Environment")
        return !TextIsTrue(record.field(4));
    return false;
}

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
    // A copy, so that the closing tag matches the opening one even if the thread's name changes
    // during the run.
    const std::string name = thread.actionName;
    WriteSetupLog("        <" + name + ">");
    const NativeAction* action = actionNamed(name);
    // An unknown name is no failure: it leaves an empty pair of tags and the pass goes on.
    if (!action) {
        WriteSetupLog("        </" + name + ">");
        return true;
    }
    const NativeActionRecord record = NativeActionRecord::fromText(thread.record);
    // A nested action's changes are its outer action's; that one's undo covers them.
    if (thread.actionDepth == 0 && leavesNoUndoRecord(*action, record))
        NoteChangeWithoutUndo(name + " (" + TheEngineState().script.statementPlace(thread.statementIndex) + ")");
    // Raised around the call, so that an action started from inside sees a depth above 0 and adds
    // no note of its own.
    ++thread.actionDepth;
    const bool completed = action->run(thread, record);
    --thread.actionDepth;
    // A stopped action leaves its opening tag without a closing one in the log.
    if (!completed)
        return false;
    WriteSetupLog("        </" + name + ">");
    return true;
}
