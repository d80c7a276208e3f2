#pragma once
// A printable report: an ordered sequence of items it borrows, a page header and footer its
// owner gives it, 0.5 in margins and the common fonts of its items. It lays its items out on US
// Letter pages piece by piece (a container goes on between two children, a table between two
// rows) and draws any page on a printing device, or all its items one below the other on the
// screen.

#include "framework/core/Observer.h"
#include "framework/report/ReportCommonFormat.h"
#include "framework/report/ReportPage.h"
#include "platform/mfc/Array.h"
#include "platform/mfc/PointSizeRect.h"

#include <memory>
#include <vector>

class CDC;
class CReportItem;
class CReportItemImpl;
class CWnd;

class CReport : public CObserver {
public:
    // US Letter, in inches.
    static constexpr double kPageWidth = 8.5;
    static constexpr double kPageHeight = 11.0;
    // Every report prints with these margins.
    static constexpr double kTopMargin = 0.5;
    static constexpr double kBottomMargin = 0.5;
    static constexpr double kSideMargin = 0.5;
    // What a page leaves its items across.
    static constexpr double kContentWidth = kPageWidth - 2.0 * kSideMargin;

    CReport();
    ~CReport() override;
    CReport(const CReport&) = delete;
    CReport& operator=(const CReport&) = delete;

    // An item whose drawing changed has the window redrawn.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    virtual CReportCommonFormat* GetCommonFormat() { return m_commonFormat.get(); }
    virtual void Rebuild() {}
    // Runs before the first page printed after a pagination.
    virtual void BeginDrawing(CDC* dc) {}
    // Runs before the page (from 1) is printed.
    virtual void PreparePage(int page) {}

    // Appends the item (not owned) and listens to it.
    void PlaceItem(CReportItem* item);
    // Forgets the items; nothing is deleted.
    void RemoveAllItems() { m_items.RemoveAll(); }
    int GetItemCount() const { return static_cast<int>(m_items.GetSize()); }
    CReportItem* GetItem(int index) const { return m_items[index]; }
    // The title in the common font of its style: font 2 underlined, font 1 in a frame.
    void SetItemTitle(CReportItemImpl* item, const CString& title, int style);
    // The window redrawn when an item's drawing changes (not owned; NULL for none).
    void SetWindow(CWnd* window) { m_window = window; }

    CReportItemImpl* GetHeader() const { return m_header; }
    CReportItemImpl* GetFooter() const { return m_footer; }

    // What a page leaves its items down, between the margins, the header and the footer.
    double GetContentHeight() const;
    // Rebuilds the items and lays them out on pages afresh. FALSE when the margins, header
    // and footer leave no room (pageCount is not written then).
    bool Paginate(int& pageCount);
    // Pages of the last pagination; none until the report is paginated.
    int GetPageCount() const { return m_pageCount; }
    const CReportPage* GetPage(int page) const { return m_pages.at(page - 1).get(); }
    // Draws the page (from 1) inside the margins of the device's paper; FALSE for a page the
    // pagination did not make.
    bool PrintPage(CDC* dc, int page);
    CReportPage* AddPage();
    void ClearPages();

    // Every item whole, one below the other across the client rectangle, without pages.
    void DrawOnScreen(CDC* dc, const CRect& client);
    // The size of that drawing in device units.
    CSize GetTotalSize(CDC* dc);

protected:
    void SetHeader(CReportItemImpl* header) { m_header = header; }
    void SetFooter(CReportItemImpl* footer) { m_footer = footer; }

private:
    // After an item that ends below the free height: its next pieces on new pages, until one
    // ends on its page. Answers the height used on the last page.
    double ContinueOnNewPages(CReportItem& item, DWORD piece, double pageWidth, double pageHeight, int& pages);

    CArray<CReportItem*, CReportItem*> m_items;
    std::vector<std::unique_ptr<CReportPage>> m_pages;
    CWnd* m_window = nullptr;
    BOOL m_beginDrawingPending = FALSE;
    CReportItemImpl* m_header = nullptr;
    CReportItemImpl* m_footer = nullptr;
    std::unique_ptr<CReportCommonFormat> m_commonFormat;
    int m_pageCount = 0;
};
