/*
 * Blocks the program's top-level windows around a modal window and lets them go again. The scope's
 * constructor disables the owner and then the rest through EnableModeless, and its destructor
 * undoes both before it sees to activation and focus. The lists of disabled windows sit on one
 * stack shared by the whole program, so each TRUE must follow its FALSE, last in, first out.
 */
#include "platform/wnd/ModalScope.h"

#include "platform/wnd/WinApp.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/Wnd.h"

namespace {

// The windows each EnableModeless(FALSE) disabled, innermost last.
std::vector<std::vector<HWND>>& ModelessDisabled()
{
    static std::vector<std::vector<HWND>> disabled;
    return disabled;
}

} // namespace

CWnd* ModalOwnerOf(CWnd* parent)
{
    CWnd* window = parent != nullptr ? parent : AfxGetMainWnd();
    return window != nullptr ? window->GetTopLevelParent() : nullptr;
}

void EnableModeless(BOOL enable, HWND keep)
{
    auto& stack = ModelessDisabled();
    if (enable) {
        if (stack.empty())
            return;
        for (HWND window : stack.back()) {
            if (CWnd* wnd = CWnd::FromHandle(window))
                wnd->EnableWindow(TRUE);
        }
        stack.pop_back();
        return;
    }
    std::vector<HWND> disabled;
    for (HWND window : WindowSystem().TopLevelWindows()) {
        CWnd* wnd = CWnd::FromHandle(window);
        // Windows already disabled stay off the list, so the matching TRUE does not enable one
        // that was disabled for another reason.
        if (window != keep && wnd != nullptr && wnd->IsWindowEnabled()) {
            wnd->EnableWindow(FALSE);
            disabled.push_back(window);
        }
    }
    stack.push_back(std::move(disabled));
}

CModalScope::CModalScope(HWND modal, CWnd* owner)
    : m_modal(modal), m_owner(owner != nullptr ? owner->GetSafeHwnd() : nullptr), m_focus(::GetFocus())
{
    // The owner goes first, so EnableModeless finds it disabled and does not list it;
    // m_ownerDisabled alone decides whether the destructor enables it.
    if (owner != nullptr && owner->IsWindowEnabled()) {
        owner->EnableWindow(FALSE);
        m_ownerDisabled = true;
    }
    EnableModeless(FALSE, modal);
}

CModalScope::~CModalScope()
{
    EnableModeless(TRUE);
    CWnd* owner = CWnd::FromHandle(m_owner);
    if (owner == nullptr)
        return;
    if (m_ownerDisabled)
        owner->EnableWindow(TRUE);
    const HWND active = GetActiveWindow();
    if (active == nullptr || active == m_modal)
        owner->SetActiveWindow();
    CWnd* focus = CWnd::FromHandle(m_focus);
    if (::GetFocus() == nullptr && focus != nullptr && focus->IsWindowEnabled())
        focus->SetFocus();
}
