#pragma once
// CCheckSummaryWnd2: the governing checks of the current results, group by group as a link
// list, each check with a green tick or a red cross in a circle. A click on a check tells the
// list's observers (hint 28, the check's key). The window reads its check source only when it
// is given one and when that source says its checks were rebuilt (hint 35).

#include "app/windows/TextLink2Manager.h"
#include "framework/checks/CheckGroup.h"
#include "framework/core/Observer.h"
#include "platform/wnd/Wnd.h"

#include <optional>

class CCheckSummaryWnd2 : public CWnd, public CObserver {
public:
    // The marks are that many inches square.
    explicit CCheckSummaryWnd2(double markSize);

    // The font of the list and of the empty message. (Hides CWnd::SetFont.)
    void SetFont(const CFont* font);
    // Attaches to the source and rebuilds the list; NULL keeps the list as it is.
    void SetCheckSource(CCheckProvider* source);
    void Rebuild();
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    // Its subject tells the clicks.
    CTextLink2Manager& GetLinks() { return m_links; }
    const CBitmap& GetPassMark() const { return m_passMark; }
    const CBitmap& GetFailMark() const { return m_failMark; }

    COLORREF m_backgroundColor;
    // Until the window manager sets them, those a summary shown earlier had.
    COLORREF m_rowColor = RGB(230, 230, 230);
    COLORREF m_titleColor = RGB(200, 200, 200);
    COLORREF m_textColor = RGB(0, 0, 0);
    CString m_emptyMessage = "No check results to display (no loads have been created)";

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override { OnLButtonDown(flags, point); }
    void OnLButtonUp(UINT, CPoint) override {}
    void OnRButtonDblClk(UINT, CPoint) override {}

private:
    void CreateMarks();

    CTextLink2Manager m_links{this};
    std::optional<CFont> m_font;
    CBitmap m_passMark;
    CBitmap m_failMark;
    bool m_marksMade = false;
    double m_markSize;
    CCheckProvider* m_source = nullptr;
};
