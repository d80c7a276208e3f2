#include "platform/wnd/Button.h"

#include "platform/ui/WindowStyles.h"

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_BUTTON, caption, style, rect, parent, id);
}

int CButton::GetCheck() const
{
    const TButtonState* state = ControlStateOf<TButtonState>(m_hWnd);
    return state != nullptr ? state->check : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    if (TButtonState* state = ControlStateOf<TButtonState>(m_hWnd)) {
        state->check = check != BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
        ShowControlChange(m_hWnd, CONTROL_VALUES);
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
