/*
 * Keeps one notification-area icon and turns what the shell reports about it into the owner's
 * events. A single NOTIFYICONDATAW record is refilled from the stored tip and icon before an add,
 * a change or a balloon, then sent by one function that also raises the failure event. A balloon
 * goes either to the shell or to the drawn balloon, and on NT systems the shell's previous one is
 * emptied first in both cases. Messages return through the callback of the message window, which
 * remembers presses so that a release counts as a click only after its press.
 */
#include "setup/wizard/SxTrayIcon.h"

#include "platform/wnd/Messages.h"
#include "setup/base/Utf8.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/wizard/BalloonWindow.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/PopupMenu.h"
#include "setup/wizard/ShellTools.h"

namespace {

constexpr UINT kSxTrayCallback = 0xB05A;
// The record's size for a shell32.dll older than version 5: its first fields only.
constexpr DWORD kOldNotifyIconDataSize = 152;

DWORD ShellInfoFlags(TSxTrayIconInfoFlags kind)
{
    switch (kind) {
    case TSxTrayIconInfoFlags::niifError: return NIIF_ERROR;
    case TSxTrayIconInfoFlags::niifWarning: return NIIF_WARNING;
    case TSxTrayIconInfoFlags::niifNone: return NIIF_NONE;
    default: return NIIF_INFO;
    }
}

} // namespace

TSxTrayIcon::TSxTrayIcon()
    : window_(std::make_unique<TrayMessageWindow>([this](UINT message, WPARAM wParam, LPARAM lParam) { return trayWndProc(message, wParam, lParam); })),
      fadeEffect_(TheMachine().profile().toolTipAnimation)
{
}

// The drawn balloon can be anchored to this object by pointer, so the reference is dropped first.
// The icon is removed while window_ still exists, since members are destroyed only after this
// body.
TSxTrayIcon::~TSxTrayIcon()
{
    ForgetBalloonTrayIcon(this);
    if (active_)
        deleteIcon();
}

void TSxTrayIcon::callEvent(const std::function<void()>& event)
{
    if (event)
        event();
}

// Sets uFlags for message, icon and tip alone, so a caller sending a balloon must put NIF_INFO
// there after this call, not before. 127 leaves the last of the tip's 128 units for the
// terminating zero.
void TSxTrayIcon::fillNotifyData()
{
    data_.cbSize = Shell32MajorVersion() >= 5 ? kNotifyIconDataSize : kOldNotifyIconDataSize;
    data_.hWnd = window();
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = kSxTrayCallback;
    data_.hIcon = icon_;
    CopyWideText(data_.szTip, tip_, 127);
}

// Repeats the same call until it succeeds or OnFail leaves doRetry false. The flag starts false on
// each round, so a handler has to ask anew, and without a handler the first failure ends it.
void TSxTrayIcon::notifyShell(DWORD message)
{
    for (;;) {
        if (Shell_NotifyIconW(message, &data_))
            return;
        bool doRetry = false;
        if (onFail)
            onFail(doRetry);
        if (!doRetry)
            return;
    }
}

void TSxTrayIcon::addIcon()
{
    fillNotifyData();
    notifyShell(NIM_ADD);
}

void TSxTrayIcon::deleteIcon()
{
    notifyShell(NIM_DELETE);
}

void TSxTrayIcon::modifyIcon()
{
    fillNotifyData();
    notifyShell(NIM_MODIFY);
}

void TSxTrayIcon::setActive(bool active)
{
    active_ = active;
    if (active)
        addIcon();
    else
        deleteIcon();
}

void TSxTrayIcon::setTip(const std::string& tip)
{
    tip_ = tip;
    modifyIcon();
}

void TSxTrayIcon::setIcon(HANDLE icon)
{
    icon_ = icon;
    modifyIcon();
}

void TSxTrayIcon::setInfoTitle(const std::string& title)
{
    if (title == infoTitle_)
        return;
    infoTitle_ = title;
    modifyIcon();
}

void TSxTrayIcon::showBalloon()
{
    showBalloonMessage(infoText_, infoTitle_, infoFlags_);
}

