#include "platform/wnd/Button.h"

#include "platform/ui/WindowStyles.h"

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
        state->check = check != BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
        ShowControlChange(button, CONTROL_VALUES);
    }
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
}

DWORD ButtonKind(HWND button)
{
    const TWindowRecord* record = WindowSystem().Find(button);
    return record != nullptr ? record->style & BS_TYPEMASK : BS_PUSHBUTTON;
}

void UserClickedButton(HWND button)
{
    TButtonState* state = ControlStateOf<TButtonState>(button);
    const DWORD kind = ButtonKind(button);
    if (state == nullptr || kind == BS_GROUPBOX)
        return;
    if (kind == BS_AUTOCHECKBOX)
        state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    ShowControlChange(button, CONTROL_VALUES);
    NotifyParent(button, BN_CLICKED);
}
