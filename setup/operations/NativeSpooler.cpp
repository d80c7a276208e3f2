/*
 * Carries native commands from the script to the engine's worker thread. A registered command is
 * either appended to the spool with its record or run at once as a job; Apply Changes later runs
 * the spool as one DELAYEDINSTALL job, or an UNINSTALL job for a removal. Jobs hand back their
 * outcome through the engine state and the cancel variable, so these have to be read before
 * another job starts. An install job that ends FALSE is followed by a ROLLBACK job unless rollback
 * is switched off.
 */
#include "setup/operations/NativeSpooler.h"

#include "setup/base/BooleanText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/NativeCommands.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardTitle.h"
#include "setup/engine/Workers.h"
#include "setup/operations/CommandResults.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeActions.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/NativePassJournal.h"
#include "setup/operations/NativeProductState.h"
#include "setup/operations/NativeSource.h"
#include "setup/operations/NativeSpoolWeight.h"
#include "setup/operations/MsiRunThread.h"
#include "setup/operations/NativeThread.h"
#include "setup/operations/ShortcutPinning.h"
#include "setup/operations/ShortcutRequests.h"
#include "setup/operations/WebMediaBlock.h"

namespace {

constexpr std::string_view SpoolerSource = "Native Spooler";

bool nativeEngineOn()
{
    return TextIsTrueWord(GetVariable("NATIVE_ENGINE"));
}

// Rollback is on by default: an unset variable or a word other than FALSE leaves it on, whereas
// the engine itself needs an explicit TRUE.
bool rollbackApplies()
{
    return !TextIsWord(GetVariable("NATIVE_ROLLBACK"), "FALSE");
}

bool cancelled()
{
    return TextIsTrue(GetVariable("VESK_IsCancelled"));
}

// What a cancelled job leaves: the cancel box (once), and FALSE when ABORTONERROR asks for it.
bool afterCancel(std::string_view name)
{
    if (!TextIsTrue(GetVariable("ABORTEDONERROR")) && name != "ROLLBACK" && !TheEngineState().silentRun)
        TheMessageBoxes().show(UiText(UiTextLine::SetupCancelled), GetWizardTitle(), MB_OK | MB_ICONERROR);
    if (TextIsTrue(GetVariable("ABORTONERROR")))
        return false;
    // Keeps the box from showing again, and makes ProcessNativeError store later errors in
    // LASTERROR where it would otherwise ask.
    SetVariable("ABORTEDONERROR", "TRUE", "Cancel at Native Engine Time");
    return true;
}

// The rollback of the run's changes; a log set the run made goes with it.
void rollBack()
{
    NativeRunOutcome& outcome = TheEngineState().nativeOutcome;
    const std::size_t failures = outcome.failures.size();
    NativeSpooler("ROLLBACK", TheEngineState().script, false, 0);
    for (const std::string& change : outcome.notUndone)
        WriteSetupLogItem(8, "not undone: " + change);
    RemoveNativeSetMadeByRun();
    EndNativePassJournal();
    // The undo pass reports trouble by adding to the failures, so an unchanged count means a full
    // rollback. With 2 failures before and 3 after, the stopped action and the record count are
    // kept.
    outcome.rolledBack = outcome.failures.size() == failures;
    if (outcome.rolledBack) {
        outcome.stoppedAction.clear();
        outcome.records = 0;
    }
}

// "Apply Changes" in native mode: p2 the result variable, p4 remove ("TRUE").
void applyNativeChanges(const StatementCall& call)
{
    EngineState& state = TheEngineState();
    const InstallScript& script = state.script;
    int result = 0;
    const bool remove = TextIsTrue(ExpandVariables(call.param(4)));
    if (remove) {
        BeginNativeRemovalJournal();
        NativeSpooler("UNPIN", script, false, 0);
        result = NativeSpooler("UNINSTALL", script, false, 0) ? state.nativePassResult : 0;
        // Only a complete removal (1) takes the product cache away; 0 means that the removal was
        // stopped, and marks it unfinished.
        if (result == 1) {
            RemoveNativeProductCache();
            state.nativeOutcome.records = 0;
        } else if (result == 0) {
            state.nativeOutcome.removalUnfinished = true;
        }
        EndNativePassJournal();
    } else {
        // A rollback inside this call leaves nativePassResult at 1, so FALSE has to give 0
        // whatever the state says.
        result = RunDelayedNativeInstall() ? state.nativePassResult : 0;
        NativeSpooler("PIN", script, false, 0);
        FlushNativeLogRecords(GetNativeLogBase());
        EndNativePassJournal();
    }
    // The stored result is thus 2 for done with a reboot due, 1 for done, 0 for stopped and -1 for
    // an exception.
    if (result == 1 && state.rebootRequired)
        result = 2;
    if (result >= 1)
        RememberPinnedShortcuts(remove);
    std::string error = state.nativePassErrorText;
    // A ROLLBACK job clears the stopped pass's error text when it starts, so this fallback gives
    // the result a message.
    if (error.empty() && result == 0)
        error = UiText(UiTextLine::SetupCancelled);
    StoreChangesResult(call, 2, result, error);
    if (state.associationsChanged) {
        state.shellNotifications.push_back("SHCNE_ASSOCCHANGED");
        state.associationsChanged = false;
    }
}

}

