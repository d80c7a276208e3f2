#include "setup/wizard/BalloonWindow.h"

#include "embedded/BalloonCloseActive.h"
#include "embedded/BalloonCloseActiveAero.h"
#include "embedded/BalloonCloseInactive.h"
#include "embedded/BalloonCloseInactiveAero.h"
#include "embedded/BalloonClosePushed.h"
#include "embedded/BalloonClosePushedAero.h"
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
constexpr int kTextLeft = 10;
constexpr int kTextAreaWidth = 350;
constexpr int kCornerRadius = 7;
constexpr COLORREF kAeroTop = RGB(255, 255, 255);
constexpr COLORREF kAeroBottom = RGB(234, 235, 244);

// Close button bitmaps by state, classic then Aero; then the stock icons: error, information, warning.
constexpr UINT kBalloonBitmaps = 0x7E000010;

bool RegisterBalloonBitmaps()
{
    const std::span<const BYTE> pictures[] = {kBalloonCloseInactivePng, kBalloonCloseActivePng, kBalloonClosePushedPng,
        kBalloonCloseInactiveAeroPng, kBalloonCloseActiveAeroPng, kBalloonClosePushedAeroPng, kBalloonErrorPng, kBalloonInfoPng,
        kBalloonWarningPng};
    UINT id = kBalloonBitmaps;
    for (const std::span<const BYTE> picture : pictures)
        RegisterBitmapResource(id++, picture);
    return true;
}

CBitmap BalloonBitmap(UINT offset)
{
    static const bool registered = RegisterBalloonBitmaps();
    (void)registered;
    CBitmap bitmap;
    bitmap.LoadBitmap(kBalloonBitmaps + offset);
    return bitmap;
}

std::string Trimmed(const std::string& text)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

CFont BalloonFont(int height, bool bold)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfWeight = bold ? FW_BOLD : 400;
    logFont.SetFaceName(IsWindowsNT() ? "Tahoma" : "MS Sans Serif");
    return CFont(logFont);
}

CSize MeasureText(CDC& dc, const CFont& font, const std::string& text, int wrapWidth)
{
    const CFont old = dc.SelectObject(font);
    // An empty text measures as one blank.
    CRect rect(0, 0, wrapWidth, 0);
    dc.DrawText(ToWindowText(text.empty() ? " " : text), rect, DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    dc.SelectObject(old);
    return rect.Size();
}

void CallTrayEvent(TSxTrayIcon* trayIcon, std::function<void()> TSxTrayIcon::*event)
{
    if (trayIcon != nullptr && trayIcon->*event)
        (trayIcon->*event)();
}

} // namespace

TSxBalloonButton::TSxBalloonButton(bool aero) : aero_(aero)
{
    loadBitmap();
}

void TSxBalloonButton::setState(int state)
{
    if (state == state_)
        return;
    state_ = state;
    loadBitmap();
}

void TSxBalloonButton::loadBitmap()
{
    bitmap_ = BalloonBitmap(static_cast<UINT>(state_ + (aero_ ? 3 : 0)));
    bounds = CRect(bounds.TopLeft(), bitmap_.GetSize());
}

TSxBalloonForm::TSxBalloonForm(bool trayAnchored, TSxTrayIcon* trayIcon)
    : trayAnchored_(trayAnchored), trayIcon_(trayIcon), aero_(DetectVisualStyle() == 3),
      font_(BalloonFont(-11, false)), titleFont_(BalloonFont(aero_ ? -12 : -11, true)),
      textColour_(aero_ ? RGB(0, 0, 0) : GetSysColor(COLOR_INFOTEXT)), titleColour_(aero_ ? RGB(0, 51, 153) : textColour_),
      close_(aero_)
{
    CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_LAYERED, AfxRegisterWndClass(0x0800 | 0x00020000), "", WS_POPUP, CRect(), nullptr, 0);
}

