#pragma once
// The drop-down list of a grid window's drop-list items. Enter commits the choice through the
// grid, Esc closes the list with the choice it had; the arrow keys move it without committing (a choice made with the mouse commits at
// once, through the grid). While it has the focus it holds the mouse capture: a click outside
// it commits and is passed on to the window under the mouse, with the forwarding flag set so
// that the item the click lands on does not open the list again; a click on its scroll bar
// works the bar.

#include "framework/ui/GridEditorWnd.h"
#include "platform/wnd/ListBox.h"

class CPropertyListBoxWnd : public TGridEditorWnd<CListBox, CPropertyListBoxCtrl> {
public:
    using TGridEditorWnd::TGridEditorWnd;

    void ResetContent() override { CListBox::ResetContent(); }
    void AddString(const CString& text) override { CListBox::AddString(text); }
    void SetCurSel(int index) override { CListBox::SetCurSel(index); }
    int GetCurSel() const override { return CListBox::GetCurSel(); }
    BOOL IsForwardingClick() const override { return m_forwarding; }

protected:
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    BOOL m_forwarding = FALSE;
};
