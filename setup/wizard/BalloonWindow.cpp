/*
 * Shows one balloon at a time: a topmost popup window shaped by a region, with an optional stem
 * pointing at a tray icon or window. ShowBalloonAt finds the anchor, then the manager closes the
 * previous balloon and stays locked and busy while present lays the new one out and startBalloon
 * shows it and starts its timers and anchor watch. Clicks, timeouts and changes of the watched
 * window lead to requestClose, which hides the window and posts a message; handling that message
 * destroys the window, and PostNcDestroy deletes the object.
 */
#include "setup/wizard/BalloonWindow.h"

#include "embedded/BalloonError.h"
#include "embedded/BalloonInfo.h"
#include "embedded/BalloonWarning.h"

#include "platform/gdi/BitmapResources.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/MessageHooks.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/WindowShape.h"
#include "setup/engine/MainQueue.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/wizard/ShellTools.h"
#include "setup/wizard/WindowText.h"

#include <algorithm>

namespace {

constexpr const char* kAutoHideTimer = "BalloonAutoHide";
constexpr const char* kFadeTimer = "BalloonFade";
constexpr UINT kReleaseBalloon = WM_USER + 0x5A0;
constexpr int kTextAreaWidth = 350;
constexpr int kCornerRadius = 7;
constexpr COLORREF kAeroTop = RGB(255, 255, 255);
constexpr COLORREF kAeroBottom = RGB(234, 235, 244);
// The system command that drags a window by its caption.
constexpr WPARAM kDragMove = 0xF012;
constexpr UINT_PTR kHintTool = 1;

// The stock icons: error, information, warning.
constexpr UINT kStockIcons = 0x7E000010;

bool RegisterStockIcons()
{
    // The ids follow the list order, and stockIcon relies on it: error is offset 0, information 1,
    // warning 2.
    UINT id = kStockIcons;
    for (const std::span<const BYTE> picture : {std::span<const BYTE>(kBalloonErrorPng), std::span<const BYTE>(kBalloonInfoPng),
             std::span<const BYTE>(kBalloonWarningPng)})
        RegisterBitmapResource(id++, picture);
    return true;
}

CBitmap StockIcon(UINT offset)
{
    static const bool registered = RegisterStockIcons();
    (void)registered;
    CBitmap bitmap;
    bitmap.LoadBitmap(kStockIcons + offset);
    return bitmap;
}

std::string Trimmed(const std::string& text)
{
    // The cast keeps bytes above 127 from counting as negative and thus blank. For text of blanks
    // only, first ends up past last and the result is empty.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

CFont BalloonFont(int height, bool bold)
{
    LOGFONT logFont;
    // A negative lfHeight is matched against the character height rather than the cell height.
    logFont.lfHeight = height;
    logFont.lfWeight = bold ? FW_BOLD : 400;
    logFont.SetFaceName(IsWindowsNT() ? "Tahoma" : "MS Sans Serif");
    return CFont(logFont);
}

void CallTrayEvent(TSxTrayIcon* trayIcon, std::function<void()> TSxTrayIcon::*event)
{
    if (trayIcon != nullptr && trayIcon->*event)
        (trayIcon->*event)();
}

void RestoreWindow(HWND active, HWND focus)
{
    // Either window may be gone by the time the balloon closes.
    if (IsWindow(active))
        CWnd::FromHandle(active)->SetActiveWindow();
    if (IsWindow(focus))
        CWnd::FromHandle(focus)->SetFocus();
}

} // namespace

TSxBalloonForm::TSxBalloonForm(bool trayAnchored, TSxTrayIcon* trayIcon)
    : trayAnchored_(trayAnchored), trayIcon_(trayIcon), aero_(DetectVisualStyle() == 3), font_(BalloonFont(-11, false)),
      textColour_(aero_ ? RGB(0, 0, 0) : GetSysColor(COLOR_INFOTEXT)), title_(*this), text_(*this),
      close_("CLOSE", aero_, CPoint(184, 9))
{
    // Created hidden and empty, with no parent; present gives it shape and place, and startBalloon
    // shows it.
    CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_LAYERED, AfxRegisterWndClass(0x0800 | 0x00020000), "", WS_POPUP, CRect(), nullptr, 0);
    title_.setFont(BalloonFont(aero_ ? -12 : -11, true));
    title_.colour = aero_ ? RGB(0, 51, 153) : textColour_;
    title_.showAccelChar = false;
    title_.setPosition(CPoint(30, 12));
    text_.setFont(font_);
    text_.colour = textColour_;
    text_.showAccelChar = false;
    text_.setWordWrap(true);
    text_.setPosition(CPoint(kBalloonTextLeft, 32));
    close_.onClick = [this] { requestClose(); };
}

