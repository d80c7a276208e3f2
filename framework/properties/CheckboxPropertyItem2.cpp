/*
 * Draws a check box with its label and flips the value on a click inside the box. Draw lays out
 * the box rectangle that the click test and the label lookup use, so both follow the last drawing.
 * Toggle is the user's path and repaints and notifies; the setters only store the value.
 */
#include "framework/properties/CheckboxPropertyItem2.h"

#include "framework/properties/ItemLook.h"
#include "framework/properties/PropertyGrid.h"
#include "platform/gdi/DC.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

} // namespace

int CCheckboxPropertyItem2::Measure(CDC* dc, int width, int splitX)
{
    if (m_owner == nullptr)
        return 0;
    // A fixed word is measured in place of the label, so the label's length has no effect on the
    // result.
    return MeasureInGridFont(dc, "Text", width, kLabelFormat);
}

void CCheckboxPropertyItem2::Draw(CDC* dc, const CRect& row, int splitX)
{
    if (m_owner == nullptr)
        return;
    CSavedDC saved(dc);
    // A square two pixels lower than the row: a row 20 high starting at 0, 100 gives a box from 0,
    // 101 to 18, 119.
    m_valueRect = CRect(row.left, row.top + 1, row.left + row.Height() - 2, row.bottom - 1);
    dc->SelectObject(m_selected ? CPen(PS_INSIDEFRAME, 1, kBlack) : CPen(PS_SOLID, 1, m_frameColor));
    dc->SelectObject(CBrush(m_readOnly ? m_readOnlyBackColor : m_backColor));
    dc->Rectangle(m_valueRect);
    if (GetChecked()) {
        CRect cross = m_valueRect;
        cross.DeflateRect(3, 3);
        dc->SelectObject(CPen(PS_SOLID, 2, kBlack));
        dc->MoveTo(cross.left - 1, cross.top - 1);
        dc->LineTo(cross.right, cross.bottom);
        dc->MoveTo(cross.right, cross.top);
        dc->LineTo(cross.left, cross.bottom);
    }
    dc->SelectObject(m_owner->GetFont());
    dc->SetBkMode(TRANSPARENT);
    CRect labelRect(m_valueRect.right + 3, row.top, row.right, row.bottom);
    dc->DrawText(m_label, labelRect, kLabelFormat);
}

BOOL CCheckboxPropertyItem2::GetShownTextAt(CPoint point, CString& text, CRect& room) const
{
    const CRect label(m_valueRect.right + 3, m_rowRect.top, m_rowRect.right, m_rowRect.bottom);
    // The box rectangle is empty until Draw has placed it; until then there is no label position
    // to answer for.
    if (m_valueRect.IsRectEmpty() || !label.PtInRect(point))
        return FALSE;
    text = m_label;
    room = label;
    return TRUE;
}

BOOL CCheckboxPropertyItem2::OnLButtonDown(UINT flags, int x, int y)
{
    if (m_valueRect.PtInRect(CPoint(x, y)))
        Toggle();
    return FALSE;
}

void CCheckboxPropertyItem2::Toggle()
{
    if (m_readOnly)
        return;
    // Stored before the notification, so that an observer reading the item sees the new value.
    SetChecked(!GetChecked());
    Invalidate(FALSE);
    NotifyValueChanged();
}

void CCheckboxPropertyItem2::SetValueText(const CString& text)
{
    SetChecked(text.CompareNoCase("Yes") == 0);
}

void CCheckboxPropertyItem2::SetValueString(const CString& text)
{
    CString trimmed = text;
    // Only the exact text "0" clears the box: " 0 " does too after trimming, while "00" and an
    // empty text check it.
    SetChecked(trimmed.Trim() != "0");
}

bool CCheckboxPropertyItem2::GetChecked() const
{
    // A bound byte takes precedence over a bound int, and either over the item's own value; any
    // nonzero model value counts as checked.
    if (m_boundByte != nullptr)
        return *m_boundByte != 0;
    if (m_boundInt != nullptr)
        return *m_boundInt != 0;
    return m_checked != 0;
}

void CCheckboxPropertyItem2::SetChecked(bool checked)
{
    m_checked = checked ? 1 : 0;
    if (m_boundByte != nullptr)
        *m_boundByte = m_checked;
    if (m_boundInt != nullptr)
        *m_boundInt = m_checked;
}