CRect TSxBalloonForm::layoutForm(CDC& dc, const std::string& title, const std::string& text, bool iconShown, const CRect& anchor)
{
    BalloonLayout& layout = layout_;
    layout.iconShown = iconShown;
    titleText_ = Trimmed(title);
    bodyText_ = Trimmed(text);
    const int titleLeft = iconShown ? 30 : kTextLeft;
    const CSize titleSize = MeasureText(dc, titleFont_, titleText_, 0);
    const int titleRight = titleLeft + titleSize.cx;
    layout.textVisible = !bodyText_.empty();
    CSize content;
    if (layout.textVisible) {
        const int width = std::max(titleRight - kTextLeft, kTextAreaWidth);
        content = CSize(width, MeasureText(dc, font_, bodyText_, width).cy);
    }
    int width = kTextLeft + content.cx < titleRight ? titleRight + 10 : kTextLeft + content.cx + 10;
    const int closeWidth = close_.bounds.Width();
    width = std::max(width, titleRight + closeWidth + 11);

    const bool stem = !anchor.IsRectEmpty();
    int position = -1;
    if (stem) {
        const CPoint centre = anchor.CenterPoint();
        if (trayAnchored_) {
            static constexpr int kByEdge[] = {0, 3, 1, 1};
            position = kByEdge[GetTaskbarEdge() & 3];
        } else {
            position = centre.x < workArea_.right / 2 ? 0 : 1;
            if (centre.y < workArea_.bottom / 2)
                position += 2;
        }
    }
    const bool below = position == 2 || position == 3;
    const int titleTop = below ? 32 : 11;
    const int y = titleTop + titleSize.cy + 8;
    int height = y + content.cy + (!stem ? 10 : below ? 10 : 31);
    layout.title = CRect(CPoint(titleLeft, titleTop), titleSize);
    layout.text = CRect(CPoint(kTextLeft, y), content);
    layout.icon = CPoint(10, below ? 31 : 10);
    layout.stemPosition = position;
    layout.size = CSize(width, height);
    close_.bounds = CRect(CPoint(width - closeWidth - 6, stem ? titleTop - 5 : 6), close_.bounds.Size());

    CPoint place;
    if (!stem) {
        place = CPoint(workArea_.right - width, workArea_.bottom - height);
    } else if (trayAnchored_) {
        const CPoint centre = anchor.CenterPoint();
        if (position == 0)
            place = CPoint(centre.x - 21, centre.y - height - 2);
        else if (position == 1)
            place = CPoint(centre.x - width + 21, centre.y - height - 1);
        else
            place = CPoint(centre.x - width + 21, anchor.bottom - 12);
        const SystemProfile& profile = TheMachine().profile();
        place.x = std::min(place.x, profile.displayWidth - width);
        place.y = std::min(place.y, profile.displayHeight - height);
    } else {
        switch (position) {
        case 0: place = CPoint(anchor.right - 23, anchor.top - height + 3); break;
        case 1: place = CPoint(anchor.left - width + 23, anchor.top - height + 4); break;
        case 2: place = CPoint(anchor.right - 23, anchor.bottom - 6); break;
        default: place = CPoint(anchor.left - width + 23, anchor.bottom - 7); break;
        }
        place.x = std::min(place.x, workArea_.right - width);
        place.y = std::min(place.y, workArea_.bottom - height);
    }
    place.x = std::max<LONG>(place.x, 0);
    place.y = std::max<LONG>(place.y, 0);

    CRgn region;
    if (!stem) {
        region.CreateRoundRectRgn(0, 0, width, height, kCornerRadius, kCornerRadius);
    } else {
        CRgn body;
        CRgn triangle;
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
    region_ = region;
    return CRect(place, layout.size);
}

void TSxBalloonForm::present(const std::string& title, const std::string& text, TSxTrayIconInfoFlags kind, const CRect& anchor)
{
    workArea_ = GetBalloonWorkArea();
    iconPicture_ = TheBalloonManager().stockIcon(kind);
    SetWindowText(ToWindowText(title));
    CRect place;
    {
        CClientDC dc(this);
        place = layoutForm(*dc.GetDC(), title, text, !iconPicture_.IsEmpty(), anchor);
    }
    SetWindowRgn(GetSafeHwnd(), &region_, FALSE);
    SetWindowPos(&CWnd::wndTopMost, place.left, place.top, place.Width(), place.Height(), SWP_NOACTIVATE);
}

void TSxBalloonForm::startBalloon(int timeoutSeconds, BYTE opacity, HWND watched, bool fade)
{
    watchAnchor(watched);
    showFaded(opacity, fade);
    CallTrayEvent(trayIcon_, &TSxTrayIcon::onBalloonShow);
    TheMainQueue().addTimer(kAutoHideTimer, static_cast<std::int64_t>(std::max(timeoutSeconds, 0)) * 1000, [this] { autoHide(); });
    // An interval of 0 never fires.
    if (timeoutSeconds > 0)
        TheMainQueue().enableTimer(kAutoHideTimer);
}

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
    ShowWindow(SW_SHOWNA);
    UpdateWindow();
}

