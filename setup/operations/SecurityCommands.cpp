/*
 * Carries out the script's account and access-control statements. Account commands call the
 * machine's account functions and pass the status to one reporting helper, so a failure there does
 * not stop the script. Access control instead builds an object of the requested kind, which reads
 * its current security at once, edits the list in memory and writes it back with Apply; errors
 * there are raised as exceptions.
 */
#include "setup/operations/SecurityCommands.h"

#include "setup/base/BooleanText.h"
#include "setup/base/CommaText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/RegistryView.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineAccounts.h"
#include "setup/operations/SecurityObjects.h"

#include <array>
#include <memory>
#include <optional>

namespace {

struct WellKnownGroup {
    std::string_view name;
    std::string_view sid;
};

// The SIDs are the same on every Windows installation, while the group names are translated, so an
// English name has to go through its SID.
constexpr std::array<WellKnownGroup, 13> WellKnownGroups = {{{"Administrators", "S-1-5-32-544"}, {"Backup Operators", "S-1-5-32-551"},
    {"Cryptographic Operators", "S-1-5-32-569"}, {"Distributed COM Users", "S-1-5-32-562"}, {"Event Log Readers", "S-1-5-32-573"},
    {"Guests", "S-1-5-32-546"}, {"Network Configuration Operators", "S-1-5-32-556"}, {"Performance Log Users", "S-1-5-32-559"},
    {"Performance Monitor Users", "S-1-5-32-558"}, {"Power Users", "S-1-5-32-547"}, {"Remote Desktop Users", "S-1-5-32-555"},
    {"Replicator", "S-1-5-32-552"}, {"Users", "S-1-5-32-545"}}};

std::string expanded(const StatementCall& call, int n)
{
    return ExpandVariables(call.param(n));
}

bool flag(const StatementCall& call, int n)
{
    return TextIsTrue(expanded(call, n));
}

// The group's name on this machine: a built-in group by its SID, another as written.
std::string groupName(const std::string& entry)
{
    for (const WellKnownGroup& group : WellKnownGroups) {
        // A built-in group whose SID has no account here gives an empty name, which the caller
        // skips.
        if (SameText(entry, group.name))
            return LookupAccountSid(group.sid).value_or("");
    }
    return entry;
}

// Success returns early and leaves LASTERROR as it was, so an older error text is not cleared.
void reportStatus(const StatementCall& call, const std::string& name, DWORD status)
{
    if (status == 0)
        return;
    WriteSetupLog("        < " + call.command() + " " + name + ": error " + std::to_string(status) + " >");
    SetVariable("LASTERROR", "error " + std::to_string(status), call.command());
}

void createUser(const StatementCall& call)
{
    const std::string name = expanded(call, 1);
    DWORD flags = UF_SCRIPT;
    if (flag(call, 5))
        flags |= UF_PASSWD_CANT_CHANGE;
    if (flag(call, 6))
        flags |= UF_DONT_EXPIRE_PASSWD;
    if (flag(call, 7))
        flags |= UF_ACCOUNTDISABLE;
    // Only whether parameter 4 has text is passed on, not the password itself.
    const DWORD status = NetUserAdd(name, expanded(call, 2), expanded(call, 3), !expanded(call, 4).empty(), flags);
    reportStatus(call, name, status);
    // Stops before the groups, so an account that was not created here is not added to them.
    if (status != 0)
        return;
    const std::optional<std::string> sid = LookupAccountName(name);
    // Quoting first keeps a name with spaces, such as Backup Operators, together as one entry when
    // the list is read.
    for (const std::string& entry : ReadCommaText(QuoteSpacedCommaText(expanded(call, 8)))) {
        const std::string group = entry.empty() ? std::string() : groupName(entry);
        // Members are added by SID, so nothing is added when the new account's SID cannot be
        // found.
        if (sid && !group.empty())
            NetLocalGroupAddMembers(group, *sid);
    }
}

// The checks are independent, so a later flag replaces the object of an earlier one. Each
// construction already reads the object's security and raises if that fails. With no flag set the
// result is null. The container output tells the caller whether entries should be inheritable.
std::unique_ptr<TSuccessorSecurityObject> securityObject(const StatementCall& call, bool& container)
{
    const std::string name = expanded(call, 1);
    std::unique_ptr<TSuccessorSecurityObject> object;
    container = true;
    if (flag(call, 2)) {
        // Only an existing folder is a container; a file or a missing path is treated as a file.
        container = IsExistingDirectory(name);
        object = container ? std::make_unique<TDirectorySecurityObject>(name) : std::make_unique<TFileSecurityObject>(name);
    }
    if (flag(call, 3)) {
        container = true;
        object = std::make_unique<TShareSecurityObject>(name);
    }
    if (flag(call, 4)) {
        container = true;
        const std::string key = RegistryPathToSecurityName(name);
        // The 64-bit view needs its own object type, otherwise the entry would not be tied to that
        // view.
        if (TheEngineState().registryViewFlag == KEY_WOW64_64KEY)
            object = std::make_unique<TRegistryWow64Key64SecurityObject>(key);
        else
            object = std::make_unique<TRegistrySecurityObject>(key);
    }
    if (flag(call, 5)) {
        container = false;
        object = std::make_unique<TServiceSecurityObject>(name);
    }
    if (flag(call, 6)) {
        container = false;
        object = std::make_unique<TPrinterSecurityObject>(name);
    }
    return object;
}

void setAccessControl(const StatementCall& call)
{
    // Both guards must exist before the object is built, since its constructor already reads the
    // security, and they must last until the final Apply.
    const ScopedWow64RedirectionOff redirection;
    const ScopedScriptRegistryView view;
    bool container = false;
    const std::unique_ptr<TSuccessorSecurityObject> object = securityObject(call, container);
    if (!object)
        return;
    const bool read = flag(call, 11);
    const bool write = flag(call, 12);
    // Read or write takes precedence over the two flags below, even when no trustee is named; in
    // that case nothing is written.
    if (read || write) {
        std::vector<std::string> trustees;
        if (flag(call, 7))
            trustees.push_back(GetEveryoneGroupName());
        if (flag(call, 8))
            trustees.push_back(TheMachine().environmentValue("USERNAME"));
        if (flag(call, 9))
            trustees.push_back(GetAuthenticatedUsersName());
        if (!expanded(call, 10).empty())
            trustees.push_back(expanded(call, 10));
        // The braces make a set holding that one right. Read with write becomes the single right
        // 3, full control, not the pair 0 and 1.
        const SecurityRights rights = read && write ? SecurityRights{3} : read ? SecurityRights{0} : SecurityRights{1};
        for (const std::string& trustee : trustees) {
            // On a container the entry passes to both child containers and child objects;
            // elsewhere it applies to the object alone.
            if (container)
                object->AddInheritableAce("", trustee, rights, {}, true, true, false, false);
            else
                object->SetAccess("", trustee, rights, {});
            // Each trustee is written separately, so if a later one raises, the earlier ones keep
            // their access.
            object->Apply();
        }
    } else if (flag(call, 13)) {
        // For kinds other than printers this leaves a NULL list, which Windows treats as full
        // access for everyone, not as no access.
        object->ClearDacl();
        object->Apply();
        WriteSetupLog("        < access control cleared: " + object->objectName() + " >");
    } else if (flag(call, 14)) {
        object->GrantFullAccess("", GetEveryoneGroupName());
        object->Apply();
        WriteSetupLog("        < full control for everyone: " + object->objectName() + " >");
    }
}

}

void RegisterSecurityCommands(CommandRegistry& commands)
{
    commands.add("Set Access Control", setAccessControl);
    commands.add("Create User", createUser);
    // The remaining commands need one account call each, whose status goes straight to
    // reportStatus under the name in parameter 1.
    commands.add("Delete User", [](const StatementCall& call) { reportStatus(call, expanded(call, 1), NetUserDel(expanded(call, 1))); });
    commands.add("Create Group",
        [](const StatementCall& call) { reportStatus(call, expanded(call, 1), NetLocalGroupAdd(expanded(call, 1), expanded(call, 2))); });
    commands.add("Delete Group", [](const StatementCall& call) { reportStatus(call, expanded(call, 1), NetLocalGroupDel(expanded(call, 1))); });
}
