#pragma once
// CTitledWnd: a container with an optional title strip (a left-to-right gradient with the
// title in "Tahoma" 0.3 in) and an optional 3-D border around one content window, its child of
// control id 0. Made with delete-on-destroy, the object deletes itself with its window.

#include "platform/gdi/LogFont.h"
#include "platform/wnd/Wnd.h"

class CTitledWnd : public CWnd {
    DECLARE_DYNCREATE(CTitledWnd)

public:
    explicit CTitledWnd(BOOL deleteOnDestroy = FALSE) : m_deleteOnDestroy(deleteOnDestroy) {}

    // Lays the content window out again when the window is visible.
    void SetShowTitle(BOOL show);
    BOOL GetShowTitle() const { return m_showTitle; }
    // The child whose control id is the content id (0).
    CWnd* GetContentWnd() const;
    // Moves the window (the content window for NULL) into the content area.
    void PositionContent(CWnd* window = nullptr);
    // The window's area less the border and the title strip, in client coordinates.
    CRect GetContentRect() const;

    CLogFont m_titleFont{"Tahoma", 0.3 * 72.0, FALSE, FALSE, FALSE};
    CString m_title = "<< title not set>>";
    COLORREF m_titleTextColor = RGB(235, 235, 255);
    COLORREF m_titleStartColor = RGB(50, 100, 150);
    COLORREF m_titleEndColor = RGB(150, 200, 255);
    BOOL m_border3d = FALSE;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void PostNcDestroy() override;
    // The title strip's height: the title font's height in inches on the window's device.
    int TitleHeight() const;

private:
    int m_contentId = 0;
    BOOL m_showTitle = TRUE;
    BOOL m_deleteOnDestroy;
};
