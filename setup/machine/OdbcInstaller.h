#pragma once
// The ODBC installer of the machine, as SQLConfigDataSourceW and SQLInstallerErrorW answer:
// data sources live in the setup's (32-bit) registry view, "SOFTWARE\ODBC\ODBC.INI\<name>"
// with "Driver" (the driver's file, from "ODBCINST.INI\<driver>\Driver") and the attributes,
// and the value <name> = driver in "ODBC.INI\ODBC Data Sources"; under HKEY_LOCAL_MACHINE for
// system data sources, HKEY_CURRENT_USER for the user's.

#include "platform/win32/WinTypes.h"

#include <string>
#include <string_view>

inline constexpr int ODBC_ADD_DSN = 1;
inline constexpr int ODBC_REMOVE_DSN = 3;
inline constexpr int ODBC_ADD_SYS_DSN = 4;
inline constexpr int ODBC_REMOVE_SYS_DSN = 6;

inline constexpr DWORD ODBC_ERROR_INVALID_REQUEST_TYPE = 5;
inline constexpr DWORD ODBC_ERROR_COMPONENT_NOT_FOUND = 6;
inline constexpr DWORD ODBC_ERROR_INVALID_DSN = 9;

// `attributes`: "NAME=VALUE" entries each ended by a NUL, then one more NUL; "DSN" names the
// data source. FALSE with the installer's error: 5 for another request, 6 for an unknown
// driver, 9 for an empty name or (on removal) an unknown data source.
bool SqlConfigDataSource(int request, std::string_view driver, std::string_view attributes);
// The installer error of the last call on this thread (only record 1 exists): answers 0
// (SQL_SUCCESS) with its code and message, 100 (SQL_NO_DATA) when the last call succeeded.
int SqlInstallerError(int record, DWORD& code, std::string& message);
