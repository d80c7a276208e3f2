/*
 * Holds one process-wide text block and hands its text to the backend when the clipboard closes.
 * Callers open, empty, set and close in that order; emptying, setting and closing fail while it is
 * not open. Once SetClipboardData succeeds the block belongs to the clipboard, which frees it when
 * emptied or given another block.
 */
#include "platform/wnd/Clipboard.h"

#include "platform/wnd/WindowSystem.h"

#include <cstring>

namespace {

struct TClipboard {
    bool open = false;
    HWND owner = nullptr;
    HGLOBAL text = nullptr;
};

TClipboard& Clipboard()
{
    static TClipboard clipboard;
    return clipboard;
}

} // namespace

BOOL OpenClipboard(HWND window)
{
    TClipboard& clipboard = Clipboard();
    if (clipboard.open && clipboard.owner != window)
        return FALSE;
    clipboard.open = true;
    clipboard.owner = window;
    return TRUE;
}

BOOL CloseClipboard()
{
    TClipboard& clipboard = Clipboard();
    if (!clipboard.open)
        return FALSE;
    clipboard.open = false;
    clipboard.owner = nullptr;
    const auto* bytes = static_cast<const char*>(GlobalLock(clipboard.text));
    // The block's size bounds the search for the terminator, so text without one is not read past
    // its end.
    const std::size_t size = GlobalSize(clipboard.text);
    WindowSystem().Backend().SetClipboardText(bytes != nullptr ? CString(bytes, static_cast<int>(strnlen(bytes, size))) : CString());
    return TRUE;
}

BOOL EmptyClipboard()
{
    TClipboard& clipboard = Clipboard();
    if (!clipboard.open)
        return FALSE;
    GlobalFree(clipboard.text);
    clipboard.text = nullptr;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE memory)
{
    TClipboard& clipboard = Clipboard();
    const auto block = static_cast<HGLOBAL>(memory);
    if (!clipboard.open || format != CF_TEXT || GlobalLock(block) == nullptr)
        return nullptr;
    // Setting the block already held must not free it.
    if (clipboard.text != block)
        GlobalFree(clipboard.text);
    clipboard.text = block;
    return memory;
}

HANDLE GetClipboardData(UINT format)
{
    return format == CF_TEXT ? Clipboard().text : nullptr;
}
