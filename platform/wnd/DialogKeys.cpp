/*
 * Turns key-down messages into a dialog's focus moves and button clicks. IsDialogMessage asks the
 * focused control through WM_GETDLGCODE which keys it wants, then hands the others to the Tab,
 * Enter, Esc or mnemonic path. The searches walk the child list of the dialog's window record, so
 * its order is both the tab order and the mnemonic order.
 */
#include "platform/wnd/DialogKeys.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/Wnd.h"

#include <cctype>

namespace {

bool IsShownAndEnabled(const TWindowRecord& control)
{
    return (control.style & WS_VISIBLE) && !(control.style & WS_DISABLED);
}

// The dialog's children in their order, and the place of the one that holds the window (-1).
std::vector<HWND> DialogChildren(HWND dialog, HWND holding, int& place)
{
    const TWindowRecord* record = WindowSystem().Find(dialog);
    // A copy, so that messages sent while a caller walks the list cannot upset the walk; callers
    // look each handle up again.
    std::vector<HWND> children = record != nullptr ? record->children : std::vector<HWND>();
    place = -1;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A focus deep inside a composite control counts as the dialog's direct child that
        // contains it.
        if (holding != nullptr && IsInSubtree(holding, children[i]))
            place = static_cast<int>(i);
    }
    return children;
}

UINT DialogCodeOf(HWND control, MSG* msg)
{
    return static_cast<UINT>(::SendMessage(control, WM_GETDLGCODE, msg != nullptr ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}

HWND DialogItem(HWND dialog, int id)
{
    CWnd* wnd = CWnd::FromHandle(dialog);
    CWnd* item = wnd != nullptr ? wnd->GetDlgItem(id) : nullptr;
    return item != nullptr ? item->GetSafeHwnd() : nullptr;
}

bool IsDisabled(HWND window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    return record != nullptr && (record->style & WS_DISABLED);
}

// Enter: the focused push button, else the default one; a disabled one takes nothing.
void PressDefaultButton(HWND dialog, HWND focus, UINT focusCode)
{
    if (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        UserClickedButton(focus);
        return;
    }
    // Stays IDOK when no child has the BS_DEFPUSHBUTTON kind.
    int id = IDOK;
    if (const TWindowRecord* record = WindowSystem().Find(dialog)) {
        for (HWND child : record->children) {
            if (IsWindowOfClass(child, WC_BUTTON) && ButtonKind(child) == BS_DEFPUSHBUTTON) {
                id = static_cast<int>(WindowSystem().Find(child)->id);
                break;
            }
        }
    }
    const HWND button = DialogItem(dialog, id);
    // A handle without a window record does not count as disabled, so the command is sent even
    // when the dialog has no button with this id.
    if (IsDisabled(button))
        return;
    ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, static_cast<int>(BN_CLICKED)), reinterpret_cast<LPARAM>(button));
}

void PressCancel(HWND dialog)
{
    const HWND button = DialogItem(dialog, IDCANCEL);
    if (IsDisabled(button))
        return;
    ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, static_cast<int>(BN_CLICKED)), reinterpret_cast<LPARAM>(button));
}

// Alt and the key: the first control after the focus, wrapping, whose text marks the key.
bool PressMnemonic(HWND dialog, HWND focus, UINT key)
{
    int place = -1;
    const std::vector<HWND> children = DialogChildren(dialog, focus, place);
    const int count = static_cast<int>(children.size());
    for (int step = 1; step <= count; ++step) {
        // With 5 children and the focus in child 3, the steps visit 4, 0, 1, 2 and 3, so the
        // focused control is tried last. Without a focused child place is -1, and step 1 gives (-1
        // + 1 + 5) % 5 = 0.
        const HWND child = children[static_cast<std::size_t>((place + step + count) % count)];
        const TWindowRecord* record = WindowSystem().Find(child);
        if (record == nullptr || !IsShownAndEnabled(*record) || MnemonicOf(record->text) != static_cast<char>(key))
            continue;
        const UINT code = DialogCodeOf(child, nullptr);
        if (code & DLGC_STATIC) {
            // With SS_NOPREFIX the "&" is ordinary text and marks no key.
            if ((record->style & SS_NOPREFIX) && IsWindowOfClass(child, WC_STATIC))
                continue;
            if (const HWND next = NextTabStop(dialog, child, false))
                FocusDialogControl(next);
            // The key counts as used even when no tab stop could take the focus.
            return true;
        }
        // A match in another kind of control, such as an edit whose contents happen to hold "&",
        // is passed over.
        if (!(code & DLGC_BUTTON))
            continue;
        // Check boxes and radio buttons take the focus before the click; a push button is clicked
        // with the focus left where it was.
        if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
            FocusDialogControl(child);
        UserClickedButton(child);
        return true;
    }
    return false;
}

bool IsMnemonicKey(UINT key)
{
    // The virtual-key codes of letters and digits equal their upper-case ASCII characters, which
    // lets PressMnemonic compare the key with MnemonicOf directly.
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

} // namespace

void FocusDialogControl(HWND control)
{
    if (!::IsWindow(control))
        return;
    ::SetFocus(control);
    // DLGC_HASSETSEL is how an edit makes itself known; the range 0 to -1 selects its whole text.
    if (DialogCodeOf(control, nullptr) & DLGC_HASSETSEL)
        SetEditSelection(control, 0, -1);
}

HWND NextTabStop(HWND dialog, HWND from, bool previous)
{
    int place = -1;
    const std::vector<HWND> children = DialogChildren(dialog, from, place);
    const int count = static_cast<int>(children.size());
    // Starts just outside the list, so that step 1 lands on child 0 going forward or on child
    // count - 1 going back.
    if (place < 0)
        place = previous ? count : -1;
    for (int step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count: going back
        // from child 0 of 4, step 1 gives (-1 + 4) % 4 = 3. The last step returns to the starting
        // child, so a lone tab stop is found again.
        const int index = ((previous ? place - step : place + step) % count + count) % count;
        const HWND child = children[static_cast<std::size_t>(index)];
        const TWindowRecord* record = WindowSystem().Find(child);
        if (record != nullptr && IsShownAndEnabled(*record) && (record->style & WS_TABSTOP))
            return child;
    }
    return nullptr;
}

char MnemonicOf(const CString& text)
{
    // Stops one short of the end, so a trailing "&" marks nothing.
    for (int i = 0; i + 1 < text.GetLength(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        // Steps over the second "&" so it cannot start a mark of its own: "A&&B&C" marks C.
        ++i;
    }
    return 0;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    const HWND focus = msg->hwnd;
    // A dialog that has the focus itself is not asked, so it claims no keys.
    const UINT code = focus != dialog ? DialogCodeOf(focus, msg) : 0;
    if (code & DLGC_WANTALLKEYS)
        return FALSE;
    const auto key = static_cast<UINT>(msg->wParam);
    // With Alt down a key is a mnemonic or is left alone; Alt with Tab, Enter or Esc does not
    // reach the switch below.
    if (GetKeyState(VK_MENU) < 0)
        return IsMnemonicKey(key) && PressMnemonic(dialog, focus, key) ? TRUE : FALSE;
    switch (key) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return FALSE;
        if (const HWND next = NextTabStop(dialog, focus, GetKeyState(VK_SHIFT) < 0))
            FocusDialogControl(next);
        // Tab is used up even when there is no tab stop to move to.
        return TRUE;
    case VK_RETURN: PressDefaultButton(dialog, focus, code); return TRUE;
    case VK_ESCAPE: PressCancel(dialog); return TRUE;
    default: return FALSE;
    }
}
