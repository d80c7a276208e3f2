#pragma once
// The in-place edit control of a grid window. Tab, Enter and Esc go to the grid (move on,
// commit, cancel) and never reach the control. While it has the focus it holds the mouse
// capture: a click outside it asks the grid to commit first, and is dropped when the grid
// refuses the value, or else passed on to the window under the mouse.

#include "framework/ui/GridEditorWnd.h"
#include "platform/wnd/Edit.h"

class CPropertyEditWnd : public TGridEditorWnd<CEdit, CPropertyEditCtrl2> {
public:
    using TGridEditorWnd::TGridEditorWnd;

    void SetMargins(int left, int right) override { CEdit::SetMargins(left, right); }
    void SetWindowText(const CString& text) override { CWnd::SetWindowText(text); }
    CString GetWindowText() const override;
    void SetSel(int start, int end) override { CEdit::SetSel(start, end); }
    void GetSel(int& start, int& end) const override { CEdit::GetSel(start, end); }

protected:
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
};
