/*
 * Keeps a list of icons identified by window and id, and changes it through shell-style add,
 * modify and delete requests. Mouse actions and balloon events look the icon up again and send its
 * window the callback message synchronously. A balloon ends through one shared path, which differs
 * only in the notice sent.
 */
#include "setup/wizard/ShellNotifyArea.h"

#include "platform/wnd/RegisteredMessages.h"
#include "platform/wnd/WindowSystem.h"
#include "platform/wnd/Wnd.h"
#include "setup/base/Utf8.h"

#include <algorithm>

void CopyWideText(char16_t* buffer, const std::string& text, int limit)
{
    const std::u16string wide = Utf8ToUtf16(text);
    // One unit is kept back for the terminator: a limit of 128 copies at most 127 units.
    const std::size_t count = std::min<std::size_t>(wide.size(), static_cast<std::size_t>(std::max(limit - 1, 0)));
    std::copy_n(wide.begin(), count, buffer);
    buffer[count] = u'\0';
}

std::string WideText(const char16_t* buffer)
{
    return Utf16ToUtf8(std::u16string_view(buffer));
}

TrayIconEntry* ShellNotifyArea::entry(HWND window, UINT id)
{
    const auto found = std::find_if(icons_.begin(), icons_.end(), [&](const TrayIconEntry& icon) { return icon.window == window && icon.id == id; });
    return found != icons_.end() ? &*found : nullptr;
}

const TrayIconEntry* ShellNotifyArea::find(HWND window, UINT id) const
{
    return const_cast<ShellNotifyArea*>(this)->entry(window, id);
}

BOOL ShellNotifyArea::notify(DWORD message, const NOTIFYICONDATAW& data)
{
    // Counted before the forced failure, so failed attempts show in the count as well.
    ++calls_;
    if (failures_ > 0) {
        --failures_;
        return FALSE;
    }
    TrayIconEntry* icon = entry(data.hWnd, data.uID);
    if (message == NIM_DELETE) {
        if (icon == nullptr)
            return FALSE;
        icons_.erase(icons_.begin() + (icon - icons_.data()));
        return TRUE;
    }
    // Adding needs an unknown icon and modifying a known one; a second add of the same window and
    // id fails and changes nothing.
    if ((message == NIM_ADD) != (icon == nullptr) || message > NIM_DELETE)
        return FALSE;
    if (icon == nullptr) {
        icon = &icons_.emplace_back();
        icon->window = data.hWnd;
        icon->id = data.uID;
    }
    // Only fields whose flag is set are taken over, so a modify leaves the others as they were.
    if (data.uFlags & NIF_TIP)
        icon->tip = WideText(data.szTip);
    if (data.uFlags & NIF_ICON)
        icon->icon = data.hIcon;
    if (data.uFlags & NIF_MESSAGE) {
        icon->callbackMessage = data.uCallbackMessage;
        icon->hasCallback = true;
    }
    if (data.uFlags & NIF_INFO) {
        const ShellBalloon balloon{WideText(data.szInfoTitle), WideText(data.szInfo), data.dwInfoFlags, data.uTimeout};
        const HWND window = icon->window;
        const UINT id = icon->id;
        // An empty text takes the current balloon away, with a notice only if one was shown.
        if (balloon.text.empty()) {
            endBalloon(window, id, NIN_BALLOONHIDE);
        } else {
            // The state is stored before the callback, because the window's handler runs inside
            // the send and may query or change this area.
            icon->balloon = balloon;
            icon->balloonShown = true;
            sendCallback(*icon, NIN_BALLOONSHOW);
        }
    }
    return TRUE;
}

void ShellNotifyArea::sendCallback(const TrayIconEntry& icon, UINT notice) const
{
    if (icon.hasCallback)
        ::SendMessage(icon.window, icon.callbackMessage, icon.id, notice);
}

void ShellNotifyArea::endBalloon(HWND window, UINT id, UINT notice)
{
    TrayIconEntry* icon = entry(window, id);
    if (icon == nullptr || !icon->balloonShown)
        return;
    // Cleared before the notice goes out, so a handler that ends the balloon again finds nothing
    // shown and no second notice follows.
    icon->balloonShown = false;
    sendCallback(*icon, notice);
}

void ShellNotifyArea::mouse(HWND window, UINT id, UINT mouseMessage)
{
    if (const TrayIconEntry* icon = find(window, id))
        sendCallback(*icon, mouseMessage);
}

void ShellNotifyArea::balloonTimesOut(HWND window, UINT id)
{
    endBalloon(window, id, NIN_BALLOONTIMEOUT);
}

void ShellNotifyArea::clickBalloon(HWND window, UINT id)
{
    endBalloon(window, id, NIN_BALLOONUSERCLICK);
}

void ShellNotifyArea::restartShell()
{
    // The list must be empty before the broadcast; otherwise a window adding its icon again in
    // response would be refused as a duplicate.
    icons_.clear();
    for (HWND window : WindowSystem().TopLevelWindows())
        ::SendMessage(window, TaskbarCreatedMessage(), 0, 0);
}

void ShellNotifyArea::reset()
{
    icons_.clear();
    failures_ = 0;
    calls_ = 0;
}

ShellNotifyArea& TheShellNotifyArea()
{
    static ShellNotifyArea area;
    return area;
}

BOOL Shell_NotifyIconW(DWORD message, const NOTIFYICONDATAW* data)
{
    return data != nullptr && TheShellNotifyArea().notify(message, *data);
}

UINT TaskbarCreatedMessage()
{
    static const UINT message = RegisterWindowMessage("TaskbarCreated");
    return message;
}
