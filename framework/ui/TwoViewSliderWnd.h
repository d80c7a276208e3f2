#pragma once
// CTwoViewSliderWnd: shows one of two views beside a narrow vertical bar that swaps them. The
// bar lies at the right while the first view shows and at the left while the second does; its
// caption, written down the bar, says what a click does, with a triangle above and below it
// pointing where the bar will go. A press and release on the bar toggles the views.

#include "framework/ui/TitledWnd.h"

#include <memory>

class CTwoViewSliderWnd : public CTitledWnd {
public:
    enum EView { firstView = 0, secondView = 1 };

    CTwoViewSliderWnd();
    ~CTwoViewSliderWnd() override;

    // FALSE when the slot is taken or the window cannot be made; with create the window is made
    // as a visible child (control id 0). When both views exist the second is hidden.
    BOOL SetView(EView slot, CWnd* window, BOOL owns, BOOL create);
    // The captions shown while the second view and while the first view shows.
    void SetCaptions(const CString& whileSecondShown, const CString& whileFirstShown);
    // With both views: the other one shows.
    void Toggle();

    CWnd* GetView(EView slot) const { return m_views[slot]; }
    BOOL IsFirstViewShown() const { return m_firstShown; }
    CRect GetBarRect() const { return m_barRect; }

    BOOL m_barEnabled = TRUE;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    void LayOut();
    void DrawBar(CDC* dc);
    CWnd* ShownView() const { return m_views[m_firstShown ? firstView : secondView]; }
    CWnd* HiddenView() const { return m_views[m_firstShown ? secondView : firstView]; }

    CWnd* m_views[2] = {nullptr, nullptr};
    std::unique_ptr<CWnd> m_ownedViews[2];
    BOOL m_firstShown = TRUE;
    int m_barWidth;
    CString m_captionWhileSecondShown = "HIDE";
    CString m_captionWhileFirstShown = "SHOW";
    CRect m_barRect;
    BOOL m_pressed = FALSE;
    BOOL m_tracking = FALSE;
};
