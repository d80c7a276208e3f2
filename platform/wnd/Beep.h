#pragma once
// Sounds a beep of that frequency (Hz) and length (ms) through the window backend.

#include "platform/win32/WinTypes.h"

BOOL Beep(DWORD frequency, DWORD duration);
