#pragma once
// The view class of the document template, a placeholder: a box in a colour of its own with its
// diagonals, and its title in an inner box. The colour comes from a generator of the view's own,
// seeded with its control id cubed when the window is made, so every paint shows the same and
// the run-time library's generator is never touched.

#include "platform/wnd/View.h"

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)

public:
    void OnDraw(CDC* dc) override;
    COLORREF GetColor() const { return m_color; }

    CString m_title = "Test View";

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    COLORREF m_color = RGB(0, 0, 0);
};
