/*
 * Keeps one notification-area icon in step with a single shell record, data_. The setters change
 * that record and send it on; setVisible adds and removes the icon, and a named timer on the main
 * queue steps the picture through icons_. The shell answers through a hidden window whose messages
 * reach handleTrayMessage, which passes mouse and balloon notices to mouseMessage for the events
 * and the popup menu. While visible_ is false, changes of picture and tip wait in the record for
 * the next NIM_ADD.
 */
#include "setup/wizard/TrayIcon.h"

#include "platform/wnd/Messages.h"
#include "setup/base/SetupErrors.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/PopupMenu.h"
#include "setup/wizard/ShellTools.h"

namespace {

constexpr UINT kTrayCallback = WM_USER + 1;

// Numbers the icons so that their timers get different names: TrayIconAnimation1, then
// TrayIconAnimation2. The timers are addressed by name, and the count does not go down when an
// icon is destroyed, so a name is not reused.
int& TrayTimerCount()
{
    static int count = 0;
    return count;
}

} // namespace

HANDLE ApplicationIcon()
{
    static char icon;
    return &icon;
}

// The creation messages of window_ already reach handleTrayMessage while the members declared
// after window_ are not yet built, so handling those messages must not touch such members.
TTrayIcon::TTrayIcon()
    : window_(std::make_unique<TrayMessageWindow>([this](UINT message, WPARAM wParam, LPARAM lParam) { return handleTrayMessage(message, wParam, lParam); })),
      timerName_("TrayIconAnimation" + std::to_string(++TrayTimerCount()))
{
    data_.cbSize = kNotifyIconDataSize;
    data_.hWnd = window_->GetSafeHwnd();
    // The shell knows an icon by its window and this id together, so later calls must send the
    // same pair.
    data_.uID = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(data_.hWnd));
    data_.uTimeout = 3000;
    data_.hIcon = currentIcon_;
    data_.uFlags = NIF_ICON | NIF_MESSAGE;
    data_.uCallbackMessage = kTrayCallback;
    const std::string& title = TheEngineState().title;
    CopyWideText(data_.szTip, title, 128);
    if (!title.empty())
        data_.uFlags |= NIF_TIP;
    updateTrayIcon();
    TheMainQueue().addTimer(timerName_, 1000, [this] { advanceAnimation(); });
}

TTrayIcon::~TTrayIcon()
{
    callShellNotify(NIM_DELETE);
    // The timer's callback holds this object's address, so the timer must go before the object
    // does.
    TheMainQueue().removeTimer(timerName_);
}

bool TTrayIcon::callShellNotify(DWORD message)
{
    return Shell_NotifyIconW(message, &data_) != FALSE;
}

void TTrayIcon::updateTrayIcon()
{
    data_.hIcon = currentIcon_;
    // NIM_MODIFY needs an icon the shell already holds; a hidden one picks the change up from the
    // record later.
    if (visible_)
        callShellNotify(NIM_MODIFY);
}

void TTrayIcon::useDefaultIcon()
{
    currentIcon_ = icon_ != nullptr ? icon_ : ApplicationIcon();
    updateTrayIcon();
}

void TTrayIcon::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    // Stored before the shell is asked, so when hiding, the picture step below sends no
    // NIM_MODIFY.
    visible_ = visible;
    // The picture has to be in the record before NIM_ADD sends it. A running animation that has a
    // picture keeps it.
    if (!animate_ || currentIcon_ == nullptr)
        useDefaultIcon();
    if (animate_) {
        if (visible)
            TheMainQueue().enableTimer(timerName_);
        else
            TheMainQueue().disableTimer(timerName_);
    }
    if (visible && !callShellNotify(NIM_ADD))
        throw SetupError("Cannot create shell notification icon");
    if (!visible && !callShellNotify(NIM_DELETE))
        throw SetupError("Cannot remove shell notification icon");
}

void TTrayIcon::setHint(const std::string& hint)
{
    if (hint == hint_)
        return;
    hint_ = hint;
    CopyWideText(data_.szTip, hint, 128);
    if (hint.empty())
        data_.uFlags &= ~NIF_TIP;
    else
        data_.uFlags |= NIF_TIP;
    updateTrayIcon();
}

void TTrayIcon::setBalloonHint(const std::string& text)
{
    if (text == balloonHint_)
        return;
    balloonHint_ = text;
    CopyWideText(data_.szInfo, text, 256);
    callShellNotify(NIM_MODIFY);
}

void TTrayIcon::setBalloonTitle(const std::string& title)
{
    if (title == balloonTitle_)
        return;
    balloonTitle_ = title;
    CopyWideText(data_.szInfoTitle, title, 64);
    callShellNotify(NIM_MODIFY);
}

void TTrayIcon::showBalloonTip()
{
    // NIF_INFO makes the shell show the balloon fields filled earlier. It stays set until
    // mouseMessage hears that the balloon has gone.
    data_.uFlags |= NIF_INFO;
    data_.dwInfoFlags = static_cast<DWORD>(balloonFlags_);
    callShellNotify(NIM_MODIFY);
}

