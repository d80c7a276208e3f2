/*
 * Holds the entry logic that list boxes and combo boxes share, working on the state kept with each
 * window. The functions in ListItems serve the program and send the parent no notification; the
 * User functions apply what the user did and then notify it. Both change the state first and show
 * it afterwards, so the display and the parent's handler find the new values. Single-selection
 * lists go by the state's selection index, while lists that select several go by each item's own
 * flag and use the index for the caret.
 */
#include "platform/wnd/ListItems.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/VirtualKeys.h"

#include <algorithm>

namespace {

TListState* StateOf(HWND list)
{
    return ControlStateOf<TListState>(list);
}

bool IsIndex(const TListState& state, int index)
{
    return index >= 0 && index < static_cast<int>(state.items.size());
}

// Shows the new selection; a combo box's text becomes the chosen entry's (empty for none).
void ShowSelection(HWND list)
{
    // Callers store the new selection before this, since the combo box's text is read from it
    // here.
    ShowControlChange(list, CONTROL_SELECTION);
    TWindowRecord* record = WindowSystem().Find(list);
    const TListState* state = StateOf(list);
    if (record == nullptr || state == nullptr || !IsWindowOfClass(list, WC_COMBOBOX))
        return;
    record->text = IsIndex(*state, state->selection) ? state->items[static_cast<std::size_t>(state->selection)].text : CString();
    record->peer->SetText(record->text);
}

} // namespace

