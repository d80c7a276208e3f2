#pragma once
// The processes of the machine and the setup's own token. Processes are found by the file
// name of their image, without regard to case, in walk order.

#include "platform/win32/WinTypes.h"

#include <string_view>

bool IsProcessRunning(std::string_view fileName);
// The id of the first process of that name; 0 when there is none.
DWORD FindProcessIdByName(std::string_view fileName);
// Ends the process (an ended process is gone at once); FALSE with the reason as the last
// error when it cannot be opened, and always on Windows 9x.
bool TerminateProcessRemote(DWORD processId, DWORD exitCode);
// Enables or disables a privilege of the setup's token; FALSE (the last error saying why)
// for one the token does not hold. TRUE outside the NT family.
bool SetPrivilege(std::string_view privilege, bool enable);
// "Terminate Process": ends the processes of that name one by one (with SeDebugPrivilege
// enabled) until none is left, an end fails, or a process already ended is found again.
// TRUE when no process of that name is left.
bool TerminateProcessesByName(std::string_view fileName);
