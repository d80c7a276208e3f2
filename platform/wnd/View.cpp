#include "platform/wnd/View.h"

#include "platform/wnd/PaintDC.h"

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(dc);
    OnDraw(dc);
}