// client_ is stored before initialise runs, and initialise calls back into addPopupButton and
// setClickCloses. If either step throws, the form's window goes first, then the popup button and
// the click setting return to those of a balloon without content.
void TSxBalloonForm::makeClientForm(const TSxBalloonClientFormClass& clientClass)
{
    try {
        client_ = clientClass.create(this);
        client_->initialise();
    } catch (const std::exception&) {
        // The balloon goes on without its content.
        if (client_ != nullptr)
            client_->DestroyWindow();
        client_.reset();
        popup_.reset();
        clickCloses_ = true;
    }
}

// The position is provisional: layoutForm moves the button next to the close button.
void TSxBalloonForm::addPopupButton()
{
    popup_ = std::make_unique<TSxBalloonButton>("POPUP", aero_, CPoint(163, 9));
    popup_->hint = "More settings ...";
    popup_->onClick = [this] { popupClick(); };
}

// Works in passes: measure title, text and client form, choose the stem's corner, place the parts,
// then find the screen position and build the window region. Returns the screen rectangle; watched
// changes only when a balloon without a stem stands over the client's own anchor window. Needs
// workArea_ to be set already.
CRect TSxBalloonForm::layoutForm(const std::string& title, const std::string& text, bool iconShown, const CRect& anchor, HWND& watched)
{
    BalloonLayout& layout = layout_;
    layout.iconShown = iconShown;
    title_.setPosition(CPoint(iconShown ? 30 : kBalloonTextLeft, title_.bounds().top));
    title_.setWideCaption(Trimmed(title));
    text_.setWideCaption(Trimmed(text));
    text_.visible = !text_.wideCaption().empty();
    const int titleRight = title_.bounds().right;
    layout.textVisible = text_.visible;
    CSize content;
    if (text_.visible) {
        text_.setAutoSize(false);
        // The text is at least 350 wide, or wider if it or the title already is: a text of 200
        // under a title reaching 400 past the text's left edge is set to 400.
        text_.setWidth(std::max({text_.bounds().Width(), titleRight - kBalloonTextLeft, kTextAreaWidth}));
        text_.setAutoSize(true);
        content = text_.bounds().Size();
    }
    CSize clientSize;
    if (client_ != nullptr) {
        CRect rect;
        client_->GetWindowRect(&rect);
        clientSize = rect.Size();
        content.cx = std::max<LONG>(content.cx, clientSize.cx);
        content.cy = text_.visible ? content.cy + clientSize.cy + 4 : clientSize.cy;
    }
    int width = kBalloonTextLeft + content.cx < titleRight ? titleRight + 10 : kBalloonTextLeft + content.cx + 10;
    const int closeWidth = close_.bounds.Width();
    const int popupWidth = popup_ != nullptr ? popup_->bounds.Width() + 1 : 0;
    // The title shares its row with the buttons. With titleRight 300 and two buttons 20 wide, the
    // width is at least 300 + 21 + 20 + 11 = 352.
    width = std::max(width, titleRight + popupWidth + closeWidth + 11);
    // The client form is stretched to the full inner width, while its height stays as measured.
    clientSize.cx = width - 2 * kBalloonTextLeft;

    const bool stem = !anchor.IsRectEmpty();
    // The value names the stem's corner: 0 bottom left, 1 bottom right, 2 top left, 3 top right,
    // and -1 no stem. With 2 and 3 the balloon hangs below its anchor.
    int position = -1;
    if (stem) {
        const CPoint centre = anchor.CenterPoint();
        if (trayAnchored_) {
            // Only index 1 hangs the balloon below the icon; the mask keeps the index within the
            // four entries.
            static constexpr int kByEdge[] = {0, 3, 1, 1};
            position = kByEdge[GetTaskbarEdge() & 3];
        } else {
            // The balloon opens toward the roomier side. In a work area of 1920 by 1040, an anchor
            // centred at (300, 200) gives 0 + 2 = 2: below it, with the stem at the left.
            position = centre.x < workArea_.right / 2 ? 0 : 1;
            if (centre.y < workArea_.bottom / 2)
                position += 2;
        }
    }
    const bool below = position == 2 || position == 3;
    // A stem on top takes the first 23 rows, so the title starts at 32 instead of 11.
    const int titleTop = below ? 32 : 11;
    title_.setPosition(CPoint(title_.bounds().left, titleTop));
    const int y = title_.bounds().bottom + 8;
    text_.setPosition(CPoint(kBalloonTextLeft, y));
    const int clientTop = text_.visible ? text_.bounds().bottom + (stem ? 4 : 5) : y;
    // A stem at the bottom needs 31 rows under the content, 19 of them outside the body: y 34 and
    // content 60 give height 125 and a body ending at 106.
    const int height = y + content.cy + (!stem ? 10 : below ? 10 : 31);
    const int buttonTop = stem ? titleTop - 5 : 6;
    // Buttons are placed from the right edge inward, so the popup button depends on the new
    // close_.bounds.
    close_.bounds = CRect(CPoint(width - closeWidth - 6, buttonTop), close_.bounds.Size());
    if (popup_ != nullptr)
        popup_->bounds = CRect(CPoint(close_.bounds.left - popup_->bounds.Width() - 1, buttonTop), popup_->bounds.Size());
    layout.title = title_.bounds();
    layout.text = text_.visible ? text_.bounds() : CRect(CPoint(kBalloonTextLeft, y), CSize());
    layout.icon = CPoint(10, below ? 31 : 10);
    layout.client = client_ != nullptr ? CRect(CPoint(kBalloonTextLeft, clientTop), clientSize) : CRect();
    layout.stemPosition = position;
    layout.size = CSize(width, height);

    CPoint place;
    if (!stem) {
        const bool ownAnchor = client_ != nullptr && IsWindow(client_->anchorWindow);
        // A centred form wins over an anchor window of its own; with neither, the balloon sits in
        // the lower right corner of the work area.
        if (client_ != nullptr && client_->centred) {
            place = CPoint((workArea_.left + workArea_.right - width) / 2, (workArea_.top + workArea_.bottom - height) / 2);
        } else if (ownAnchor) {
            CRect over;
            CWnd::FromHandle(client_->anchorWindow)->GetWindowRect(&over);
            place = CPoint((over.left + over.right - width) / 2, (over.top + over.bottom - height) / 2);
            // Replaces the caller's value, so that watchAnchor follows the window the balloon
            // really stands over.
            watched = GetTopLevelWindow(client_->anchorWindow);
        } else {
            place = CPoint(workArea_.right - width, workArea_.bottom - height);
        }
    } else if (trayAnchored_) {
        // The offset of 21 brings the stem's tip, 20 in from the side, within a pixel of the
        // icon's centre: centre 1800 and width 400 give x 1421, and the tip at 1421 + 380 = 1801.
        const CPoint centre = anchor.CenterPoint();
        if (position == 0)
            place = CPoint(centre.x - 21, centre.y - height - 2);
        else if (position == 1)
            place = CPoint(centre.x - width + 21, centre.y - height - 1);
        else
            place = CPoint(centre.x - width + 21, anchor.bottom - 12);
        const SystemProfile& profile = TheMachine().profile();
        // The limits are the display's, not the work area's, so the balloon may reach over the
        // taskbar to its icon.
        place.x = std::min(place.x, profile.displayWidth - width);
        place.y = std::min(place.y, profile.displayHeight - height);
    } else {
        // The tip reaches a little into a corner of the anchor. With right 500, top 700 and a
        // height of 125, case 0 gives (477, 578), and the tip lands at (497, 703).
        switch (position) {
        case 0: place = CPoint(anchor.right - 23, anchor.top - height + 3); break;
        case 1: place = CPoint(anchor.left - width + 23, anchor.top - height + 4); break;
        case 2: place = CPoint(anchor.right - 23, anchor.bottom - 6); break;
        default: place = CPoint(anchor.left - width + 23, anchor.bottom - 7); break;
        }
        place.x = std::min(place.x, workArea_.right - width);
        place.y = std::min(place.y, workArea_.bottom - height);
    }
    // Applied last, so a balloon too large for the area keeps its left and top edges in view.
    place.x = std::max<LONG>(place.x, 0);
    place.y = std::max<LONG>(place.y, 0);

    CRgn region;
    if (!stem) {
        region.CreateRoundRectRgn(0, 0, width, height, kCornerRadius, kCornerRadius);
    } else {
        CRgn body;
        CRgn triangle;
        // The body leaves out the strip the stem crosses: 23 rows at the top or 19 at the bottom.
        // The lower triangles start at height - 21, two rows inside the body, so the shapes join.
        if (below)
            body.CreateRoundRectRgn(0, 23, width, height, kCornerRadius, kCornerRadius);
        else
            body.CreateRoundRectRgn(0, 0, width, height - 19, kCornerRadius, kCornerRadius);
        POINT points[3];
        switch (position) {
        case 0: points[0] = {20, height - 21}, points[1] = {20, height}, points[2] = {40, height - 21}; break;
        case 1: points[0] = {width - 40, height - 21}, points[1] = {width - 20, height}, points[2] = {width - 20, height - 21}; break;
        case 2: points[0] = {20, 2}, points[1] = {20, 23}, points[2] = {40, 23}; break;
        default: points[0] = {width - 20, 2}, points[1] = {width - 20, 23}, points[2] = {width - 40, 23}; break;
        }
        triangle.CreatePolygonRgn(points, 3, WINDING);
        region.CombineRgn(&body, &triangle, RGN_OR);
    }
    if (client_ != nullptr) {
        // The form gets its final place before getRegion is asked, so a descendant can work from
        // its laid-out size.
        client_->SetWindowPos(nullptr, layout.client.left, layout.client.top, layout.client.Width(), layout.client.Height(),
            SWP_NOZORDER | SWP_NOACTIVATE);
        CRgn own;
        if (client_->getRegion(own))
            region = own;
        client_->anchorTopLevel = watched;
    }
    // Kept because paintBalloon frames this region as the outline.
    region_ = region;
    return CRect(place, layout.size);
}

