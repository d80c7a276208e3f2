/*
 * Takes ownership of a file, folder or registry key, grants the token's user access and later
 * writes the saved security back. Both override functions work out the object's name and type and
 * pass takeOver two callbacks, one to open the security object and one to grant access. The record
 * it returns is what RestorePermissions needs for the way back, so the caller must hold it until
 * then. Every entry point first checks that the override is switched on.
 */
#include "setup/operations/PermissionOverride.h"

#include "platform/win32/LastError.h"
#include "setup/base/BooleanText.h"
#include "setup/base/SetupErrors.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineAccounts.h"
#include "setup/machine/MachineSecurity.h"
#include "setup/operations/SecurityObjects.h"

#include <array>
#include <functional>
#include <memory>

namespace {

// The privileges the override needs (reading, taking and giving back ownership), enabled for
// the life of the object and then put back as they were.
class OverridePrivileges {
public:
    // Notes each privilege's state before enabling it, so a privilege that was already on stays on
    // afterwards. Objects may nest: an inner one finds the privileges enabled and leaves them so
    // for the outer one.
    OverridePrivileges()
    {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            wasEnabled_[i] = token().isEnabled(Names[i]);
            token().adjust(Names[i], true);
        }
    }
    ~OverridePrivileges()
    {
        for (std::size_t i = 0; i < Names.size(); ++i)
            token().adjust(Names[i], wasEnabled_[i]);
    }
    // A copy would put the privileges back twice, the first time while the other object still
    // needs them.
    OverridePrivileges(const OverridePrivileges&) = delete;
    OverridePrivileges& operator=(const OverridePrivileges&) = delete;

private:
    static constexpr std::array<std::string_view, 3> Names = {"SeBackupPrivilege", "SeTakeOwnershipPrivilege", "SeRestorePrivilege"};
    static ProcessToken& token() { return TheMachine().processToken(); }
    std::array<bool, 3> wasEnabled_{};
};

bool overrideOn()
{
    return TheMachine().profile().isNt() && TextIsWord(GetVariable("NATIVE_OVERRIDE_PERMISSIONS"), "TRUE");
}

const std::string& userSid()
{
    return TheMachine().profile().userSid;
}

// Lets a failing path set the last error and return the empty record in one statement.
std::optional<TSecurityStuff> failed(DWORD code)
{
    SetLastError(code);
    return std::nullopt;
}

// Saves the object's security, makes the token's user its owner and, unless `ownerOnly`,
// gives the user full access through `grant`.
std::optional<TSecurityStuff> takeOver(std::string name, DWORD type, bool ownerOnly,
    const std::function<std::unique_ptr<TSuccessorSecurityObject>()>& open, const std::function<void(TSuccessorSecurityObject&, const std::string&)>& grant)
{
    // Declared first so that the privileges are already enabled when the security is read and stay
    // so until the function returns.
    const OverridePrivileges privileges;
    // HasOwnSecurity is asked before anything is changed, since the grant below adds an entry of
    // the object's own.
    TSecurityStuff record{type, name, std::nullopt, HasOwnSecurity(name, type)};
    SecurityDescriptor saved;
    const DWORD read = GetNamedSecurityInfo(name, type, saved);
    // Only a denied read may go on without a saved descriptor, and only with the variable at
    // "FALSE". `saved` then stays empty, so RestorePermissions will have nothing to write back.
    if (read == ERROR_SUCCESS)
        record.saved = saved;
    else if (read != ERROR_ACCESS_DENIED || !TextIsWord(GetVariable("NATIVE_OVERRIDE_NON_RESTORABLE_PERMISSIONS"), "FALSE"))
        return failed(read);
    // The ownership write is skipped only when the saved descriptor already names the user; with
    // an unreadable one the owner is unknown and is always set.
    if (!record.saved || record.saved->owner != userSid()) {
        if (const DWORD error = SetNamedSecurityInfo(name, type, OWNER_SECURITY_INFORMATION, {userSid(), std::nullopt}); error != ERROR_SUCCESS)
            return failed(error);
    }
    if (ownerOnly)
        return record;
    try {
        // Opened only after the ownership change, because Windows lets an owner rewrite the access
        // list even when that list denies access.
        const std::unique_ptr<TSuccessorSecurityObject> object = open();
        // Falls back to the SID text when the account lookup gives no name.
        grant(*object, LookupAccountSid(userSid()).value_or(userSid()));
        object->Apply();
    } catch (const OperatingSystemError& error) {
        return failed(static_cast<DWORD>(error.code()));
    }
    return record;
}

}