bool NativeSpooler(std::string_view name, const InstallScript& script, bool delay, int statementIndex)
{
    EngineState& state = TheEngineState();
    // Unpins what the installed version pinned, or pins what this run asked for.
    if (name == "PIN" || name == "UNPIN") {
        // Pinning returns before the error text is cleared below, so applyNativeChanges can still
        // read the text of the install pass that ran before PIN.
        const bool pin = name == "PIN";
        ApplyShortcutSettings(pin, pin ? std::vector<std::string>{} : state.previousPinList, state.pinRequestList, true);
        return true;
    }
    state.nativePassErrorText.clear();
    const std::string record = BuildNativeActionList(name, script, statementIndex, state.nativeRecordHead);
    if (delay) {
        SpoolNativeAction(name, statementIndex, record);
        return true;
    }
    // An undo has to run although the run was cancelled. With the variable left at TRUE, the check
    // after the worker would take the rollback itself for a cancelled job; it is put back last, so
    // that later code still sees the cancel.
    const bool clearedCancel = name == "ROLLBACK" && cancelled();
    if (clearedCancel)
        SetVariable("VESK_IsCancelled", "FALSE", SpoolerSource);
    state.nativeActionsRan = true;
    RunWorker(WorkerKind::NativeThread, [job = std::string(name), &script, statementIndex, record](WorkerContext& worker) {
        TNativeThread(worker, job, script, statementIndex, record).Execute();
    });
    bool result = true;
    if (cancelled())
        result = afterCancel(name);
    if (clearedCancel)
        SetVariable("VESK_IsCancelled", "TRUE", SpoolerSource);
    return result;
}

bool SpoolNativeCommand(const StatementCall& call)
{
    const InstallScript& script = TheEngineState().script;
    const bool delay = TextIsTrueWord(GetVariable("DELAYUNTIL_APPLYCHANGES"));
    // Without its sources an installing command cannot run: the script stops with the reason.
    if (!delay && IsInstallingNativeCommand(call.command()) && !AcquireNativeSource())
        throw SetupError(GetVariable("LASTERROR"));
    const bool done = NativeSpooler(call.command(), script, delay, call.index());
    if (!done && rollbackApplies())
        rollBack();
    return done;
}

bool RunDelayedNativeInstall()
{
    const InstallScript& script = TheEngineState().script;
    const bool done = NativeSpooler("DELAYEDINSTALL", script, false, 0);
    if (!done && rollbackApplies())
        rollBack();
    return done;
}

void RollbackIfNeeded()
{
    // Commands that were merely spooled do not count: nativeActionsRan is set when a worker job
    // starts.
    if (nativeEngineOn() && TheEngineState().nativeActionsRan && rollbackApplies())
        rollBack();
}

void RunNativeRecoveryUndo(const std::string& base)
{
    // Goes round NativeSpooler, so no record is built and afterCancel shows no box. undoBase must
    // be set before Execute, or the undo would use the current log base.
    const InstallScript& script = TheEngineState().script;
    TheEngineState().nativeActionsRan = true;
    RunWorker(WorkerKind::NativeThread, [&script, base](WorkerContext& worker) {
        TNativeThread thread(worker, "ROLLBACK", script, 0, "");
        thread.undoBase = base;
        thread.Execute();
    });
}

void RegisterNativeCommands(CommandRegistry& commands)
{
    for (std::string_view name : NativeCommandNames) {
        commands.add(name, [](const StatementCall& call) {
            // Noted before the engine test, so shortcut requests are also kept when the command is
            // left to the installer package.
            if (SameText(call.command(), "Create Shortcut"))
                NoteShortcutRequests(call);
            if (!nativeEngineOn()) {
                WriteSetupLog("        < " + call.command() + " left to the installer package >");
                return;
            }
            // A job cancelled with ABORTONERROR true ends the script.
            if (!SpoolNativeCommand(call))
                throw SetupError(UiText(UiTextLine::SetupCancelled));
        });
    }
    commands.add("Apply Changes", [](const StatementCall& call) {
        // The offline media come into the installer cache first.
        if (MediaMode() == 2) {
            WebMediaRequest offline;
            offline.blockName = "OFFLINE\\";
            CacheInstallerFiles(offline);
        }
        if (!nativeEngineOn()) {
            ApplyPackageChanges(call);
            return;
        }
        applyNativeChanges(call);
    });
}
