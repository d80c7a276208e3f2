#pragma once
// A printable report: an ordered sequence of items it borrows, with a page header and a page
// footer that its owner gives it.

#include "framework/core/Observer.h"
#include "platform/mfc/Array.h"

class CReportItem;
class CReportItemImpl;

class CReport : public CObserver {
public:
    CReport() = default;
    ~CReport() override = default;
    CReport(const CReport&) = delete;
    CReport& operator=(const CReport&) = delete;

    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override {}
    virtual void Rebuild() {}
    // Runs before the page (from 1) is printed.
    virtual void PreparePage(int page) {}

    // Appends the item (not owned) and listens to it.
    void PlaceItem(CReportItem* item);
    // Forgets the items; nothing is deleted.
    void RemoveAllItems() { m_items.RemoveAll(); }
    int GetItemCount() const { return static_cast<int>(m_items.GetSize()); }
    CReportItem* GetItem(int index) const { return m_items[index]; }

    CReportItemImpl* GetHeader() const { return m_header; }
    CReportItemImpl* GetFooter() const { return m_footer; }
    // Pages of the last pagination; none until the report is paginated.
    int GetPageCount() const { return m_pageCount; }

protected:
    void SetHeader(CReportItemImpl* header) { m_header = header; }
    void SetFooter(CReportItemImpl* footer) { m_footer = footer; }

private:
    CArray<CReportItem*, CReportItem*> m_items;
    CReportItemImpl* m_header = nullptr;
    CReportItemImpl* m_footer = nullptr;
    int m_pageCount = 0;
};
