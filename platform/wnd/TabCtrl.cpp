/*
 * Keeps the tabs and the choice in the TTabState attached to the window; each method but Create
 * and AdjustRect looks it up through the handle and answers a failure value when there is none.
 * Changes are made in the state first and then announced with ShowControlChange. A choice made by
 * code through SetCurSel is silent towards the parent, while UserSelectTab asks it before the
 * change and tells it afterwards.
 */
#include "platform/wnd/TabCtrl.h"

namespace {

constexpr int kTabFrame = 2;

TTabState* TabsOf(HWND window)
{
    return ControlStateOf<TTabState>(window);
}

bool IsTab(const TTabState& state, int index)
{
    return index >= 0 && index < static_cast<int>(state.tabs.size());
}

} // namespace

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_TABCONTROL, "", style, rect, parent, id);
}

int CTabCtrl::InsertItem(int index, LPCTSTR text)
{
    TTabState* state = TabsOf(m_hWnd);
    // An index equal to the count is allowed and appends.
    if (state == nullptr || index < 0 || index > static_cast<int>(state->tabs.size()))
        return -1;
    state->tabs.insert(state->tabs.begin() + index, CString(text));
    // Keeps the same tab chosen when one is inserted at or before it: with tab 0 chosen, an
    // insertion at 0 moves the choice to 1.
    if (state->selection >= index)
        ++state->selection;
    if (state->selection < 0)
        state->selection = 0;
    ShowControlChange(m_hWnd, CONTROL_ITEMS | CONTROL_SELECTION);
    return index;
}

BOOL CTabCtrl::SetItemText(int index, LPCTSTR text)
{
    TTabState* state = TabsOf(m_hWnd);
    if (state == nullptr || !IsTab(*state, index))
        return FALSE;
    state->tabs[static_cast<std::size_t>(index)] = text;
    ShowControlChange(m_hWnd, CONTROL_ITEMS | CONTROL_SELECTION);
    return TRUE;
}

CString CTabCtrl::GetItemText(int index) const
{
    const TTabState* state = TabsOf(m_hWnd);
    return state != nullptr && IsTab(*state, index) ? state->tabs[static_cast<std::size_t>(index)] : CString();
}

BOOL CTabCtrl::DeleteAllItems()
{
    TTabState* state = TabsOf(m_hWnd);
    if (state == nullptr)
        return FALSE;
    state->tabs.clear();
    state->selection = -1;
    ShowControlChange(m_hWnd, CONTROL_ITEMS | CONTROL_SELECTION);
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    const TTabState* state = TabsOf(m_hWnd);
    return state != nullptr ? static_cast<int>(state->tabs.size()) : 0;
}

int CTabCtrl::SetCurSel(int index)
{
    TTabState* state = TabsOf(m_hWnd);
    if (state == nullptr || !IsTab(*state, index))
        return -1;
    const int previous = state->selection;
    state->selection = index;
    ShowControlChange(m_hWnd, CONTROL_SELECTION);
    return previous;
}

int CTabCtrl::GetCurSel() const
{
    const TTabState* state = TabsOf(m_hWnd);
    return state != nullptr ? state->selection : -1;
}

// With larger FALSE, (0, 0, 200, 100) becomes (2, 23, 198, 98): the strip's 21 pixels and the
// frame's 2 come off the top, 2 off each other side. Larger TRUE flips the sign and undoes exactly
// that. The rectangle must not be null.
void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) const
{
    const int sign = larger ? -1 : 1;
    rect->left += sign * kTabFrame;
    rect->right -= sign * kTabFrame;
    rect->top += sign * (kTabStripHeight + kTabFrame);
    rect->bottom -= sign * kTabFrame;
}

void UserSelectTab(HWND tabs, int index)
{
    TTabState* state = TabsOf(tabs);
    if (state == nullptr || !IsTab(*state, index) || state->selection == index)
        return;
    NMHDR changing{};
    changing.code = TCN_SELCHANGING;
    // A nonzero answer refuses the change. The selection is still the old one, and announcing it
    // lets the display fall back to it.
    if (NotifyParent(tabs, changing) != 0) {
        ShowControlChange(tabs, CONTROL_SELECTION);
        return;
    }
    // The parent may have closed the tabs meanwhile.
    state = TabsOf(tabs);
    if (state == nullptr || !IsTab(*state, index))
        return;
    // Set before TCN_SELCHANGE goes out, so a handler that calls GetCurSel reads the new tab.
    state->selection = index;
    ShowControlChange(tabs, CONTROL_SELECTION);
    NMHDR changed{};
    changed.code = TCN_SELCHANGE;
    NotifyParent(tabs, changed);
}
