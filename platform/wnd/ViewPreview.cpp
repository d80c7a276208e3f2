/*
 * Swaps a frame's contents for a print preview and back. DoPrintPreview hides the bars and the
 * pane, noting them in a CPrintPreviewState, then creates the preview's bar and view in their
 * place. RestoreFrameAfterPreview reverses this from the same state, both when a later step of the
 * start fails and when OnEndPrintPreview closes a running preview.
 */
#include "platform/wnd/View.h"

#include "platform/ui/UserInterface.h"
#include "platform/wnd/DialogBar.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/PreviewView.h"
#include "platform/wnd/WinApp.h"

namespace {

// The preview's bar, which goes with its window.
class CPreviewBar : public CDialogBar {
protected:
    void PostNcDestroy() override { delete this; }
};

// Start and end of a preview both find the frame here. The main window comes first, and the view's
// own frame serves when the main window is no frame.
CFrameWnd* PreviewFrameOf(CView& view)
{
    auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return main != nullptr ? main : view.GetParentFrame();
}

// Hides the frame's bars but the status bar and its pane, keeping them in the state.
void HideFrameForPreview(CFrameWnd& frame, CPrintPreviewState& state)
{
    state.pViewActiveOld = frame.GetActiveView();
    for (CWnd* child = frame.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        // Only visible bars are noted, so a bar the user had already hidden stays hidden after the
        // preview.
        if (dynamic_cast<CControlBar*>(child) != nullptr && child->GetDlgCtrlID() != static_cast<int>(AFX_IDW_STATUS_BAR) &&
            (child->GetStyle() & WS_VISIBLE)) {
            state.hiddenBars.push_back(child->GetSafeHwnd());
        }
    }
    for (HWND bar : state.hiddenBars)
        CWnd::FromHandle(bar)->ShowWindow(SW_HIDE);
    if (CWnd* pane = frame.GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST))) {
        state.hPaneOld = pane->GetSafeHwnd();
        // Frees AFX_IDW_PANE_FIRST, the id under which DoPrintPreview then creates the preview
        // view.
        pane->SetDlgCtrlID(static_cast<int>(AFX_IDW_PANE_SAVE));
        pane->ShowWindow(SW_HIDE);
    }
}

// Takes the preview's bar and view away and gives the frame back what the state kept.
void RestoreFrameAfterPreview(CFrameWnd& frame, const CPrintPreviewState& state, CWnd* bar, CWnd* preview)
{
    if (bar != nullptr && IsWindow(bar->GetSafeHwnd()))
        bar->DestroyWindow();
    if (preview != nullptr && IsWindow(preview->GetSafeHwnd())) {
        preview->ShowWindow(SW_HIDE);
        // The preview gives up the pane's id before the old pane takes it back, so the two never
        // share it.
        preview->SetDlgCtrlID(0);
    }
    if (CWnd* pane = CWnd::FromHandle(state.hPaneOld); pane != nullptr && IsWindow(state.hPaneOld)) {
        pane->SetDlgCtrlID(static_cast<int>(AFX_IDW_PANE_FIRST));
        pane->ShowWindow(SW_SHOW);
    }
    for (HWND bar : state.hiddenBars) {
        // A bar may have been destroyed while the preview ran.
        if (IsWindow(bar))
            CWnd::FromHandle(bar)->ShowWindow(SW_SHOW);
    }
    CView* old = state.pViewActiveOld;
    frame.SetActiveView(old != nullptr && IsWindow(old->GetSafeHwnd()) ? old : nullptr);
    frame.RecalcLayout();
    // Destroyed last, once the frame has another active view, or none, and a layout without the
    // preview.
    if (preview != nullptr && IsWindow(preview->GetSafeHwnd()))
        preview->DestroyWindow();
}

} // namespace

BOOL CView::DoPrintPreview(UINT toolBarId, CView* printView, const CRuntimeClass* previewViewClass, CPrintPreviewState* state)
{
    CFrameWnd* frame = PreviewFrameOf(*this);
    CObject* object = previewViewClass != nullptr ? previewViewClass->CreateObject() : nullptr;
    auto* preview = dynamic_cast<CPreviewView*>(object);
    if (frame == nullptr || preview == nullptr || state == nullptr) {
        // Deletes through the base pointer because the class may have made something other than a
        // CPreviewView, which leaves the preview pointer null.
        delete object;
        return FALSE;
    }
    HideFrameForPreview(*frame, *state);
    auto* bar = new CPreviewBar;
    if (!bar->Create(frame, toolBarId, CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
        delete bar;
        delete preview;
        RestoreFrameAfterPreview(*frame, *state, nullptr, nullptr);
        return FALSE;
    }
    if (!preview->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), frame, AFX_IDW_PANE_FIRST)) {
        delete preview;
        RestoreFrameAfterPreview(*frame, *state, bar, nullptr);
        return FALSE;
    }
    preview->m_pToolBar = bar;
    frame->RecalcLayout();
    if (!preview->SetPrintView(printView)) {
        // From here on the preview has a window, so the restoring function takes it away along
        // with the bar.
        RestoreFrameAfterPreview(*frame, *state, bar, preview);
        return FALSE;
    }
    // Handed over only when nothing can fail any more; after any FALSE the caller still has to
    // delete the state, as OnFilePrintPreview does.
    preview->m_pPreviewState = state;
    frame->SetActiveView(preview);
    return TRUE;
}

void CView::OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT, CPreviewView* view)
{
    // Runs first, while the preview view that is passed in still exists.
    OnEndPrinting(dc, info);
    if (CFrameWnd* frame = PreviewFrameOf(*this))
        RestoreFrameAfterPreview(*frame, *view->m_pPreviewState, view->m_pToolBar, view);
}

void CView::OnFilePrintPreview()
{
    auto* state = new CPrintPreviewState;
    if (!DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CPreviewView), state)) {
        CString failure;
        failure.LoadString(AFX_IDP_COMMAND_FAILURE);
        AfxMessageBox(failure);
        delete state;
    }
}
