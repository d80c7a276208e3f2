#pragma once
// Messages registered by name: the same name (compared without regard to case) gives the
// same number in 0xC000-0xFFFF for the life of the process, whichever code asks first, also
// during static initialisation.

#include "platform/win32/WinTypes.h"

// 0 for NULL or an empty name.
UINT RegisterWindowMessage(LPCTSTR name);
inline UINT RegisterWindowMessageA(LPCTSTR name) { return RegisterWindowMessage(name); }
