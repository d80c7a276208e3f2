/*
 * Extends the status bar with panes inserted at run time and windows laid over panes. Hosted
 * windows are remembered by pane id, not index, so they find their pane again after an insertion
 * shifts it. Insertion, attachment and resizing all end in LayoutPaneControls, which works out
 * each window's rectangle afresh from the bar's current panes.
 */
#include "app/core/ExtStatusControlBar.h"

#include "platform/wnd/SystemMetrics.h"

BOOL CExtStatusControlBar::InsertPane(UINT id, int index)
{
    const int count = GetCount();
    // An index equal to the count appends. A second pane with the same id is refused because
    // CommandToIndex could not tell the two apart.
    if (index < 0 || index > count || CommandToIndex(id) >= 0)
        return FALSE;
    std::vector<CMFCStatusBarPaneInfo> panes(static_cast<size_t>(count) + 1);
    std::vector<CString> texts(panes.size());
    for (int each = 0; each <= count; ++each) {
        CMFCStatusBarPaneInfo& pane = panes[static_cast<size_t>(each)];
        if (each == index) {
            pane.nID = id;
            continue;
        }
        // Maps a new position to the old one. With three panes and index 1, new positions 0, 2 and
        // 3 take old panes 0, 1 and 2.
        const int old = each < index ? each : each - 1;
        GetPaneInfo(old, pane);
        texts[static_cast<size_t>(each)] = GetPaneText(old);
        // The text is held in texts instead, so nothing depends on a pointer obtained before
        // SetIndicators rebuilds the panes.
        pane.lpszText = nullptr;
    }
    std::vector<UINT> ids;
    for (const CMFCStatusBarPaneInfo& pane : panes)
        ids.push_back(pane.nID);
    SetIndicators(ids.data(), static_cast<int>(ids.size()));
    for (int each = 0; each <= count; ++each) {
        // The new pane keeps what SetIndicators gave it.
        if (each == index)
            continue;
        CMFCStatusBarPaneInfo& pane = panes[static_cast<size_t>(each)];
        const CString& text = texts[static_cast<size_t>(each)];
        pane.lpszText = text.IsEmpty() ? nullptr : text.GetString();
        WritePaneInfo(each, pane);
    }
    LayoutPaneControls();
    return TRUE;
}

BOOL CExtStatusControlBar::AttachPaneControl(HWND window, UINT id, BOOL destroyWithBar)
{
    if (CommandToIndex(id) < 0)
        return FALSE;
    m_hosted.push_back({window, id, destroyWithBar});
    LayoutPaneControls();
    return TRUE;
}

BOOL CExtStatusControlBar::ReadPaneInfo(int index, CMFCStatusBarPaneInfo& info) const
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    GetPaneInfo(index, info);
    // Empty text becomes null, the form WritePaneInfo also accepts for an empty pane.
    if (info.lpszText != nullptr && *info.lpszText == '\0')
        info.lpszText = nullptr;
    return TRUE;
}

BOOL CExtStatusControlBar::WritePaneInfo(int index, const CMFCStatusBarPaneInfo& info)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    SetPaneInfo(index, info.nID, info.nStyle, info.cxText);
    // Matches against the id just written, so when a pane's id changes, the windows attached to
    // the new id are the ones switched.
    for (const THostedWindow& hosted : m_hosted) {
        if (hosted.paneId == info.nID && IsWindow(hosted.window))
            CWnd::FromHandle(hosted.window)->EnableWindow((info.nStyle & SBPS_DISABLED) == 0);
    }
    SetPaneText(index, info.lpszText != nullptr ? info.lpszText : "");
    return TRUE;
}

void CExtStatusControlBar::LayoutPaneControls()
{
    CRect client;
    GetClientRect(&client);
    const int edge = GetSystemMetrics(SM_CXEDGE);
    for (const THostedWindow& hosted : m_hosted) {
        const int index = CommandToIndex(hosted.paneId);
        if (index < 0 || !IsWindow(hosted.window))
            continue;
        CRect rect;
        GetItemRect(index, &rect);
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        GetPaneInfo(index, id, style, width);
        // Only the last pane gets its right end recomputed. Without stretch, a left of 100, an
        // edge of 2 and a width of 50 give 156, and a bordered pane's window then spans 102 to
        // 154.
        if (index == GetCount() - 1) {
            if (style & SBPS_STRETCH)
                rect.right = client.right - (HasSizeGrip() ? GetSystemMetrics(SM_CXSMSIZE) + edge : 0);
            else
                rect.right = rect.left + 3 * edge + width;
        }
        if (style & SBPS_NOBORDERS)
            rect = CRect(rect.left + edge, rect.top + 1, rect.right - edge, rect.bottom - 1);
        else
            rect.DeflateRect(edge, edge);
        // Growth is applied after the borders are taken off: a growth of 3 turns top 4 and bottom
        // 20 into 1 and 23.
        if (const auto growth = m_growth.find(index); growth != m_growth.end())
            rect = CRect(rect.left, rect.top - growth->second, rect.right, rect.bottom + growth->second);
        CWnd* window = CWnd::FromHandle(hosted.window);
        window->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                             SWP_NOZORDER | SWP_SHOWWINDOW);
        window->Invalidate(TRUE);
        window->UpdateWindow();
    }
}

void CExtStatusControlBar::OnSize(UINT type, int cx, int cy)
{
    // The base class handles the new size first, so that the pane rectangles read by the layout
    // are current.
    CMFCStatusBar::OnSize(type, cx, cy);
    LayoutPaneControls();
}

void CExtStatusControlBar::OnDestroy()
{
    for (const THostedWindow& hosted : m_hosted) {
        // A hosted window may already have been destroyed elsewhere, so its handle is checked
        // before use.
        if (!IsWindow(hosted.window))
            continue;
        CWnd* window = CWnd::FromHandle(hosted.window);
        window->ShowWindow(SW_HIDE);
        if (hosted.destroyWithBar)
            window->DestroyWindow();
    }
    m_hosted.clear();
    CMFCStatusBar::OnDestroy();
}
