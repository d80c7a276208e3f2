#include "setup/operations/FileReplacement.h"

#include "platform/win32/LastError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/Guid.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineCache.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/machine/IniFile.h"
#include "setup/operations/NativeThread.h"
#include "setup/operations/RegistryFunctions.h"

namespace {

// "X:" or "\\server\share" of a path; "" when it has neither.
std::string drivePart(std::string_view path)
{
    if (path.size() >= 2 && path[1] == ':')
        return std::string(path.substr(0, 2));
    if (!path.starts_with("\\\\"))
        return {};
    const std::size_t server = path.find('\\', 2);
    const std::size_t share = server == std::string_view::npos ? server : path.find('\\', server + 1);
    return std::string(path.substr(0, share));
}

bool sameDrive(std::string_view first, std::string_view second)
{
    const std::string drive = drivePart(first);
    return !drive.empty() && SameText(drive, drivePart(second));
}

CopyProgress progressOf(TNativeThread& thread)
{
    thread.ResetCopyProgress();
    return [&thread](std::uint64_t copied, std::uint64_t) { return thread.NativeCopyProgress(copied); };
}

std::string firstFreeName(const std::string& stem)
{
    for (int number = 0;; ++number) {
        const std::string candidate = stem + std::to_string(number);
        if (GetFileAttributes(candidate) == INVALID_FILE_ATTRIBUTES)
            return candidate;
    }
}

}

bool NativeCopyFile(TNativeThread& thread, std::string_view source, std::string_view target, bool failIfExists)
{
    if (TextIsWord(Variables().GetItem("NATIVE_HARDLINK"), "TRUE") && sameDrive(source, target)) {
        if (failIfExists && GetFileAttributes(target) != INVALID_FILE_ATTRIBUTES) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return false;
        }
        if (CreateHardLink(target, source)) {
            thread.ReportNativeProgress("$IGNORE$", static_cast<std::int64_t>(GetFileSize64(source)));
            return SetFileAttributes(target, FILE_ATTRIBUTE_NORMAL);
        }
    }
    return CopyFileEx(source, target, failIfExists, progressOf(thread)) && SetFileAttributes(target, FILE_ATTRIBUTE_NORMAL);
}

bool CallMoveFileWithProgress(TNativeThread& thread, std::string_view source, std::string_view target, unsigned flags)
{
    const std::uint64_t size = GetFileSize64(source);
    if (!MoveFileEx(source, target, flags))
        return false;
    progressOf(thread)(size, size);
    return true;
}

ReleasedTarget ReleaseTargetFile(std::string_view path, bool renamingAllowed)
{
    ReleasedTarget released;
    // A folder is no file to free: it stays where it is, with what it holds.
    const DWORD attributes = GetFileAttributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return released;
    released.savedSecurity = OverrideFilePermissions(path);
    if (CanOpenFileExclusively(path)) {
        SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
        DeleteFile(path);
        if (GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES)
            return released;
        RestorePermissions(released.savedSecurity, {}, true);
    }
    released.inUse = true;
    if (!renamingAllowed)
        return released;
    const std::string aside = firstFreeName(std::string(path) + ".");
    if (!MoveFileEx(path, aside, 0))
        return released;
    released.inUse = false;
    released.renamed = true;
    DeleteFileOnReboot(aside);
    return released;
}

std::string CreateMoveTempFile()
{
    const std::string folder = GetEngineCacheRoot(TextIsTrue(GetVariable("ALLUSERS"))) + GetVariable("REVISIONCODE") + "\\";
    if (!IsExistingDirectory(folder))
        CreateDirectoryTree(folder);
    const std::string placeholder = firstFreeName(folder + "move.");
    WriteFileContents(placeholder, "");
    return placeholder;
}

void ScheduleMoveOnReboot(std::string_view source, std::string_view target)
{
    if (TheMachine().profile().isNt()) {
        MoveFileEx(source, target, target.empty() ? MOVEFILE_DELAY_UNTIL_REBOOT : MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING);
        return;
    }
    WritePrivateProfileString("Rename", target.empty() ? "NUL" : target, ShortPathOf(source),
        IncludeTrailingBackslash(TheMachine().environmentValue("windir")) + "wininit.ini");
}

void ScheduleRegistrationAtLogon(std::string_view program, std::string_view file)
{
    const HKEY root = TextIsTrue(GetVariable("ALLUSERS")) ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    const std::string name = NewGuidText().substr(1, 8);
    const std::string quoted = "\"" + std::string(file) + "\"";
    const std::string command = SameText(ExtractFileExt(file), ".exe") ? quoted + " /regserver" : std::string(program) + " " + quoted + " /s";
    DWORD error = 0;
    RegWriteString(root, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", name, "", error, command);
}
