#pragma once
// CFloatingButtonWnd: a small left-pointing arrow marked "HOME" on a shaded square. A press
// inside the arrow sends the registered message "WMU_FLOATING_BUTTON_BEEN_CLICKED" (0, 0) to
// the notify target, or to the parent without one; a press on the shaded corners sends
// nothing.

#include "platform/gdi/Rgn.h"
#include "platform/wnd/Wnd.h"

// The registered message of a press on the arrow.
UINT FloatingButtonClickedMessage();

class CFloatingButtonWnd : public CWnd {
public:
    CFloatingButtonWnd();

    // The arrow as last painted, in client coordinates.
    const CRgn& GetRegion() const { return m_region; }

    CWnd* m_notifyTarget = nullptr;
    COLORREF m_innerColor;
    COLORREF m_edgeColor = RGB(0, 0, 0);
    COLORREF m_arrowColor;
    COLORREF m_textColor;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    CRgn m_region;
};
