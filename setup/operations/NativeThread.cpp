/*
 * Runs one job of the native engine on a worker thread: an undo pass, the spooled actions of Apply
 * Changes, or a single action. Execute picks the pass; an action works from the thread's
 * actionName and record, which the delayed pass fills from each spool entry. Actions call back
 * into the thread to report progress, to wait, and to have failures and existing target files
 * decided by mode or question. Answers for all and a cancel go into setup variables, so they hold
 * for later actions and the spooler sees them after the job.
 */
#include "setup/operations/NativeThread.h"

#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/DecimalText.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/ProgressVariables.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/SystemErrorText.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "platform/win32/WinError.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineBatch.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeActions.h"
#include "setup/operations/NativeUninstall.h"
#include "setup/operations/NativeLogs.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view NativeErrorSource = "Native Error Processor";
constexpr std::string_view NativeOverwriteSource = "Native Overwrite Processor";

const std::vector<Answer> NativeQuestionButtons = {Answer::Yes, Answer::No, Answer::Cancel, Answer::NoToAll, Answer::YesToAll};

std::int64_t progressNumber(std::string_view name)
{
    const std::string text = Variables().GetItem(name);
    return IsDecimalInt64(text) ? ReadDecimalInt64(text) : 0;
}

// The root digit of a nested write.
std::string rootDigit(HKEY root)
{
    if (root == HKEY_CLASSES_ROOT)
        return "0";
    if (root == HKEY_CURRENT_USER)
        return "1";
    if (root == HKEY_LOCAL_MACHINE)
        return "2";
    return "3";
}

}

// actionName only starts as the job's name: the delayed pass and nested writes replace it, while
// job_ goes on telling which pass is running.
TNativeThread::TNativeThread(WorkerContext& worker, std::string job, const InstallScript& script, int index, std::string actionRecord)
    : actionName(job), record(std::move(actionRecord)), statementIndex(index), worker_(worker), job_(std::move(job)), script_(script)
{
}

void TNativeThread::Execute()
{
    const MachineBatch batch;
    delayedPass = false;
    filePass = false;
    if (job_ == "UNINSTALL" || job_ == "ROLLBACK")
        runUndoPass();
    else if (job_ == "DELAYEDINSTALL")
        runDelayedPass();
    else
        runSingleAction();
}

void TNativeThread::runUndoPass()
{
    EngineState& state = TheEngineState();
    WriteSetupLog("      <NATIVE " + job_ + ">");
    try {
        // Recovery after a killed run sets undoBase; otherwise the current log base is used. The
        // second argument tells a removal (TRUE) from a rollback.
        state.nativePassResult = UninstallNativeActions(*this, job_ == "UNINSTALL", undoBase.empty() ? GetNativeLogBase() : undoBase);
        WriteSetupLog("      </NATIVE " + job_ + ">");
    } catch (const std::exception& exception) {
        state.nativePassResult = -1;
        noteException(exception);
    }
    if (job_ == "ROLLBACK") {
        // Not everything was undone: the run says so, though the pass counts as done.
        if (state.nativePassResult != 1)
            state.nativeOutcome.failures.push_back("The rollback did not end" + (state.nativePassErrorText.empty() ? "" : ": " + state.nativePassErrorText));
        // Whether a rollback was complete is told by the failures alone, which rollBack() counts
        // before and after.
        state.nativePassResult = 1;
    }
}

