/*
 * Creates a bar's window, keeps its CBRS_ bits apart from the window style, and passes idle-time
 * command updates to the frame the bar serves.
 */
#include "platform/wnd/ControlBar.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/FrameWnd.h"

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    MessageEntry(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI),
END_MESSAGE_MAP()

DWORD CControlBar::GetDockingSide() const
{
    // When several sides are set the first in this order wins; with none the bar counts as docked
    // at the top.
    for (const DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
        if (m_barStyle & side)
            return side;
    }
    return CBRS_ALIGN_TOP;
}

BOOL CControlBar::CreateBar(LPCTSTR className, CWnd* parent, DWORD style, UINT id)
{
    m_barStyle = style & CBRS_ALL;
    return CWnd::Create(className, nullptr, (style & ~CBRS_ALL) | WS_CHILD, CRect(), parent, id);
}

CFrameWnd* CControlBar::GetTargetFrame() const
{
    // An owner that is itself a frame takes precedence over the parent frame.
    if (auto* owner = dynamic_cast<CFrameWnd*>(GetOwner()))
        return owner;
    return GetParentFrame();
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM)
{
    if (IsWindowVisible()) {
        if (CFrameWnd* target = GetTargetFrame())
            OnUpdateCmdUI(target, disableIfNoHandler != 0 ? TRUE : FALSE);
    }
    return 0;
}
