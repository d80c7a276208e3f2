/*
 * Shows the strip of feedback icons and, on a timer, sends comments that were saved but not yet
 * uploaded. Mouse moves map the pointer to an icon and show or hide its tip; a click opens the
 * dialog for that kind. The timer leads to SendSavedFeedback, which goes through the store's list
 * and takes off it what was sent or cannot be read. The tip and the timer are set up in OnCreate,
 * so they need the window to exist.
 */
#include "app/commands/FeedbackWnd.h"

#include "app/base/ZvtAppConfig.h"
#include "app/commands/FeedbackDlg.h"
#include "app/commands/FeedbackKinds.h"
#include "app/commands/FeedbackStore.h"
#include "app/commands/FeedbackUpload.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/Monitors.h"
#include "platform/wnd/PaintDC.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

constexpr COLORREF kStripMask = RGB(0, 0, 255);
constexpr int kTipPadding = 5;

// The whole file, without following a link; false with the system's reason.
bool ReadFeedbackFile(const std::filesystem::path& file, std::string& bytes, CString& error)
{
    // A link in place of the file makes open fail with O_NOFOLLOW, which is reported like any
    // other error.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(count));
    // Saved before close, which may change errno. The loop ends on 0 at the end of the file or on
    // -1 for an error, and count tells which below.
    const int readError = errno;
    ::close(descriptor);
    if (count < 0) {
        error = std::strerror(readError);
        return false;
    }
    return true;
}

} // namespace

CFeedbackWnd::CFeedbackWnd(CString keyText, CString productName) : m_keyText(std::move(keyText)), m_productName(std::move(productName))
{
    RegisterFeedbackResources();
    // Without a configuration the key stays empty; the store then finds no address and nothing is
    // sent.
    if (const CZvtAppConfig* config = CZvtAppConfig::GetInstance())
        m_productKey = config->GetRegistryKey();
}

int CFeedbackWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1 || !m_tip.Create(this, TTS_ALWAYSTIP))
        return -1;
    m_tip.SetTipTextColor(RGB(0, 0, 0));
    TOOLINFO tool;
    // A tracked tip appears only when TrackActivate asks for it, and TTF_ABSOLUTE puts it exactly
    // at the screen position given to TrackPosition.
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = m_hWnd;
    tool.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
    // Replaced by ShowTip before the tip is shown.
    tool.lpszText = "Bad input";
    m_tip.AddTool(&tool);
    SetTimer(kRetryTimer, kRetryMilliseconds);
    return 0;
}

CRect CFeedbackWnd::GetHotRect(int kind) const
{
    CRect client;
    GetClientRect(&client);
    // The icons sit side by side at a fixed step, so kind 0 starts at the left edge and kind 2 two
    // steps further on. The order must match the strip picture.
    const int left = client.left + kind * kIconStep;
    return CRect(left, client.top, left + kIconWidth, client.bottom);
}

int CFeedbackWnd::KindAt(CPoint point) const
{
    for (int kind : {kFeedbackIdea, kFeedbackPositive, kFeedbackComplaint}) {
        if (GetHotRect(kind).PtInRect(point))
            return kind;
    }
    // Also the answer for a gap between icons; callers test for a negative value.
    return -1;
}

void CFeedbackWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    CBitmap strip;
    if (strip.LoadBitmap(IDB_FEEDBACK_STRIP))
        DrawTransparentBitmap(dc, &strip, 0, 0, kStripMask);
}

void CFeedbackWnd::OnMouseMove(UINT flags, CPoint point)
{
    const int kind = KindAt(point);
    if (kind < 0)
        HideTip();
    else
        ShowTip(FeedbackKindInfo(kind).tip, GetHotRect(kind));
    CWnd::OnMouseMove(flags, point);
}