void TNativeThread::runDelayedPass()
{
    EngineState& state = TheEngineState();
    delayedPass = true;
    WriteSetupLog("      <NATIVE DELAYEDINSTALL>");
    // Each entry brings the bitness it was spooled under, and the bar's maximum becomes the
    // spool's weight. Both old values come back after the loop, also when an action threw.
    const std::string bitness = state.scriptBitness;
    const std::int64_t progressMax = state.nativeProgressMax;
    state.nativeProgressMax = state.nativeSpoolWeight;
    bool failed = false;
    bool stopped = false;
    try {
        for (std::size_t i = 0; i < state.nativeSpool.size() && !stopped; ++i) {
            // A copy, because a nested write inside the action replaces actionName and record; the
            // steps after the action need the entry's own values.
            const NativeSpoolEntry entry = state.nativeSpool.entry(i);
            actionName = entry.name;
            statementIndex = static_cast<int>(ReadDecimalInt64(entry.statementIndex));
            record = entry.record;
            state.scriptBitness = entry.bitness;
            // Each action moves the bar by the weight it was spooled with.
            ProgressShare share(*this, entry.weight);
            stopped = !ExecuteNativeAction(*this);
            if (!stopped)
                share.complete();
            state.nativeSpool.replaceRecord(i, RecordWithoutSecrets(entry.name, entry.record));
            if (stopped)
                noteStop(entry.name, statementIndex);
        }
    } catch (const std::exception& exception) {
        // The handler stands outside the loop: an exception in the third of five actions leaves
        // the last two unrun, and the pass gives -1.
        failed = true;
        noteException(exception);
    }
    if (stopped) {
        state.nativePassResult = 0;
    } else {
        WriteSetupLog("      </NATIVE DELAYEDINSTALL>");
        state.nativePassResult = failed ? -1 : 1;
    }
    state.scriptBitness = bitness;
    state.nativeProgressMax = progressMax;
}

void TNativeThread::runSingleAction()
{
    EngineState& state = TheEngineState();
    WriteSetupLog("      <NATIVE INSTALL>");
    try {
        const bool completed = ExecuteNativeAction(*this);
        record = RecordWithoutSecrets(job_, record);
        if (!completed) {
            state.nativePassResult = 0;
            noteStop(job_, statementIndex);
        }
        WriteSetupLog("      </NATIVE INSTALL>");
    } catch (const std::exception& exception) {
        state.nativePassResult = -1;
        noteException(exception);
    }
}

void TNativeThread::noteStop(const std::string& action, int index) const
{
    NativeRunOutcome& outcome = TheEngineState().nativeOutcome;
    // Taken at once, since a following ROLLBACK job clears the error text and, while it runs, the
    // cancel variable.
    outcome.stoppedAction = action;
    outcome.stoppedPlace = script_.statementPlace(index);
    outcome.stoppedByCancel = TextIsTrue(GetVariable("VESK_IsCancelled"));
    outcome.stoppedReason = TheEngineState().nativePassErrorText;
}

void TNativeThread::noteException(const std::exception& exception) const
{
    EngineState& state = TheEngineState();
    state.nativePassErrorText = UiText(UiTextLine::GeneralSetupFailure) + ": " + exception.what();
    state.nativeOutcome.failures.push_back(state.nativePassErrorText);
    WriteSetupLog("        <NATIVE ERROR>");
    WriteSetupLogItem(10, state.nativePassErrorText);
    WriteSetupLog("        </NATIVE ERROR>");
}

bool TNativeThread::stopRequested() const
{
    return worker_.terminateRequested() || worker_.abandoned();
}

bool TNativeThread::Sleep(std::int64_t milliseconds)
{
    return worker_.waitFor(milliseconds) && !stopRequested();
}

bool TNativeThread::ReportNativeProgress(std::string_view text, std::int64_t delta)
{
    // An action that reports more than its weight is held at the end of its share. With
    // NATIVE_PROGRESS at 1400, an end of 1512 and a delta of 200, 1512 is stored and not 1600.
    std::int64_t done = progressNumber("NATIVE_PROGRESS") + delta;
    if (progressEnd_)
        done = std::min(done, *progressEnd_);
    Variables().SetItem("NATIVE_PROGRESS", Int64ToText(done));
    const std::int64_t maximum = TheEngineState().nativeProgressMax;
    // A rollback runs the bar backwards: with a maximum of 4096 and 1024 done it reports 3072.
    worker_.report(text, 1, maximum, job_ == "ROLLBACK" ? maximum - done : done);
    return !stopRequested();
}