void TSxTrayIcon::showBalloonMessage(const std::string& text, const std::string& title, TSxTrayIconInfoFlags kind,
    const TSxBalloonClientFormClass* clientClass)
{
    const SystemProfile& profile = TheMachine().profile();
    const bool withClient = clientClass != nullptr && clientClass != &DefaultBalloonClientFormClass();
    // Version 4.90 (Windows Me) and 5.0 upwards can use the shell; 4.0 and 4.10 get the drawn
    // balloon. A text of 255 UTF-16 units still fits the shell's field of 256 with its zero, one
    // of 256 is drawn.
    const bool drawn = useOwnInfo_ || (profile.major <= 4 && profile.minor != 90) || Utf16Length(text) > 255 || withClient;
    if (drawn) {
        hideShellBalloon(false);
        ShowBalloonAt(title, text, kind, clientClass, fadeEffect_, 255, infoTimeout_ / 1000, BalloonAnchor{this, nullptr});
        return;
    }
    hideShellBalloon(true);
    fillNotifyData();
    data_.dwInfoFlags = ShellInfoFlags(kind);
    data_.uFlags = NIF_INFO;
    CopyWideText(data_.szInfo, text, 255);
    CopyWideText(data_.szInfoTitle, title, 63);
    data_.uTimeout = static_cast<UINT>(infoTimeout_);
    notifyShell(NIM_MODIFY);
}

void TSxTrayIcon::hideShellBalloon(bool closeDrawn)
{
    if (closeDrawn)
        CloseActiveBalloon(true);
    if (!IsWindowsNT())
        return;
    fillNotifyData();
    data_.dwInfoFlags = 0;
    data_.uFlags = NIF_INFO;
    // NIF_INFO with an empty text is how the shell is told to take its balloon away.
    data_.szInfo[0] = u'\0';
    data_.szInfoTitle[0] = u'\0';
    data_.uTimeout = static_cast<UINT>(infoTimeout_);
    notifyShell(NIM_MODIFY);
}

bool TSxTrayIcon::getIconRect(CRect& rect) const
{
    return GetTrayIconRect(window(), iconId(), rect, true);
}

CPoint TSxTrayIcon::getIconCenter() const
{
    CRect rect;
    getIconRect(rect);
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void TSxTrayIcon::click()
{
    callEvent(onClick);
}

void TSxTrayIcon::dblClick()
{
    if (popupMenu_ != nullptr)
        popupMenu_->clickDefaultItem();
    callEvent(onDblClick);
}

void TSxTrayIcon::popupAtCursor(CPoint point)
{
    // A menu opened from a notification icon closes on a click elsewhere only if its window is in
    // the foreground.
    ForceForegroundWindow(window());
    LetMessagesRun();
    inPopup_ = true;
    try {
        popupMenu_->popup(point, *window_);
    } catch (...) {
        inPopup_ = false;
        throw;
    }
    inPopup_ = false;
}

std::optional<LRESULT> TSxTrayIcon::trayWndProc(UINT message, WPARAM, LPARAM lParam)
{
    if (message == kSxTrayCallback) {
        mouseMessage(static_cast<UINT>(lParam));
        return 0;
    }
    // Explorer broadcasts this when it makes a new taskbar, which no longer has the icons added
    // before, so an active one is added again.
    if (message == TaskbarCreatedMessage()) {
        if (active_)
            addIcon();
        return 0;
    }
    return std::nullopt;
}

void TSxTrayIcon::mouseMessage(UINT message)
{
    CPoint cursor;
    GetCursorPos(&cursor);
    const TShiftState shift = GetKeyShiftState();
    const auto down = [&](TMouseButton button) {
        if (onMouseDown)
            onMouseDown(button, shift, cursor.x, cursor.y);
    };
    const auto up = [&](TMouseButton button) {
        if (onMouseUp)
            onMouseUp(button, shift, cursor.x, cursor.y);
    };
    switch (message) {
    case WM_MOUSEMOVE:
        if (onMouseMove)
            onMouseMove(shift, cursor.x, cursor.y);
        break;
    case WM_LBUTTONDOWN:
        pressedButtons_ |= 1;
        down(TMouseButton::mbLeft);
        break;
    case WM_LBUTTONUP:
        // Only the button's down message sets the bit. A double click comes as down, up, double
        // click, up: the second up finds the bit clear and raises onMouseUp without another click.
        if (pressedButtons_ & 1) {
            pressedButtons_ &= ~1U;
            click();
        }
        up(TMouseButton::mbLeft);
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: dblClick(); break;
    case WM_RBUTTONDOWN:
        pressedButtons_ |= 2;
        down(TMouseButton::mbRight);
        break;
    case WM_RBUTTONUP:
        if (pressedButtons_ & 2) {
            pressedButtons_ &= ~2U;
            if (popupMenu_ != nullptr)
                popupAtCursor(cursor);
        }
        up(TMouseButton::mbRight);
        break;
    case NIN_BALLOONSHOW: callEvent(onBalloonShow); break;
    case NIN_BALLOONHIDE: callEvent(onBalloonHide); break;
    case NIN_BALLOONTIMEOUT: callEvent(onBalloonTimeout); break;
    case NIN_BALLOONUSERCLICK: callEvent(onBalloonUserClick); break;
    default: break;
    }
}
