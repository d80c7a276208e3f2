#pragma once
// What the in-place editors of a grid window share: the editor calls on their native control,
// and the mouse capture held from the moment the editor gets the focus until it loses it (so
// that a click anywhere reaches the editor, which decides what the click does). Losing the
// focus asks the grid to commit. An open editor keeps every key from the dialog around it:
// Enter and Esc end the edit first.

#include "framework/ui/ClickForwarding.h"
#include "framework/ui/PropertyGridEditorHost.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/wnd/Wnd.h"

class CPropertyCtrl2;

BOOL AskGridAfterFocusLoss(CPropertyCtrl2* grid, CWnd* newFocus);

template <class TControl, class TInterface>
class TGridEditorWnd : public TControl, public TInterface {
public:
    explicit TGridEditorWnd(CPropertyGridEditorHost& host) : m_host(host.GetLifetime()) {}

    CPropertyEditorHost* GetHost() const override { return Host(); }
    DWORD GetStyle() const override { return CWnd::GetStyle(); }
    void MoveWindow(const CRect& rect) override { CWnd::MoveWindow(&rect); }
    void SetFont(const CFont& font) override
    {
        m_font = font;
        CWnd::SetFont(&m_font);
    }
    void ShowWindow(BOOL show) override { CWnd::ShowWindow(show ? SW_SHOW : SW_HIDE); }
    BOOL IsWindowVisible() const override { return CWnd::IsWindowVisible(); }
    void SetFocus() override { CWnd::SetFocus(); }
    BOOL HasFocus() const override { return this->m_hWnd != nullptr && CWnd::GetFocus() == this; }

protected:
    // The grid that made the editor; NULL once it is gone.
    CPropertyCtrl2* Grid() const
    {
        CPropertyGridEditorHost* host = Host();
        return host != nullptr ? &host->GetGrid() : nullptr;
    }

    void OnSetFocus(CWnd* oldWindow) override
    {
        TControl::OnSetFocus(oldWindow);
        CWnd::SetCapture();
    }
    void OnKillFocus(CWnd* newWindow) override
    {
        ReleaseCaptureOf(*this);
        AskGridAfterFocusLoss(Grid(), newWindow);
        TControl::OnKillFocus(newWindow);
    }
    UINT OnGetDlgCode() override { return TControl::OnGetDlgCode() | DLGC_WANTALLKEYS; }

private:
    CPropertyGridEditorHost* Host() const
    {
        const auto host = m_host.lock();
        return host != nullptr ? *host : nullptr;
    }

    std::weak_ptr<CPropertyGridEditorHost*> m_host;
    CFont m_font;
};