// The work area, icon and client form come first because layoutForm measures with them. The window
// is still hidden when this returns.
void TSxBalloonForm::present(const std::string& title, const std::string& text, TSxTrayIconInfoFlags kind,
    const TSxBalloonClientFormClass* clientClass, const CRect& anchor, HWND& watched)
{
    workArea_ = GetBalloonWorkArea();
    iconPicture_ = TheBalloonManager().stockIcon(kind);
    SetWindowText(ToWindowText(title));
    // The default class is told by its address, so only that very object, or null, means no client
    // form.
    if (clientClass != nullptr && clientClass != &DefaultBalloonClientFormClass())
        makeClientForm(*clientClass);
    const CRect place = layoutForm(title, text, !iconPicture_.IsEmpty(), anchor, watched);
    SetWindowRgn(GetSafeHwnd(), &region_, FALSE);
    SetWindowPos(&CWnd::wndTopMost, place.left, place.top, place.Width(), place.Height(), SWP_NOACTIVATE);
}

// beforeShow runs while the window is still hidden, onBalloonShow once it has been shown. A
// timeout of 0 or less leaves the timer disabled, so the balloon stays until something else closes
// it.
void TSxBalloonForm::startBalloon(int timeoutSeconds, BYTE opacity, HWND watched, bool fade)
{
    watchAnchor(watched);
    if (client_ != nullptr)
        client_->beforeShow();
    showFaded(opacity, fade);
    CallTrayEvent(trayIcon_, &TSxTrayIcon::onBalloonShow);
    timeoutSeconds_ = std::max(timeoutSeconds, 0);
    // Widened before the multiplication: as an int, more than 2147483 seconds would overflow in
    // milliseconds.
    TheMainQueue().addTimer(kAutoHideTimer, static_cast<std::int64_t>(timeoutSeconds_) * 1000, [this] { autoHide(); });
    // An interval of 0 never fires.
    if (timeoutSeconds_ > 0)
        TheMainQueue().enableTimer(kAutoHideTimer);
}

