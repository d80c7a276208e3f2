#pragma once
// A printing manager that prints a report: it fills the report its product chooses, lets the
// user choose the report's content first when the product offers a choice, and prints or
// previews it through a hidden report view, a child of the main window made again whenever its
// window has gone (the view goes with its window). Printing is possible while there is a
// report.

#include "app/commands/ZvtPrintingManager.h"

class CPropertyProvider2;
class CReport;
class CReportView;
class CZvtDrawingManager;

class CZvtReportPrintingManager : public CZvtPrintingManager {
public:
    static constexpr UINT kReportViewId = 76767;

    void Print() override { PrintOrPreview(false, true); }
    void PrintWithoutOptions() override { PrintOrPreview(false, false); }
    void Preview() override { PrintOrPreview(true, true); }
    BOOL CanPrint() override { return GetReport() != nullptr; }
    void SetDocumentData(CZvtDocumentData* data) override { m_documentData = data; }
    CZvtDocumentData* GetDocumentData() const { return m_documentData; }

    // The report filled for printing now; NULL when there is none to print.
    virtual CReport* GetReport() = 0;
    // The content choices offered before printing the report; NULL for none.
    virtual CPropertyProvider2* GetReportContentProvider() = 0;

    // The manager whose drawings measure as printed while the report view paginates (not
    // owned; NULL for none).
    void SetDrawingManager(CZvtDrawingManager* manager) { m_drawingManager = manager; }
    // The report view; NULL before the first print and once its window has gone.
    CReportView* GetReportView() const;

protected:
    void PrintOrPreview(bool preview, bool askContent);

private:
    CReportView* ReportView();
    // "Choose Report Content" over the provider; true after OK.
    static bool ChooseContent(CPropertyProvider2& provider);
    static void RunPreview(CReportView& view);

    CZvtDocumentData* m_documentData = nullptr;
    CZvtDrawingManager* m_drawingManager = nullptr;
    // The view object is only touched while this window exists.
    HWND m_reportViewWindow = nullptr;
};
