/*
 * Installs files from the unpacked source folder, either as plain files or as assemblies into the
 * global assembly cache. Both commands walk a block of the script's archive list, check that each
 * member's path stays inside its folder and hand plain copies to InstallFileCopy, which settles
 * overwriting, files in use, folders and the undo record. For "Install Files", registration, share
 * count and attributes follow the copy. Failures pass through the thread's error protocol, and a
 * false answer ends the command.
 */
#include "setup/operations/NativeFileActions.h"

#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/RegistryView.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/ArchiveFileList.h"
#include "setup/operations/AssemblyCache.h"
#include "setup/operations/FileReplacement.h"
#include "setup/operations/LibraryRegistration.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/ProgramStart.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/SystemFolders.h"

#include <optional>

namespace {

constexpr std::string_view SharedDllsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls";

// The caller's operation must be the last call made before this one, because the error code is the
// thread's last error.
OperationStatus lastStatus(bool succeeded)
{
    return {succeeded, succeeded ? 0 : static_cast<long>(GetLastError())};
}

// The copy of a file whose source exists, under the error protocol.
ProtocolOutcome copyUnderProtocol(TNativeThread& thread, const std::string& source, FileCopy& copy, const FileCopyOptions& options,
    std::optional<TSecurityStuff>& savedSecurity, const std::string& target, bool& stopped)
{
    const bool nt = TheMachine().profile().isNt();
    // Empty when the copy goes straight to the target; otherwise the temporary path that stands in
    // for it until the restart.
    const std::string secondPath = copy.copyTarget == target ? std::string() : copy.copyTarget;
    return thread.protect(
        [&] {
            bool copied = false;
            // On NT the thread's own copy routine comes first. The progress is saved before it
            // starts, so that a failed attempt can be taken back.
            if (nt) {
                thread.BackupNativeProgress();
                thread.ResetCopyProgress();
                if (!thread.ReportNativeProgress(copy.copyTarget, 0)) {
                    // A status can only say failed, so a stop is passed out through this separate
                    // flag, which InstallFileCopy tests.
                    stopped = true;
                    return OperationStatus{false, 0};
                }
                copied = NativeCopyFile(thread, source, copy.copyTarget, false);
                // Takes the failed attempt's bytes off the bar again; otherwise the plain copy
                // below would count them twice.
                if (!copied)
                    thread.RestoreNativeProgress();
            }
            // The plain copy is the only way outside NT, and on NT a fallback that the options
            // must allow. It gives no progress while it runs, so the whole size is reported
            // beforehand.
            if (!copied && (!nt || options.plainCopyFallback)) {
                if (!thread.ReportNativeProgress(copy.copyTarget, static_cast<std::int64_t>(GetFileSize64(source)))) {
                    stopped = true;
                    return OperationStatus{false, 0};
                }
                copied = CopyFile(source, copy.copyTarget, false);
            }
            // Taken before RestorePermissions, whose own calls could replace the last error.
            const OperationStatus status = lastStatus(copied);
            if (copied)
                RestorePermissions(savedSecurity, secondPath);
            return status.succeeded || !IsExistingFile(copy.copyTarget) ? status : OperationStatus{true, 0};
        },
        copy.copyTarget);
}

// The shared count of an installed file: the stored count plus one, else 2 for a file that
// was there before, else 1; in the script's registry view. FALSE when aborted or stopped.
bool shareFile(TNativeThread& thread, const std::string& target, bool existed, bool selfRegistering, bool leaveInstalled)
{
    const ScopedScriptRegistryView view;
    DWORD error = 0;
    DWORD stored = 0;
    // Worked out once, outside the protected step, so a repeated write stores the same number
    // instead of counting up again. Examples: a stored 3 gives 4; no entry gives 2 if the file was
    // there before, else 1.
    const DWORD count = RegReadDword(HKEY_LOCAL_MACHINE, SharedDllsKey, target, error, stored) ? stored + 1 : (existed ? 2 : 1);
    const std::string detail = "HKEY_LOCAL_MACHINE\\" + std::string(SharedDllsKey) + "\\" + target;
    const ProtocolOutcome outcome = thread.protect(
        [&] {
            DWORD writeError = 0;
            const bool written = RegWriteDword(HKEY_LOCAL_MACHINE, SharedDllsKey, target, "", writeError, count);
            return OperationStatus{written, static_cast<long>(writeError)};
        },
        detail);
    if (outcome == ProtocolOutcome::Aborted)
        return false;
    // The kind of record keeps self-registering files apart. A file that is to stay installed gets
    // none.
    if (!leaveInstalled)
        AppendNativeLogRecord(selfRegistering ? "Share Self Registering File" : "Share File", target);
    WriteSetupLog("          < share " + target + " >");
    return thread.ReportNativeProgress(detail, 0);
}

// Registers a self-registering file now, or at the next logon when it replaces its target
// at the restart; regsvr32 of the image's own bitness. FALSE when stopped.
bool selfRegister(TNativeThread& thread, const FileCopy& copy, const std::string& target, bool recordIt)
{
    if (!thread.ReportNativeProgress("regsvr32 " + target, 0))
        return false;
    // Not written for a shared file: its record comes from shareFile, which knows that the file is
    // self-registering.
    if (recordIt)
        AppendNativeLogRecord("Register File", target);
    EngineState& state = TheEngineState();
    const std::string bitness = state.scriptBitness;
    const bool program = SameText(ExtractFileExt(target), ".EXE");
    const std::string regsvr32 = IncludeTrailingBackslash(GetSystemFolder()) + "regsvr32.exe";
    // Redirection is reverted before scriptBitness changes and disabled again afterwards, here and
    // at the end, so each revert runs under the same bitness as the disable it undoes. Keep this
    // order when adding steps.
    RevertWow64Redirection(true);
    // The image is read from copyTarget, because with a restart pending the new file is still
    // under its temporary name. Programs register themselves and need no matching regsvr32.
    if (!program)
        state.scriptBitness = IsImage64Bit(copy.copyTarget) ? "x64" : "Win32";
    DisableWow64Redirection(true);
    // Four cases: program or library, now or at the next logon. A pending file cannot be
    // registered yet, since the target still holds the old one.
    if (copy.restartPending && program) {
        UseScriptRegistryView();
        ScheduleRegistrationAtLogon("", target);
        UseDefaultRegistryView();
    } else if (copy.restartPending) {
        ScheduleRegistrationAtLogon(regsvr32, target);
    } else if (program) {
        RunServerRegistration(target, true);
    } else {
        ExecuteProgram(regsvr32, "\"" + target + "\" /s", ExtractFilePath(target), false, true);
    }
    RevertWow64Redirection(true);
    // The engine state is shared, so the script's own bitness must be back before later steps use
    // it.
    state.scriptBitness = bitness;
    DisableWow64Redirection(true);
    WriteSetupLog("          < regsvr32 " + target + " >");
    return true;
}

// The result equals FILE_ATTRIBUTE_NORMAL exactly when no flag is set, and installMember relies on
// that to skip the step. Read-only plus hidden gives 0x83.
DWORD attributesOf(const NativeActionRecord& record)
{
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (TextIsTrue(record.field(2)))
        attributes |= FILE_ATTRIBUTE_READONLY;
    if (TextIsTrue(record.field(3)))
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    if (TextIsTrue(record.field(4)))
        attributes |= FILE_ATTRIBUTE_SYSTEM;
    return attributes;
}

// "Install Files" told to stop when a file is not installed: the reason goes to the log and
// to the pass's error text (LASTERROR), so a stopped pass never reads as a cancel.
bool stopAtFileNotInstalled(const std::string& target)
{
    const std::string text = "The file was not installed: " + target;
    WriteSetupLog("        < " + text + " >");
    TheEngineState().nativePassErrorText = text;
    return false;
}

}

