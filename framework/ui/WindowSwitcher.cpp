/*
 * Stores child windows in a map by key and switches between them by showing one and hiding the
 * rest. Hidden windows are still placed along with the others at each change of size or place, so
 * ShowWindow has no layout to do.
 */
#include "framework/ui/WindowSwitcher.h"

#include "platform/ui/WindowStyles.h"

#include <algorithm>

CWindowSwitcher::~CWindowSwitcher() = default;

BOOL CWindowSwitcher::AddWindow(int key, CWnd* window, BOOL owns, const CString& title, BOOL show, BOOL create)
{
    if (window == nullptr || m_children.count(key) != 0)
        return FALSE;
    if (create && !window->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, static_cast<UINT>(key)))
        return FALSE;
    TChildInfo& child = m_children[key];
    child.title = title;
    child.window = window;
    // Ownership belongs to one record: pass owns for just one key of a shared window, and let the
    // records under its other keys go no later than that one, since they hold plain pointers.
    if (owns)
        child.owned.reset(window);
    PositionContent(window);
    if (show)
        ShowWindow(key);
    return TRUE;
}

BOOL CWindowSwitcher::ShowWindow(int key)
{
    const auto shown = m_children.find(key);
    if (shown == m_children.end())
        return FALSE;
    for (const auto& [other, child] : m_children) {
        // Compares windows, not keys, so a window stored under a second key too is not hidden by
        // that other record. One without a handle yet is skipped.
        if (child.window != shown->second.window && child.window->m_hWnd != nullptr)
            child.window->CWnd::ShowWindow(SW_HIDE);
    }
    if (shown->second.window->m_hWnd != nullptr)
        shown->second.window->CWnd::ShowWindow(SW_SHOW);
    m_title = shown->second.title;
    Invalidate();
    return TRUE;
}

BOOL CWindowSwitcher::RemoveWindow(int key)
{
    return m_children.erase(key) != 0 ? TRUE : FALSE;
}

void CWindowSwitcher::RemoveAll()
{
    m_children.clear();
}

BOOL CWindowSwitcher::MoveKey(int from, int to)
{
    const auto found = m_children.find(from);
    if (found == m_children.end() || m_children.count(to) != 0)
        return FALSE;
    // Moving the map node carries title, window and ownership over without a copy; the window
    // keeps its old control id.
    auto node = m_children.extract(found);
    node.key() = to;
    m_children.insert(std::move(node));
    return TRUE;
}

CWnd* CWindowSwitcher::GetWindow(int key) const
{
    const auto found = m_children.find(key);
    return found != m_children.end() ? found->second.window : nullptr;
}

CWnd* CWindowSwitcher::GetCurrentWindow() const
{
    for (const auto& [key, child] : m_children) {
        if (child.window->m_hWnd != nullptr && child.window->IsWindowVisible())
            return child.window;
    }
    return nullptr;
}

bool CWindowSwitcher::Owns(const CWnd* window) const
{
    return std::any_of(m_children.begin(), m_children.end(),
                       [window](const auto& entry) { return entry.second.owned.get() == window; });
}

void CWindowSwitcher::OnWindowPosChanged(WINDOWPOS* windowPos)
{
    CTitledWnd::OnWindowPosChanged(windowPos);
    for (const auto& [key, child] : m_children)
        PositionContent(child.window);
}
