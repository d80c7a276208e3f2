#pragma once
// The combo box: a drop-down list, or under CBS_DROPDOWN an editable field over the list
// (sorted and vertical-scroll styles). Its text is the chosen entry's whenever an entry is
// chosen; an editable field's text is also what is typed or set. Its window is as tall as
// its closed field, the font's character height plus 8; the height asked at creation, or when
// it is sized, is the one of the dropped list. AddString sorts under the sorted style, InsertString never does.

#include "platform/wnd/ListItems.h"

class CComboBox : public CListItemsWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    // The window rectangle on the screen with the list dropped.
    void GetDroppedControlRect(LPRECT rect) const;
};

// Sets the combo box's window to the height of its field in its font; the first time it
// keeps the height asked as the dropped list's.
void FitComboBoxField(HWND combo);
// A new size for the combo box's window: the height asked is the dropped list's, and the
// window keeps the height of its field.
void SizeComboBox(HWND combo, int askedHeight);