std::optional<TSecurityStuff> OverrideFilePermissions(std::string_view path, bool ownerOnly)
{
    if (!overrideOn())
        return std::nullopt;
    const std::string name(path);
    // Settled once, so that the opened object and the kind of grant agree: a folder gets an
    // inheritable entry, a file a plain one.
    const bool folder = IsExistingDirectory(name);
    return takeOver(
        name, SE_FILE_OBJECT, ownerOnly,
        [&]() -> std::unique_ptr<TSuccessorSecurityObject> {
            if (folder)
                return std::make_unique<TDirectorySecurityObject>(name);
            return std::make_unique<TFileSecurityObject>(name);
        },
        [&](TSuccessorSecurityObject& object, const std::string& user) {
            if (folder)
                object.AddInheritableAce("", user, {3}, {}, true, false, false, false);
            else
                object.SetAccess("", user, {3}, {});
        });
}

std::optional<TSecurityStuff> OverrideRegistryPermissions(HKEY root, std::string_view key, std::string_view computer)
{
    // Remote computers keep no security of ours.
    if (!overrideOn() || !computer.empty())
        return std::nullopt;
    // Any root other than the three tested below is treated as HKEY_USERS.
    std::string rootName = "HKEY_USERS";
    if (root == HKEY_CLASSES_ROOT)
        rootName = "HKEY_CLASSES_ROOT";
    else if (root == HKEY_CURRENT_USER)
        rootName = "HKEY_CURRENT_USER";
    else if (root == HKEY_LOCAL_MACHINE)
        rootName = "HKEY_LOCAL_MACHINE";
    const std::string name = RegistryPathToSecurityName(rootName + "\\" + std::string(key));
    // On a 64-bit machine the 64-bit view is used unless the script bitness is "Win32". The object
    // type goes into the record, so the restore reaches the same view.
    const bool view64 = TheMachine().profile().isNativeArchitecture64Bit() && TheEngineState().scriptBitness != "Win32";
    return takeOver(
        name, view64 ? SE_REGISTRY_WOW64_64KEY : SE_REGISTRY_KEY, false,
        [&]() -> std::unique_ptr<TSuccessorSecurityObject> {
            if (view64)
                return std::make_unique<TRegistryWow64Key64SecurityObject>(name);
            return std::make_unique<TRegistrySecurityObject>(name);
        },
        [](TSuccessorSecurityObject& object, const std::string& user) { object.AddInheritableAce("", user, {3}, {}, true, false, false, false); });
}

// With the override off the record is left untouched, even without `keep`. A record with no saved
// security gives FALSE but is still forgotten unless `keep` is set.
bool RestorePermissions(std::optional<TSecurityStuff>& record, std::string_view secondPath, bool keep)
{
    if (!overrideOn() || !record)
        return false;
    bool restored = false;
    if (record->saved) {
        const OverridePrivileges privileges;
        DWORD error = SetNamedSecurityInfo(record->objectName, record->objectType, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, *record->saved);
        if (error == ERROR_SUCCESS && !secondPath.empty()) {
            // Takes ownership of the second path first, so that the saved owner and list can then
            // be written to it. The record of this inner override is dropped because the second
            // path receives the first object's security, not its own.
            OverrideFilePermissions(secondPath, true);
            error = SetNamedSecurityInfo(secondPath, record->objectType, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, *record->saved);
        }
        // The write above leaves the object with a list of its own; one that had only inherited
        // security must lose it again to match its former state.
        if (error == ERROR_SUCCESS && !record->ownSecurity)
            RemoveOwnSecurity(record->objectName, record->objectType);
        if (error != ERROR_SUCCESS)
            SetLastError(error);
        restored = error == ERROR_SUCCESS;
    }
    if (!keep)
        record.reset();
    return restored;
}
