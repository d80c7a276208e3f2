/*
 * Keeps numbered sessions in memory that tie registered file names to rows of the machine's
 * process table, and builds the script command on top of them. A session is started, given files,
 * shut down, restarted and then ended, in that order. The rows removed by a shut-down are held
 * only in the session, so a successful shut-down leaves it open and hands its number to the
 * script's variable. A later restart reads that number back, returns the rows and ends the
 * session.
 */
#include "setup/operations/RestartManager.h"

#include "platform/win32/WinError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/Newlines.h"
#include "setup/base/TextCase.h"
#include "setup/base/PathText.h"
#include "setup/base/TextReplace.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/operations/SystemFolders.h"
#include "setup/operations/SystemInfo.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr DWORD ErrorFailShutdown = 351;
constexpr DWORD ErrorFailRestart = 352;

struct Session {
    std::vector<std::string> files;
    MetaFile::Rows stopped; // the process lines a shut-down took away
};

// Guards the three variables below. It is not recursive, and RmShutdown and RmRestart call the
// progress callback while holding it, so a callback must not call back into the functions that
// lock it.
std::mutex sessionsMutex;
std::map<DWORD, Session> sessions;
// Ending a session does not give its number back, so a stale number fails with
// ERROR_INVALID_HANDLE instead of reaching a newer session.
DWORD nextSession = 1;
int libraryUsers = 0;

bool usesFile(const MetaFile::Row& row, const std::vector<std::string>& files)
{
    // The whole text of row[1] is compared, ignoring case; a bare file name does not match a full
    // path.
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) { return SameText(row[1], file); });
}

void reportDone(const RmProgress& progress)
{
    if (progress)
        progress(100);
}

}

bool InitRestartManagerLibrary()
{
    const std::scoped_lock lock(sessionsMutex);
    // The count rises even when the answer is false, so each call needs its
    // FreeRestartManagerLibrary either way.
    ++libraryUsers;
    return TheMachine().profile().isNt() && TheMachine().profile().major >= 6;
}

void FreeRestartManagerLibrary()
{
    const std::scoped_lock lock(sessionsMutex);
    libraryUsers = std::max(0, libraryUsers - 1);
}

DWORD RmStartSession(DWORD& session)
{
    const std::scoped_lock lock(sessionsMutex);
    session = nextSession++;
    sessions[session] = {};
    return ERROR_SUCCESS;
}

DWORD RmRegisterResources(DWORD session, const std::vector<std::string>& files)
{
    const std::scoped_lock lock(sessionsMutex);
    const auto found = sessions.find(session);
    if (found == sessions.end())
        return ERROR_INVALID_HANDLE;
    // A 32-bit caller's "sysnative" names the native system folder, where the processes run from.
    const std::string windows = IncludeTrailingBackslash(TheMachine().environmentValue("SystemRoot"));
    // Repeated calls add to the list. With Windows in C:\Windows, "C:\Windows\sysnative\a.exe" is
    // kept as "C:\Windows\System32\a.exe".
    for (const std::string& file : files)
        found->second.files.push_back(ReplaceAllIgnoringCase(file, windows + "sysnative\\", windows + "System32\\"));
    return ERROR_SUCCESS;
}

DWORD RmShutdown(DWORD session, ULONG, const RmProgress& progress)
{
    const std::scoped_lock lock(sessionsMutex);
    const auto found = sessions.find(session);
    if (found == sessions.end())
        return ERROR_INVALID_HANDLE;
    Session& open = found->second;
    DWORD status = ERROR_SUCCESS;
    for (const MetaFile::Row& row : TheMachine().processes().file().read()) {
        if (!usesFile(row, open.files))
            continue;
        // A process that cannot be ended does not stop the loop. Those already ended stay recorded
        // in the session, so RmRestart can bring them back even after status 351.
        if (TheMachine().processes().end(static_cast<DWORD>(ReadDecimalInt64(row[0]))) == ERROR_SUCCESS)
            open.stopped.push_back(row);
        else
            status = ErrorFailShutdown;
    }
    reportDone(progress);
    return status;
}

DWORD RmRestart(DWORD session, const RmProgress& progress)
{
    const std::scoped_lock lock(sessionsMutex);
    const auto found = sessions.find(session);
    if (found == sessions.end())
        return ERROR_INVALID_HANDLE;
    // The rows are taken out of the session, so a second restart has nothing to put back and
    // succeeds without adding duplicates.
    MetaFile::Rows stopped = std::move(found->second.stopped);
    found->second.stopped.clear();
    bool restarted = true;
    TheMachine().processes().file().update([&](MetaFile::Rows& rows) {
        for (MetaFile::Row& row : stopped) {
            // An id that is in use again cannot be restored. If 8 and 12 were stopped and 12 is
            // now taken, 8 returns, the row of 12 is dropped and the result is 352.
            if (std::any_of(rows.begin(), rows.end(), [&](const MetaFile::Row& other) { return other[0] == row[0]; }))
                restarted = false;
            else
                rows.push_back(std::move(row));
        }
        return true;
    });
    reportDone(progress);
    return restarted ? ERROR_SUCCESS : ErrorFailRestart;
}

