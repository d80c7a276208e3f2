#pragma once
// The tab control: a strip of tabs along its top, one of them chosen, over a display area where
// its owner shows the chosen page. The strip is kTabStripHeight pixels high, the area inside a
// two-pixel frame below it. The user's choice tells the parent (TCN_SELCHANGING, then
// TCN_SELCHANGE) when it is another tab.

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

#include <vector>

inline constexpr UINT TCN_SELCHANGE = 0U - 550U - 1U;
inline constexpr UINT TCN_SELCHANGING = 0U - 550U - 2U;
inline constexpr int kTabStripHeight = 21;

struct TTabState : CControlState {
    std::vector<CString> tabs;
    int selection = -1;
};

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Answers the index of the new tab, or -1 for an index beyond the tabs. The first tab is chosen.
    int InsertItem(int index, LPCTSTR text);
    BOOL SetItemText(int index, LPCTSTR text);
    CString GetItemText(int index) const;
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // Answers the previous choice, or -1 for an index beyond the tabs.
    int SetCurSel(int index);
    int GetCurSel() const;
    // The display area of a window rectangle (larger FALSE), or the window of a display area.
    void AdjustRect(BOOL larger, LPRECT rect) const;
};

void UserSelectTab(HWND tabs, int index);
