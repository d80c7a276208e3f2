#include "platform/win32/LastError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/PathText.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/FileReplacement.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeFileActions.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/ShortcutFile.h"

#include <limits>

namespace {

bool hasWildcard(const std::string& text)
{
    return text.find_first_of("?*") != std::string::npos;
}

// Copies or moves one listed file to its target: FALSE when the command must stop.
bool copyOrMoveLocalFile(TNativeThread& thread, const std::string& file, const std::string& target, bool copying)
{
    bool allow = true;
    if (thread.ProcessNativeOverwrite(file, target, allow))
        return false;
    if (!allow)
        return true;
    ReleasedTarget released = ReleaseTargetFile(target, true);
    std::string copyTarget = target;
    if (released.inUse) {
        copyTarget = CreateMoveTempFile();
        ScheduleMoveOnReboot(copyTarget, target);
        DeleteFile(copyTarget);
        TheEngineState().rebootRequired = true;
    }
    const std::string secondPath = copyTarget == target ? std::string() : copyTarget;
    const bool recorded = AppendNativeLogRecord("Create File", target);
    const bool nt = TheMachine().profile().isNt();
    bool stopped = false;
    const ProtocolOutcome outcome = thread.protect(
        [&] {
            bool done = false;
            if (nt) {
                thread.BackupNativeProgress();
                thread.ResetCopyProgress();
                if (!thread.ReportNativeProgress(copyTarget, 0)) {
                    stopped = true;
                    return OperationStatus{false, 0};
                }
                done = copying ? NativeCopyFile(thread, file, copyTarget, false) : CallMoveFileWithProgress(thread, file, copyTarget, MOVEFILE_COPY_ALLOWED);
                if (!done)
                    thread.RestoreNativeProgress();
            }
            if (!done) {
                const std::int64_t size = thread.delayedPass ? static_cast<std::int64_t>(GetFileSize64(file)) : 0;
                if (!thread.ReportNativeProgress(copyTarget, size)) {
                    stopped = true;
                    return OperationStatus{false, 0};
                }
                done = copying ? CopyFile(file, copyTarget, false) : MoveFileEx(file, copyTarget, 0);
            }
            const long code = done ? 0 : static_cast<long>(GetLastError());
            if (done)
                RestorePermissions(released.savedSecurity, secondPath);
            return OperationStatus{done || IsExistingFile(copyTarget), code};
        },
        file + "\r->\r" + copyTarget);
    if (stopped) {
        if (recorded)
            WithdrawNativeLogRecord();
        return false;
    }
    return FinishNativeOperation(outcome, recorded, file + " -> " + copyTarget);
}

int showCommandOf(const std::string& text)
{
    if (text == "1")
        return 3; // SW_SHOWMAXIMIZED
    if (text == "2")
        return 7; // SW_SHOWMINNOACTIVE
    return 1;     // SW_SHOWNORMAL, also for texts without a meaning
}

int iconIndexOf(const std::string& text)
{
    if (!IsDecimalInt64(text))
        return 0;
    const std::int64_t index = ReadDecimalInt64(text);
    return index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max() ? 0 : static_cast<int>(index);
}

}

bool RunCopyMoveLocalFiles(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedWow64RedirectionOff redirection;
    const std::string source = IncludeTrailingBackslash(record.field(0));
    const std::string& mask = record.field(1);
    const std::string destination = IncludeTrailingBackslash(record.field(2));
    const bool copying = TextIsTrue(record.field(3));
    const std::string name = hasWildcard(mask) || hasWildcard(record.field(5)) ? std::string() : record.field(5);
    const std::string summary = source + mask + " -> " + destination;
    if (!thread.delayedPass && !thread.ReportNativeProgress(summary, 1048576))
        return false;
    const ProtocolOutcome contained = CheckContainedPaths(thread, mask, name, summary);
    if (contained != ProtocolOutcome::Succeeded)
        return contained == ProtocolOutcome::Ignored;
    for (const std::string& file : FindFiles(source + mask, TextIsTrue(record.field(4)))) {
        const std::string below = ExtractFilePath(file).substr(std::min(source.size(), ExtractFilePath(file).size()));
        const std::string folder = IncludeTrailingBackslash(destination + below);
        if (!IsExistingDirectory(folder) && !thread.CreateFolderNested(ExcludeTrailingBackslash(folder)))
            return false;
        if (!copyOrMoveLocalFile(thread, file, folder + (name.empty() ? ExtractFileName(file) : name), copying))
            return false;
    }
    WriteSetupLog("        < " + summary + " >");
    return true;
}

bool RunCreateShortcut(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedWow64RedirectionOff redirection;
    const std::string& folder = record.field(2);
    const std::string link = IncludeTrailingBackslash(folder) + record.field(0) + ".lnk";
    const ProtocolOutcome contained = CheckContainedPaths(thread, record.field(0), {}, link);
    if (contained != ProtocolOutcome::Succeeded)
        return contained == ProtocolOutcome::Ignored;
    if (!IsExistingDirectory(folder) && !thread.CreateFolderNested(folder))
        return false;
    if (!thread.ReportNativeProgress(link, 10240))
        return false;
    ShellLink shortcut;
    shortcut.target = record.field(3);
    shortcut.arguments = record.field(4);
    shortcut.workingFolder = IncludeTrailingBackslash(record.field(5));
    shortcut.description = record.field(1);
    shortcut.iconFile = record.field(6);
    shortcut.iconIndex = iconIndexOf(record.field(7));
    shortcut.showCommand = showCommandOf(record.field(8));
    const bool recorded = AppendNativeLogRecord("Create File", link);
    const ProtocolOutcome outcome = thread.protectWithMessage([&]() -> std::optional<NativeFailure> {
        std::string error;
        if (CreateShellLinkFile(shortcut, link, error))
            return std::nullopt;
        return NativeFailure{(error.empty() ? UiText(UiTextLine::UnableToCreateShortcut) : error) + "\r\r" + link, -1};
    });
    return FinishNativeOperation(outcome, recorded, link);
}
