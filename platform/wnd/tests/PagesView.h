#pragma once

#include "platform/wnd/PrintInfo.h"
#include "platform/wnd/View.h"

#include <string>
#include <vector>

// A document of three pages (or of as many as it keeps asking for, without a last page); it
// writes "Page N" on each and logs every step of the job. It prints on 57607 and 57608; after
// the page m_cancelAfter it presses Cancel in the active window, and with m_refuse its
// preparation refuses the job.
class CPagesView : public CView {
public:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        m_log.push_back("prepare");
        if (m_lastPage != 0)
            info->SetMaxPage(m_lastPage);
        return !m_refuse && DoPreparePrinting(info);
    }
    void OnBeginPrinting(CDC* dc, CPrintInfo*) override
    {
        m_log.push_back("begin");
        m_caps = {dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(PHYSICALWIDTH), dc->GetDeviceCaps(PHYSICALHEIGHT),
                  dc->GetDeviceCaps(PHYSICALOFFSETX), dc->GetDeviceCaps(HORZRES)};
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        CView::OnPrepareDC(dc, info);
        if (info != nullptr) {
            m_log.push_back("dc " + std::to_string(info->m_nCurPage));
            if (m_pagesWithoutLast != 0)
                info->m_bContinuePrinting = info->m_nCurPage <= m_pagesWithoutLast;
        }
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        m_log.push_back("print " + std::to_string(info->m_nCurPage));
        m_rectDraw = info->m_rectDraw;
        dc->TextOut(0, 0, ("Page " + std::to_string(info->m_nCurPage)).c_str());
        if (info->m_nCurPage == m_cancelAfter)
            CWnd::GetActiveWindow()->PostMessage(WM_COMMAND, IDCANCEL, 0);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_log.push_back("end"); }

    std::vector<std::string> m_log;
    UINT m_lastPage = 3;
    UINT m_pagesWithoutLast = 0;
    UINT m_cancelAfter = 0;
    bool m_refuse = false;
    std::vector<int> m_caps;
    CRect m_rectDraw;

private:
    DECLARE_MESSAGE_MAP()
};