// Reserves a stretch of the bar from the present progress. At 1000 with 512 units the end is 1512;
// inside a share that ends at 1200 it is cut to 1200. Negative units count as 0.
ProgressShare::ProgressShare(TNativeThread& thread, std::int64_t units)
    : thread_(thread), enclosingEnd_(thread.progressEnd_), end_(progressNumber("NATIVE_PROGRESS") + std::max<std::int64_t>(units, 0))
{
    if (enclosingEnd_)
        end_ = std::min(end_, *enclosingEnd_);
    thread_.progressEnd_ = end_;
}

ProgressShare::~ProgressShare()
{
    // Shares must end in the reverse order of their making, as nested scopes do, or a finished
    // share's end would become the limit again.
    thread_.progressEnd_ = enclosingEnd_;
}

void ProgressShare::complete()
{
    // Fills in what the action did not report: at 1400 with an end of 1512 it adds 112. Without
    // this call, as after a stopped action, the bar stays where it is.
    thread_.ReportNativeProgress("$IGNORE$", end_ - progressNumber("NATIVE_PROGRESS"));
}

void TNativeThread::BackupNativeProgress()
{
    Variables().SetItem("NATIVE_PROGRESS_BACKUP", Variables().GetItem("NATIVE_PROGRESS"));
}

void TNativeThread::RestoreNativeProgress()
{
    Variables().SetItem("NATIVE_PROGRESS", Variables().GetItem("NATIVE_PROGRESS_BACKUP"));
}

void TNativeThread::ResetCopyProgress()
{
    // Needed before each new file: its count starts low again, and subtracting the last file's
    // total would move the bar back.
    copiedBytes_ = 0;
}

bool TNativeThread::NativeCopyProgress(std::uint64_t transferred)
{
    std::int64_t delta = 0;
    // The argument is a running total, so reports of 4096 and then 10240 add 4096 and 6144.
    // Outside the delayed and file passes nothing is added, but the call still tells whether to
    // stop.
    if (delayedPass || filePass) {
        delta = static_cast<std::int64_t>(copiedBytes_ != 0 ? transferred - copiedBytes_ : transferred);
        copiedBytes_ = transferred;
    }
    return ReportNativeProgress("$IGNORE$", delta);
}

std::optional<Answer> TNativeThread::ask(const std::string& text, const std::string& caption, QuestionIcon icon)
{
    std::optional<Answer> answer;
    // The answer stays empty when the question is dropped, which both callers treat as a stop and
    // not as a No.
    worker_.synchronise([&] { answer = TheMessageBoxes().ask(text, caption, icon, NativeQuestionButtons, Answer::Yes); });
    return answer;
}

// TRUE ends the action. FALSE with retry set runs the operation again; FALSE without it goes on
// past the failure.
bool TNativeThread::ProcessNativeError(const std::string& message, bool& retry, long errorCode)
{
    retry = false;
    if (errorCode == 0)
        return false;
    WriteSetupLog("        <NATIVE ERROR>");
    WriteSetupLogItem(10, message);
    WriteSetupLog("        </NATIVE ERROR>");
    // RETRY returns before the failure is listed, so an error that is repeated many times fills
    // only the log.
    const NativeErrorMode mode = GetNativeErrorMode();
    if (mode.retry) {
        retry = true;
        return false;
    }
    TheEngineState().nativeOutcome.failures.push_back(message);
    if (mode.abort) {
        // The cancel variable is how NativeSpooler learns, once the worker has ended, that the job
        // was aborted.
        SetVariable("VESK_IsCancelled", "TRUE", NativeErrorSource);
        return true;
    }
    if (mode.ignore || TheEngineState().silentRun || TextIsTrue(GetVariable("ABORTEDONERROR"))) {
        SetVariable("LASTERROR", message, NativeErrorSource);
        return false;
    }
    const std::optional<Answer> answer = ask(message + "\r\r" + UiText(UiTextLine::TryAgain), UiText(UiTextLine::ErrorCaption), QuestionIcon::Error);
    // The question of an abandoned thread is dropped: its action ends.
    if (!answer)
        return true;
    retry = *answer == Answer::Yes || *answer == Answer::YesToAll;
    // The message was listed before the question; a retried operation may yet succeed, so it is
    // taken off again.
    if (retry)
        TheEngineState().nativeOutcome.failures.pop_back();
    if (*answer == Answer::YesToAll)
        SetVariable("NATIVE_ERROR", "RETRY", NativeErrorSource);
    if (*answer == Answer::NoToAll)
        SetVariable("NATIVE_ERROR", "IGNORE", NativeErrorSource);
    if (*answer == Answer::Cancel) {
        SetVariable("VESK_IsCancelled", "TRUE", NativeErrorSource);
        return true;
    }
    if (!retry)
        SetVariable("LASTERROR", message, NativeErrorSource);
    return false;
}