void TSxBalloonForm::fadeStep()
{
    const int step = trayAnchored_ ? 10 : 13;
    if (fadingOut_) {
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
    fadingOut_ = true;
    SetLayeredWindowAttributes(GetSafeHwnd(), 0, opacity_, LWA_ALPHA);
    TheMainQueue().addTimer(kFadeTimer, 3, [this] { fadeStep(); });
    TheMainQueue().enableTimer(kFadeTimer);
}

void TSxBalloonForm::autoHide()
{
    TheMainQueue().disableTimer(kAutoHideTimer);
    try {
        CallTrayEvent(trayIcon_, &TSxTrayIcon::onBalloonTimeout);
    } catch (...) {
        fadeOut();
        throw;
    }
    fadeOut();
}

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

void TSxBalloonForm::requestClose()
{
    if (closing_)
        return;
    closing_ = true;
    TheMainQueue().removeTimer(kAutoHideTimer);
    TheMainQueue().removeTimer(kFadeTimer);
    endWatch();
    ShowWindow(SW_HIDE);
    TheBalloonManager().forget(this);
    PostMessage(kReleaseBalloon);
    CallTrayEvent(trayIcon_, &TSxTrayIcon::onBalloonHide);
}

void TSxBalloonForm::watchAnchor(HWND anchor)
{
    if (anchor == watched_)
        return;
    endWatch();
    watched_ = anchor;
    if (anchor != nullptr)
        hook_ = AddMessageHook([this](const MSG& msg) { anchorMessage(msg); });
}

void TSxBalloonForm::endWatch()
{
    if (hook_ != 0)
        RemoveMessageHook(hook_);
    hook_ = 0;
    watched_ = nullptr;
}

void TSxBalloonForm::anchorMessage(const MSG& msg)
{
    const HWND self = GetSafeHwnd();
    bool close = false;
    if (msg.hwnd == watched_) {
        switch (msg.message) {
        case WM_DESTROY:
        case WM_SIZE:
        case WM_MOVE:
        case WM_CLOSE: close = true; break;
        case WM_SYSCOMMAND: close = (msg.wParam & 0xFFF0) == SC_MINIMIZE; break;
        case WM_ACTIVATE: close = HIWORD(msg.wParam) != 0; break;
        default: break;
        }
    }
    if (msg.message == WM_ACTIVATE && LOWORD(msg.wParam) == WA_INACTIVE && (msg.hwnd == watched_ || msg.hwnd == self)) {
        const auto other = reinterpret_cast<HWND>(msg.lParam);
        if (other != self && other != watched_ && IsWindow(other)) {
            CRect mine;
            CRect theirs;
            GetWindowRect(&mine);
            CWnd::FromHandle(other)->GetWindowRect(&theirs);
            close = close || CRect().IntersectRect(mine, theirs);
        }
    }
    const bool hidden = (msg.message == WM_SHOWWINDOW && msg.wParam == 0) ||
        (msg.message == WM_WINDOWPOSCHANGED && (reinterpret_cast<const WINDOWPOS*>(msg.lParam)->flags & SWP_HIDEWINDOW));
    if (hidden && msg.hwnd != self && (msg.hwnd == watched_ || !CWnd::FromHandle(watched_)->IsWindowVisible()))
        close = true;
    if (close)
        CloseActiveBalloon(true);
}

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
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(titleColour_);
    CFont old = dc.SelectObject(titleFont_);
    CRect title = layout_.title;
    dc.DrawText(ToWindowText(titleText_), title, DT_SINGLELINE | DT_NOPREFIX);
    if (layout_.textVisible) {
        dc.SetTextColor(textColour_);
        dc.SelectObject(font_);
        CRect text = layout_.text;
        dc.DrawText(ToWindowText(bodyText_), text, DT_WORDBREAK | DT_NOPREFIX);
    }
    dc.SelectObject(old);
    dc.DrawBitmap(close_.bitmap(), close_.bounds);
}

