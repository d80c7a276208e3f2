#pragma once
// The program's print preview: zoomed in the page is as wide as the window, in the middle
// halfway between that and the whole page; every zoom command and click makes the page's
// scale be worked out again at the next paint.

#include "platform/wnd/PreviewView.h"

class CZvtPreviewView : public CPreviewView {
    DECLARE_DYNCREATE(CZvtPreviewView)

protected:
    // Zoomed out (bx, by) as the base class has it; zoomed in (wx, m) with
    // m = (page width + window width) / 2; in the middle halfway from the one to the other.
    CSize CalcScaleRatio(CSize windowSize, CSize actualSize) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnZoomIn();
    void OnZoomOut();

private:
    void ForgetScale() { m_pPageInfo[0].sizeScaleRatio.cx = 0; }

    DECLARE_MESSAGE_MAP()
};