ProtocolOutcome TNativeThread::protect(const std::function<OperationStatus()>& operation, const std::string& detail)
{
    return protectWithMessage([&]() -> std::optional<NativeFailure> {
        const OperationStatus status = operation();
        if (status.succeeded)
            return std::nullopt;
        std::string message = SysErrorMessage(status.code) + "\r\r" + detail;
        // The hive that could not be saved, and why.
        if (status.code == ERROR_CANTWRITE && !TheMachine().registry().lastSaveFailure().empty())
            message += "\r\r" + TheMachine().registry().lastSaveFailure();
        return NativeFailure{message, status.code};
    });
}

ProtocolOutcome TNativeThread::protectWithMessage(const std::function<std::optional<NativeFailure>()>& operation)
{
    for (;;) {
        // The operation can run many times, so it has to bear being repeated after a failure.
        // Ignored means that the failure was passed over and the action may go on.
        const std::optional<NativeFailure> failure = operation();
        if (!failure)
            return ProtocolOutcome::Succeeded;
        bool retry = false;
        if (ProcessNativeError(failure->message, retry, failure->code))
            return ProtocolOutcome::Aborted;
        if (!retry)
            return ProtocolOutcome::Ignored;
        // A retry forever must still end when the user cancelled.
        if (stopRequested())
            return ProtocolOutcome::Aborted;
    }
}

// The return value tells only whether to stop, on a cancel or a dropped question; whether the file
// may be replaced is in allow. A missing target is allowed at once.
bool TNativeThread::ProcessNativeOverwrite(const std::string& source, const std::string& target, bool& allow, const FileComparer& compare)
{
    allow = true;
    if (!IsExistingFile(target))
        return false;
    const auto keep = [&](std::string_view reason) {
        allow = false;
        WriteSetupLog("        < " + target + " kept: " + std::string(reason) + " >");
        return false;
    };
    const NativeOverwriteMode mode = GetNativeOverwriteMode();
    if (mode.never)
        return keep("NATIVE_OVERWRITE is NEVER");
    if (mode.always && mode.older)
        return false;
    const FileComparison comparison = compare(source, target);
    if (mode.always && comparison.sourceNewer)
        return false;
    // Holds for ALWAYS too: if compare finds a source 1.0 not newer than a target 2.0, the target
    // is kept unless NATIVE_OVERWRITE_OLDER is TRUE. What gets past here is ask mode, with a newer
    // source or with older ones admitted.
    if (!comparison.sourceNewer && !mode.older)
        return keep("the new file is not newer");
    if (TheEngineState().silentRun)
        return keep("no question in a silent run");
    const std::string message = target + "\r\r" + UiText(UiTextLine::OldFileVersion) + comparison.targetVersion + "\r" + UiText(UiTextLine::OldFileDate)
        + comparison.targetDate + "\r\r" + UiText(UiTextLine::NewFileVersion) + comparison.sourceVersion + "\r" + UiText(UiTextLine::NewFileDate)
        + comparison.sourceDate;
    const std::optional<Answer> answer = ask(message + "\r\r" + UiText(UiTextLine::OverwriteThisFile), UiText(UiTextLine::OverwriteCaption),
        QuestionIcon::Confirmation);
    allow = answer == Answer::Yes || answer == Answer::YesToAll;
    if (!allow && answer && *answer != Answer::Cancel)
        WriteSetupLog("        < " + target + " kept: the answer was no >");
    const bool cancel = !answer || answer == Answer::Cancel;
    if (answer == Answer::NoToAll)
        SetVariable("NATIVE_OVERWRITE", "NEVER", NativeOverwriteSource);
    if (answer == Answer::YesToAll)
        SetVariable("NATIVE_OVERWRITE", "ALWAYS", NativeOverwriteSource);
    if (answer == Answer::Cancel)
        SetVariable("VESK_IsCancelled", "TRUE", NativeErrorSource);
    return cancel;
}