void CFeedbackWnd::ShowTip(const CString& text, const CRect& rect)
{
    // kTipRise lifts the tip above the icon. The point is in client coordinates until
    // ClientToScreen converts it, as both the monitor and the tip work in screen coordinates.
    CPoint at(rect.left, rect.top - kTipRise);
    ClientToScreen(&at);
    int width = kTipPadding;
    CClientDC measure(&m_tip);
    if (measure.GetDC() != nullptr)
        width += measure->GetTextExtent(text.Left(255)).cx;
    MONITORINFO monitor;
    // Moves the tip left when it would pass the right edge of the monitor: at 1900 with a width of
    // 120 and an edge at 1920 it goes to 1800.
    if (GetMonitorInfo(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor) && at.x + width > monitor.rcMonitor.right)
        at.x = monitor.rcMonitor.right - width;
    m_tip.UpdateTipText(text.Left(255), this, reinterpret_cast<UINT_PTR>(m_hWnd));
    m_tip.TrackPosition(at.x, at.y);
    m_tip.TrackActivate(TRUE, this, reinterpret_cast<UINT_PTR>(m_hWnd));
    // With the mouse captured, moves outside the window still arrive here, so OnMouseMove sees the
    // pointer leave and hides the tip.
    SetCapture();
}

void CFeedbackWnd::HideTip()
{
    // Released only if this window holds it, so another window's capture is left alone.
    if (GetCapture() == this)
        ReleaseCapture();
    m_tip.TrackActivate(FALSE, this, reinterpret_cast<UINT_PTR>(m_hWnd));
}

void CFeedbackWnd::OnLButtonDown(UINT flags, CPoint point)
{
    const int kind = KindAt(point);
    if (kind < 0)
        return;
    // Hides the tip and gives up the capture before the modal dialog needs the mouse.
    HideTip();
    CFeedbackDlg dialog(kind, m_keyText, m_productText, m_versionText, m_productName);
    dialog.m_productKey = m_productKey;
    dialog.DoModal();
}

void CFeedbackWnd::OnTimer(UINT_PTR id)
{
    if (id == kRetryTimer)
        SendSavedFeedback();
    else
        CWnd::OnTimer(id);
}

void CFeedbackWnd::SendSavedFeedback()
{
    // Stopped during the work because the message box below runs its own message loop, in which
    // another tick could start this method a second time. Setting it again at the end counts the
    // pause from there.
    KillTimer(kRetryTimer);
    CFeedbackStore store(m_keyText, m_productName, m_productKey);
    const CString url = store.GetUploadUrl();
    if (!url.IsEmpty()) {
        // ListedFiles returns a list of its own, so Unlist can change the stored one inside the
        // loop.
        for (const std::filesystem::path& file : store.ListedFiles()) {
            std::string bytes;
            CString error;
            if (!ReadFeedbackFile(file, bytes, error)) {
                // Taken off the list so that the same failure is not reported at every tick; the
                // file itself stays.
                store.Unlist(file);
                CString message;
                message.Format("Failed to open saved feedback file '%s'.  Error:  '%s'", file.c_str(), error.GetString());
                AfxMessageBox(message, MB_OK);
                continue;
            }
            CFeedbackUpload upload;
            // A refused address or a failed transfer leaves Succeeded false, and the file stays
            // listed for the next tick.
            if (upload.Start(url, bytes, file.filename().c_str()))
                upload.RunToEnd();
            if (upload.Succeeded()) {
                std::error_code ignored;
                std::filesystem::remove(file, ignored);
                store.Unlist(file);
            }
        }
    }
    // The window may have been destroyed while the message box was handling messages.
    if (m_hWnd != nullptr)
        SetTimer(kRetryTimer, kRetryMilliseconds);
}

LRESULT CFeedbackWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages arrive before OnCreate has made the tip, hence the test. Afterwards each one is
    // shown to the tip before its normal handling.
    if (m_tip.m_hWnd != nullptr) {
        m_tip.Activate(TRUE);
        MSG relayed{m_hWnd, message, wParam, lParam, 0, {}};
        m_tip.RelayEvent(&relayed);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
