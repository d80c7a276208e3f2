#pragma once
// The page footer of a report: the page number with the page count.

#include "framework/report/ReportItem.h"
#include "platform/mfc/String.h"

class CReportFooter : public CReportItemImpl {
public:
    void SetPageNumbers(int page, int pageCount)
    {
        m_page = page;
        m_pageCount = pageCount;
    }
    // A quarter of an inch high on every page.
    TSizeInches GetSize(DWORD piece) override { return {0.25, 0.25}; }
    // "Page 2 of 5".
    CString GetPageText() const
    {
        CString text;
        text.Format("Page %d of %d", m_page, m_pageCount);
        return text;
    }

private:
    int m_page = 1;
    int m_pageCount = 1;
};
