/*
 * Ties a view to its document and its frame for as long as its window lives. Creation joins the
 * document named in the creation context, a click makes the view the frame's active one, and
 * destruction undoes both before the base class finishes.
 */
#include "platform/wnd/View.h"

#include "platform/wnd/Document.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/PaintDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    MessageEntry(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage),
END_MESSAGE_MAP()

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(dc, nullptr);
    OnDraw(dc);
}

void CView::OnActivateView(BOOL activate, CView* activatedView, CView*)
{
    if (activate && activatedView == this)
        SetFocus();
}

void CView::OnInitialUpdate()
{
    Invalidate();
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate();
}

int CView::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    // The cast is unchecked, so a view's creation parameter must be null or a CCreateContext.
    if (const auto* context = static_cast<const CCreateContext*>(createStruct->lpCreateParams); context != nullptr && context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

int CView::OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message)
{
    const int answer = CWnd::OnMouseActivate(topLevel, hitTest, message);
    // A refused activation leaves the frame's active view unchanged.
    if (answer == MA_NOACTIVATE || answer == MA_NOACTIVATEANDEAT)
        return answer;
    if (CFrameWnd* frame = GetParentFrame()) {
        if (frame->GetActiveView() != this)
            frame->SetActiveView(this);
        else if (!IsChild(GetFocus()) && GetFocus() != this)
            OnActivateView(TRUE, this, this);
    }
    return answer;
}

void CView::OnDestroy()
{
    // Otherwise the frame would keep pointing at a view that deletes itself.
    if (CFrameWnd* frame = GetParentFrame(); frame != nullptr && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
    CWnd::OnDestroy();
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}
