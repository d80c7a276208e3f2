#pragma once
// The clipboard's text: one window at a time opens it, empties it, hands it a global memory
// block of CF_TEXT (the clipboard takes the block) and closes it, which is when the backend
// puts the text on the desktop's clipboard.

#include "platform/win32/GlobalMemory.h"

inline constexpr UINT CF_TEXT = 1;

// FALSE while another window has it open; the window that has it open may open it again.
BOOL OpenClipboard(HWND window);
BOOL CloseClipboard();
// Only while open.
BOOL EmptyClipboard();
// The clipboard takes the block; NULL (and the clipboard as it was) when not open, for another
// format or a NULL or freed block.
HANDLE SetClipboardData(UINT format, HANDLE memory);
HANDLE GetClipboardData(UINT format);
