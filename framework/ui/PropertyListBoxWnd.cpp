/*
 * Handles the keys that end a choice and the clicks that reach the list through the mouse capture,
 * which may lie outside it or on its scroll bar.
 */
#include "framework/ui/PropertyListBoxWnd.h"

#include "framework/properties/DropListPropertyItem2.h"
#include "framework/ui/PropertyCtrl2.h"
#include "platform/wnd/VirtualKeys.h"

void CPropertyListBoxWnd::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    CPropertyCtrl2* grid = Grid();
    if (key == VK_RETURN && grid != nullptr) {
        grid->CommitEdit();
        return;
    }
    // Esc leaves the choice as it was before the list opened.
    if (key == VK_ESCAPE && grid != nullptr) {
        // The old choice must be back in the list before the grid ends the edit.
        if (const auto* item = dynamic_cast<const CDropListPropertyItem2*>(grid->GetEditingItem()))
            CListBox::SetCurSel(item->GetCurSel());
        grid->CancelEdit();
        return;
    }
    CListBox::OnKeyDown(key, repeatCount, flags);
}

void CPropertyListBoxWnd::OnLButtonDown(UINT flags, CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    CPoint screen = point;
    ClientToScreen(&screen);
    if (!window.PtInRect(screen)) {
        if (!HasFocus()) {
            CListBox::OnLButtonDown(flags, point);
            return;
        }
        CPropertyCtrl2* grid = Grid();
        // The flag is up just while the click is passed on. A refused commit drops the click, but
        // the capture is released below either way.
        if (grid == nullptr || grid->CommitEdit()) {
            m_forwarding = TRUE;
            ForwardClickToWindowUnder(*this, flags, point);
            m_forwarding = FALSE;
        }
        ReleaseCaptureOf(*this);
        return;
    }
    CRect client;
    CWnd::GetClientRect(&client);
    if (!client.PtInRect(point)) {
        // Inside the window but outside the client area means the scroll bar. Captured clicks come
        // as client messages, so this one is sent again as a non-client one.
        SendMessage(WM_NCLBUTTONDOWN, HTVSCROLL, LParamFromPoint(screen));
        return;
    }
    CListBox::OnLButtonDown(flags, point);
}