std::string ArchiveMemberSource(const std::string& memberPath)
{
    return IncludeTrailingBackslash(TheEngineState().sourceFolder) + memberPath;
}

// Decides first, changes later: the overwrite question and the source check come before the target
// is released. The result's copyTarget is where the bytes really went, which differs from the
// target while a restart is pending.
FileCopy InstallFileCopy(TNativeThread& thread, const std::string& source, const std::string& target, const FileCopyOptions& options)
{
    FileCopy copy;
    copy.copyTarget = target;
    bool allow = true;
    // The return value means stop; whether the file may be replaced comes back in allow.
    if (thread.ProcessNativeOverwrite(source, target, allow)) {
        copy.outcome = FileCopyOutcome::Stopped;
        return copy;
    }
    if (!allow) {
        copy.outcome = FileCopyOutcome::Skipped;
        return copy;
    }
    // Nothing is released for a source that is not there: the existing file stays.
    const ProtocolOutcome found = thread.protect([&] { return lastStatus(GetFileAttributes(source) != INVALID_FILE_ATTRIBUTES); }, target);
    // An ignored missing source counts as Failed, so the caller can go on; only an abort becomes
    // Stopped.
    if (found != ProtocolOutcome::Succeeded) {
        copy.outcome = found == ProtocolOutcome::Aborted ? FileCopyOutcome::Stopped : FileCopyOutcome::Failed;
        return copy;
    }
    ReleasedTarget released = ReleaseTargetFile(target, true);
    // For a target in use, the copy goes to a temporary name. The move onto the target is
    // scheduled first, then the temporary file is deleted so that the copy creates it anew.
    // restartPending makes selfRegister wait as well.
    if (released.inUse) {
        copy.copyTarget = CreateMoveTempFile();
        ScheduleMoveOnReboot(copy.copyTarget, target);
        DeleteFile(copy.copyTarget);
        TheEngineState().rebootRequired = true;
        copy.restartPending = true;
    }
    const std::string folder = ExcludeTrailingBackslash(ExtractFilePath(target));
    if (!IsExistingDirectory(folder) && !thread.CreateFolderNested(folder)) {
        copy.outcome = FileCopyOutcome::Stopped;
        return copy;
    }
    // Written before the copy, so that a file left by an interrupted copy is already on record. It
    // is withdrawn below if the copy does not succeed.
    const bool recorded = options.record && AppendNativeLogRecord("Create File", target);
    bool stopped = false;
    const ProtocolOutcome outcome = copyUnderProtocol(thread, source, copy, options, released.savedSecurity, target, stopped);
    if (outcome == ProtocolOutcome::Succeeded && !stopped) {
        copy.outcome = FileCopyOutcome::Copied;
        return copy;
    }
    if (recorded)
        WithdrawNativeLogRecord();
    copy.outcome = stopped || outcome == ProtocolOutcome::Aborted ? FileCopyOutcome::Stopped : FileCopyOutcome::Failed;
    return copy;
}