// A fade starts fully clear and lets fadeStep climb to fadeTarget_. transparent_ records that
// alpha is in use, which fadeOut requires before it fades.
void TSxBalloonForm::showFaded(BYTE opacity, bool fade)
{
    fadeTarget_ = opacity;
    if (IsWindowsNT() && fade) {
        transparent_ = true;
        opacity_ = 0;
        SetLayeredWindowAttributes(GetSafeHwnd(), 0, 0, LWA_ALPHA);
        TheMainQueue().addTimer(kFadeTimer, 5, [this] { fadeStep(); });
        TheMainQueue().enableTimer(kFadeTimer);
    } else if (IsWindowsNT() && opacity < 255) {
        transparent_ = true;
        opacity_ = opacity;
        SetLayeredWindowAttributes(GetSafeHwnd(), 0, opacity, LWA_ALPHA);
    }
    const bool interactive = client_ != nullptr && client_->interactive;
    // Remembered before the showing can take them.
    if (interactive) {
        activeBefore_ = ::GetActiveWindow();
        focusBefore_ = ::GetFocus();
    }
    // SW_SHOWNA leaves the user's active window alone; only an interactive form takes activation
    // and focus.
    ShowWindow(interactive ? SW_SHOWNORMAL : SW_SHOWNA);
    UpdateWindow();
    if (interactive) {
        ForceForegroundWindow(GetSafeHwnd());
        client_->SetFocus();
    }
}

