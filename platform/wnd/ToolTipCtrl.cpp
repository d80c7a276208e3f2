/*
 * Keeps a tip window's tools, position and colour in the TToolTipState attached to it, and
 * announces changes that affect the display with ShowControlChange. A tool is identified by its
 * window and id together. A caller adds the tool, sets text and position, and then activates
 * tracking; Shown answers the tool to display from the resulting state.
 */
#include "platform/wnd/ToolTipCtrl.h"

#include "platform/ui/WindowStyles.h"

#include <algorithm>

namespace {

// The pointer leads into the tools vector and is valid only until a tool is added or removed.
TToolTipTool* FindTool(TToolTipState& state, HWND window, UINT_PTR id)
{
    const auto found = std::find_if(state.tools.begin(), state.tools.end(),
                                    [&](const TToolTipTool& tool) { return tool.window == window && tool.id == id; });
    return found != state.tools.end() ? &*found : nullptr;
}

} // namespace

// Null while the control is inactive, while no tool is tracked (-1), or when the index lies beyond
// the tools.
const TToolTipTool* TToolTipState::Shown() const
{
    return active && tracked >= 0 && tracked < static_cast<int>(tools.size()) ? &tools[static_cast<std::size_t>(tracked)] : nullptr;
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, CRect(), parent, 0);
}

BOOL CToolTipCtrl::AddTool(const TOOLINFO* info)
{
    TToolTipState* state = ControlStateOf<TToolTipState>(m_hWnd);
    // A second tool with the same window and id is refused, so FindTool has at most one match.
    if (state == nullptr || info == nullptr || FindTool(*state, info->hwnd, info->uId) != nullptr)
        return FALSE;
    state->tools.push_back({info->uFlags, info->hwnd, info->uId, CRect(info->rect.left, info->rect.top, info->rect.right, info->rect.bottom), CString(info->lpszText != nullptr ? info->lpszText : "")});
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCTSTR text, LPCRECT rect, UINT_PTR id)
{
    TOOLINFO info;
    info.hwnd = window != nullptr ? window->GetSafeHwnd() : nullptr;
    info.uId = id;
    info.lpszText = text;
    // Without a rectangle the tool covers the client area its window has now; a later resize does
    // not change it.
    if (rect != nullptr)
        info.rect = *rect;
    else if (window != nullptr)
        window->GetClientRect(&info.rect);
    return AddTool(&info);
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR id)
{
    TToolTipState* state = ControlStateOf<TToolTipState>(m_hWnd);
    TToolTipTool* tool = state != nullptr ? FindTool(*state, window != nullptr ? window->GetSafeHwnd() : nullptr, id) : nullptr;
    if (tool == nullptr)
        return;
    tool->text = text != nullptr ? text : "";
    ShowControlChange(m_hWnd, CONTROL_VALUES);
}

void CToolTipCtrl::TrackPosition(int x, int y)
{
    if (TToolTipState* state = ControlStateOf<TToolTipState>(m_hWnd)) {
        state->position = CPoint(x, y);
        ShowControlChange(m_hWnd, CONTROL_VALUES);
    }
}

void CToolTipCtrl::TrackActivate(BOOL activate, CWnd* window, UINT_PTR id)
{
    TToolTipState* state = ControlStateOf<TToolTipState>(m_hWnd);
    const TToolTipTool* tool = state != nullptr ? FindTool(*state, window != nullptr ? window->GetSafeHwnd() : nullptr, id) : nullptr;
    if (tool == nullptr)
        return;
    // Kept as an index, which stays right when adding a tool moves the vector's storage.
    // Deactivating any known tool clears the tracking, even if another one is tracked; an unknown
    // tool changes nothing.
    state->tracked = activate ? static_cast<int>(tool - state->tools.data()) : -1;
    ShowControlChange(m_hWnd, CONTROL_VALUES);
}

void CToolTipCtrl::SetTipTextColor(COLORREF color)
{
    if (TToolTipState* state = ControlStateOf<TToolTipState>(m_hWnd)) {
        state->textColor = color;
        ShowControlChange(m_hWnd, CONTROL_VALUES);
    }
}

// A switch for the whole control, apart from TrackActivate: the tracked index is kept, so
// switching back on makes Shown answer the same tool again.
void CToolTipCtrl::Activate(BOOL activate)
{
    if (TToolTipState* state = ControlStateOf<TToolTipState>(m_hWnd)) {
        state->active = activate != FALSE;
        ShowControlChange(m_hWnd, CONTROL_VALUES);
    }
}
