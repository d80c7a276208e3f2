#pragma once
// The view a report prints and previews through. It paginates when printing is prepared (with
// the drawing manager measuring as printed meanwhile), offers the pages in the print dialog,
// prints each page the loop asks for and drops the pages when the job ends. The drawing manager
// hears when a print job or preview begins and ends. On the screen it
// paints every item one below the other, or "No report!" without a report.

#include "platform/wnd/ScrollView.h"

class CReport;
class CZvtDrawingManager;

class CReportView : public CScrollView {
    DECLARE_DYNAMIC(CReportView)

public:
    CReportView();

    // Neither is owned; NULL for none.
    void SetReport(CReport* report) { m_report = report; }
    CReport* GetReport() const { return m_report; }
    void SetDrawingManager(CZvtDrawingManager* manager) { m_drawingManager = manager; }

    void OnDraw(CDC* dc) override;
    // FALSE without a report, when the margins leave no room ("Margins are too large ...") or
    // when the print dialog is cancelled (the pages are dropped then). The direct-print command
    // shows the dialog all the same.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    // While printing, a range that ends before the last page ends the document there.
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    // A page the pagination did not make draws nothing.
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

private:
    CReport* m_report = nullptr;
    CZvtDrawingManager* m_drawingManager = nullptr;
};
