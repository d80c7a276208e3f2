/*
 * Sorts the key and mouse messages of the edit control between the base control and the grid;
 * without a grid, typing goes straight to the base.
 */
#include "framework/ui/PropertyEditWnd.h"

#include "framework/ui/PropertyCtrl2.h"

CString CPropertyEditWnd::GetWindowText() const
{
    CString text;
    CWnd::GetWindowText(text);
    return text;
}

void CPropertyEditWnd::OnChar(UINT ch, UINT repeatCount, UINT flags)
{
    CPropertyCtrl2* grid = Grid();
    if (grid == nullptr) {
        CEdit::OnChar(ch, repeatCount, flags);
        return;
    }
    switch (ch) {
    case '\t': grid->MoveToNextItem(); break;
    case '\r': grid->CommitEdit(); break;
    case 0x1B: grid->CancelEdit(); break;
    default: CEdit::OnChar(ch, repeatCount, flags); break;
    }
}

void CPropertyEditWnd::OnLButtonDown(UINT flags, CPoint point)
{
    CRect client;
    CWnd::GetClientRect(&client);
    // A point outside the client area arrives here through the mouse capture.
    if (client.PtInRect(point) || !HasFocus()) {
        CEdit::OnLButtonDown(flags, point);
        return;
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    CWnd* target = CWnd::FromHandle(WindowFromPoint(screen));
    if (AskGridAfterFocusLoss(Grid(), target))
        ForwardClickToWindowUnder(*this, flags, point);
    // An edit that still has the focus, as after a refused value, keeps the capture.
    if (!HasFocus())
        ReleaseCaptureOf(*this);
}
