#pragma once
// The calling thread's last-error value, as Win32 keeps it.

#include "platform/win32/WinTypes.h"

DWORD GetLastError();
void SetLastError(DWORD error);
