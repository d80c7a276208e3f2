/*
 * Implements the check state and clicks of buttons, and the clicks of static texts, by window
 * handle. UserClickedButton carries out the user's click: it changes the check according to
 * ButtonKind, shows the change, then notifies the parent. SetButtonCheck is the program's way in
 * and only stores and shows the check.
 */
#include "platform/wnd/Button.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/WindowTree.h"

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_BUTTON, caption, style, rect, parent, id);
}

int CButton::GetCheck() const
{
    return ButtonCheck(m_hWnd);
}

void CButton::SetCheck(int check)
{
    SetButtonCheck(m_hWnd, check);
}

int ButtonCheck(HWND button)
{
    const TButtonState* state = IsWindowOfClass(button, WC_BUTTON) ? ControlStateOf<TButtonState>(button) : nullptr;
    return state != nullptr ? state->check : BST_UNCHECKED;
}

void SetButtonCheck(HWND button, int check)
{
    if (TButtonState* state = IsWindowOfClass(button, WC_BUTTON) ? ControlStateOf<TButtonState>(button) : nullptr) {
        // Any value but BST_UNCHECKED is stored as BST_CHECKED, so a check set to 2 reads back as
        // 1.
        state->check = check != BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
        ShowControlChange(button, CONTROL_VALUES);
    }
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
}

void StaticClickInput(HWND window, UINT message, LPARAM lParam)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr || !(record->style & SS_NOTIFY))
        return;
    // Holding the mouse brings the release here even when it happens outside the static, where it
    // ends the hold without a click.
    if (message == WM_LBUTTONDOWN) {
        ::SetCapture(window);
        return;
    }
    if (message != WM_LBUTTONUP || ::GetCapture() != window)
        return;
    ::ReleaseCapture();
    if (ClientRectOf(*record).PtInRect(PointFromLParam(lParam)))
        NotifyParent(window, STN_CLICKED);
}

DWORD ButtonKind(HWND button)
{
    const TWindowRecord* record = WindowSystem().Find(button);
    // The kinds are values within the mask, not separate flags, so compare the result with ==.
    return record != nullptr ? record->style & BS_TYPEMASK : BS_PUSHBUTTON;
}

void CheckRadioOfGroup(HWND button)
{
    const TWindowRecord* record = WindowSystem().Find(button);
    const TWindowRecord* parent = record != nullptr ? WindowSystem().Find(record->parent) : nullptr;
    // The loop runs over a copy of the child list, so a change to the parent's own list meanwhile
    // cannot invalidate it. Without a parent the button is still checked.
    if (parent != nullptr)
        for (const HWND sibling : std::vector<HWND>(parent->children))
            if (sibling != button && IsWindowOfClass(sibling, WC_BUTTON) && ButtonKind(sibling) == BS_AUTORADIOBUTTON
                && ButtonCheck(sibling) != BST_UNCHECKED)
                SetButtonCheck(sibling, BST_UNCHECKED);
    SetButtonCheck(button, BST_CHECKED);
}

void UserClickedButton(HWND button)
{
    TButtonState* state = ControlStateOf<TButtonState>(button);
    const DWORD kind = ButtonKind(button);
    if (state == nullptr || kind == BS_GROUPBOX)
        return;
    if (kind == BS_AUTOCHECKBOX)
        state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    if (kind == BS_AUTORADIOBUTTON)
        CheckRadioOfGroup(button);
    ShowControlChange(button, CONTROL_VALUES);
    // Sent last, so that the parent's handler reads the new check: a box clicked at 0 already
    // reads 1.
    NotifyParent(button, BN_CLICKED);
}