// One timer callback serves both directions. With step 13 and target 200, the fade in passes 195
// and is capped at 200 on the sixteenth step; fading out, 200 falls to 5 in fifteen steps and the
// next call closes the balloon.
void TSxBalloonForm::fadeStep()
{
    const int step = trayAnchored_ ? 10 : 13;
    if (fadingOut_) {
        // Tested before subtracting, since the BYTE would wrap below 0.
        if (opacity_ <= step) {
            TheMainQueue().disableTimer(kFadeTimer);
            requestClose();
            return;
        }
        opacity_ = static_cast<BYTE>(opacity_ - step);
    } else {
        opacity_ = static_cast<BYTE>(std::min(opacity_ + step, static_cast<int>(fadeTarget_)));
        if (opacity_ == fadeTarget_)
            TheMainQueue().disableTimer(kFadeTimer);
    }
    SetLayeredWindowAttributes(GetSafeHwnd(), 0, opacity_, LWA_ALPHA);
    UpdateWindow();
}

void TSxBalloonForm::fadeOut()
{
    if (!IsWindowsNT() || !TheBalloonManager().fadeAllowed() || !transparent_) {
        requestClose();
        return;
    }
    // Turns fadeStep downward from whatever opacity has been reached, even in the middle of a fade
    // in.
    fadingOut_ = true;
    SetLayeredWindowAttributes(GetSafeHwnd(), 0, opacity_, LWA_ALPHA);
    TheMainQueue().addTimer(kFadeTimer, 3, [this] { fadeStep(); });
    TheMainQueue().enableTimer(kFadeTimer);
}

void TSxBalloonForm::autoHide()
{
    // After the client's menu the balloon stays until the user closes it.
    if (client_ != nullptr && client_->menuUsed())
        return;
    // Disabled first so that the timeout is reported once; the balloon goes even when the handler
    // throws.
    TheMainQueue().disableTimer(kAutoHideTimer);
    try {
        CallTrayEvent(trayIcon_, &TSxTrayIcon::onBalloonTimeout);
    } catch (...) {
        fadeOut();
        throw;
    }
    fadeOut();
}

// The handler runs before the close, so onBalloonUserClick comes ahead of onBalloonHide. If it
// throws, the balloon still closes and the exception goes on to the caller.
void TSxBalloonForm::formClick()
{
    inUserClick_ = true;
    try {
        CallTrayEvent(trayIcon_, &TSxTrayIcon::onBalloonUserClick);
    } catch (...) {
        inUserClick_ = false;
        requestClose();
        throw;
    }
    inUserClick_ = false;
    requestClose();
}

void TSxBalloonForm::popupClick()
{
    if (client_ == nullptr || client_->popupMenu == nullptr)
        return;
    // The menu opens one pixel below the button's lower left corner, in screen coordinates.
    CPoint point(popup_->bounds.left, popup_->bounds.bottom + 1);
    ClientToScreen(&point);
    client_->showClientMenu(point);
}

// Expects the popup button to exist. Pausing the timer keeps autoHide from closing the balloon
// under its open menu.
void TSxBalloonForm::beginClientMenu()
{
    inClientMenu_ = true;
    cancelHint();
    TheMainQueue().disableTimer(kAutoHideTimer);
    popup_->showHint = false;
}

void TSxBalloonForm::endClientMenu()
{
    inClientMenu_ = false;
    popup_->showHint = true;
    if (releaseAfterMenu_) {
        // WindowProc put the release off while the menu was open. It is posted again rather than
        // done here, because the form's showClientMenu is still running.
        PostMessage(kReleaseBalloon);
        return;
    }
    // A close during the menu has already removed the timer, so it must not be enabled again.
    if (!closing_ && timeoutSeconds_ > 0)
        TheMainQueue().enableTimer(kAutoHideTimer);
}

// Ends the balloon once; later calls return at closing_. Timers and the message hook are removed
// here because their callbacks hold this object.
void TSxBalloonForm::requestClose()
{
    if (closing_)
        return;
    if (client_ != nullptr) {
        try {
            client_->beforeClose();
        } catch (const std::exception&) {
            // The balloon closes all the same.
        }
    }
    closing_ = true;
    cancelHint();
    TheMainQueue().removeTimer(kAutoHideTimer);
    TheMainQueue().removeTimer(kFadeTimer);
    endWatch();
    ShowWindow(SW_HIDE);
    TheBalloonManager().forget(this);
    // Destruction waits for the message, so callers up the stack, such as fadeStep or a button's
    // click, can still return through this object.
    PostMessage(kReleaseBalloon);
    CallTrayEvent(trayIcon_, &TSxTrayIcon::onBalloonHide);
    RestoreWindow(std::exchange(activeBefore_, nullptr), std::exchange(focusBefore_, nullptr));
}

