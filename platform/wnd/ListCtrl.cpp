/*
 * Keeps a report list's columns and rows in the state held with the window, and tells the control
 * what to redraw after each change. The calls fetch that state afresh, and without it they answer
 * a failure or empty value. InsertColumn and InsertItem together keep the rows equally long, which
 * the cell calls rely on when they check a subitem against the common row length and not against
 * the row itself.
 */
#include "platform/wnd/ListCtrl.h"

#include <algorithm>
#include <utility>

namespace {

TListViewState* ListViewOf(HWND window)
{
    return ControlStateOf<TListViewState>(window);
}

bool IsRow(const TListViewState& state, int item)
{
    return item >= 0 && item < static_cast<int>(state.rows.size());
}

// A row has one cell even before there are columns, so an item's text can be set first and its
// heading added later.
std::size_t RowLength(const TListViewState& state)
{
    return std::max<std::size_t>(1, state.columns.size());
}

} // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_LISTVIEW, "", style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int width)
{
    TListViewState* state = ListViewOf(m_hWnd);
    if (state == nullptr || column < 0 || column > static_cast<int>(state->columns.size()))
        return -1;
    // Must be read before the insertion, after which the columns are no longer empty. With no
    // columns each row already has its one cell; adding another would make the rows longer than
    // the columns.
    const bool first = state->columns.empty();
    state->columns.insert(state->columns.begin() + column, TListViewColumn{heading, width});
    // The first column takes the texts the rows had; later ones start empty.
    if (!first)
        for (std::vector<CString>& row : state->rows)
            row.insert(row.begin() + column, CString());
    ShowControlChange(m_hWnd, CONTROL_ITEMS);
    return column;
}

int CListCtrl::InsertItem(int item, LPCTSTR text)
{
    TListViewState* state = ListViewOf(m_hWnd);
    if (state == nullptr || item < 0)
        return -1;
    // A position past the end appends: with 3 rows, item 10 becomes row 3, and that is the index
    // answered. Only a negative one is refused.
    item = std::min(item, static_cast<int>(state->rows.size()));
    std::vector<CString> row(RowLength(*state));
    row.front() = text;
    state->rows.insert(state->rows.begin() + item, std::move(row));
    ShowControlChange(m_hWnd, CONTROL_ITEMS);
    return item;
}

int CListCtrl::GetColumnCount() const
{
    const TListViewState* state = ListViewOf(m_hWnd);
    return state != nullptr ? static_cast<int>(state->columns.size()) : 0;
}

CString CListCtrl::GetColumnHeading(int column) const
{
    const TListViewState* state = ListViewOf(m_hWnd);
    return state != nullptr && column >= 0 && column < static_cast<int>(state->columns.size()) ? state->columns[static_cast<std::size_t>(column)].heading
                                                                                                : CString();
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    TListViewState* state = ListViewOf(m_hWnd);
    if (state == nullptr || !IsRow(*state, item) || subItem < 0 || subItem >= static_cast<int>(RowLength(*state)))
        return FALSE;
    state->rows[static_cast<std::size_t>(item)][static_cast<std::size_t>(subItem)] = text;
    ShowControlChange(m_hWnd, CONTROL_ITEMS);
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    const TListViewState* state = ListViewOf(m_hWnd);
    // Subitem 0 is valid even without columns. An index outside the cells gives the same empty
    // string as an empty cell, so the answer alone does not tell them apart.
    if (state == nullptr || !IsRow(*state, item) || subItem < 0 || subItem >= static_cast<int>(RowLength(*state)))
        return CString();
    return state->rows[static_cast<std::size_t>(item)][static_cast<std::size_t>(subItem)];
}

int CListCtrl::GetItemCount() const
{
    const TListViewState* state = ListViewOf(m_hWnd);
    return state != nullptr ? static_cast<int>(state->rows.size()) : 0;
}

BOOL CListCtrl::DeleteAllItems()
{
    TListViewState* state = ListViewOf(m_hWnd);
    if (state == nullptr)
        return FALSE;
    // The columns stay, so rows inserted afterwards get the same length as before.
    state->rows.clear();
    ShowControlChange(m_hWnd, CONTROL_ITEMS);
    return TRUE;
}

DWORD CListCtrl::GetExtendedStyle() const
{
    const TListViewState* state = ListViewOf(m_hWnd);
    return state != nullptr ? state->extendedStyle : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD styles)
{
    TListViewState* state = ListViewOf(m_hWnd);
    if (state == nullptr)
        return 0;
    // The new value replaces the whole set. To add one style, combine it with what
    // GetExtendedStyle answers.
    const DWORD previous = std::exchange(state->extendedStyle, styles);
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return previous;
}
