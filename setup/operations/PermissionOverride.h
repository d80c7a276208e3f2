#pragma once
// Taking over a file, folder or key whose security keeps the engine out, and giving it back
// exactly as it was: the saved owner and access list, and whether the object had security of
// its own. Only while NATIVE_OVERRIDE_PERMISSIONS is "TRUE". The token's user (not a
// variable) becomes owner and gets full access; SeBackupPrivilege, SeTakeOwnershipPrivilege
// and SeRestorePrivilege are enabled only around these calls. An object whose security cannot be
// read is taken over only when NATIVE_OVERRIDE_NON_RESTORABLE_PERMISSIONS is "FALSE".

#include "platform/win32/Registry.h"
#include "setup/machine/SecurityDescriptor.h"

#include <optional>
#include <string>
#include <string_view>

struct TSecurityStuff {
    DWORD objectType = 0;
    std::string objectName;
    // Nothing when the security could not be read: nothing is put back.
    std::optional<SecurityDescriptor> saved;
    // The object had security of its own, not only inherited.
    bool ownSecurity = false;
};

// Nothing (the thread's last error set) when the override is off or failed.
std::optional<TSecurityStuff> OverrideFilePermissions(std::string_view path, bool ownerOnly = false);
std::optional<TSecurityStuff> OverrideRegistryPermissions(HKEY root, std::string_view key, std::string_view computer);
// Puts the saved owner and list back (and on `secondPath` too); forgets the record unless
// `keep`. FALSE when there was nothing to restore or the restore failed.
bool RestorePermissions(std::optional<TSecurityStuff>& saved, std::string_view secondPath = {}, bool keep = false);