// Both parts must be relative paths that stay inside their folder; an empty subfolder is allowed
// and means the folder itself. A refused path goes through the protocol, so callers have to handle
// Ignored as well as Aborted.
ProtocolOutcome CheckContainedPaths(TNativeThread& thread, const std::string& path, const std::string& subfolder, const std::string& detail)
{
    const bool contained = IsContainedRelativePath(path) && (subfolder.empty() || IsContainedRelativePath(subfolder));
    return thread.protect([&] { return OperationStatus{contained, ERROR_INVALID_NAME}; }, detail);
}

namespace {

struct InstallFilesFlags {
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    bool stopOnFailure = false;
    bool selfRegistering = false;
    bool shared = false;
    bool leaveInstalled = false;
    bool onlyWhenAbsent = false;
};

// One member of an "Install Files" block: nothing when the command goes on with the next,
// else the command's result.
std::optional<bool> installMember(TNativeThread& thread, const NativeActionRecord& record, const InstallFilesFlags& flags, const ArchiveMember& member)
{
    // Example: folder "C:\App", subfolder "lib" and member "x\a.dll" give "C:\App\lib\a.dll"; only
    // the file name of the member's path is used.
    const std::string folder = IncludeTrailingBackslash(IncludeTrailingBackslash(record.field(1)) + member.second);
    const std::string target = folder + ExtractFileName(member.path);
    if (!thread.ReportNativeProgress(target, 0))
        return false;
    if (flags.onlyWhenAbsent && IsExistingFile(target))
        return std::nullopt;
    const ProtocolOutcome contained = CheckContainedPaths(thread, member.path, member.second, ArchiveMemberSource(member.path));
    // Ignoring a refused path skips the member, unless the command is told to stop on failure.
    if (contained == ProtocolOutcome::Aborted || (contained == ProtocolOutcome::Ignored && flags.stopOnFailure))
        return false;
    if (contained == ProtocolOutcome::Ignored)
        return std::nullopt;
    // Has to be asked before the copy, after which the file would always seem to have been there;
    // shareFile needs it for the first count.
    const bool existed = flags.shared && IsExistingFile(target);
    // A shared file gets its record from shareFile instead of a "Create File" record.
    const bool recordIt = !flags.shared && !flags.leaveInstalled;
    const FileCopy copy = InstallFileCopy(thread, ArchiveMemberSource(member.path), target, {recordIt, true});
    if (copy.outcome == FileCopyOutcome::Stopped)
        return false;
    // Covers Skipped as well as Failed: with stopOnFailure, a file that may not be overwritten
    // also ends the command.
    if (copy.outcome != FileCopyOutcome::Copied) {
        if (flags.stopOnFailure)
            return stopAtFileNotInstalled(target);
        return std::nullopt;
    }
    if (flags.selfRegistering && !selfRegister(thread, copy, target, recordIt))
        return false;
    if (flags.shared && !shareFile(thread, target, existed, flags.selfRegistering, flags.leaveInstalled))
        return false;
    // Set on copyTarget, so that a file waiting for the restart carries the attributes already.
    // This comes after registration and sharing.
    if (flags.attributes != FILE_ATTRIBUTE_NORMAL) {
        if (thread.protect([&] { return lastStatus(SetFileAttributes(copy.copyTarget, flags.attributes)); }, copy.copyTarget) == ProtocolOutcome::Aborted)
            return false;
        WriteSetupLog("          < attributes " + target + " >");
    }
    WriteSetupLog("        < " + target + " >");
    return std::nullopt;
}

}

