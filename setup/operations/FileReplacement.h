#pragma once
// Replacing files on a running machine, for the native engine's file actions and their undo:
// copying with progress (or as a hard link), moving a file in use out of the way, putting a
// new file in place or deleting one at the next restart, and registering a self-registering
// file at the next logon.

#include "setup/operations/PermissionOverride.h"

#include <optional>
#include <string>
#include <string_view>

class TNativeThread;

// A copy reporting its bytes to the engine thread, the attributes of the target made normal;
// with NATIVE_HARDLINK "TRUE" and both paths on one drive a hard link (the whole size
// reported at once), a copy when the link fails. `failIfExists` with an existing target:
// FALSE with ERROR_ALREADY_EXISTS.
bool NativeCopyFile(TNativeThread& thread, std::string_view source, std::string_view target, bool failIfExists);
// A move (MOVEFILE_* flags); its bytes are reported when it is done.
bool CallMoveFileWithProgress(TNativeThread& thread, std::string_view source, std::string_view target, unsigned flags);

struct ReleasedTarget {
    // The file stays in place, in use: a new file must wait for the next restart.
    bool inUse = false;
    // It was renamed aside (its name, ".", the first free number) and goes at the restart.
    bool renamed = false;
    // Its security while permissions are overridden, for the new file.
    std::optional<TSecurityStuff> savedSecurity;
};
// Frees the path for a new file or for deletion: an existing file that nobody holds is
// deleted; one in use is renamed aside when `renamingAllowed` and it can be.
ReleasedTarget ReleaseTargetFile(std::string_view path, bool renamingAllowed);
// An empty placeholder "move.<n>" (first free n) in the product's cache folder (the cache
// root for ALLUSERS, REVISIONCODE, "\"), made with its parents.
std::string CreateMoveTempFile();
// At the next restart `source` replaces `target`, or is deleted when `target` is empty (on 9x
// through the Windows folder's wininit.ini). Results are not checked.
void ScheduleMoveOnReboot(std::string_view source, std::string_view target);
// A RunOnce value (HKEY_LOCAL_MACHINE when ALLUSERS is true, else HKEY_CURRENT_USER, in the
// engine's registry view) named by eight hexadecimal digits of a new GUID: `program "file" /s`,
// or `"file" /regserver` for a program file. Errors are swallowed.
void ScheduleRegistrationAtLogon(std::string_view program, std::string_view file);