// A null anchor only ends the current watch; no hook is added for it.
void TSxBalloonForm::watchAnchor(HWND anchor)
{
    if (anchor == watched_)
        return;
    endWatch();
    watched_ = anchor;
    if (anchor != nullptr)
        hook_ = AddMessageHook([this](const MSG& msg) { anchorMessage(msg); });
}

// May run repeatedly, since a hook_ of 0 means there is none; PostNcDestroy calls it again after
// requestClose.
void TSxBalloonForm::endWatch()
{
    if (hook_ != 0)
        RemoveMessageHook(hook_);
    hook_ = 0;
    watched_ = nullptr;
}

// The hook also delivers messages of other windows, so the tests compare msg.hwnd. Destroying,
// resizing, moving, closing or minimising the anchor closes the balloon; a change of activation
// does so only if the newly active window overlaps it.
void TSxBalloonForm::anchorMessage(const MSG& msg)
{
    const HWND self = GetSafeHwnd();
    const HWND client = client_ != nullptr ? client_->GetSafeHwnd() : nullptr;
    bool close = false;
    if (msg.hwnd == watched_) {
        switch (msg.message) {
        case WM_DESTROY:
        case WM_SIZE:
        case WM_MOVE:
        case WM_CLOSE: close = true; break;
        // The system uses the low four bits of the command itself, so they are masked off before
        // comparing.
        case WM_SYSCOMMAND: close = (msg.wParam & 0xFFF0) == SC_MINIMIZE; break;
        // The high word is nonzero when the window is minimised.
        case WM_ACTIVATE: close = HIWORD(msg.wParam) != 0; break;
        default: break;
        }
    }
    if (msg.message == WM_ACTIVATE && LOWORD(msg.wParam) == WA_INACTIVE) {
        const auto other = reinterpret_cast<HWND>(msg.lParam);
        // Activation leaving the anchor for another window than the balloon's, or leaving a
        // balloon without client form for another window than the anchor.
        const bool leaving = (msg.hwnd == watched_ && other != self && other != client) ||
            (msg.hwnd == self && client == nullptr && other != watched_);
        if (leaving && IsWindow(other)) {
            CRect mine;
            CRect theirs;
            GetWindowRect(&mine);
            CWnd::FromHandle(other)->GetWindowRect(&theirs);
            close = close || CRect().IntersectRect(mine, theirs);
        }
    }
    const bool hidden = (msg.message == WM_SHOWWINDOW && msg.wParam == 0) ||
        (msg.message == WM_WINDOWPOSCHANGED && (reinterpret_cast<const WINDOWPOS*>(msg.lParam)->flags & SWP_HIDEWINDOW));
    // Hiding another window counts too when the watched one is then invisible, as after hiding its
    // parent.
    if (hidden && msg.hwnd != self && (msg.hwnd == watched_ || !CWnd::FromHandle(watched_)->IsWindowVisible()))
        close = true;
    // While a balloon is being presented the manager is busy and ignores this, so messages caused
    // by the showing do not close it.
    if (close)
        CloseActiveBalloon(true);
}

// The balloon paints itself with offsets of 0, its client form with negative ones. The outline is
// shifted in a copy, so region_ stays in window coordinates.
void TSxBalloonForm::paintBalloon(CDC& dc, int dx, int dy)
{
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(1, 1);
    client.OffsetRect(dx, dy);
    if (aero_)
        GradientFillRect(dc, kAeroTop, kAeroBottom, false, true, client);
    else
        dc.FillSolidRect(client, GetSysColor(COLOR_INFOBK));
    CRgn outline = region_;
    outline.OffsetRgn(dx, dy);
    const COLORREF outlineColour = !aero_ ? textColour_ : trayAnchored_ ? RGB(0, 0, 0) : RGB(0x76, 0x76, 0x76);
    const CBrush brush(outlineColour);
    dc.FrameRgn(&outline, &brush, 1, 1);
}

void TSxBalloonForm::OnPaint()
{
    CPaintDC paint(this);
    CDC& dc = *paint.GetDC();
    paintBalloon(dc, 0, 0);
    if (layout_.iconShown)
        dc.DrawBitmap(iconPicture_, CRect(layout_.icon, CSize(16, 16)));
    title_.paint(dc);
    text_.paint(dc);
    dc.DrawBitmap(close_.bitmap(), close_.bounds);
    if (popup_ != nullptr)
        dc.DrawBitmap(popup_->bitmap(), popup_->bounds);
}

