#pragma once
// The view class of the document template. The main frame's windows come from the window
// manager, so the template never shows it; it draws nothing.

#include "platform/wnd/View.h"

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)

public:
    void OnDraw(CDC* dc) override {}
};
