#pragma once
// The items of a list box or a combo box's list, kept with the window: texts, item data,
// checks (check list boxes) and the selection. The calls check every index: outside the items
// they answer -1 (LB_ERR, CB_ERR) and change nothing.

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

#include <vector>

inline constexpr int LB_ERR = -1;
inline constexpr int CB_ERR = -1;
// A check list box's entry was checked or unchecked by the user.
inline constexpr UINT CLBN_CHKCHANGE = 40;

struct TListItem {
    CString text;
    DWORD_PTR data = 0;
    bool checked = false;
    bool selected = false;  // in a list of several selected entries
};

struct TListState : CControlState {
    std::vector<TListItem> items;
    // The selected entry; in a list of several selected entries, the one with the caret.
    int selection = -1;
    int droppedHeight = 0;  // a combo box's window height with its list dropped
};

namespace ListItems {

int Count(HWND list);
// Under the sorted style after the last item that does not come after it (case ignored);
// else at the end.
int Add(HWND list, const CString& text);
// At the index (-1 at the end), never sorted.
int Insert(HWND list, int index, const CString& text);
// Answers the count left.
int Delete(HWND list, int index);
void Reset(HWND list);
// -1 takes the selection away (and answers -1, as the platform does).
int SetSelection(HWND list, int index);
int Selection(HWND list);
// A list box of the multiple- or extended-selection style, whose entries are selected each.
bool SelectsSeveral(HWND list);
// Selects or deselects the entry (-1 every entry) of such a list; LB_ERR in other lists.
int SetItemSelected(HWND list, int index, bool selected);
// Whether the entry is selected, in either kind of list.
bool IsSelected(HWND list, int index);
// The text's length, or -1.
int Text(HWND list, int index, CString& text);
int TextLength(HWND list, int index);
int SetData(HWND list, int index, DWORD_PTR data);
DWORD_PTR Data(HWND list, int index);
// The item, or NULL outside the items.
TListItem* Item(HWND list, int index);

} // namespace ListItems

// The calls on the entries that list boxes and combo boxes share.
class CListItemsWnd : public CWnd {
public:
    int AddString(LPCTSTR text) { return ListItems::Add(m_hWnd, text); }
    int InsertString(int index, LPCTSTR text) { return ListItems::Insert(m_hWnd, index, text); }
    int DeleteString(UINT index) { return ListItems::Delete(m_hWnd, static_cast<int>(index)); }
    void ResetContent() { ListItems::Reset(m_hWnd); }
    int GetCount() const { return ListItems::Count(m_hWnd); }
    int SetCurSel(int index) { return ListItems::SetSelection(m_hWnd, index); }
    int GetCurSel() const { return ListItems::Selection(m_hWnd); }
    int SetItemData(int index, DWORD_PTR data) { return ListItems::SetData(m_hWnd, index, data); }
    DWORD_PTR GetItemData(int index) const { return ListItems::Data(m_hWnd, index); }
};

// The user chose the entry (a click or an arrow key): LBN_SELCHANGE (list boxes of the notify
// style) or CBN_SELCHANGE, when the selection changed. In a list that selects several entries
// a click toggles the entry under the multiple-selection style or with Ctrl held, and
// otherwise selects it alone.
void UserSelectListItem(HWND list, int index);
// The user clicked the entry in a drop-down list's list: CBN_SELCHANGE also when it is the entry
// already shown, as the platform's list tells of every choice made there.
void UserChooseDropDownEntry(HWND combo, int index);
// The user's selection in a list that selects several entries is these entries.
void UserSetListSelection(HWND list, const std::vector<int>& selected);
// The user typed in an editable (drop-down) combo box's field: CBN_EDITCHANGE.
void UserEditComboText(HWND combo, const CString& text);
// The user toggled the entry's check box: CLBN_CHKCHANGE.
void UserToggleListCheck(HWND list, int index);
