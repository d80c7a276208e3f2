/*
 * Runs a program from a script statement and stores its exit code in the variable named by
 * parameter 5. Both commands expand the path, note the run as a change that cannot be undone, then
 * start the program through one shared worker helper. The light-mode command also puts a data file
 * beside the program first.
 */
#include "setup/operations/RunProgramCommands.h"

#include "setup/base/BooleanText.h"
#include "setup/base/PathText.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/NativeRunOutcome.h"
#include "setup/engine/ProgressVariables.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/FileApi.h"
#include "setup/operations/ProgramStart.h"

#include <memory>

namespace {

// The exit code of the program, or -314 when the user cancelled the wait.
int runInWorker(const std::string& program, const std::string& parameters, bool hidden, bool wait)
{
    // Shared with the worker body by value, so the body needs nothing from this frame; -1 stands
    // until a code is stored.
    auto code = std::make_shared<int>(-1);
    // The program's own folder is its working folder: C:\App\tool.exe runs in C:\App\.
    const std::string folder = IncludeTrailingBackslash(ExtractFilePath(program));
    const WorkerOutcome outcome = RunWorker(
        WorkerKind::RunApp,
        [=](WorkerContext&) {
            const ScopedWow64RedirectionOff redirection;
            *code = ExecuteProgram(program, parameters, folder, !hidden, wait);
        },
        ReReportProgress);
    return outcome.cancelled ? RunCancelledExitCode : *code;
}

// The parameter is passed unexpanded, since it names the variable and expansion would give its
// value instead.
void storeExitCode(const StatementCall& call, int n, int code)
{
    SetVariable(WithoutEnclosingDollars(call.param(n)), std::to_string(code), call.command());
}

// No rollback or removal undoes what a program does.
void noteProgramRun(const StatementCall& call, const std::string& program)
{
    NoteChangeWithoutUndo(call.command() + " " + program + " (" + TheEngineState().script.statementPlace(call.index()) + ")");
}

void runProgram(const StatementCall& call)
{
    const std::string program = ExpandPathVariables(call.param(1));
    // Noted before the start, so the record exists even when the run fails or is cancelled.
    noteProgramRun(call, program);
    const bool hidden = TextIsTrue(ExpandVariables(call.param(2)));
    const bool wait = TextIsTrue(ExpandVariables(call.param(4)));
    storeExitCode(call, 5, runInWorker(program, ExpandVariables(call.param(3)), hidden, wait));
}

// The light setup finds the translation data of this setup beside it.
void runLightModeSetup(const StatementCall& call)
{
    const std::string program = ExpandPathVariables(call.param(1));
    noteProgramRun(call, program);
    const std::string setupFolder = IncludeTrailingBackslash(ExtractFilePath(TheEngineState().programPath));
    // The copy has to come before the start, because the program looks for the file beside itself.
    CopyFile(setupFolder + "zub.lib", IncludeTrailingBackslash(ExtractFilePath(program)) + "zub.lib", false);
    const bool wait = TextIsTrue(ExpandVariables(call.param(4)));
    // Parameter 2 is not read here: the program is always started visible.
    storeExitCode(call, 5, runInWorker(program, ExpandVariables(call.param(3)), false, wait));
}

}

void RegisterRunProgramCommands(CommandRegistry& commands)
{
    commands.add("Run Program", runProgram);
    commands.add("Run Light Mode Setup", runLightModeSetup);
}
