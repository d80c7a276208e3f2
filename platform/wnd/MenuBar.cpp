/*
 * Keeps a bar's menu handle in the window's TMenuBarState and carries the user's work on the bar
 * to its frame. The peer calls the free functions, which find the frame through FrameOf and
 * message it. While a popup shows, the open flag holds the shared modal level one higher.
 */
#include "platform/wnd/MenuBar.h"

#include "platform/wnd/DialogKeys.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/Menu.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/WindowClass.h"

#include <cctype>

namespace {

HWND FrameOf(HWND menuBar)
{
    CWnd* bar = CWnd::FromHandle(menuBar);
    CWnd* owner = bar != nullptr ? bar->GetOwner() : nullptr;
    return owner != nullptr ? owner->GetSafeHwnd() : nullptr;
}

// Acts on a change alone, so moving between popups counts once: open, open, close moves the level
// by +1, 0, -1.
void SetOpen(HWND menuBar, bool open)
{
    TMenuBarState* state = ControlStateOf<TMenuBarState>(menuBar);
    if (state == nullptr || state->open == open)
        return;
    state->open = open;
    WindowSystem().m_modalLevel += open ? 1 : -1;
}

} // namespace

BOOL CMFCMenuBar::Create(CWnd* parent, DWORD style, UINT id)
{
    static const bool registered = (RegisterWindowClass({MENUBAR_CLASS, 0, LoadCursor(nullptr, IDC_ARROW), std::nullopt}), true);
    (void)registered;
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    if (!CreateBar(MENUBAR_CLASS, parent, style, id))
        return FALSE;
    // Comes after CreateBar, since the state is found through m_hWnd; a parent that is no
    // CFrameWnd gives a bar without a menu.
    CreateFromMenu(frame != nullptr ? frame->m_hMenuDefault : nullptr);
    return TRUE;
}

void CMFCMenuBar::CreateFromMenu(HMENU menu)
{
    if (TMenuBarState* state = ControlStateOf<TMenuBarState>(m_hWnd)) {
        state->menu = menu;
        ShowControlChange(m_hWnd, CONTROL_ITEMS);
    }
}

HMENU CMFCMenuBar::GetHMenu() const
{
    const TMenuBarState* state = ControlStateOf<TMenuBarState>(m_hWnd);
    return state != nullptr ? state->menu : nullptr;
}

void CMFCMenuBar::OpenMenuByKey(char mnemonic)
{
    CMenu* menu = CMenu::FromHandle(GetHMenu());
    if (menu == nullptr)
        return;
    // 0 stays 0 and then fits the first popup; the unsigned char step keeps toupper defined for
    // negative chars.
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(mnemonic)));
    int index = -1;
    for (int position = 0; position < menu->GetMenuItemCount() && index < 0; ++position) {
        CString text;
        menu->GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        if (menu->GetSubMenu(position) != nullptr && (wanted == 0 || MnemonicOf(text) == wanted))
            index = position;
    }
    if (index < 0)
        return;
    const TWindowRecord* record = WindowSystem().Find(m_hWnd);
    if (record->peer->OpenMenu(index))
        return;
    // A peer without a bar of its own: the popup shows below the bar.
    CRect bar;
    GetWindowRect(&bar);
    // The frame is the owner, so the popup's messages go to it and not to the bar.
    menu->GetSubMenu(index)->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, bar.left, bar.bottom, CWnd::FromHandle(FrameOf(m_hWnd)));
}

CSize CMFCMenuBar::CalcFixedLayout(BOOL, BOOL)
{
    return CSize(0, GetSystemMetrics(SM_CYMENU));
}

void MenuBarPopupOpening(HWND menuBar, HMENU popup, int index)
{
    // A nested popup gives its index in its own parent, so the handle is compared too: one at
    // index 1 inside another popup differs from the bar's popup 1 and leaves the flag alone.
    if (const TMenuBarState* state = ControlStateOf<TMenuBarState>(menuBar); state != nullptr && GetSubMenu(state->menu, index) == popup)
        SetOpen(menuBar, true);
    ::SendMessage(FrameOf(menuBar), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, FALSE));
}

void MenuBarItemHighlighted(HWND menuBar, HMENU menu, int position)
{
    NotifyMenuItemHighlighted(FrameOf(menuBar), menu, position);
}

void MenuBarClosed(HWND menuBar)
{
    SetOpen(menuBar, false);
    ::SendMessage(FrameOf(menuBar), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
}

// Posted, so the command runs from the message loop after the peer's call has returned.
void MenuBarItemChosen(HWND menuBar, UINT command)
{
    ::PostMessage(FrameOf(menuBar), WM_COMMAND, MAKEWPARAM(static_cast<int>(command), 0), 0);
}