DWORD RmEndSession(DWORD session)
{
    const std::scoped_lock lock(sessionsMutex);
    // Rows still held by the session are lost with it, so a restart has to come before this call.
    return sessions.erase(session) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

DWORD RmGetList(DWORD session, std::vector<DWORD>& processIds)
{
    const std::scoped_lock lock(sessionsMutex);
    const auto found = sessions.find(session);
    if (found == sessions.end())
        return ERROR_INVALID_HANDLE;
    // Cleared only once the session is known; with an invalid number the caller's list stays as it
    // was.
    processIds.clear();
    for (const MetaFile::Row& row : TheMachine().processes().file().read()) {
        if (usesFile(row, found->second.files))
            processIds.push_back(static_cast<DWORD>(ReadDecimalInt64(row[0])));
    }
    return ERROR_SUCCESS;
}

void ResetRestartManager()
{
    const std::scoped_lock lock(sessionsMutex);
    sessions.clear();
    nextSession = 1;
    libraryUsers = 0;
}

namespace {

constexpr std::string_view ShutdownFailed = "ERROR";

void reportPercent(WorkerContext& worker, UINT percent)
{
    worker.report("$IGNORE$", 0, 100, percent);
}

// The files as this 32-bit setup must name them: a 64-bit script's system files are in
// "sysnative".
std::vector<std::string> registeredFiles(const std::string& text)
{
    const std::string windows = IncludeTrailingBackslash(TheMachine().environmentValue("SystemRoot"));
    const bool native = IsWindows64Bit(false) && TheEngineState().scriptBitness != "Win32";
    std::vector<std::string> files;
    for (std::string file : SplitLines(DecodeNewlines(ExpandPathVariables(text)))) {
        // RmRegisterResources turns this spelling back into System32 before files are compared
        // with processes.
        if (native)
            file = ReplaceAllIgnoringCase(file, windows + "system32\\", windows + "sysnative\\");
        // Blank lines are dropped, since an empty name would match a process row whose image is
        // empty.
        if (!file.empty())
            files.push_back(std::move(file));
    }
    return files;
}

std::string shutDown(WorkerContext& worker, const std::vector<std::string>& files, bool force)
{
    DWORD session = 0;
    if (RmStartSession(session) != ERROR_SUCCESS)
        return std::string(ShutdownFailed);
    if (RmRegisterResources(session, files) != ERROR_SUCCESS) {
        RmEndSession(session);
        return std::string(ShutdownFailed);
    }
    const RmProgress progress = [&worker](UINT percent) { reportPercent(worker, percent); };
    // On success the session stays open and its number is the result; the caller must restart or
    // end it later.
    if (RmShutdown(session, force ? RmForceShutdown : RmShutdownOnlyRegistered, progress) == ERROR_SUCCESS)
        return std::to_string(session);
    // After a partial shut-down the processes already ended are put back first, because ending the
    // session discards their rows.
    RmRestart(session, progress);
    RmEndSession(session);
    return std::string(ShutdownFailed);
}

void restartApplications(const StatementCall& call)
{
    const bool restart = TextIsWord(ExpandVariables(call.param(1)), "RESTART");
    const bool force = TextIsTrue(ExpandVariables(call.param(2)));
    const std::string variable(WithoutEnclosingDollars(call.param(4)));
    const std::string sessionText = GetVariable(variable);
    const std::vector<std::string> files = restart ? std::vector<std::string>() : registeredFiles(call.param(3));
    // "ERROR" stands until a shut-down succeeds, so the early return for an absent library needs
    // no result of its own.
    auto result = std::make_shared<std::string>(ShutdownFailed);
    RunWorker(WorkerKind::RestartThread, [=](WorkerContext& worker) {
        if (!InitRestartManagerLibrary()) {
            FreeRestartManagerLibrary();
            return;
        }
        if (!restart) {
            *result = shutDown(worker, files, force);
        } else if (IsDecimalInt64(sessionText)) {
            // Reached only for a decimal number, so a variable still holding "ERROR" from a failed
            // shut-down restarts nothing.
            const DWORD session = static_cast<DWORD>(ReadDecimalInt64(sessionText));
            RmRestart(session, [&worker](UINT percent) { reportPercent(worker, percent); });
            // The session ends whether or not every process came back, so its number cannot be
            // used for another restart.
            RmEndSession(session);
        }
        FreeRestartManagerLibrary();
    });
    // A restart leaves the variable untouched, still holding the number of the ended session.
    if (!restart)
        SetVariable(variable, *result, call.command());
}

}

void RegisterRestartManagerCommands(CommandRegistry& commands)
{
    commands.add("Restart Applications", restartApplications);
}