bool TNativeThread::WriteRegistryStringNested(HKEY root, const std::string& key, const std::string& value, const std::string& data, bool noUndo)
{
    // Runs the write as an action on this same thread. actionName and record stay replaced
    // afterwards, so the calling action must have read its own fields first.
    actionName = "Write Registry";
    record = WriteCommaText({BoolToText(noUndo), rootDigit(root), key, value, data, "STRING"});
    return ExecuteNativeAction(*this);
}

bool TNativeThread::WriteRegistryIntegerNested(HKEY root, const std::string& key, const std::string& value, std::int32_t number, bool noUndo)
{
    actionName = "Write Registry";
    record = WriteCommaText({BoolToText(noUndo), rootDigit(root), key, value, std::to_string(number), "INTEGER"});
    return ExecuteNativeAction(*this);
}

bool TNativeThread::CreateFolderNested(const std::string& folder)
{
    actionName = "Create Folder";
    record = WriteCommaText({folder});
    return ExecuteNativeAction(*this);
}

void TNativeThread::BroadcastEnvironmentChange()
{
    TheEngineState().shellNotifications.push_back("WM_WININICHANGE Environment");
}

bool FinishNativeOperation(ProtocolOutcome outcome, bool recorded, const std::string& text)
{
    // A log record written for the operation is withdrawn when it did not succeed, so that no undo
    // is kept for a change that failed. An ignored failure still gives TRUE, and the action goes
    // on.
    if (outcome == ProtocolOutcome::Succeeded)
        WriteSetupLog("        < " + text + " >");
    else if (recorded)
        WithdrawNativeLogRecord();
    return outcome != ProtocolOutcome::Aborted;
}

NativeErrorMode GetNativeErrorMode()
{
    const std::string mode = GetVariable("NATIVE_ERROR");
    NativeErrorMode result;
    result.abort = TextIsWord(mode, "ABORT");
    result.retry = TextIsWord(mode, "RETRY");
    result.ignore = TextIsWord(mode, "IGNORE");
    // Any other text, an empty one included, means that the user is asked.
    result.ask = !result.abort && !result.retry && !result.ignore;
    return result;
}

NativeOverwriteMode GetNativeOverwriteMode()
{
    const std::string mode = GetVariable("NATIVE_OVERWRITE");
    NativeOverwriteMode result;
    result.older = TextIsWord(GetVariable("NATIVE_OVERWRITE_OLDER"), "TRUE");
    result.never = TextIsWord(mode, "NEVER");
    result.always = TextIsWord(mode, "ALWAYS");
    result.ask = !result.never && !result.always;
    return result;
}

bool PluginProgressCallback(int percent, std::string_view text)
{
    UpdateProgressVariables(text, 1, 100, percent);
    // TRUE reports a cancel to the caller; the match is exact, so lower-case text does not count.
    return Variables().GetItem("VESK_thCancelled") == "TRUE";
}
