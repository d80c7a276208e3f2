#pragma once
// The base of the product's printed reports. It owns the page header and footer and the
// items it built, fills the header from the user preferences and the project information,
// and rebuilds its whole content on request.

#include "framework/report/Report.h"
#include "framework/report/RemoteDrawReportItem.h"
#include "framework/report/ReportFooter.h"
#include "framework/report/ReportHeader.h"
#include "platform/mfc/OwningPtrArray.h"

#include <memory>

class CCombinationSelector;
class CProjectInfo;
class CUserPreferences;

class CEngineeringReport : public CReport {
public:
    // A drawing callback and the identifier it stands for (kNoCallback: none).
    struct TDrawCallback {
        int id = kNoCallback;
        CRemoteDrawReportItem::TBeforeDraw callback;
    };
    static constexpr int kNoCallback = -1;

    CEngineeringReport();
    ~CEngineeringReport() override;

    // Does nothing until SetPrintSettings has given preferences, project information and a
    // print option; then builds the content anew and fills the header.
    void Rebuild() override;
    // Gives the footer the page and the page count.
    void PreparePage(int page) override;

    // Given by the printing manager before printing or previewing, with the drawer that draws
    // the report's drawings and selects their combinations; nothing is owned.
    void SetPrintSettings(const CUserPreferences* preferences, const CProjectInfo* projectInfo, DWORD printOption,
                          CRemoteDrawReportItemTarget* drawingTarget = nullptr,
                          CCombinationSelector* combinationSelector = nullptr);
    CRemoteDrawReportItemTarget* GetDrawingTarget() const { return m_drawingTarget; }
    CCombinationSelector* GetCombinationSelector() const { return m_combinationSelector; }
    // The first callback is offered to drawings before the second.
    void SetDrawCallback(int which, TDrawCallback callback);

    // Takes the item over and lets OnItemAdded see it.
    void AddItem(std::unique_ptr<CReportItem> item);
    // Deletes the items built so far, the last first.
    void RemoveAllItems();

    CReportHeader& GetReportHeader() { return m_header; }
    CReportFooter& GetReportFooter() { return m_footer; }
    int GetOwnedItemCount() const { return static_cast<int>(m_items.GetSize()); }

protected:
    virtual void BuildContent() = 0;
    // A drawing bound to a load combination gets a copy of the first callback that is set.
    virtual void OnItemAdded(CReportItem* item);

private:
    void FillHeader();

    CReportHeader m_header;
    CReportFooter m_footer;
    COwningPtrArray<CReportItem> m_items;
    const CUserPreferences* m_userPreferences = nullptr;
    const CProjectInfo* m_projectInfo = nullptr;
    DWORD m_printOption = 0;
    CRemoteDrawReportItemTarget* m_drawingTarget = nullptr;
    CCombinationSelector* m_combinationSelector = nullptr;
    TDrawCallback m_drawCallbacks[2];
};
