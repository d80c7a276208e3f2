#pragma once
// The one way the engine edits owners and access lists: an object is read on construction
// (its owner and list through the machine's named-security call), edited in memory by
// trustee and generic right, and written back by Apply. A failing call raises
// OperatingSystemError with the system's code. One class per kind of object; each maps the
// four generic rights (0 read, 1 write, 2 execute, 3 full) to its own access masks.

#include "platform/win32/WinTypes.h"
#include "setup/machine/SecurityDescriptor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A set of the generic rights 0 to 3.
using SecurityRights = std::vector<int>;

class TSecurityObject {
public:
    TSecurityObject(std::string objectName, DWORD objectType);
    virtual ~TSecurityObject() = default;

    DWORD objectType() const { return type_; }
    const std::string& objectName() const { return name_; }
    // The list as it stands (edits included); nothing for a NULL list.
    const SecurityDescriptor& descriptor() const { return descriptor_; }

    // The owner's account name, its SID text when it has none.
    std::string GetOwnerName();
    // Nothing when `name` is the owner's account name already.
    void SetOwner(std::string_view name);
    // Drops every entry of the trustee, then puts the deny entry first and the allow entry last.
    void AddAce(std::string_view domain, std::string_view account, std::uint32_t allowMask, std::uint32_t denyMask, std::uint8_t aceFlags);
    // A NULL list; an empty one for a printer.
    void ClearDacl();
    void RemoveAces();
    // Writes the parts that changed; nothing when none did.
    void Apply();

protected:
    void ReadSecurity();

private:
    std::string name_;
    DWORD type_;
    SecurityDescriptor descriptor_;
    std::string ownerAccount_;
    DWORD changed_ = 0;
};

class TSuccessorSecurityObject : public TSecurityObject {
public:
    using TSecurityObject::TSecurityObject;

    virtual std::uint32_t GetAccessMask(int right, bool forDeny) const = 0;
    void AddInheritableAce(std::string_view domain, std::string_view account, SecurityRights allow, SecurityRights deny, bool containerInherit,
        bool objectInherit, bool inheritOnly, bool noPropagate);
    void SetAccess(std::string_view domain, std::string_view account, SecurityRights allow, SecurityRights deny);
    void GrantFullAccess(std::string_view domain, std::string_view account);
};

class TFileSecurityObject : public TSuccessorSecurityObject {
public:
    explicit TFileSecurityObject(std::string objectName, DWORD objectType = 1) : TSuccessorSecurityObject(std::move(objectName), objectType) { }
    std::uint32_t GetAccessMask(int right, bool forDeny) const override;
};

// A folder: a file object that callers treat as a container.
class TDirectorySecurityObject : public TFileSecurityObject {
public:
    using TFileSecurityObject::TFileSecurityObject;
};

class TRegistrySecurityObject : public TDirectorySecurityObject {
public:
    explicit TRegistrySecurityObject(std::string objectName, DWORD objectType = 4) : TDirectorySecurityObject(std::move(objectName), objectType) { }
    std::uint32_t GetAccessMask(int right, bool forDeny) const override;
};

class TRegistryWow64Key64SecurityObject : public TRegistrySecurityObject {
public:
    explicit TRegistryWow64Key64SecurityObject(std::string objectName) : TRegistrySecurityObject(std::move(objectName), 13) { }
};

class TShareSecurityObject : public TDirectorySecurityObject {
public:
    explicit TShareSecurityObject(std::string objectName) : TDirectorySecurityObject(std::move(objectName), 5) { }
    std::uint32_t GetAccessMask(int right, bool forDeny) const override;
};

class TServiceSecurityObject : public TFileSecurityObject {
public:
    explicit TServiceSecurityObject(std::string objectName) : TFileSecurityObject(std::move(objectName), 2) { }
    std::uint32_t GetAccessMask(int right, bool forDeny) const override;
};

class TPrinterSecurityObject : public TFileSecurityObject {
public:
    explicit TPrinterSecurityObject(std::string objectName) : TFileSecurityObject(std::move(objectName), 3) { }
    std::uint32_t GetAccessMask(int right, bool forDeny) const override;
};

// HKLM\SOFTWARE\Example -> MACHINE\SOFTWARE\Example: the first component equal to a root
// alias (by the table's order) is replaced; other paths stay.
std::string RegistryPathToSecurityName(std::string_view path);
std::string GetEveryoneGroupName();
std::string GetAuthenticatedUsersName();
// Account, then domain: the domain is the part before the first "\" when there is one.
struct AccountName {
    std::string account;
    std::string domain;
};
AccountName SplitAccountName(std::string_view text);
