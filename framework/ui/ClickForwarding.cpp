/*
 * Takes a click's point through screen coordinates into the target's client coordinates, since
 * WindowFromPoint expects a screen point.
 */
#include "framework/ui/ClickForwarding.h"

void ForwardClickToWindowUnder(CWnd& from, UINT flags, CPoint point, EClickDelivery delivery)
{
    from.ClientToScreen(&point);
    CWnd* target = CWnd::FromHandle(WindowFromPoint(point));
    if (target == nullptr)
        return;
    target->ScreenToClient(&point);
    if (delivery == EClickDelivery::post)
        target->PostMessage(WM_LBUTTONDOWN, flags, LParamFromPoint(point));
    else
        target->SendMessage(WM_LBUTTONDOWN, flags, LParamFromPoint(point));
}

void ReleaseCaptureOf(const CWnd& window)
{
    // Another window's capture is left alone, and a window without a handle is skipped.
    if (window.m_hWnd != nullptr && CWnd::GetCapture() == &window)
        ReleaseCapture();
}