void TTrayIcon::setIcon(HANDLE icon)
{
    icon_ = icon;
    currentIcon_ = icon;
    updateTrayIcon();
}

void TTrayIcon::setIcons(std::vector<HANDLE> icons)
{
    icons_ = std::move(icons);
    if (icons_.empty())
        useDefaultIcon();
}

void TTrayIcon::setIconIndex(int index)
{
    if (index == iconIndex_)
        return;
    // An index outside the list is stored but leaves the picture alone: with 3 icons, index 5
    // changes iconIndex_, and the next animation step goes back to 0.
    iconIndex_ = index;
    if (!icons_.empty() && index >= 0 && index < static_cast<int>(icons_.size()))
        currentIcon_ = icons_[static_cast<std::size_t>(index)];
    updateTrayIcon();
}

void TTrayIcon::setAnimate(bool animate)
{
    if (animate == animate_)
        return;
    animate_ = animate;
    if (!icons_.empty() && visible_) {
        if (animate)
            TheMainQueue().enableTimer(timerName_);
        else
            TheMainQueue().disableTimer(timerName_);
    }
    // The frame on show becomes the resting icon, so useDefaultIcon does not jump back to an older
    // one.
    if (!animate && currentIcon_ != nullptr)
        icon_ = currentIcon_;
}

void TTrayIcon::setAnimateInterval(unsigned milliseconds)
{
    TheMainQueue().setTimerInterval(timerName_, milliseconds);
}

void TTrayIcon::advanceAnimation()
{
    if (onAnimate)
        onAnimate();
    // With 3 icons the index runs 0, 1, 2 and then 0 again.
    if (!icons_.empty() && iconIndex_ < static_cast<int>(icons_.size()) - 1)
        setIconIndex(iconIndex_ + 1);
    else
        setIconIndex(0);
    // setIconIndex returns early when the index stays the same; the record is sent in that case
    // too.
    updateTrayIcon();
}

std::optional<LRESULT> TTrayIcon::handleTrayMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYENDSESSION)
        return 1;
    if (message == WM_ENDSESSION) {
        // A nonzero wParam means the session really ends, and the process may be stopped before
        // the destructor can remove the icon.
        if (wParam != 0)
            callShellNotify(NIM_DELETE);
        return 0;
    }
    if (message == kTrayCallback) {
        mouseMessage(static_cast<UINT>(lParam));
        return 0;
    }
    // A new taskbar knows nothing of earlier icons, so the record is added again as it stands.
    if (message == TaskbarCreatedMessage()) {
        if (visible_)
            callShellNotify(NIM_ADD);
        return 0;
    }
    return std::nullopt;
}

void TTrayIcon::mouseMessage(UINT message)
{
    CPoint cursor;
    GetCursorPos(&cursor);
    const TShiftState shift = GetKeyShiftState();
    const auto down = [&](TMouseButton button, TShiftState state) {
        if (onMouseDown)
            onMouseDown(button, shift | state, cursor.x, cursor.y);
    };
    const auto up = [&](TMouseButton button, TShiftState state) {
        if (onMouseUp)
            onMouseUp(button, shift | state, cursor.x, cursor.y);
    };
    switch (message) {
    case WM_MOUSEMOVE:
        if (onMouseMove)
            onMouseMove(shift, cursor.x, cursor.y);
        break;
    case WM_LBUTTONDOWN:
        down(TMouseButton::mbLeft, ssLeft);
        clickPending_ = true;
        break;
    case WM_LBUTTONUP:
        // A double click arrives as down, up, double click, up. With onClick set, the first up
        // fires it and clears the flag, so the second up does not fire it again.
        if (clickPending_ && onClick) {
            onClick();
            clickPending_ = false;
        }
        up(TMouseButton::mbLeft, ssLeft);
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        if (onDblClick)
            onDblClick();
        break;
    case WM_RBUTTONDOWN: down(TMouseButton::mbRight, ssRight); break;
    case WM_RBUTTONUP:
        up(TMouseButton::mbRight, ssRight);
        if (popupMenu_ != nullptr) {
            // A menu whose window is not in the foreground would stay open when the user clicks
            // elsewhere.
            ForceForegroundWindow(window());
            LetMessagesRun();
            popupMenu_->popup(cursor, *window_);
        }
        break;
    case WM_MBUTTONDOWN: down(TMouseButton::mbMiddle, ssMiddle); break;
    case WM_MBUTTONUP: up(TMouseButton::mbMiddle, ssMiddle); break;
    // Left set, NIF_INFO would bring the balloon up again with the next NIM_MODIFY, such as an
    // animation step.
    case NIN_BALLOONHIDE:
    case NIN_BALLOONTIMEOUT: data_.uFlags &= ~NIF_INFO; break;
    default: break;
    }
}