bool RunInstallFiles(TNativeThread& thread, const NativeActionRecord& record)
{
    thread.filePass = true;
    // Bound to the scope, so redirection is restored on the early returns too.
    const ScopedWow64RedirectionOff redirection;
    InstallFilesFlags flags;
    flags.attributes = attributesOf(record);
    flags.stopOnFailure = TextIsTrue(record.field(5));
    flags.selfRegistering = TextIsTrue(record.field(6));
    flags.shared = TextIsTrue(record.field(7));
    flags.leaveInstalled = TextIsTrue(record.field(8));
    flags.onlyWhenAbsent = TextIsTrue(record.field(9));
    for (const ArchiveMember& member : ArchiveFileBlock(TheEngineState().script.archiveFileList(), record.field(0))) {
        // A member moves the bar by its bytes, also when it is skipped or not installed.
        ProgressShare share(thread, static_cast<std::int64_t>(GetFileSize64(ArchiveMemberSource(member.path))));
        // This tests whether there is a result, not its value: an optional holding false still
        // enters the branch and ends the command, while an empty one moves on to the next member.
        if (const std::optional<bool> result = installMember(thread, record, flags, member))
            return *result;
        share.complete();
    }
    return true;
}

bool RunInstallAssembly(TNativeThread& thread, const NativeActionRecord& record)
{
    thread.filePass = true;
    const ScopedWow64RedirectionOff redirection;
    const bool intoCache = TextIsTrue(record.field(2));
    for (const ArchiveMember& member : ArchiveFileBlock(TheEngineState().script.archiveFileList(), record.field(0))) {
        const std::string name = ExtractFileName(member.path);
        const std::string target = IncludeTrailingBackslash(record.field(1)) + name;
        const std::string source = ArchiveMemberSource(member.path);
        if (!thread.ReportNativeProgress(intoCache ? "GAC: " + name : target, 0))
            return false;
        const ProtocolOutcome contained = CheckContainedPaths(thread, member.path, {}, source);
        if (contained == ProtocolOutcome::Aborted)
            return false;
        // An ignored refusal drops this one assembly and goes on with the next.
        if (contained == ProtocolOutcome::Ignored)
            continue;
        if (intoCache) {
            TAssemblyCacheInfo cache;
            // The cache call gets no thread to report through, so the whole size is counted before
            // it.
            if (!thread.ReportNativeProgress("GAC: " + name, static_cast<std::int64_t>(GetFileSize64(source))))
                return false;
            // The cache's failure is neither asked about nor retried.
            const bool recorded = AppendNativeLogRecord("Install Assembly", member.second);
            // The undo record is already written at this point and is taken back if the cache
            // refuses the assembly. It carries member.second, which in "Install Files" is the
            // subfolder.
            if (cache.InstallAssembly(source, GetVariable("PRODUCTCODE"), TextIsWord(GetVariable("NATIVE_OVERWRITE_OLDER"), "TRUE")))
                WriteSetupLog("        < GAC: " + name + " >");
            else if (recorded)
                WithdrawNativeLogRecord();
            continue;
        }
        const FileCopy copy = InstallFileCopy(thread, source, target, {});
        if (copy.outcome == FileCopyOutcome::Stopped)
            return false;
        if (copy.outcome != FileCopyOutcome::Skipped)
            WriteSetupLog("        < " + target + " >");
    }
    return true;
}
