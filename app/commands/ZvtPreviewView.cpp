/*
 * Replaces the base preview's scale for the two closer zoom states and drops the stored scale
 * after each zoom or click.
 */
#include "app/commands/ZvtPreviewView.h"

#include "platform/wnd/MessageMap.h"

IMPLEMENT_DYNCREATE(CZvtPreviewView, CPreviewView)

BEGIN_MESSAGE_MAP(CZvtPreviewView, CPreviewView)
    CommandEntry(AFX_ID_PREVIEW_ZOOMIN, &CZvtPreviewView::OnZoomIn),
    CommandEntry(AFX_ID_PREVIEW_ZOOMOUT, &CZvtPreviewView::OnZoomOut),
END_MESSAGE_MAP()

CSize CZvtPreviewView::CalcScaleRatio(CSize windowSize, CSize actualSize)
{
    // The base class works from m_nZoomState, so it is set to ZOOM_OUT for one call and then
    // restored.
    const UINT state = m_nZoomState;
    m_nZoomState = ZOOM_OUT;
    const CSize out = CPreviewView::CalcScaleRatio(windowSize, actualSize);
    m_nZoomState = state;
    const int m = (actualSize.cx + windowSize.cx) / 2;
    switch (state) {
    case ZOOM_IN: return CSize(windowSize.cx, m);
    // With window width 800, page width 600 and out (400, 500), m is 700 and the middle is (600,
    // 600).
    case ZOOM_MIDDLE: return CSize(windowSize.cx + (out.cx - windowSize.cx) / 2, m + (out.cy - m) / 2);
    default: return out;
    }
}

void CZvtPreviewView::OnLButtonDown(UINT flags, CPoint point)
{
    CPreviewView::OnLButtonDown(flags, point);
    ForgetScale();
}

void CZvtPreviewView::OnZoomIn()
{
    CPreviewView::OnZoomIn();
    ForgetScale();
}

void CZvtPreviewView::OnZoomOut()
{
    CPreviewView::OnZoomOut();
    ForgetScale();
}
