#include "framework/ui/GridEditorWnd.h"

#include "framework/ui/PropertyCtrl2.h"

void ForwardClickToWindowUnder(CWnd& from, UINT flags, CPoint point)
{
    from.ClientToScreen(&point);
    CWnd* target = CWnd::FromHandle(WindowFromPoint(point));
    if (target == nullptr)
        return;
    target->ScreenToClient(&point);
    target->SendMessage(WM_LBUTTONDOWN, flags, LParamFromPoint(point));
}

void ReleaseCaptureOf(const CWnd& window)
{
    if (window.m_hWnd != nullptr && CWnd::GetCapture() == &window)
        ReleaseCapture();
}

BOOL AskGridAfterFocusLoss(CPropertyCtrl2* grid, CWnd* newFocus)
{
    return grid == nullptr || grid->OnEditorFocusLost(newFocus);
}
