/*
 * Edits the owner and access list of a named system object. Construction reads the descriptor, the
 * edit methods change it in memory and record which parts they touched, and Apply writes just
 * those parts. Derived classes supply the access masks, so the shared code can work in generic
 * rights and leave the translation to GetAccessMask. Failed reads, writes and account lookups
 * raise an exception with the system's code.
 */
#include "setup/operations/SecurityObjects.h"

#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/SystemErrorText.h"
#include "setup/machine/MachineAccounts.h"
#include "setup/machine/MachineSecurity.h"

#include <array>

namespace {

[[noreturn]] void raiseSystemError(DWORD code)
{
    throw OperatingSystemError(static_cast<int>(code), SysErrorMessage(static_cast<long>(code)));
}

std::string accountSid(std::string_view account)
{
    const std::optional<std::string> sid = LookupAccountName(account);
    // The last error is read directly after the failed lookup, before another call can replace it.
    if (!sid)
        raiseSystemError(GetLastError());
    return *sid;
}

// Falls back to the SID text, so the result stays usable for an account without a name.
std::string accountOfSid(const std::string& sid)
{
    return LookupAccountSid(sid).value_or(sid);
}

std::uint32_t maskFromTable(const std::array<std::uint32_t, 4>& allow, const std::array<std::uint32_t, 4>& deny, int right, bool forDeny)
{
    // Checked before the cast to an index; a right outside 0 to 3 gives an empty mask and so
    // grants nothing.
    if (right < 0 || right > 3)
        return 0;
    return forDeny ? deny[static_cast<std::size_t>(right)] : allow[static_cast<std::size_t>(right)];
}

// Joins the masks of all rights: read and write on a file give 0x80000000 | 0x40000000 =
// 0xC0000000.
std::uint32_t maskOfRights(const TSuccessorSecurityObject& object, SecurityRights rights, bool forDeny)
{
    std::uint32_t mask = 0;
    for (int right : rights)
        mask |= object.GetAccessMask(right, forDeny);
    return mask;
}

struct RootAlias {
    std::string_view alias;
    std::string_view root;
};

constexpr std::array<RootAlias, 10> RootAliases = {{{"HKEY_CURRENT_USER", "CURRENT_USER"}, {"HKEY_LOCAL_MACHINE", "MACHINE"},
    {"HKEY_USERS", "USERS"}, {"HKEY_CLASSES_ROOT", "CLASSES_ROOT"}, {"HKEY_CURRENT_CONFIG", "CURRENT_CONFIG"}, {"HKCU", "CURRENT_USER"},
    {"HKLM", "MACHINE"}, {"HKU", "USERS"}, {"HKCR", "CLASSES_ROOT"}, {"HKCC", "CURRENT_CONFIG"}}};

}

// The name and type must be set before the read, which uses both.
TSecurityObject::TSecurityObject(std::string objectName, DWORD objectType) : name_(std::move(objectName)), type_(objectType)
{
    ReadSecurity();
}

// Reading again discards pending edits and the cached owner name.
void TSecurityObject::ReadSecurity()
{
    changed_ = 0;
    ownerAccount_.clear();
    if (const DWORD error = GetNamedSecurityInfo(name_, type_, descriptor_); error != ERROR_SUCCESS)
        raiseSystemError(error);
}

std::string TSecurityObject::GetOwnerName()
{
    // The name is looked up on first use and then kept until the owner changes or the security is
    // read again.
    if (ownerAccount_.empty())
        ownerAccount_ = accountOfSid(descriptor_.owner);
    return ownerAccount_;
}

void TSecurityObject::SetOwner(std::string_view name)
{
    // Compares with the cached name only, so before that is filled even the current owner is
    // looked up and marked as changed.
    if (name == ownerAccount_)
        return;
    // The domain part is split off and not used for the lookup.
    const AccountName split = SplitAccountName(name);
    descriptor_.owner = accountSid(split.account);
    ownerAccount_ = split.account;
    changed_ |= OWNER_SECURITY_INFORMATION;
}

// With A and B already allowed, denying and allowing A gives: deny A, allow B, allow A. A failed
// lookup raises before anything is changed.
void TSecurityObject::AddAce(std::string_view domain, std::string_view account, std::uint32_t allowMask, std::uint32_t denyMask, std::uint8_t aceFlags)
{
    std::string sid;
    if (!domain.empty() || !account.empty())
        sid = accountSid(account);
    else
        allowMask = denyMask = 0;
    changed_ |= DACL_SECURITY_INFORMATION;
    std::vector<AccessEntry> entries;
    // Windows checks entries in order, so the deny has to come before the entries that allow.
    if (denyMask != 0)
        entries.push_back({false, aceFlags, denyMask, sid});
    // A NULL list has nothing to carry over; it turns into a real list holding only the new
    // entries, which ends the open access it stood for.
    if (descriptor_.dacl && !sid.empty()) {
        for (const AccessEntry& entry : *descriptor_.dacl) {
            if (!SameText(entry.sid, sid))
                entries.push_back(entry);
        }
    }
    if (allowMask != 0)
        entries.push_back({true, aceFlags, allowMask, sid});
    descriptor_.dacl = std::move(entries);
}