int TSxBalloonForm::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

void TSxBalloonForm::OnLButtonDown(UINT, CPoint point)
{
    if (close_.bounds.PtInRect(point)) {
        close_.setState(2);
        InvalidateRect(&close_.bounds, FALSE);
    }
}

void TSxBalloonForm::OnLButtonUp(UINT, CPoint point)
{
    const bool onClose = close_.bounds.PtInRect(point);
    const bool pushed = close_.state() == 2;
    close_.setState(onClose ? 1 : 0);
    InvalidateRect(&close_.bounds, FALSE);
    if (onClose && pushed)
        requestClose();
    else if (!onClose && !pushed)
        formClick();
}

void TSxBalloonForm::OnMouseMove(UINT, CPoint point)
{
    const int state = close_.bounds.PtInRect(point) ? (close_.state() == 2 ? 2 : 1) : 0;
    if (state != close_.state()) {
        close_.setState(state);
        InvalidateRect(&close_.bounds, FALSE);
    }
}

LRESULT TSxBalloonForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kReleaseBalloon) {
        DestroyWindow();
        return 0;
    }
    // The program lost the user: a balloon pointing at one of its windows goes without fading.
    if (message == WM_ACTIVATEAPP && wParam == FALSE && !trayAnchored_ && IsWindowVisible())
        requestClose();
    return CWnd::WindowProc(message, wParam, lParam);
}

void TSxBalloonForm::PostNcDestroy()
{
    endWatch();
    TheBalloonManager().forget(this);
    delete this;
}

bool TSxBalloonManager::beginBalloon(bool trayAnchored, TSxTrayIcon* trayIcon, TSxBalloonForm*& form)
{
    lock_.lock();
    if (busy_) {
        lock_.unlock();
        return false;
    }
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

void TSxBalloonManager::forget(const TSxBalloonForm* form)
{
    const std::lock_guard guard(lock_);
    if (current_ == form)
        current_ = nullptr;
}

CBitmap TSxBalloonManager::stockIcon(TSxTrayIconInfoFlags kind)
{
    switch (kind) {
    case TSxTrayIconInfoFlags::niifError: return BalloonBitmap(6);
    case TSxTrayIconInfoFlags::niifInfo: return BalloonBitmap(7);
    case TSxTrayIconInfoFlags::niifWarning: return BalloonBitmap(8);
    default: return {};
    }
}

void TSxBalloonManager::reset()
{
    const std::lock_guard guard(lock_);
    if (current_ != nullptr) {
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

void ShowBalloonAt(const std::string& title, const std::string& text, TSxTrayIconInfoFlags kind, bool fade, BYTE opacity,
    int timeoutSeconds, const BalloonAnchor& anchor)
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
        const HWND watched = rect.IsRectEmpty() || trayAnchored ? nullptr : GetTopLevelWindow(WindowFromPoint(rect.CenterPoint()));
        form->present(title, text, kind, rect);
        form->startBalloon(timeoutSeconds, opacity, watched, fade);
    } catch (...) {
        manager.endBalloon();
        throw;
    }
    manager.endBalloon();
}

void CloseActiveBalloon(bool instant)
{
    TheBalloonManager().closeBalloon(instant);
}

void ForgetBalloonTrayIcon(const TSxTrayIcon* trayIcon)
{
    if (TSxBalloonForm* form = TheBalloonManager().current(); form != nullptr && form->trayIcon() == trayIcon)
        form->forgetTrayIcon();
}
