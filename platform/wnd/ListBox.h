#pragma once
// The list box (notify, sorted, no-selection and vertical-scroll styles) and the check list
// box, whose entries carry check boxes. The program's calls notify nothing; the user's choices
// do (ListItems.h).

#include "platform/wnd/ListItems.h"

class CListBox : public CListItemsWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int GetTopIndex() const;
    // Scrolls the entry to the top as far as the list can; LB_ERR outside the entries.
    int SetTopIndex(int index);
    // A list that selects several entries: selects or deselects the entry (-1 every entry).
    int SetSel(int index, BOOL select = TRUE) { return ListItems::SetItemSelected(m_hWnd, index, select != FALSE); }
    // Positive when the entry is selected, 0 when not, LB_ERR outside the entries.
    int GetSel(int index) const;
    int GetSelCount() const;

protected:
    // Three entries a notch.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
};

class CCheckListBox : public CListBox {
public:
    // Adds the owner-drawn style that makes the entries check boxes.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetCheck(int index, int check);
    // 1 checked, 0 not, -1 outside the items.
    int GetCheck(int index) const;
};
