/*
 * Models the privileges of the setup's process token. The constructor fills the list from the
 * fixed tables according to the profile, and after that only the enabled flags change, through
 * adjust. The three public methods search the list with findIn while holding the mutex, so queries
 * and changes may come from different threads.
 */
#include "setup/machine/ProcessToken.h"

#include "platform/win32/WinError.h"
#include "setup/base/TextCase.h"

#include <algorithm>
#include <array>

namespace {

// What a standard user's token holds.
constexpr std::array<std::string_view, 5> UserPrivileges = {"SeShutdownPrivilege", "SeChangeNotifyPrivilege", "SeUndockPrivilege",
    "SeIncreaseWorkingSetPrivilege", "SeTimeZonePrivilege"};
// What an elevated token holds besides.
constexpr std::array<std::string_view, 18> ElevatedPrivileges = {"SeCreateGlobalPrivilege", "SeBackupPrivilege",
    "SeCreatePagefilePrivilege", "SeCreateSymbolicLinkPrivilege", "SeDebugPrivilege", "SeImpersonatePrivilege",
    "SeIncreaseBasePriorityPrivilege", "SeIncreaseQuotaPrivilege", "SeLoadDriverPrivilege", "SeManageVolumePrivilege",
    "SeProfileSingleProcessPrivilege", "SeRemoteShutdownPrivilege", "SeRestorePrivilege", "SeSecurityPrivilege",
    "SeSystemEnvironmentPrivilege", "SeSystemProfilePrivilege", "SeSystemtimePrivilege", "SeTakeOwnershipPrivilege"};
// Enabled in a new token.
constexpr std::array<std::string_view, 3> EnabledAtStart = {"SeChangeNotifyPrivilege", "SeCreateGlobalPrivilege", "SeImpersonatePrivilege"};

// A template so that const methods get a pointer to const and adjust gets a writable one. The
// pointer leads into the token's list and is meant for use while the caller holds the lock.
template<typename Privileges>
auto findIn(Privileges& privileges, std::string_view privilege)
{
    const auto found = std::find_if(privileges.begin(), privileges.end(), [&](const auto& held) { return SameText(held.name, privilege); });
    return found == privileges.end() ? nullptr : &*found;
}

// Looks through both tables whatever the token holds, so that adjust can tell an unknown name from
// a privilege that is merely missing.
bool isKnown(std::string_view privilege)
{
    const auto same = [&](std::string_view name) { return SameText(name, privilege); };
    return std::any_of(UserPrivileges.begin(), UserPrivileges.end(), same)
        || std::any_of(ElevatedPrivileges.begin(), ElevatedPrivileges.end(), same);
}

}

ProcessToken::ProcessToken(const SystemProfile& profile)
{
    const auto add = [&](std::string_view name) {
        // A plain comparison is enough because the tables share one spelling. Two of the names in
        // EnabledAtStart come only with elevation, so a standard token starts with just
        // SeChangeNotifyPrivilege enabled.
        const bool enabled = std::find(EnabledAtStart.begin(), EnabledAtStart.end(), name) != EnabledAtStart.end();
        privileges_.push_back({std::string(name), enabled});
    };
    std::for_each(UserPrivileges.begin(), UserPrivileges.end(), add);
    // Elevation counts only on NT; on other systems the token keeps the five user privileges.
    if (profile.isNt() && profile.userElevated)
        std::for_each(ElevatedPrivileges.begin(), ElevatedPrivileges.end(), add);
}

bool ProcessToken::holds(std::string_view privilege) const
{
    std::lock_guard lock(mutex_);
    return findIn(privileges_, privilege) != nullptr;
}

bool ProcessToken::isEnabled(std::string_view privilege) const
{
    std::lock_guard lock(mutex_);
    const Privilege* found = findIn(privileges_, privilege);
    return found && found->enabled;
}

DWORD ProcessToken::adjust(std::string_view privilege, bool enable)
{
    // Needs no lock, as it reads only constants. For a standard user SeDebugPrivilege passes this
    // check and then fails below with ERROR_NOT_ALL_ASSIGNED.
    if (!isKnown(privilege))
        return ERROR_NO_SUCH_PRIVILEGE;
    std::lock_guard lock(mutex_);
    Privilege* found = findIn(privileges_, privilege);
    if (!found)
        return ERROR_NOT_ALL_ASSIGNED;
    // Setting the state a privilege already has also succeeds.
    found->enabled = enable;
    return ERROR_SUCCESS;
}
