/*
 * Gives each message that a window's own handlers leave over its default processing. Keys and
 * mouse input go to the control code first, and then a switch deals with the message, often by
 * sending a further one: a position change becomes WM_SIZE and WM_MOVE, a right click becomes
 * WM_CONTEXTMENU, and Alt+F4 becomes WM_SYSCOMMAND and then WM_CLOSE. Text and font live in the
 * window's record, where they are stored before the peer or the parent hears of them. Sends can
 * destroy the window, so the record must not be used after one without a new lookup.
 */
#include "platform/wnd/Wnd.h"

#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/ControlColors.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/WindowEffects.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/WndRecord.h"

#include <algorithm>
#include <cstring>

namespace {

// The input messages whose default processing is a control's own work.
bool IsControlInput(UINT message)
{
    // The range covers moves and the left, right and middle buttons (0x0200 to 0x0209). The wheel
    // at 0x020A lies outside it and climbs to the parent in DefWindowProc.
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_NCLBUTTONDOWN ||
           (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK);
}

// The hit-test code of a screen point on a window, from its rectangles and styles.
int HitTest(const TWindowRecord& window, CPoint point)
{
    const CRect windowRect = WindowRectOnScreen(window);
    if (!windowRect.PtInRect(point))
        return HTNOWHERE;
    const CPoint origin = ClientOriginOnScreen(window);
    const CRect client(origin, ClientRectOf(window).Size());
    if (client.PtInRect(point))
        return HTCLIENT;
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    // PtInRect leaves out the right and bottom edges, so the bar starts at client.right itself:
    // with a client ending at 300 and a bar of 17, x from 300 to 316 hits it. The corner between
    // two scroll bars matches neither test and ends as HTBORDER.
    if ((window.style & WS_VSCROLL) && point.x >= client.right && point.x < client.right + bar && point.y >= client.top &&
        point.y < client.bottom)
        return HTVSCROLL;
    if ((window.style & WS_HSCROLL) && point.y >= client.bottom && point.y < client.bottom + bar && point.x >= client.left &&
        point.x < client.right)
        return HTHSCROLL;
    // WS_CAPTION is made of two bits, one of which is WS_BORDER, so the whole mask is compared;
    // otherwise a window with a mere border would seem to have a caption.
    if ((window.style & WS_CAPTION) == WS_CAPTION && point.y < client.top && point.y >= client.top - GetSystemMetrics(SM_CYCAPTION))
        return HTCAPTION;
    return HTBORDER;
}

} // namespace

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND self = m_hWnd;
    TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return 0;
    if (IsControlInput(message)) {
        ControlInput(self, message, wParam, lParam);
        // The control's notifications may have destroyed the window, so its record is fetched
        // again before the switch uses it.
        if ((window = RecordOf(this)) == nullptr)
            return 0;
    }
    // Only a real child passes messages up. A popup gets null here, so its wheel turns and context
    // menus do not reach the owner.
    const HWND parent = IsChildStyle(*window) && window->parent != WindowSystem().DesktopHandle() ? window->parent : nullptr;
    switch (message) {
    case WM_NCCREATE:
        ControlDefault(self, message, wParam, lParam);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Beginning and ending a paint marks the area as painted; without it the window would be
        // asked to paint again and again.
        BeginPaint(&paint);
        EndPaint(&paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        auto* dc = reinterpret_cast<CDC*>(wParam);
        if (dc == nullptr || !window->windowClass->background)
            return FALSE;
        dc->FillSolidRect(ClientRectOf(*window), window->windowClass->background->GetColor());
        return TRUE;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        // Both are worked out before the first send, because a WM_SIZE handler may destroy the
        // window and its record.
        const CRect client = ClientRectOf(*window);
        const CPoint origin = ClientOriginInParent(*window);
        // Bit 0x0800 in the flags holds back WM_SIZE, and bit 0x1000 below holds back WM_MOVE.
        if (!(position->flags & 0x0800))
            ::SendMessage(self, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
        if (!(position->flags & 0x1000))
            ::SendMessage(self, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
        return 0;
    }
    case WM_SETTEXT:
        // The text is stored first, so a parent that reads it in its EN_CHANGE handler, called
        // from ControlDefault, finds the new one. A null pointer clears it.
        window->text = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "";
        window->peer->SetText(window->text);
        ControlDefault(self, message, wParam, lParam);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || lParam == 0)
            return 0;
        // wParam counts the terminating zero: a buffer of 5 takes "Dial" out of "Dialog" and the
        // answer is 4. A size of 0 is turned away above, since 0 - 1 would wrap to a huge count.
        const auto count = std::min<std::size_t>(wParam - 1, static_cast<std::size_t>(window->text.GetLength()));
        std::memcpy(reinterpret_cast<char*>(lParam), window->text.GetString(), count);
        reinterpret_cast<char*>(lParam)[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH: return window->text.GetLength();
    case WM_SETFONT:
        // The record keeps its own CFont object, so the caller's may go away. WM_GETFONT hands out
        // a pointer to this one, good until the next WM_SETFONT or the window's end.
        window->font = wParam != 0 ? std::optional<CFont>(*reinterpret_cast<const CFont*>(wParam)) : std::nullopt;
        ControlDefault(self, message, wParam, lParam);
        if (LOWORD(lParam))
            ::InvalidateRect(self, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return window->font ? reinterpret_cast<LRESULT>(&*window->font) : 0;
    case WM_CLOSE: DestroyWindow(); return 0;
    // Alt with a character, and F10, ask the top-level window for its menu (a mnemonic, or 0 to
    // enter the menu bar).
    case WM_SYSCHAR:
        ::SendMessage(TopLevelOf(self), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return 0;
    // A press on the caption (or what answers as one) drags the window.
    case WM_NCLBUTTONDOWN:
        if (wParam == HTCAPTION)
            ::SendMessage(self, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F10)
            ::SendMessage(TopLevelOf(self), WM_SYSCOMMAND, SC_KEYMENU, 0);
        else if (wParam == VK_F4)
            ::SendMessage(TopLevelOf(self), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits can carry a hit-test code and are masked off: a caption drag sends
        // SC_MOVE | HTCAPTION = 0xF012, which becomes 0xF010, SC_MOVE.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            ::SendMessage(self, WM_CLOSE, 0, 0);
        if ((wParam & 0xFFF0) == SC_MOVE) {
            RecordWindowMoveRequest(self);
            window->peer->StartSystemMove();
        }
        return 0;
    case WM_MOUSEACTIVATE:
        // The parents are asked from the inside out, and the first nonzero answer decides whether
        // the click activates.
        if (parent != nullptr) {
            if (const LRESULT answer = ::SendMessage(parent, WM_MOUSEACTIVATE, wParam, lParam))
                return answer;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR:
        // A parent that sets a cursor wins over the child's class cursor, which is used over the
        // client area only.
        if (parent != nullptr && ::SendMessage(parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if (LOWORD(lParam) == HTCLIENT && window->windowClass->cursor != nullptr) {
            ::SetCursor(window->windowClass->cursor);
            return TRUE;
        }
        return FALSE;
    case WM_RBUTTONUP: {
        CPoint point = PointFromLParam(lParam);
        // The click comes in client coordinates, while WM_CONTEXTMENU carries a screen point.
        ClientToScreen(&point);
        ::SendMessage(self, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self), LParamFromPoint(point));
        return 0;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: return parent != nullptr ? ::SendMessage(parent, message, wParam, lParam) : 0;
    case WM_NCHITTEST: return HitTest(*window, PointFromLParam(lParam));
    case WM_ACTIVATE:
        // When the focus is already somewhere inside the window it stays there; otherwise
        // activation would take it from the control that has it.
        if (LOWORD(wParam) != WA_INACTIVE && !IsInSubtree(WindowSystem().m_focus, self))
            ChangeFocus(self);
        return 0;
    case WM_GETDLGCODE: return ControlDialogCode(self, reinterpret_cast<const MSG*>(lParam));
    default:
        // Undoes the addition in QueryControlColors: WM_CTLCOLORSTATIC, 0x0138, less 0x0132 gives
        // 6, CTLCOLOR_STATIC.
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
            return reinterpret_cast<LRESULT>(DefaultControlColors(reinterpret_cast<CDC*>(wParam), message - WM_CTLCOLORMSGBOX));
        return 0;
    }
}
