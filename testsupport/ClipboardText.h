#pragma once
// Puts a text on the clipboard step by step, as the program's text utility does: open, empty,
// a moveable block with the text and its terminator, lock, copy, unlock, hand over, close.

#include "platform/wnd/Clipboard.h"
#include "platform/mfc/String.h"

#include <cstring>

inline bool CopyTextToClipboard(HWND window, const CString& text)
{
    if (!OpenClipboard(window))
        return false;
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<std::size_t>(text.GetLength()) + 1);
    auto* bytes = static_cast<char*>(GlobalLock(memory));
    std::memcpy(bytes, text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    return CloseClipboard() != FALSE;
}
