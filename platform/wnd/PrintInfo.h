#pragma once
// CPrintInfo: what a view's printing or preview knows of the job: the print dialog with the
// document's pages and the range chosen, the page being printed, whether the job is a preview
// or prints without the dialog, and the printable rectangle of the page.

#include "platform/mfc/PointSizeRect.h"
#include "platform/wnd/PrintDialog.h"

#include <memory>

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();

    std::unique_ptr<CPrintDialog> m_pPD;
    BOOL m_bDirect = FALSE;
    BOOL m_bPreview = FALSE;
    // A view that sets no last page prints while this stays TRUE (CView::OnPrepareDC clears it
    // after the first page).
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    // The pages the preview shows at once: 1 or 2.
    UINT m_nNumPreviewPages = 1;
    LPVOID m_lpUserData = nullptr;
    // The page's printable area in device units.
    CRect m_rectDraw;

    void SetMinPage(UINT page) { m_pPD->m_request.minPage = page; }
    void SetMaxPage(UINT page) { m_pPD->m_request.maxPage = page; }
    UINT GetMinPage() const { return m_pPD->m_request.minPage; }
    UINT GetMaxPage() const { return m_pPD->m_request.maxPage; }
    UINT GetFromPage() const { return m_pPD->m_request.fromPage; }
    UINT GetToPage() const { return m_pPD->m_request.toPage; }
};
