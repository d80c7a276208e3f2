#pragma once
// The native actions that put files on the machine: "Install Files" and "Install Assembly"
// (members of their block of the archive list, taken from the source folder), "Copy/Move
// Local Files" and "Create Shortcut", and the copy every installing command shares. Each
// answers FALSE when it was cancelled, aborted or stopped.

#include "setup/operations/NativeThread.h"

#include <string>

struct NativeActionRecord;

bool RunInstallFiles(TNativeThread& thread, const NativeActionRecord& record);
bool RunInstallAssembly(TNativeThread& thread, const NativeActionRecord& record);
bool RunCopyMoveLocalFiles(TNativeThread& thread, const NativeActionRecord& record);
bool RunCreateShortcut(TNativeThread& thread, const NativeActionRecord& record);

enum class FileCopyOutcome {
    Copied,
    Skipped, // the overwrite decision kept the existing file
    Failed,  // the failure was ignored
    Stopped, // cancelled or aborted: the command ends
};

struct FileCopy {
    FileCopyOutcome outcome = FileCopyOutcome::Failed;
    // The target, or the placeholder that replaces it at the next restart.
    std::string copyTarget;
    bool restartPending = false;
};

struct FileCopyOptions {
    // The "Create File" undo record.
    bool record = true;
    // A failed copy with progress is tried again by a plain copy ("Install Files").
    bool plainCopyFallback = false;
};

// One file from `source` to `target`: the overwrite decision, a target in use replaced at
// the next restart, a missing folder made by a nested "Create Folder", the copy under the
// error protocol. A missing source fails through the protocol before the target is touched.
FileCopy InstallFileCopy(TNativeThread& thread, const std::string& source, const std::string& target, const FileCopyOptions& options);

// Where a member of the archive list is found: the source folder + its member path.
std::string ArchiveMemberSource(const std::string& memberPath);

// Succeeded when `path` (a member path, a file name or a mask) and `subfolder` (empty or
// relative) stay inside their folders; else ERROR_INVALID_NAME for `detail` through the error
// protocol: Ignored or Aborted.
ProtocolOutcome CheckContainedPaths(TNativeThread& thread, const std::string& path, const std::string& subfolder, const std::string& detail);