void TSxBalloonForm::repaintButton(const TSxBalloonButton& button)
{
    InvalidateRect(&button.bounds, FALSE);
}

// The hint of the button under the mouse shows below the cursor while its ShowHint is on.
void TSxBalloonForm::updateHint(CPoint point)
{
    // Only state 1 counts, so a pushed button shows no hint.
    const TSxBalloonButton* under = nullptr;
    for (const TSxBalloonButton* button : {&close_, popup_.get()})
        if (button != nullptr && button->state() == 1 && button->showHint && !button->hint.empty())
            under = button;
    if (under == nullptr) {
        cancelHint();
        return;
    }
    // The tooltip window is made on first need and then reused with new text.
    if (hint_.GetSafeHwnd() == nullptr) {
        hint_.Create(this);
        hint_.AddTool(this, "", nullptr, kHintTool);
    }
    hint_.UpdateTipText(ToWindowText(under->hint), this, kHintTool);
    ClientToScreen(&point);
    hint_.TrackPosition(point.x, point.y + 20);
    hint_.TrackActivate(TRUE, this, kHintTool);
}

void TSxBalloonForm::cancelHint()
{
    if (hint_.GetSafeHwnd() != nullptr)
        hint_.TrackActivate(FALSE, this, kHintTool);
}

TSxBalloonButton* TSxBalloonForm::pressedButton()
{
    if (close_.state() == 2)
        return &close_;
    if (popup_ != nullptr && popup_->state() == 2)
        return popup_.get();
    return nullptr;
}

void TSxBalloonForm::OnLButtonDown(UINT, CPoint point)
{
    cancelHint();
    for (TSxBalloonButton* button : {&close_, popup_.get()})
        if (button != nullptr && button->bounds.PtInRect(point)) {
            button->mouseDown();
            repaintButton(*button);
            // Capture brings the release here even when the mouse has left the balloon.
            SetCapture();
            return;
        }
    // A movable client lets the user drag the balloon by its icon and title.
    const bool onHandle = layout_.title.PtInRect(point) || (layout_.iconShown && CRect(layout_.icon, CSize(16, 16)).PtInRect(point));
    if (client_ != nullptr && client_->movable && onHandle) {
        // Set before SendMessage, which runs the system's move loop and returns only when the drag
        // is over; OnLButtonUp reads it to tell that release from a click.
        dragged_ = true;
        ReleaseCapture();
        SendMessage(WM_SYSCOMMAND, kDragMove, 0);
    }
}

void TSxBalloonForm::OnLButtonUp(UINT, CPoint point)
{
    if (TSxBalloonButton* button = pressedButton()) {
        // Releasing the capture and repainting come before mouseUp, which may run onClick and
        // close the balloon.
        ReleaseCapture();
        repaintButton(*button);
        button->mouseUp(point);
        return;
    }
    // The release that ends a drag is no click.
    if (std::exchange(dragged_, false))
        return;
    // A press begun elsewhere and released over a button neither clicks the button nor closes the
    // balloon.
    const bool onButton = close_.bounds.PtInRect(point) || (popup_ != nullptr && popup_->bounds.PtInRect(point));
    if (!onButton && clickCloses_)
        formClick();
}

void TSxBalloonForm::OnMouseMove(UINT, CPoint point)
{
    // Leave tracking ends after one WM_MOUSELEAVE, so each move asks for it again.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
    TrackMouseEvent(&track);
    for (TSxBalloonButton* button : {&close_, popup_.get()})
        if (button != nullptr && button->mouseMove(point))
            repaintButton(*button);
    updateHint(point);
}

LRESULT TSxBalloonForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kReleaseBalloon) {
        // While the client's menu is open the balloon stays until the menu ends.
        if (inClientMenu_)
            releaseAfterMenu_ = true;
        else
            DestroyWindow();
        return 0;
    }
    if (message == WM_MOUSELEAVE) {
        // A pushed button keeps its state when the mouse leaves, because pressedButton must still
        // find it at the release.
        for (TSxBalloonButton* button : {&close_, popup_.get()})
            if (button != nullptr && button->state() != 2 && button->mouseLeft())
                repaintButton(*button);
        cancelHint();
        return 0;
    }
    // The program lost the user: a balloon pointing at one of its windows goes without fading.
    if (message == WM_ACTIVATEAPP && wParam == FALSE && !trayAnchored_ && IsWindowVisible())
        requestClose();
    return TSxBalloonCustomForm::WindowProc(message, wParam, lParam);
}

