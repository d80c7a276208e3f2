/*
 * Paints a component's surface in layers: the colour fill, a group box's frame, a centred caption
 * for one class, then the drawn children in their stored order. WM_PAINT and WM_PRINTCLIENT share
 * this painting, so a child control can have its parent paint the background on the control's own
 * device. Commands, notifications and control scroll messages go one window up, and nested
 * containers pass them on level by level. The window holds only a reference to its component,
 * which must outlive it.
 */
#include "setup/wizard/FormContainerWnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/PaintDC.h"
#include "setup/base/TextCase.h"
#include "setup/wizard/FormColours.h"
#include "setup/wizard/FormComponent.h"
#include "setup/wizard/WindowText.h"

namespace {

// The line of a themed group box's frame.
constexpr COLORREF kGroupBoxLine = RGB(220, 220, 220);

// A group box's frame, half the caption's height down, and its caption 8 pixels in on the box's
// own colour.
void PaintGroupBoxFrame(CDC& dc, const FormComponent& box, const CRect& client, COLORREF surface)
{
    // The font goes in before the measuring below, since the caption's height decides where the
    // frame's top line runs.
    const CFont old = dc.SelectObject(box.font());
    const CString caption = ToWindowText(box.property("Caption").value_or(""));
    CRect text(client.left + 8, client.top, client.right, client.bottom);
    dc.DrawText(caption.IsEmpty() ? CString(" ") : caption, text, DT_CALCRECT | DT_SINGLELINE);
    dc.Draw3dRect(CRect(client.left, client.top + text.Height() / 2, client.right, client.bottom), kGroupBoxLine, kGroupBoxLine);
    if (!caption.IsEmpty()) {
        // The fill wipes the piece of the top line behind the caption, so it has to follow the
        // frame.
        dc.FillSolidRect(text, surface);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc.DrawText(caption, text, DT_LEFT | DT_SINGLELINE);
    }
    dc.SelectObject(old);
}

} // namespace

void PaintFormSurface(CDC& dc, const FormComponent& component, const CRect& client)
{
    // A component without a Color counts as clBtnFace; the second fallback is for a text that
    // FormColour gives no colour for.
    const COLORREF colour = FormColour(component.property("Color").value_or("clBtnFace")).value_or(GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(client, colour);
    if (component.kind() == FormControlKind::GroupBox)
        PaintGroupBoxFrame(dc, component, client, colour);
    // A movie frame shows its message in the middle.
    if (SameText(component.className(), "TFlashFrame")) {
        CRect middle = client;
        const CFont old = dc.SelectObject(component.font());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc.DrawText(ToWindowText(component.property("Caption").value_or("")), middle, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        dc.SelectObject(old);
    }
    // Drawn children have no window of their own, so they are painted here, after the fill that
    // would cover them. A later child lies over an earlier one.
    for (const auto& child : component.children())
        if (child->kind() == FormControlKind::Drawn)
            child->draw(dc);
}

HBRUSH FormSurfaceControlBrush(const FormComponent& component, CBrush& brush, CDC* dc, CWnd* control, UINT ctlColor, HBRUSH standard)
{
    if (ctlColor != CTLCOLOR_STATIC)
        return standard;
    const COLORREF colour = FormColour(component.property("Color").value_or("clBtnFace")).value_or(GetSysColor(COLOR_BTNFACE));
    // The brush belongs to the caller because it is used after this function returns; a local one
    // would be gone by then.
    brush = CBrush(colour);
    dc->SetBkColor(colour);
    // The control is matched to its label by window handle. Other statics and check boxes keep the
    // text colour the device already has.
    for (const auto& child : component.children())
        if (child->kind() == FormControlKind::Label && control != nullptr && child->window() != nullptr
            && child->window()->GetSafeHwnd() == control->GetSafeHwnd())
            dc->SetTextColor(FormColour(child->fontProperty("Font.Color").value_or("clWindowText")).value_or(GetSysColor(COLOR_WINDOWTEXT)));
    return &brush;
}

void PaintParentBackground(CWnd& control, CDC& dc)
{
    CWnd* parent = control.GetParent();
    if (parent == nullptr)
        return;
    // The control's corner in the parent's client. For a control at 30, 40 the origin moves by
    // -30, -40, so what the parent paints at 30, 40 lands at 0, 0.
    CPoint origin(0, 0);
    control.ClientToScreen(&origin);
    parent->ScreenToClient(&origin);
    const CPoint before = dc.OffsetViewportOrg(-origin.x, -origin.y);
    // wParam carries a pointer to the CDC object, not a device handle, and WindowProc below casts
    // it back the same way. SendMessage returns only after the painting, so the origin can be put
    // back next.
    parent->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(&dc), PRF_CLIENT);
    dc.SetViewportOrg(before.x, before.y);
}

HBRUSH FormContainerWnd::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor)
{
    // The base class's call is an argument and so runs first; the colours set by the helper come
    // after it and win.
    return FormSurfaceControlBrush(component_, brush_, dc, window, ctlColor, CWnd::OnCtlColor(dc, window, ctlColor));
}

void FormContainerWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    PaintFormSurface(*dc.GetDC(), component_, client);
}

BOOL FormContainerWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The parent's answer is dropped and the command counts as handled, with or without a parent.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

BOOL FormContainerWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (CWnd* parent = GetParent())
        *result = parent->SendMessage(WM_NOTIFY, wParam, lParam);
    return TRUE;
}

LRESULT FormContainerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PRINTCLIENT) {
        CRect client;
        GetClientRect(&client);
        PaintFormSurface(*reinterpret_cast<CDC*>(wParam), component_, client);
        return 0;
    }
    // A track bar's or up-down's moves go on as its notifications do.
    if ((message == WM_HSCROLL || message == WM_VSCROLL) && lParam != 0)
        if (CWnd* parent = GetParent())
            return parent->SendMessage(message, wParam, lParam);
    // A scroll message with lParam 0 comes from the window's own scroll bar, not from a control,
    // and gets the base handling.
    return CWnd::WindowProc(message, wParam, lParam);
}
