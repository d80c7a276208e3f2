/*
 * Gives edits, lists, combo boxes, buttons and trees the reactions to keys and mouse that a
 * toolkit would otherwise supply. NullControlInput picks a handler by window class, and the
 * handler turns the message into the User... call for what the user did, such as selecting a row
 * or replacing text. Rows are taken as kNullListRowHeight high from the top of the control, and
 * tree clicks share NullTreeItemAt with the peer's hit test.
 */
#include "platform/wnd/NullControls.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/ListItems.h"
#include "platform/wnd/TreeCtrl.h"
#include "platform/wnd/VirtualKeys.h"

#include <algorithm>

namespace {

void EditInput(HWND edit, UINT message, WPARAM wParam)
{
    const TWindowRecord* record = WindowSystem().Find(edit);
    const TEditState* state = ControlStateOf<TEditState>(edit);
    if (message != WM_CHAR || record == nullptr || state == nullptr)
        return;
    const auto ch = static_cast<char>(wParam);
    if (ch == '\b') {
        // With only a caret, backspace first selects the character before it: a caret at 5 becomes
        // the selection 4 to 5, which the empty replacement then deletes. An existing selection is
        // deleted as it is, and a caret at 0 has nothing to delete.
        if (state->selStart == state->selEnd && state->selStart > 0)
            UserMovedSelection(edit, state->selStart - 1, state->selEnd);
        UserReplaceSel(edit, "");
    } else if (ch == '\r' && (record->style & ES_MULTILINE)) {
        UserReplaceSel(edit, "\r\n");
    } else if (static_cast<unsigned char>(ch) >= 0x20) {
        UserReplaceSel(edit, CString(ch));
    }
}

void ListInput(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    const TWindowRecord* record = WindowSystem().Find(list);
    if (record == nullptr)
        return;
    const bool checks = (record->style & LBS_OWNERDRAWFIXED) != 0;
    const bool selects = !(record->style & LBS_NOSEL);
    const int selection = ListItems::Selection(list);
    // Up stops at row 0, as max turns 0 - 1 back into 0.
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && selects)
        UserSelectListItem(list, wParam == VK_UP ? std::max(0, selection - 1) : selection + 1);
    else if (message == WM_CHAR && wParam == ' ' && checks)
        UserToggleListCheck(list, std::max(0, selection));
    else if (message == WM_LBUTTONDOWN && !IsWindowOfClass(list, WC_COMBOBOX)) {
        const CPoint point = PointFromLParam(lParam);
        const int index = point.y / kNullListRowHeight;
        // The check box is the square at the row's left, as wide as the row is high. A click there
        // toggles the check and, where selecting is allowed, goes on to select the row as well.
        if (checks && point.x < kNullListRowHeight)
            UserToggleListCheck(list, index);
        if (selects)
            UserSelectListItem(list, index);
    }
}

void ButtonInput(HWND button, UINT message, WPARAM wParam)
{
    // A button clicks on release, of the mouse button or the space bar; the press alone does
    // nothing.
    if (message == WM_LBUTTONUP || (message == WM_KEYUP && wParam == VK_SPACE))
        UserClickedButton(button);
}

void TreeInput(HWND tree, UINT message, WPARAM wParam, LPARAM lParam)
{
    TTreeState* state = ControlStateOf<TTreeState>(tree);
    if (state == nullptr)
        return;
    if (message == WM_LBUTTONDOWN) {
        UINT flags = 0;
        if (const HTREEITEM item = NullTreeItemAt(tree, PointFromLParam(lParam), &flags))
            UserSelectTreeItem(tree, item);
    } else if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
        const std::vector<HTREEITEM> shown = state->Shown();
        const auto at = std::find(shown.begin(), shown.end(), state->selected);
        // Moves among the rows now shown. Without a selected row among them either arrow goes to
        // the first; up from row 0 gives -1 and down from the last gives the size, and the range
        // check below drops both.
        const int index = at != shown.end() ? static_cast<int>(at - shown.begin()) + (wParam == VK_UP ? -1 : 1) : 0;
        if (index >= 0 && index < static_cast<int>(shown.size()))
            UserSelectTreeItem(tree, shown[static_cast<std::size_t>(index)]);
    } else if (message == WM_KEYDOWN && (wParam == VK_RIGHT || wParam == VK_LEFT) && state->selected != nullptr) {
        UserExpandTreeItem(tree, state->selected, wParam == VK_RIGHT);
        ShowControlChange(tree, CONTROL_VALUES);
    }
}

} // namespace

// Tells which shown row lies under the point and which part of it was hit. The flags are written
// at once, so the pointer must not be null, and they stay TVHT_NOWHERE when no row is hit.
HTREEITEM NullTreeItemAt(HWND tree, CPoint point, UINT* flags)
{
    *flags = TVHT_NOWHERE;
    TTreeState* state = ControlStateOf<TTreeState>(tree);
    // Negative heights are refused before the division, which rounds toward zero and would put a
    // point just above the control in row 0.
    if (state == nullptr || point.y < 0)
        return nullptr;
    const std::vector<HTREEITEM> shown = state->Shown();
    const auto row = static_cast<std::size_t>(point.y / kNullListRowHeight);
    if (row >= shown.size())
        return nullptr;
    const HTREEITEM item = shown[row];
    // At depth 0 the indent ends at 19, and with images the label starts at 35: x = 10 hits the
    // indent, 25 the icon and 40 the label. Without images 25 is already on the label.
    const int indent = (state->Depth(item) + 1) * 19;
    const int label = indent + (state->images.IsEmpty() ? 0 : 16);
    *flags = point.x < indent ? TVHT_ONITEMINDENT : point.x < label ? TVHT_ONITEMICON : TVHT_ONITEMLABEL;
    return item;
}

void NullControlInput(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsWindowOfClass(control, WC_EDIT))
        EditInput(control, message, wParam);
    else if (IsWindowOfClass(control, WC_LISTBOX) || IsWindowOfClass(control, WC_COMBOBOX))
        ListInput(control, message, wParam, lParam);
    else if (IsWindowOfClass(control, WC_BUTTON))
        ButtonInput(control, message, wParam);
    else if (IsWindowOfClass(control, WC_TREEVIEW))
        TreeInput(control, message, wParam, lParam);
}