// The object lives on the heap and belongs to its window, so nothing may use it after this. The
// watch and the manager's pointer are cleared here too, for a window destroyed without
// requestClose.
void TSxBalloonForm::PostNcDestroy()
{
    endWatch();
    TheBalloonManager().forget(this);
    delete this;
}

// On true the lock stays held until the caller runs endBalloon. closeBalloon and forget lock again
// on the same thread, so lock_ must allow that; busy_ then refuses a nested balloon from that
// thread, which the lock alone would let in.
bool TSxBalloonManager::beginBalloon(bool trayAnchored, TSxTrayIcon* trayIcon, TSxBalloonForm*& form)
{
    lock_.lock();
    if (busy_) {
        lock_.unlock();
        return false;
    }
    // Must come before busy_ is set, because closeBalloon does nothing while it is.
    closeBalloon(true);
    busy_ = true;
    form = new TSxBalloonForm(trayAnchored, trayIcon);
    current_ = form;
    return true;
}

void TSxBalloonManager::endBalloon()
{
    busy_ = false;
    lock_.unlock();
}

void TSxBalloonManager::closeBalloon(bool instant)
{
    const std::lock_guard guard(lock_);
    if (busy_)
        return;
    if (instant)
        fadeAllowed_ = false;
    if (current_ != nullptr)
        current_->requestClose();
    fadeAllowed_ = true;
}

// Compared first, so a closed balloon that is destroyed late does not clear its successor.
void TSxBalloonManager::forget(const TSxBalloonForm* form)
{
    const std::lock_guard guard(lock_);
    if (current_ == form)
        current_ = nullptr;
}

CBitmap TSxBalloonManager::stockIcon(TSxTrayIconInfoFlags kind)
{
    switch (kind) {
    case TSxTrayIconInfoFlags::niifError: return StockIcon(0);
    case TSxTrayIconInfoFlags::niifInfo: return StockIcon(1);
    case TSxTrayIconInfoFlags::niifWarning: return StockIcon(2);
    // An empty bitmap makes present lay the balloon out without an icon.
    default: return {};
    }
}

void TSxBalloonManager::reset()
{
    const std::lock_guard guard(lock_);
    if (current_ != nullptr) {
        // Copied because requestClose clears current_ through forget. DestroyWindow then ends the
        // form at once instead of waiting for the posted message.
        TSxBalloonForm* form = current_;
        form->requestClose();
        form->DestroyWindow();
    }
    current_ = nullptr;
    busy_ = false;
}

TSxBalloonManager& TheBalloonManager()
{
    static TSxBalloonManager manager;
    return manager;
}

// A tray icon takes precedence over a window as the anchor. With neither, or if the rectangle
// stays empty, the balloon has no stem and nothing is watched unless its client form names a
// window.
void ShowBalloonAt(const std::string& title, const std::string& text, TSxTrayIconInfoFlags kind,
    const TSxBalloonClientFormClass* clientClass, bool fade, BYTE opacity, int timeoutSeconds, const BalloonAnchor& anchor)
{
    CRect rect;
    if (anchor.trayIcon != nullptr) {
        WaitForAutoHideTaskbar();
        GetTrayIconRect(anchor.trayIcon->window(), anchor.trayIcon->iconId(), rect, false);
    } else if (anchor.window != nullptr) {
        CWnd::FromHandle(anchor.window)->GetWindowRect(&rect);
    }
    const bool trayAnchored = rect.IsRectEmpty() || IsPointInTrayArea(rect.CenterPoint());
    TSxBalloonManager& manager = TheBalloonManager();
    TSxBalloonForm* form = nullptr;
    if (!manager.beginBalloon(trayAnchored, anchor.trayIcon, form))
        return;
    try {
        // The taskbar under a tray icon belongs to the shell: it is not watched.
        HWND watched = rect.IsRectEmpty() || trayAnchored ? nullptr : GetTopLevelWindow(WindowFromPoint(rect.CenterPoint()));
        form->present(title, text, kind, clientClass, rect, watched);
        form->startBalloon(timeoutSeconds, opacity, watched, fade);
    } catch (...) {
        // Without this the lock would stay held and busy_ set, and no later balloon could show.
        manager.endBalloon();
        throw;
    }
    manager.endBalloon();
}

void CloseActiveBalloon(bool instant)
{
    TheBalloonManager().closeBalloon(instant);
}

// The icon is compared first, since the current balloon may belong to another one or to none.
void ForgetBalloonTrayIcon(const TSxTrayIcon* trayIcon)
{
    if (TSxBalloonForm* form = TheBalloonManager().current(); form != nullptr && form->trayIcon() == trayIcon)
        form->forgetTrayIcon();
}