// A NULL list lets everyone in, while an empty one lets nobody in; the printer case therefore has
// the opposite effect.
void TSecurityObject::ClearDacl()
{
    if (type_ == SE_PRINTER) {
        RemoveAces();
        return;
    }
    descriptor_.dacl.reset();
    changed_ |= DACL_SECURITY_INFORMATION;
}

void TSecurityObject::RemoveAces()
{
    descriptor_.dacl.emplace();
    changed_ |= DACL_SECURITY_INFORMATION;
}

void TSecurityObject::Apply()
{
    if (changed_ == 0)
        return;
    if (const DWORD error = SetNamedSecurityInfo(name_, type_, changed_, descriptor_); error != ERROR_SUCCESS)
        raiseSystemError(error);
    // Reached only after a successful write, so after an error the edits stay pending and Apply
    // can be called again.
    changed_ = 0;
}

void TSuccessorSecurityObject::AddInheritableAce(std::string_view domain, std::string_view account, SecurityRights allow, SecurityRights deny,
    bool containerInherit, bool objectInherit, bool inheritOnly, bool noPropagate)
{
    // Inheriting to containers and objects, as the access-control command asks, gives 2 | 1 = 3.
    const std::uint8_t flags = static_cast<std::uint8_t>((containerInherit ? CONTAINER_INHERIT_ACE : 0) | (objectInherit ? OBJECT_INHERIT_ACE : 0)
        | (inheritOnly ? INHERIT_ONLY_ACE : 0) | (noPropagate ? NO_PROPAGATE_INHERIT_ACE : 0));
    const std::uint32_t allowMask = maskOfRights(*this, allow, false);
    const std::uint32_t denyMask = maskOfRights(*this, deny, true);
    // With both masks 0, AddAce would still remove the trustee's existing entries, so it is not
    // called.
    if (allowMask != 0 || denyMask != 0)
        AddAce(domain, account, allowMask, denyMask, flags);
}

void TSuccessorSecurityObject::SetAccess(std::string_view domain, std::string_view account, SecurityRights allow, SecurityRights deny)
{
    AddInheritableAce(domain, account, allow, deny, false, false, false, false);
}

// Goes to AddAce directly with the mask of right 3, and the entry is always inheritable, even for
// a single file.
void TSuccessorSecurityObject::GrantFullAccess(std::string_view domain, std::string_view account)
{
    AddAce(domain, account, GetAccessMask(3, false), 0, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE);
}

// Allow and deny differ only for write.
std::uint32_t TFileSecurityObject::GetAccessMask(int right, bool forDeny) const
{
    return maskFromTable({0x80000000, 0x40000000, 0x20000000, 0x10000000}, {0x80000000, 0x116, 0x20000000, 0x10000000}, right, forDeny);
}

// Read and execute share one allow mask. The deny mask for execute is 0, so denying execute alone
// adds no entry.
std::uint32_t TRegistrySecurityObject::GetAccessMask(int right, bool forDeny) const
{
    return maskFromTable({0x20019, 0x30006, 0x20019, 0xF003F}, {0x20019, 0xD0006, 0, 0xF003F}, right, forDeny);
}

// Denying uses the same masks as allowing.
std::uint32_t TShareSecurityObject::GetAccessMask(int right, bool forDeny) const
{
    return maskFromTable({0x1200A9, 0x1301BF, 0x1200A9, 0x1F01FF}, {0x1200A9, 0x1301BF, 0x1200A9, 0x1F01FF}, right, forDeny);
}

std::uint32_t TServiceSecurityObject::GetAccessMask(int right, bool forDeny) const
{
    return maskFromTable({0x80000000, 0x40000000, 0x20000000, 0xF01FF}, {0x80000000, 0x2, 0x170, 0xF01FF}, right, forDeny);
}

// Rights 0 to 2 share one mask, so read, write or both give the same access; only full control
// differs.
std::uint32_t TPrinterSecurityObject::GetAccessMask(int right, bool forDeny) const
{
    return maskFromTable({0x20008, 0x20008, 0x20008, 0xF000C}, {0x20008, 0x20008, 0x20008, 0xF000C}, right, forDeny);
}

std::string RegistryPathToSecurityName(std::string_view path)
{
    if (path.empty())
        return {};
    std::vector<std::string> components = SplitAtEvery(path, '\\');
    bool replaced = false;
    // The table is the outer loop, so an alias listed earlier wins even when a later one stands
    // nearer the front of the path. The flag limits the change to one component.
    for (const RootAlias& alias : RootAliases) {
        for (std::string& component : components) {
            if (!replaced && SameText(component, alias.alias)) {
                component = alias.root;
                replaced = true;
            }
        }
    }
    std::string name;
    for (std::size_t i = 0; i < components.size(); ++i)
        name += (i == 0 ? "" : "\\") + components[i];
    return name;
}

// Looked up by SID, because the group's name depends on the system's language.
std::string GetEveryoneGroupName()
{
    return accountOfSid("S-1-1-0");
}

std::string GetAuthenticatedUsersName()
{
    return accountOfSid("S-1-5-11");
}

AccountName SplitAccountName(std::string_view text)
{
    // Splits at the first backslash: PC\joe gives account joe and domain PC. Blanks are trimmed
    // only when there is no domain.
    const std::size_t slash = text.find('\\');
    if (slash == std::string_view::npos)
        return {TrimBlanks(text), {}};
    return {std::string(text.substr(slash + 1)), std::string(text.substr(0, slash))};
}
