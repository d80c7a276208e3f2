#pragma once
// The program's report printing manager: the detailed report (choice 0, after "Choose Report
// Content") or the full-page drawing report (choice 1) of the current project, filled anew
// whenever it is asked for, with the user preferences, the project's information, the wall
// drawer and the printer preferences' fonts. There is no report on the home page, without a
// current wall project, and, for the detailed report, while the results hold no strength
// result; the detailed report then lets go of the results it pointed at.

#include "app/commands/ZvtReportPrintingManager.h"

#include <memory>

class CDetailedReport;
class CEngineeringReport;
class CEngineeringWindowManager;
class CFullPageDrawingReport;
class CTzqProjectCIP;

class CTzqReportPrintingManager : public CZvtReportPrintingManager {
public:
    enum EReportChoice { DETAILED_REPORT = 0, FULL_PAGE_DRAWING = 1 };

    // The window manager tells whether the home page shows (not owned; none counts as the
    // home page).
    explicit CTzqReportPrintingManager(CEngineeringWindowManager* windows);
    ~CTzqReportPrintingManager() override;

    CReport* GetReport() override;
    CPropertyProvider2* GetReportContentProvider() override;

    // Kept between commands.
    void SetReportChoice(int choice) { m_reportChoice = choice; }
    int GetReportChoice() const { return m_reportChoice; }
    void SetWindowManager(CEngineeringWindowManager* windows) { m_windowManager = windows; }
    CDetailedReport& GetDetailedReport() { return *m_detailedReport; }
    CFullPageDrawingReport& GetFullPageDrawingReport() { return *m_fullPageReport; }

private:
    // The current wall project while a project page shows; NULL otherwise.
    CTzqProjectCIP* CurrentProject() const;
    // False, with the fields cleared, when the results hold no strength result.
    bool FillDetailedReport(CTzqProjectCIP& project);

    int m_reportChoice = DETAILED_REPORT;
    std::unique_ptr<CDetailedReport> m_detailedReport;
    std::unique_ptr<CFullPageDrawingReport> m_fullPageReport;
    CEngineeringWindowManager* m_windowManager = nullptr;
};
