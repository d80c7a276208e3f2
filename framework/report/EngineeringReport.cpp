/*
 * Holds a printed report's items, header and footer, and rebuilds them from borrowed settings.
 * SetPrintSettings must come first; Rebuild then clears the old items, has the derived class add
 * new ones through BuildContent, and fills the header. AddItem hands each item to OnItemAdded,
 * which gives drawings their callback, so callbacks have to be set before the content is built.
 */
#include "framework/report/EngineeringReport.h"

#include "framework/preferences/UserPreferences.h"
#include "framework/project/ProjectInfo.h"

#include <cassert>
#include <utility>

CEngineeringReport::CEngineeringReport()
{
    SetHeader(&m_header);
    SetFooter(&m_footer);
}

CEngineeringReport::~CEngineeringReport() = default;

void CEngineeringReport::Rebuild()
{
    if (m_userPreferences == nullptr || m_projectInfo == nullptr || m_printOption == 0)
        return;
    RemoveAllItems();
    // Without the qualifier the name would mean this class's own method again, and the base's
    // would not run.
    CReport::RemoveAllItems();
    BuildContent();
    FillHeader();
}

void CEngineeringReport::PreparePage(int page)
{
    m_footer.SetPageNumbers(page, GetPageCount());
}

void CEngineeringReport::SetPrintSettings(const CUserPreferences* preferences, const CProjectInfo* projectInfo,
                                          DWORD printOption, CRemoteDrawReportItemTarget* drawingTarget,
                                          CCombinationSelector* combinationSelector)
{
    m_userPreferences = preferences;
    m_projectInfo = projectInfo;
    m_printOption = printOption;
    m_drawingTarget = drawingTarget;
    m_combinationSelector = combinationSelector;
}

void CEngineeringReport::SetDrawCallback(int which, TDrawCallback callback)
{
    assert((which == 0 || which == 1) && "a report has two drawing callbacks");
    m_drawCallbacks[which] = std::move(callback);
}

void CEngineeringReport::AddItem(std::unique_ptr<CReportItem> item)
{
    // Taken before the move, which leaves the unique_ptr empty.
    CReportItem* added = item.get();
    m_items.Add(std::move(item));
    OnItemAdded(added);
}

void CEngineeringReport::RemoveAllItems()
{
    m_items.DeleteAll();
}

void CEngineeringReport::OnItemAdded(CReportItem* item)
{
    auto* drawing = dynamic_cast<CRemoteDrawReportItem*>(item);
    if (drawing == nullptr || drawing->GetParam() == CRemoteDrawReportItem::kNoParam)
        return;
    // The drawing gets a copy, so a later SetDrawCallback does not reach items already added. The
    // second callback counts only while the first has the id kNoCallback.
    const TDrawCallback& first = m_drawCallbacks[0];
    const TDrawCallback& second = m_drawCallbacks[1];
    if (first.id != kNoCallback)
        drawing->m_beforeDraw = first.callback;
    else if (second.id != kNoCallback)
        drawing->m_beforeDraw = second.callback;
}

void CEngineeringReport::FillHeader()
{
    // The header outlives a rebuild; without this the five lines would become ten the second time.
    m_header.m_headingLines.RemoveAll();
    m_header.LoadLogo(m_userPreferences->GetLogoFilePath());
    for (const CString* line : {&m_userPreferences->m_EngineersName, &m_userPreferences->m_CompanyName,
                                &m_userPreferences->m_HeadingLine3, &m_userPreferences->m_HeadingLine4,
                                &m_userPreferences->m_HeadingLine5})
        m_header.m_headingLines.Add(*line);
    m_header.m_projectTitle = m_projectInfo->m_Title;
    m_header.m_jobNumber = m_projectInfo->m_JobNumber;
    m_header.m_projectDescription = m_projectInfo->m_Description;
}
