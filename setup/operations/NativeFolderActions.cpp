#include "setup/operations/NativeFolderActions.h"

#include "platform/win32/LastError.h"
#include "setup/base/PathText.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/NativeThread.h"

bool RunCreateFolder(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedWow64RedirectionOff redirection;
    const std::string& folder = record.field(0);
    if (!thread.ReportNativeProgress(folder, 1024))
        return false;
    const bool recorded = AppendNativeLogRecord("Create Folder", folder);
    const ProtocolOutcome outcome = thread.protect(
        [&] {
            if (folder.empty())
                return OperationStatus{false, ERROR_PATH_NOT_FOUND};
            const bool created = CreateDirectoryTree(folder) || IsExistingDirectory(folder);
            return OperationStatus{created, created ? 0 : static_cast<long>(GetLastError())};
        },
        folder);
    return FinishNativeOperation(outcome, recorded, folder);
}

bool RunDeleteFiles(TNativeThread& thread, const NativeActionRecord& record)
{
    const ScopedWow64RedirectionOff redirection;
    const std::string& mask = record.field(1);
    const std::string path = IncludeTrailingBackslash(record.field(0)) + mask;
    if (!thread.ReportNativeProgress(path, 102400))
        return false;
    if (IsRootOrInvalidFolder(record.field(0)) || (!mask.empty() && !IsContainedRelativePath(mask))) {
        WriteSetupLog("        < Delete Files refused: " + path + " >");
        return true;
    }
    const std::vector<std::string> files = FindFiles(path, false);
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        SetFileAttributes(*file, FILE_ATTRIBUTE_NORMAL);
        DeleteFile(*file);
    }
    WriteSetupLog("        < " + path + " >");
    return true;
}
