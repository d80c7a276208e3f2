/*
 * Turns the keys, clicks and focus changes of the in-place edit into calls on its grid, which
 * alone decides whether the editor closes. PreTranslateMessage takes the key presses before they
 * are dispatched, and OnChar takes the same commands when they arrive as characters. Without a
 * grid both pass everything on to the plain edit.
 */
#include "framework/ui/SimpleGridEditCtrl.h"

#include "framework/ui/ClickForwarding.h"
#include "framework/ui/SimpleGridBase.h"
#include "platform/wnd/VirtualKeys.h"

BOOL CSimpleGridEditCtrl::PreTranslateMessage(MSG* msg)
{
    if (m_grid == nullptr || msg->message != WM_KEYDOWN)
        return CEdit::PreTranslateMessage(msg);
    const auto key = static_cast<UINT>(msg->wParam);
    switch (key) {
    case VK_TAB: m_grid->MoveToNextCell(); return TRUE;
    case VK_RETURN: m_grid->CommitEdit(); return TRUE;
    case VK_ESCAPE: m_grid->CancelEdit(); return TRUE;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: m_grid->MoveByArrow(key); return TRUE;
    default: return CEdit::PreTranslateMessage(msg);
    }
}

void CSimpleGridEditCtrl::OnChar(UINT ch, UINT repeatCount, UINT flags)
{
    if (m_grid == nullptr) {
        CEdit::OnChar(ch, repeatCount, flags);
        return;
    }
    switch (ch) {
    case '\t': m_grid->MoveToNextCell(); break;
    case '\r': m_grid->CommitEdit(); break;
    case 0x1B: m_grid->CancelEdit(); break;
    default: CEdit::OnChar(ch, repeatCount, flags); break;
    }
}

void CSimpleGridEditCtrl::OnSetFocus(CWnd* oldWindow)
{
    CEdit::OnSetFocus(oldWindow);
    SetCapture();
}

void CSimpleGridEditCtrl::OnKillFocus(CWnd* newWindow)
{
    // The capture goes before the commit, because a refused text opens a message box that needs
    // the mouse.
    ReleaseCaptureOf(*this);
    if (m_grid != nullptr)
        m_grid->CommitEdit();
    CEdit::OnKillFocus(newWindow);
}

void CSimpleGridEditCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // Under capture, clicks on other windows arrive here too, in this control's client
    // coordinates, so a point outside the rectangle was meant for something else.
    if (client.PtInRect(point) || !HasFocus()) {
        CEdit::OnLButtonDown(flags, point);
        return;
    }
    // A refused text keeps the editor: the click goes nowhere.
    if (m_grid == nullptr || m_grid->CommitEdit())
        ForwardClickToWindowUnder(*this, flags, point, EClickDelivery::post);
    // After a refusal the focus is still here, and the capture must stay to catch the next outside
    // click.
    if (!HasFocus())
        ReleaseCaptureOf(*this);
}
