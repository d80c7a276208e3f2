#pragma once
// The window of a panel, a group box or the dialog itself: painted in its component's colour
// (a group box framed with its title), with the drawn components it holds painted on it, also
// into a device it is given (WM_PRINTCLIENT); a panel or group box hands its children's
// notifications (and scroll messages) to its parent.

#include "platform/gdi/GdiObjects.h"
#include "platform/wnd/Wnd.h"

class FormComponent;

// Paints the component's surface: its colour, a group box's frame, its drawn children.
void PaintFormSurface(CDC& dc, const FormComponent& component, const CRect& client);
// Statics and check boxes on the surface show its colour behind their text (`brush` holds it);
// its labels write in their font's colour.
HBRUSH FormSurfaceControlBrush(const FormComponent& component, CBrush& brush, CDC* dc, CWnd* control, UINT ctlColor, HBRUSH standard);
// What the control's parent paints behind the control, drawn on the control's device: the
// parent paints its client there (WM_PRINTCLIENT), moved so that the control's place is at 0, 0.
void PaintParentBackground(CWnd& control, CDC& dc);

class FormContainerWnd : public CWnd {
public:
    explicit FormContainerWnd(const FormComponent& component) : component_(component) { }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override;

private:
    const FormComponent& component_;
    CBrush brush_;
};
