#pragma once
// Owners and access lists of the machine's objects, kept in <root>/meta/security.txt as
// comma-text rows: kind (FILE, KEY, KEY64, SERVICE, SHARE, PRINTER), name (a machine path,
// a registry name such as MACHINE\SOFTWARE\Example, a service, share or printer name) and
// the descriptor (SecurityDescriptor.h). An object without a row takes the inheritable
// entries of its nearest ancestor with one (OI for files, CI for folders and keys) and that
// ancestor's owner; without such an ancestor it is unprotected: a NULL access list owned by
// S-1-5-32-544. FILE rows follow renames and go with deletions.
//
// Access is checked where Windows checks it, with the setup's token: its user, Everyone,
// Authenticated Users, Interactive and its built-in groups (Administrators counts only for
// deny entries unless the token is elevated). A refusal is ERROR_ACCESS_DENIED.

#include "platform/win32/WinTypes.h"
#include "setup/machine/MetaFile.h"
#include "setup/machine/SecurityDescriptor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The named-security object types.
inline constexpr DWORD SE_FILE_OBJECT = 1;
inline constexpr DWORD SE_SERVICE = 2;
inline constexpr DWORD SE_PRINTER = 3;
inline constexpr DWORD SE_REGISTRY_KEY = 4;
inline constexpr DWORD SE_LMSHARE = 5;
inline constexpr DWORD SE_REGISTRY_WOW64_64KEY = 13;

inline constexpr DWORD OWNER_SECURITY_INFORMATION = 0x1;
inline constexpr DWORD DACL_SECURITY_INFORMATION = 0x4;

inline constexpr std::uint32_t DELETE = 0x10000;
inline constexpr std::uint32_t READ_CONTROL = 0x20000;
inline constexpr std::uint32_t WRITE_DAC = 0x40000;
inline constexpr std::uint32_t WRITE_OWNER = 0x80000;
inline constexpr std::uint32_t GENERIC_ALL = 0x10000000;
inline constexpr std::uint32_t GENERIC_EXECUTE = 0x20000000;
inline constexpr std::uint32_t GENERIC_WRITE = 0x40000000;
inline constexpr std::uint32_t GENERIC_READ = 0x80000000;
inline constexpr std::uint32_t FILE_READ_DATA = 0x1;
inline constexpr std::uint32_t FILE_WRITE_DATA = 0x2;
inline constexpr std::uint32_t FILE_ADD_FILE = 0x2;
inline constexpr std::uint32_t FILE_ADD_SUBDIRECTORY = 0x4;
inline constexpr std::uint32_t FILE_DELETE_CHILD = 0x40;

inline constexpr std::string_view BuiltinAdministratorsSid = "S-1-5-32-544";

// The row kind of an object type; "" for a type the store does not keep.
std::string_view SecurityKindName(DWORD objectType);
bool IsSecurityRowValid(const MetaFile::Row& row);

// Win32 shape: the owner and access list of a named object, or the error code (a file that
// is missing 2 or 3, no READ_CONTROL 5).
DWORD GetNamedSecurityInfo(std::string_view name, DWORD objectType, SecurityDescriptor& descriptor);
// Sets the parts `information` names (WRITE_OWNER for the owner, WRITE_DAC for the list; an
// owner other than the token's user or its groups needs SeRestorePrivilege enabled).
DWORD SetNamedSecurityInfo(std::string_view name, DWORD objectType, DWORD information, const SecurityDescriptor& descriptor);

// Whether the object has security of its own (not only what it inherits).
bool HasOwnSecurity(std::string_view name, DWORD objectType);
// Drops the object's own security: it inherits again.
void RemoveOwnSecurity(std::string_view name, DWORD objectType);
// The machine's tool: the descriptor that governs the object, and a row written as it
// stands, without access checks.
std::optional<SecurityDescriptor> SecurityOf(std::string_view name, DWORD objectType);
DWORD StoreSecurity(std::string_view name, DWORD objectType, const SecurityDescriptor& descriptor);

// The descriptor that governs a file or folder of the machine (its path as the machine spells it).
SecurityDescriptor FileSecurity(const std::string& path, bool folder);
// Whether the token may have `desired` (file rights, generic bits mapped) under the descriptor.
bool TokenMayAccessFile(const SecurityDescriptor& descriptor, std::uint32_t desired);
// The same for a key of this machine's registry, named by its hive (MACHINE or USERS) and its
// path in the hive as it lies there (a key of the 32-bit view below WOW6432Node).
bool TokenMayAccessKey(std::string_view hiveName, const std::vector<std::string>& path, std::uint32_t desired);

void MoveFileSecurityRows(const std::string& from, const std::string& to);
void ForgetFileSecurityRows(const std::string& path);
