/*
 * Runs a print or preview request through one report view that is kept between requests.
 * PrintOrPreview gets the view and the report, stops with a message if either is null, offers the
 * content choice, and only then gives the report to the view and starts it. The view is remembered
 * by its window handle and not by pointer, so each use looks the object up again.
 */
#include "app/commands/ZvtReportPrintingManager.h"

#include "app/commands/ZvtPreviewView.h"
#include "framework/report/ReportView.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "platform/mfc/StringResources.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/PreviewView.h"
#include "platform/wnd/WinApp.h"

CReportView* CZvtReportPrintingManager::GetReportView() const
{
    if (m_reportViewWindow == nullptr || !IsWindow(m_reportViewWindow))
        return nullptr;
    return dynamic_cast<CReportView*>(CWnd::FromHandlePermanent(m_reportViewWindow));
}

CReportView* CZvtReportPrintingManager::ReportView()
{
    if (CReportView* view = GetReportView())
        return view;
    // Reached on the first request and after the window has gone; clearing the handle keeps
    // GetReportView at null if Create fails below.
    m_reportViewWindow = nullptr;
    auto* view = new CReportView;
    if (!view->Create(nullptr, nullptr, WS_CHILD, CRect(), AfxGetMainWnd(), kReportViewId)) {
        delete view;
        return nullptr;
    }
    view->SetDrawingManager(m_drawingManager);
    m_reportViewWindow = view->GetSafeHwnd();
    return view;
}

bool CZvtReportPrintingManager::ChooseContent(CPropertyProvider2& provider)
{
    TPropertyDialogRequest request;
    request.source = &provider;
    request.title = "Choose Report Content";
    request.size = CSize(400, 300);
    request.backgroundTop = RGB(235, 235, 255);
    request.backgroundBottom = RGB(255, 255, 255);
    request.customBackground = true;
    return RunPropertyDialog(request) == 1;
}

void CZvtReportPrintingManager::RunPreview(CReportView& view)
{
    // The state has to outlive this function while the preview is open, so it is made on the heap
    // and deleted here only when the preview could not start.
    auto* state = new CPrintPreviewState;
    if (!view.DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, &view, RUNTIME_CLASS(CZvtPreviewView), state)) {
        CString failure;
        failure.LoadString(AFX_IDP_COMMAND_FAILURE);
        AfxMessageBox(failure, MB_OK);
        delete state;
    }
}

void CZvtReportPrintingManager::PrintOrPreview(bool preview, bool askContent)
{
    CReportView* view = ReportView();
    CReport* report = GetReport();
    if (view == nullptr || report == nullptr) {
        AfxMessageBox("No report available.", MB_OK);
        return;
    }
    // Without askContent the provider is not even asked for; a null provider goes straight on to
    // printing.
    if (CPropertyProvider2* provider = askContent ? GetReportContentProvider() : nullptr) {
        if (!ChooseContent(*provider))
            return;
    }
    view->SetReport(report);
    if (preview)
        RunPreview(*view);
    else
        view->OnFilePrint();
}
