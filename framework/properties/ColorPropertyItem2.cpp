/*
 * Shows the current colour as the fill of the value cell and lets a click there choose another
 * through the host's dialog. The dialog works on a local copy, so the stored colour changes only
 * once it is accepted.
 */
#include "framework/properties/ColorPropertyItem2.h"

#include "framework/properties/PropertyEditorHost.h"
#include "framework/properties/PropertyGrid.h"
#include "platform/gdi/DC.h"

int CColorPropertyItem2::Measure(CDC* dc, int width, int splitX)
{
    return MeasureValueRow(dc, width, splitX);
}

void CColorPropertyItem2::Draw(CDC* dc, const CRect& row, int splitX)
{
    CSavedDC saved(dc);
    DrawLabelAndCell(dc, row, splitX, m_selected ? RGB(0, 0, 0) : m_frameColor, GetColor());
}

BOOL CColorPropertyItem2::OnLButtonDown(UINT flags, int x, int y)
{
    if (m_owner == nullptr || !m_valueRect.PtInRect(CPoint(x, y)))
        return FALSE;
    COLORREF color = GetColor();
    if (m_owner->GetEditorHost().DoColorDialog(color)) {
        // Compared before SetColor, since afterwards GetColor would already answer the new colour.
        const bool changed = color != GetColor();
        SetColor(color);
        Invalidate(FALSE);
        if (changed)
            NotifyValueChanged();
    }
    return FALSE;
}
