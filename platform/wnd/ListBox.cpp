/*
 * Gives list boxes and check list boxes their calls by joining two sources. Entries, selection and
 * checks come from the state kept with the window, through ListItems. The scroll position comes
 * from the window's peer, so it is asked for each time and not stored here.
 */
#include "platform/wnd/ListBox.h"

#include "platform/ui/WindowStyles.h"

#include <algorithm>

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_LISTBOX, "", style, rect, parent, id);
}

int CListBox::GetText(int index, CString& text) const
{
    return ListItems::Text(m_hWnd, index, text);
}

int CListBox::GetTextLen(int index) const
{
    return ListItems::TextLength(m_hWnd, index);
}

int CListBox::GetTopIndex() const
{
    const TWindowRecord* record = WindowSystem().Find(m_hWnd);
    return record != nullptr ? record->peer->TopIndex() : LB_ERR;
}

BOOL CListBox::OnMouseWheel(UINT, short delta, CPoint)
{
    const int count = GetCount();
    // An empty list, or a count of LB_ERR, would give the clamp an upper bound below its lower
    // one. Multiplying before dividing keeps part notches: at three entries a notch of 120, a
    // delta of 40 moves one entry, and 120 from top entry 1 gives -2, held at 0.
    if (count > 0)
        SetTopIndex(std::clamp(GetTopIndex() - delta * kWheelScrollLines / WHEEL_DELTA, 0, count - 1));
    return TRUE;
}

int CListBox::SetTopIndex(int index)
{
    const TWindowRecord* record = WindowSystem().Find(m_hWnd);
    if (record == nullptr || index < 0 || index >= GetCount())
        return LB_ERR;
    record->peer->ScrollToTop(index);
    return 0;
}

int CListBox::GetSel(int index) const
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    return ListItems::IsSelected(m_hWnd, index) ? 1 : 0;
}

int CListBox::GetSelCount() const
{
    int count = 0;
    // Works for both kinds of list: one with a single selection counts 0 or 1.
    for (int index = 0; index < GetCount(); ++index)
        count += ListItems::IsSelected(m_hWnd, index) ? 1 : 0;
    return count;
}

BOOL CCheckListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CListBox::Create(style | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, rect, parent, id);
}

void CCheckListBox::SetCheck(int index, int check)
{
    if (TListItem* item = ListItems::Item(m_hWnd, index)) {
        // Any nonzero check counts as checked, so GetCheck answers 1 for it.
        item->checked = check != 0;
        ShowControlChange(m_hWnd, CONTROL_VALUES);
    }
}

int CCheckListBox::GetCheck(int index) const
{
    const TListItem* item = ListItems::Item(m_hWnd, index);
    return item != nullptr ? (item->checked ? 1 : 0) : LB_ERR;
}
