#include "framework/report/ReportView.h"

#include "framework/drawing/ZvtDrawingManager.h"
#include "framework/report/Report.h"
#include "platform/gdi/DC.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/PrintInfo.h"

IMPLEMENT_DYNAMIC(CReportView, CScrollView)

CReportView::CReportView()
{
    SetScrollSizes(MM_TEXT, CSize(1, 1));
}

void CReportView::OnDraw(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    if (m_report == nullptr) {
        dc->DrawText("No report!", client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    SetScrollSizes(MM_TEXT, m_report->GetTotalSize(dc));
    m_report->DrawOnScreen(dc, client);
}

BOOL CReportView::OnPreparePrinting(CPrintInfo* info)
{
    if (m_report == nullptr)
        return FALSE;
    if (m_drawingManager != nullptr)
        m_drawingManager->m_preparingPrint = 1;
    BOOL prepared = FALSE;
    int pageCount = 0;
    if (!m_report->Paginate(pageCount)) {
        AfxMessageBox("Margins are too large for items to fit.  Please decrease margins.", MB_OK);
    } else {
        info->SetMaxPage(static_cast<UINT>(pageCount));
        info->m_bDirect = FALSE;
        prepared = DoPreparePrinting(info);
        if (!prepared)
            m_report->ClearPages();
    }
    if (m_drawingManager != nullptr)
        m_drawingManager->m_preparingPrint = 0;
    return prepared;
}

void CReportView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    CScrollView::OnPrepareDC(dc, info);
    if (info != nullptr && dc->IsPrinting() && info->GetToPage() < info->GetMaxPage())
        info->SetMaxPage(info->GetToPage());
}

void CReportView::OnPrint(CDC* dc, CPrintInfo* info)
{
    if (m_report != nullptr)
        m_report->PrintPage(dc, static_cast<int>(info->m_nCurPage));
}

void CReportView::OnBeginPrinting(CDC*, CPrintInfo*)
{
    if (m_drawingManager != nullptr)
        m_drawingManager->BeginPrintJob();
}

void CReportView::OnEndPrinting(CDC*, CPrintInfo*)
{
    if (m_report != nullptr)
        m_report->ClearPages();
    if (m_drawingManager != nullptr)
        m_drawingManager->EndPrintJob();
}
