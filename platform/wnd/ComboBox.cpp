/*
 * Keeps a combo box's two heights apart: the window's rectangle covers only the closed field,
 * while droppedHeight in TListState is the height with the list dropped. Text queries go to
 * ListItems.
 */
#include "platform/wnd/ComboBox.h"

#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/WindowTree.h"

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_COMBOBOX, "", style, rect, parent, id);
}

int CComboBox::GetLBText(int index, CString& text) const
{
    return ListItems::Text(m_hWnd, index, text);
}

int CComboBox::GetLBTextLen(int index) const
{
    return ListItems::TextLength(m_hWnd, index);
}

void CComboBox::GetDroppedControlRect(LPRECT rect) const
{
    const TWindowRecord* record = WindowSystem().Find(m_hWnd);
    const TListState* state = ControlStateOf<TListState>(m_hWnd);
    if (record == nullptr || state == nullptr)
        return;
    // The dropped area starts at the window's top, so it includes the field: top 50 and a dropped
    // height of 120 give bottom 170.
    CRect dropped = WindowRectOnScreen(*record);
    dropped.bottom = dropped.top + state->droppedHeight;
    *rect = dropped;
}

void FitComboBoxField(HWND combo)
{
    TWindowRecord* record = WindowSystem().Find(combo);
    TListState* state = ControlStateOf<TListState>(combo);
    if (record == nullptr || state == nullptr)
        return;
    // Zero means no dropped height is kept yet. It must be taken before the rectangle changes
    // below: created 120 high with a font height of 16, the box keeps 120 and becomes 24 high.
    if (state->droppedHeight == 0)
        state->droppedHeight = record->rect.Height();
    const std::unique_ptr<CDC> dc = record->peer->GetDC();
    dc->SelectObject(ControlFontOf(*record));
    TEXTMETRIC metrics;
    dc->GetTextMetrics(metrics);
    record->rect.bottom = record->rect.top + metrics.tmHeight + 8;
}

void SizeComboBox(HWND combo, int askedHeight)
{
    if (TListState* state = ControlStateOf<TListState>(combo))
        state->droppedHeight = askedHeight;
    FitComboBoxField(combo);
}
