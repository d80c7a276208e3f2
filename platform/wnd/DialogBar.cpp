/*
 * Builds a control bar from a registered dialog template and keeps its controls in step with the
 * frame's command handlers. Create makes the bar's own window first, because the font and the base
 * units are measured on that window's device; the controls are then placed with them. Idle updates
 * wrap a control in a short-lived query that the frame's handlers answer, and commands travel the
 * other way, to the frame.
 */
#include "platform/wnd/DialogBar.h"

#include "platform/wnd/CmdUI.h"
#include "platform/wnd/Dialog.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/DialogUnits.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/WindowSystem.h"

namespace {

// The enable query of one control of the bar: it enables the control and sets its text.
class CDialogBarCmdUI : public CCmdUI {
public:
    explicit CDialogBarCmdUI(CWnd& control) : CCmdUI(static_cast<UINT>(control.GetDlgCtrlID())), m_control(control) {}

    void Enable(BOOL on) override
    {
        CCmdUI::Enable(on);
        m_control.EnableWindow(on);
    }
    void SetText(LPCTSTR text) override
    {
        CCmdUI::SetText(text);
        m_control.SetWindowText(text);
    }

private:
    CWnd& m_control;
};

} // namespace

BOOL CDialogBar::Create(CWnd* parent, UINT templateId, DWORD style, UINT id)
{
    const TDialogTemplate* dialogTemplate = FindDialogResource(templateId);
    if (dialogTemplate == nullptr || !CreateBar(nullptr, parent, style | WS_CHILD | WS_VISIBLE, id))
        return FALSE;
    const std::unique_ptr<CDC> dc = WindowSystem().Find(m_hWnd)->peer->GetDC();
    m_font = PointFont(*dc, dialogTemplate->faceName, dialogTemplate->pointSize);
    const CSize baseUnits = GetDialogBaseUnits(*dc, m_font);
    // Kept in pixels for CalcFixedLayout: with base units 6 by 13, a template 16 units high gives
    // 16 * 13 / 8 = 26.
    m_size = DialogUnitsToPixels(CRect(0, 0, dialogTemplate->cx, dialogTemplate->cy), baseUnits).Size();
    SetFont(&m_font, FALSE);
    if (!MakeDialogControls(*this, dialogTemplate->items, m_font, baseUnits)) {
        // Takes down the controls already made too, so a failed Create leaves no half-filled bar.
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL, BOOL horizontal)
{
    return horizontal ? CSize(32767, m_size.cy) : CSize(m_size.cx, 32767);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    for (CWnd* control = GetWindow(GW_CHILD); control != nullptr; control = control->GetWindow(GW_HWNDNEXT)) {
        // Ids such as IDC_STATIC (-1) name no command; querying them would let the update disable
        // plain labels.
        if (control->GetDlgCtrlID() <= 0)
            continue;
        CDialogBarCmdUI query(*control);
        query.DoUpdate(target, disableIfNoHandler);
    }
}

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM)
{
    CFrameWnd* frame = GetTargetFrame();
    if (frame == nullptr)
        return FALSE;
    // Only the id goes on, with notification code 0 and no control handle, which is the form of a
    // menu command.
    frame->SendMessage(WM_COMMAND, LOWORD(wParam), 0);
    return TRUE;
}
