#pragma once
// The native install engine's worker (a worker of kind NativeThread): one job per object,
// a single action ("INSTALL"), every spooled action ("DELAYEDINSTALL") or the undo of the
// native logs ("UNINSTALL", "ROLLBACK"). What every action shares lives here: progress in
// bytes, the error protocol with its question, the overwrite question and nested writes.
// Questions go to the main thread through the worker's synchronise call.

#include "platform/win32/Registry.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/operations/FileComparison.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class WorkerContext;
struct InstallScript;

// An operation's outcome: success, or failure with its Windows error code.
struct OperationStatus {
    bool succeeded = false;
    long code = 0;
};

// The outcome of a call that answers a Windows code.
inline OperationStatus StatusOfCode(unsigned long code)
{
    return {code == 0, static_cast<long>(code)};
}

enum class ProtocolOutcome { Succeeded, Ignored, Aborted };

struct NativeFailure {
    std::string message;
    long code = 0;
};

class TNativeThread {
public:
    TNativeThread(WorkerContext& worker, std::string job, const InstallScript& script, int statementIndex, std::string record);

    void Execute();

    // The action now running: set per spooled action and by nested actions.
    std::string actionName;
    std::string record;
    int statementIndex = 0;
    bool delayedPass = false;
    bool filePass = false;
    // The log set an undo job takes; empty: GetNativeLogBase.
    std::string undoBase;
    // How many actions run inside one another now (nested ones inside their outer one).
    int actionDepth = 0;

    // Waits on the engine clock; FALSE when the thread was asked to end meanwhile.
    bool Sleep(std::int64_t milliseconds);
    // Adds `delta` to NATIVE_PROGRESS (within the current share's end) and reports it; FALSE
    // once the thread was asked to end.
    bool ReportNativeProgress(std::string_view text, std::int64_t delta);
    void BackupNativeProgress();
    void RestoreNativeProgress();
    // A copy's progress: the bytes since the last call count in a pass; FALSE cancels.
    bool NativeCopyProgress(std::uint64_t transferred);
    void ResetCopyProgress();

    // The error question and its answers; TRUE to abort. Code 0 is neither asked nor retried.
    bool ProcessNativeError(const std::string& message, bool& retry, long errorCode);
    // Before a file is replaced: whether it may be; TRUE when the user cancelled.
    bool ProcessNativeOverwrite(const std::string& source, const std::string& target, bool& allow,
        const FileComparer& compare = CompareFileVersions);
    // Runs `operation` under the error protocol: repeated while it fails and the answer is
    // to retry; the message is the system's text for its code, "\r\r" and `detail`.
    ProtocolOutcome protect(const std::function<OperationStatus()>& operation, const std::string& detail);
    // The same for an operation that words its own failure: it answers its message and code,
    // or nothing on success.
    ProtocolOutcome protectWithMessage(const std::function<std::optional<NativeFailure>()>& operation);

    // A "Write Registry" action run inside the current one; FALSE when it was cancelled.
    bool WriteRegistryStringNested(HKEY root, const std::string& key, const std::string& value, const std::string& data, bool noUndo);
    bool WriteRegistryIntegerNested(HKEY root, const std::string& key, const std::string& value, std::int32_t number, bool noUndo);
    // A "Create Folder" action run inside the current one; FALSE when it was cancelled.
    bool CreateFolderNested(const std::string& folder);
    // Tells every top-level window that the environment changed.
    void BroadcastEnvironmentChange();

private:
    friend class ProgressShare;

    void runUndoPass();
    void runDelayedPass();
    void runSingleAction();
    // The action at which the pass ended early (as the spool or the statement names it,
    // not a nested action), for the run's closing line.
    void noteStop(const std::string& action, int index) const;
    // An exception that ended the job: the pass's error text and the log name its reason.
    void noteException(const std::exception& exception) const;
    bool stopRequested() const;
    // Asks on the main thread; nothing when the question was dropped.
    std::optional<Answer> ask(const std::string& text, const std::string& caption, QuestionIcon icon);

    WorkerContext& worker_;
    std::string job_;
    const InstallScript& script_;
    std::uint64_t copiedBytes_ = 0;
    std::optional<std::int64_t> progressEnd_; // of the share being worked on
};

// A part of a job worth `units` of the progress (a spooled action, a file): the reports made
// during it stay within them, and `complete` puts the progress at their end whatever the
// work reported (a skipped file, a failure ignored, an action that reports less), so that
// the bar follows the work done of the work to do. Shares nest inside the one before.
class ProgressShare {
public:
    ProgressShare(TNativeThread& thread, std::int64_t units);
    ~ProgressShare();
    ProgressShare(const ProgressShare&) = delete;
    ProgressShare& operator=(const ProgressShare&) = delete;

    void complete();

private:
    TNativeThread& thread_;
    std::optional<std::int64_t> enclosingEnd_;
    std::int64_t end_;
};

// The end of an operation under the protocol: its success line "        < text >", or its undo
// record taken back when it failed; FALSE when it was aborted.
bool FinishNativeOperation(ProtocolOutcome outcome, bool recorded, const std::string& text);

struct NativeErrorMode {
    bool abort = false;
    bool retry = false;
    bool ignore = false;
    bool ask = false;
};
// From NATIVE_ERROR: "ABORT", "RETRY", "IGNORE" (any case), anything else asks.
NativeErrorMode GetNativeErrorMode();

struct NativeOverwriteMode {
    bool older = false;
    bool never = false;
    bool always = false;
    bool ask = false;
};
// NATIVE_OVERWRITE_OLDER "TRUE"; NATIVE_OVERWRITE "NEVER", "ALWAYS", anything else asks.
NativeOverwriteMode GetNativeOverwriteMode();

// A plug-in's progress (percent and text); TRUE when the user cancelled.
bool PluginProgressCallback(int percent, std::string_view text);