namespace ListItems {

int Count(HWND list)
{
    const TListState* state = StateOf(list);
    return state != nullptr ? static_cast<int>(state->items.size()) : LB_ERR;
}

int Add(HWND list, const CString& text)
{
    const TListState* state = StateOf(list);
    const TWindowRecord* record = WindowSystem().Find(list);
    if (state == nullptr)
        return LB_ERR;
    // The sort bit depends on the window's class, so the class decides which style constant is
    // tested.
    const bool sorted = (record->style & (IsWindowOfClass(list, WC_COMBOBOX) ? CBS_SORT : LBS_SORT)) != 0;
    auto place = state->items.end();
    if (sorted)
        place = std::upper_bound(state->items.begin(), state->items.end(), text,
                                 [](const CString& added, const TListItem& item) { return added.CompareNoCase(item.text) < 0; });
    return Insert(list, static_cast<int>(place - state->items.begin()), text);
}

int Insert(HWND list, int index, const CString& text)
{
    TListState* state = StateOf(list);
    if (state == nullptr || index < -1 || index > static_cast<int>(state->items.size()))
        return LB_ERR;
    // Resolved before the selection is compared below; otherwise an index of -1 would match a
    // selection of -1 and turn no selection into entry 0.
    if (index == -1)
        index = static_cast<int>(state->items.size());
    state->items.insert(state->items.begin() + index, TListItem{text});
    // Keeps the same entry selected as it moves down: with entry 1 selected, an insertion at 1
    // makes the selection 2. No selection stays -1, as the index is at least 0 here.
    if (state->selection >= index)
        ++state->selection;
    ShowControlChange(list, CONTROL_ITEMS | CONTROL_SELECTION);
    return index;
}

int Delete(HWND list, int index)
{
    TListState* state = StateOf(list);
    if (state == nullptr || !IsIndex(*state, index))
        return LB_ERR;
    state->items.erase(state->items.begin() + index);
    // Deleting the selected entry leaves none selected. An earlier deletion shifts the index: with
    // entry 2 selected, deleting entry 0 makes it 1.
    if (state->selection == index)
        state->selection = -1;
    else if (state->selection > index)
        --state->selection;
    ShowControlChange(list, CONTROL_ITEMS | CONTROL_SELECTION);
    return static_cast<int>(state->items.size());
}

void Reset(HWND list)
{
    if (TListState* state = StateOf(list)) {
        state->items.clear();
        state->selection = -1;
        ShowControlChange(list, CONTROL_ITEMS | CONTROL_SELECTION);
    }
}

int SetSelection(HWND list, int index)
{
    TListState* state = StateOf(list);
    // -1 is let through as the request for no selection, so an answer of -1 can mean success or an
    // index that was refused.
    if (state == nullptr || (index != -1 && !IsIndex(*state, index)))
        return LB_ERR;
    state->selection = index;
    ShowSelection(list);
    return index;
}

int Selection(HWND list)
{
    const TListState* state = StateOf(list);
    return state != nullptr ? state->selection : LB_ERR;
}

bool SelectsSeveral(HWND list)
{
    const TWindowRecord* record = WindowSystem().Find(list);
    // The class is tested as well as the style, because the same style bits have other meanings in
    // other window classes.
    return record != nullptr && IsWindowOfClass(list, WC_LISTBOX) && (record->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

int SetItemSelected(HWND list, int index, bool selected)
{
    TListState* state = StateOf(list);
    if (state == nullptr || !SelectsSeveral(list) || (index != -1 && !IsIndex(*state, index)))
        return LB_ERR;
    for (int entry = 0; entry < static_cast<int>(state->items.size()); ++entry) {
        if (index == -1 || entry == index)
            state->items[static_cast<std::size_t>(entry)].selected = selected;
    }
    ShowControlChange(list, CONTROL_SELECTION);
    return 0;
}

bool IsSelected(HWND list, int index)
{
    const TListItem* item = Item(list, index);
    if (item == nullptr)
        return false;
    // SetSelection does not touch the items' own flags, so a single-selection list has to be
    // judged by its index.
    return SelectsSeveral(list) ? item->selected : Selection(list) == index;
}

TListItem* Item(HWND list, int index)
{
    TListState* state = StateOf(list);
    // The pointer leads into the item vector: adding or removing entries can make it invalid, so
    // use it at once and do not keep it.
    return state != nullptr && IsIndex(*state, index) ? &state->items[static_cast<std::size_t>(index)] : nullptr;
}

int Text(HWND list, int index, CString& text)
{
    const TListItem* item = Item(list, index);
    // On failure the caller's text is left as it was.
    if (item == nullptr)
        return LB_ERR;
    text = item->text;
    return text.GetLength();
}

int TextLength(HWND list, int index)
{
    const TListItem* item = Item(list, index);
    return item != nullptr ? item->text.GetLength() : LB_ERR;
}

int SetData(HWND list, int index, DWORD_PTR data)
{
    TListItem* item = Item(list, index);
    if (item == nullptr)
        return LB_ERR;
    item->data = data;
    return 0;
}

DWORD_PTR Data(HWND list, int index)
{
    const TListItem* item = Item(list, index);
    // The failure value is -1 as an unsigned number, so an entry whose data is that same number
    // looks like a missing one.
    return item != nullptr ? item->data : static_cast<DWORD_PTR>(LB_ERR);
}

} // namespace ListItems

void UserSetListSelection(HWND list, const std::vector<int>& selected)
{
    TListState* state = StateOf(list);
    if (state == nullptr || !ListItems::SelectsSeveral(list))
        return;
    bool changed = false;
    for (int index = 0; index < static_cast<int>(state->items.size()); ++index) {
        TListItem& item = state->items[static_cast<std::size_t>(index)];
        // Entries not named are deselected, and indices outside the list match nothing and have no
        // effect.
        const bool chosen = std::find(selected.begin(), selected.end(), index) != selected.end();
        changed = changed || item.selected != chosen;
        item.selected = chosen;
    }
    // Setting the selection it already has neither redraws nor notifies.
    if (!changed)
        return;
    ShowControlChange(list, CONTROL_SELECTION);
    if (WindowSystem().Find(list)->style & LBS_NOTIFY)
        NotifyParent(list, LBN_SELCHANGE);
}

void UserChooseDropDownEntry(HWND combo, int index)
{
    const TListState* state = StateOf(combo);
    // UserSelectListItem returns early when the entry is already selected, so that case is
    // notified here directly. Every other choice goes through it and is notified there.
    if (state != nullptr && IsWindowOfClass(combo, WC_COMBOBOX) && state->selection == index && IsIndex(*state, index))
        NotifyParent(combo, CBN_SELCHANGE);
    else
        UserSelectListItem(combo, index);
}

void UserSelectListItem(HWND list, int index)
{
    TListState* state = StateOf(list);
    const TWindowRecord* record = WindowSystem().Find(list);
    if (state == nullptr || !IsIndex(*state, index))
        return;
    if (ListItems::SelectsSeveral(list)) {
        std::vector<int> selected;
        // A negative key state means the key is down.
        const bool toggles = (record->style & LBS_MULTIPLESEL) || GetKeyState(VK_CONTROL) < 0;
        for (int entry = 0; entry < static_cast<int>(state->items.size()); ++entry) {
            const bool wasSelected = state->items[static_cast<std::size_t>(entry)].selected;
            // The clicked entry ends up selected unless a toggle turns it off; the others survive
            // only when toggling. With 0 and 2 selected, a toggling click on 2 leaves 0, a
            // toggling click on 1 gives 0, 1 and 2, and a plain click on 2 leaves 2 alone.
            if (entry == index ? !(toggles && wasSelected) : toggles && wasSelected)
                selected.push_back(entry);
        }
        // The caret moves before the notification, so the parent's handler already sees the
        // clicked entry, and it moves even if the set of selected entries stays the same.
        state->selection = index;
        UserSetListSelection(list, selected);
        return;
    }
    if (state->selection == index)
        return;
    state->selection = index;
    ShowSelection(list);
    // A combo box notifies whatever its style; a list box does so only with LBS_NOTIFY.
    if (IsWindowOfClass(list, WC_COMBOBOX))
        NotifyParent(list, CBN_SELCHANGE);
    else if (record->style & LBS_NOTIFY)
        NotifyParent(list, LBN_SELCHANGE);
}

void UserToggleListCheck(HWND list, int index)
{
    TListItem* item = ListItems::Item(list, index);
    if (item == nullptr)
        return;
    item->checked = !item->checked;
    ShowControlChange(list, CONTROL_VALUES);
    // Sent without looking at LBS_NOTIFY, unlike a change of selection.
    NotifyParent(list, CLBN_CHKCHANGE);
}

void UserEditComboText(HWND combo, const CString& text)
{
    TWindowRecord* record = WindowSystem().Find(combo);
    // On the platform CBS_DROPDOWNLIST is 3 and CBS_DROPDOWN is 2, so masking with the first and
    // comparing with the second lets only the editable drop-down kind through. Unchanged text ends
    // here too, without a notification.
    if (record == nullptr || !IsWindowOfClass(combo, WC_COMBOBOX) || (record->style & CBS_DROPDOWNLIST) != CBS_DROPDOWN || record->text == text)
        return;
    record->text = text;
    NotifyParent(combo, CBN_EDITCHANGE);
}
