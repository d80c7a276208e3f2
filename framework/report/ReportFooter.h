#pragma once
// The page footer of a report, a quarter inch high: a rule over the product's name, the
// document's title, the page number with the page count and the date and time of printing.

#include "framework/report/ReportItem.h"
#include "platform/mfc/String.h"

#include <ctime>
#include <functional>

class CReportFooter : public CReportItemImpl {
public:
    // The title of the document printed; the application installs it.
    using TDocumentTitleProvider = std::function<CString()>;
    using TClock = std::function<std::time_t()>;

    // Each answers the one installed before. Without a provider the title is left out; the
    // clock is the system's until one is installed.
    static TDocumentTitleProvider SetDocumentTitleProvider(TDocumentTitleProvider provider);
    static TClock SetClock(TClock clock);

    void SetPageNumbers(int page, int pageCount)
    {
        m_page = page;
        m_pageCount = pageCount;
    }
    // A quarter of an inch high on every page.
    TSizeInches GetSize(DWORD piece) override { return {0.25, 0.25}; }
    // The four texts side by side and the rule along the rectangle's top (the piece is ignored).
    void Draw(CDC* dc, CRect rect, DWORD piece) override;

    // "Page 2 of 5".
    CString GetPageText() const;
    // The application's name without a leading "Qvx ".
    static CString GetProductText();
    // "Saturday  12/05/26   9:05 AM" in the local time; empty for a time that cannot be
    // converted.
    static CString FormatDate(std::time_t time);

private:
    int m_page = 1;
    int m_pageCount = 1;
};
