#pragma once
// The machine's local accounts, kept in <root>/meta/accounts.txt as comma-text rows:
//   user,<name>,<sid>,<flags>,<full name>,<comment>,<groups>,<password given TRUE|FALSE>
//   group,<name>,<sid>,<comment>,<members>
// (groups and members as comma text of SIDs). Seeded on first use with the built-in groups,
// SYSTEM, Everyone, Authenticated Users and the profile's user, named as the Windows of the
// profile's language names them. No password is ever stored. Any thread.

#include "platform/win32/WinTypes.h"
#include "setup/machine/MetaFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr DWORD ERROR_NONE_MAPPED = 1332;
inline constexpr DWORD ERROR_MEMBER_IN_ALIAS = 1378;
inline constexpr DWORD NERR_GroupNotFound = 2220;
inline constexpr DWORD NERR_UserNotFound = 2221;
inline constexpr DWORD NERR_GroupExists = 2223;
inline constexpr DWORD NERR_UserExists = 2224;

inline constexpr DWORD UF_SCRIPT = 0x1;
inline constexpr DWORD UF_ACCOUNTDISABLE = 0x2;
inline constexpr DWORD UF_PASSWD_CANT_CHANGE = 0x40;
inline constexpr DWORD UF_DONT_EXPIRE_PASSWD = 0x10000;

bool IsAccountRowValid(const MetaFile::Row& row);

// The SID of an account name (case rule; a "DOMAIN\" part is ignored), or nothing (the
// thread's last error ERROR_NONE_MAPPED).
std::optional<std::string> LookupAccountName(std::string_view name);
std::optional<std::string> LookupAccountSid(std::string_view sid);

DWORD NetUserAdd(std::string_view name, std::string_view fullName, std::string_view comment, bool passwordGiven, DWORD flags);
DWORD NetUserDel(std::string_view name);
DWORD NetLocalGroupAdd(std::string_view name, std::string_view comment);
DWORD NetLocalGroupDel(std::string_view name);
DWORD NetLocalGroupAddMembers(std::string_view group, std::string_view memberSid);

// The rows, seeded first when the file is new.
MetaFile::Rows AccountRows();
