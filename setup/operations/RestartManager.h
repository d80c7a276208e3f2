#pragma once
// The Restart Manager of the machine: sessions of this process (numbered from 1) whose
// registered files name the images of processes in the machine's process table (a file in
// "<Windows>\sysnative\" is the one in System32). A shut-down ends those processes (their
// lines go, kept by the session); a restart puts the lines back. The library exists on
// Windows 6.0 and later.

#include "platform/win32/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr ULONG RmForceShutdown = 0x1;
inline constexpr ULONG RmShutdownOnlyRegistered = 0x10;

using RmProgress = std::function<void(UINT percent)>;

// Counts one user; false when the library is not there (before Windows 6.0).
bool InitRestartManagerLibrary();
void FreeRestartManagerLibrary();

DWORD RmStartSession(DWORD& session);
DWORD RmRegisterResources(DWORD session, const std::vector<std::string>& files);
DWORD RmShutdown(DWORD session, ULONG flags, const RmProgress& progress);
DWORD RmRestart(DWORD session, const RmProgress& progress);
DWORD RmEndSession(DWORD session);
// The processes that use the session's files now.
DWORD RmGetList(DWORD session, std::vector<DWORD>& processIds);

// Tests: no sessions, numbering from 1 again.
void ResetRestartManager();

class CommandRegistry;
// "Restart Applications": p1 "SHUTDOWN" or "RESTART", p2 force, p3 files ("$NEWLINE$" between
// them), p4 the variable: the session number or "ERROR" after a shut-down; after a restart it
// names the session to restart.
void RegisterRestartManagerCommands(CommandRegistry& commands);
