#pragma once
// The one in-place edit control of an editable grid. Once its grid first begins an edit, Tab,
// Enter, Esc and the four arrows go to the grid (move on, commit, cancel, move by a cell) and
// never reach the control, so the arrows move between cells, not the caret. While it has the
// focus it holds the mouse capture: a click outside it commits first and is then posted to the
// window under the mouse, or dropped when the grid refuses the text. Losing the focus commits.

#include "platform/wnd/Edit.h"

class CSimpleGridBase;

class CSimpleGridEditCtrl : public CEdit {
public:
    void SetOwnerGrid(CSimpleGridBase* grid) { m_grid = grid; }
    CSimpleGridBase* GetOwnerGrid() const { return m_grid; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
    void OnSetFocus(CWnd* oldWindow) override;
    void OnKillFocus(CWnd* newWindow) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    bool HasFocus() const { return CWnd::GetFocus() == this; }

    CSimpleGridBase* m_grid = nullptr;
};
