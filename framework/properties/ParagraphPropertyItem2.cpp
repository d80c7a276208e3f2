/*
 * Measures, draws and edits a text item whose label has a line of its own above an indented text
 * box. Draw stores the button and cell rectangles, so a later click is matched with the layout
 * last painted. Clicks outside the button go to the base class.
 */
#include "framework/properties/ParagraphPropertyItem2.h"

#include "framework/properties/EllipsisPropertyItem2.h"
#include "framework/properties/ItemLook.h"
#include "framework/properties/PropertyEditorHost.h"
#include "framework/properties/PropertyGrid.h"
#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"

int CParagraphPropertyItem2::MeasureLabelLine(CDC* dc, int width) const
{
    return MeasureInGridFont(dc, m_label, width, kLabelFormat);
}

int CParagraphPropertyItem2::Measure(CDC* dc, int width, int splitX)
{
    if (m_owner == nullptr)
        return 0;
    // Only the line breaks count here: the default of 5 lines gives a string of four breaks, and a
    // count of 1 or less gives none.
    const CString lineBreaks('\n', m_lineCount > 1 ? m_lineCount - 1 : 0);
    return MeasureLabelLine(dc, width) + MeasureInGridFont(dc, lineBreaks, width, kTextFormat);
}

void CParagraphPropertyItem2::Draw(CDC* dc, const CRect& row, int splitX)
{
    if (m_owner == nullptr)
        return;
    CSavedDC saved(dc);
    const int lineHeight = MeasureLabelLine(dc, row.Width());
    dc->SelectObject(m_owner->GetFont());
    dc->SetBkMode(TRANSPARENT);
    CRect labelRect(row.left, row.top, row.right, row.top + lineHeight);
    dc->DrawText(m_label, labelRect, kLabelFormat);
    m_buttonRect = CRect(row.right - static_cast<int>(1.2 * lineHeight), row.top, row.right, row.top + lineHeight);
    DrawEllipsisButton(dc, m_buttonRect);
    m_valueRect = CRect(row.left + lineHeight, row.top + lineHeight, row.right, row.bottom);
    FrameValueCell(dc, m_frameColor, GetCellColor());
    CRect textRect = m_valueRect;
    textRect.DeflateRect(2, 2);
    dc->DrawText(GetText(), textRect, kTextFormat);
}

BOOL CParagraphPropertyItem2::OnLButtonDown(UINT flags, int x, int y)
{
    if (m_owner != nullptr && m_buttonRect.PtInRect(CPoint(x, y))) {
        CString text = GetText();
        if (m_owner->GetEditorHost().DoTextEntryDialog(text)) {
            const bool changed = ApplyEditorText(text);
            // Reached only after OK. The cell is repainted even when the text stayed the same, but
            // observers are told only of a change.
            Invalidate(FALSE);
            if (changed)
                NotifyValueChanged();
        }
        return FALSE;
    }
    return CEditPropertyItem2::OnLButtonDown(flags, x, y);
}

DWORD CParagraphPropertyItem2::GetEditStyle() const
{
    return ES_MULTILINE | ES_AUTOVSCROLL;
}
