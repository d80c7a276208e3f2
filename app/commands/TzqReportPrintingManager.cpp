/*
 * Turns the stored report choice into a report that is ready to print. Each request first looks
 * for a usable current project, then fills the chosen report from it, and last applies the print
 * settings and fonts. Both report objects are made once and refilled, so a pointer returned
 * earlier shows the newer contents after the next request.
 */
#include "app/commands/TzqReportPrintingManager.h"

#include "app/base/EngineeringWindowManager.h"
#include "app/base/ZvtShellDocument.h"
#include "framework/project/EngineeringSessionInfo.h"
#include "framework/project/ProjectManager.h"
#include "framework/project/ZvtSessionInfo.h"
#include "framework/report/ReportCommonFormat.h"
#include "graphics/wall/GraphicsPreferences.h"
#include "graphics/wall/WallDrawer.h"
#include "model/project/TzqProjectCIP.h"
#include "reports/items/DetailedReport.h"
#include "reports/items/DetailedReportContent.h"
#include "reports/items/DetailedReportData.h"
#include "reports/items/FullPageDrawingReport.h"

namespace {

// What the reports are told to print for.
constexpr DWORD kPrintOnPaper = 1;

const CUserPreferences* SessionUserPreferences()
{
    // The cast gives NULL both when there is no session and when the session is of another class,
    // so one test covers both.
    auto* session = dynamic_cast<CEngineeringSessionInfo*>(CZvtSessionInfo::GetInstance());
    return session != nullptr ? session->GetUserPreferences() : nullptr;
}

} // namespace

CTzqReportPrintingManager::CTzqReportPrintingManager(CEngineeringWindowManager* windows)
    : m_detailedReport(std::make_unique<CDetailedReport>()), m_fullPageReport(std::make_unique<CFullPageDrawingReport>()),
      m_windowManager(windows)
{
    SetDrawingManager(&GetWallDrawer());
}

CTzqReportPrintingManager::~CTzqReportPrintingManager() = default;

CTzqProjectCIP* CTzqReportPrintingManager::CurrentProject() const
{
    if (m_windowManager == nullptr || m_windowManager->IsModeFlagSet())
        return nullptr;
    const CProjectManager* projects = GetCurrentProjectManager();
    // Project ids 0 to 2 pass; -1 or 3 ends here. The cast below then turns a project of another
    // class into NULL.
    if (projects == nullptr || projects->GetCurrentProjectId() < 0 || projects->GetCurrentProjectId() > 2)
        return nullptr;
    return dynamic_cast<CTzqProjectCIP*>(projects->GetCurrentProject());
}

bool CTzqReportPrintingManager::FillDetailedReport(CTzqProjectCIP& project)
{
    CDetailedReport::TData data;
    if (!GetDetailedReportData(project, data)) {
        m_detailedReport->ClearData();
        return false;
    }
    m_detailedReport->SetData(data);
    return true;
}

CReport* CTzqReportPrintingManager::GetReport()
{
    CTzqProjectCIP* project = CurrentProject();
    if (project == nullptr)
        return nullptr;
    CEngineeringReport* report = nullptr;
    switch (m_reportChoice) {
    case DETAILED_REPORT:
        if (!FillDetailedReport(*project))
            return nullptr;
        report = m_detailedReport.get();
        break;
    case FULL_PAGE_DRAWING:
        m_fullPageReport->SetConditions(project->GetConditions());
        report = m_fullPageReport.get();
        break;
    // SetReportChoice takes any number unchecked, so a choice such as 2 ends here without a
    // report.
    default: return nullptr;
    }
    CWallDrawer& drawer = GetWallDrawer();
    report->SetPrintSettings(SessionUserPreferences(), &project->GetInputs().m_ProjectInfo, kPrintOnPaper, &drawer, &drawer);
    report->GetCommonFormat()->SetFontsFrom(*GetPrinterGraphicsPreferences());
    return report;
}

CPropertyProvider2* CTzqReportPrintingManager::GetReportContentProvider()
{
    // Nothing is filled here, so the content can be chosen even while the results hold no strength
    // result.
    if (m_reportChoice != DETAILED_REPORT || CurrentProject() == nullptr)
        return nullptr;
    return &GetDetailedReportContent().GetProperties();
}
