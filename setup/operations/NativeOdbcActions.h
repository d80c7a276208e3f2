#pragma once
// The native actions of ODBC: "Install ODBC Driver" (its files copied from the archive list,
// the driver registered by registry writes with its usage count) and "Create ODBC DSN"
// (through the machine's ODBC installer, or by registry writes for a 64-bit script on a
// 64-bit machine). Each answers FALSE when it was cancelled, aborted or stopped.

#include <string_view>

class TNativeThread;
struct NativeActionRecord;

inline constexpr std::string_view OdbcDriversKey = "SOFTWARE\\ODBC\\ODBCINST.INI";
inline constexpr std::string_view OdbcDataSourcesKey = "SOFTWARE\\ODBC\\ODBC.INI";

bool RunInstallOdbcDriver(TNativeThread& thread, const NativeActionRecord& record);
bool RunCreateOdbcDsn(TNativeThread& thread, const NativeActionRecord& record);
