/*
 * Holds the behaviour that grid rows share: checking values, deciding visibility, and measuring,
 * drawing and hit-testing a label beside a value cell. DrawLabelAndCell stores the cell in
 * m_valueRect, and repainting and the text lookup read it later, so both work from the last drawn
 * layout.
 */
#include "framework/properties/PropertyItem2.h"

#include "framework/core/Hints.h"
#include "framework/properties/ItemLook.h"
#include "framework/properties/PropertyGrid.h"
#include "platform/gdi/DC.h"

#include <algorithm>

void CPropertyItem2::Invalidate(BOOL selected)
{
    if (m_owner != nullptr && !m_valueRect.IsRectNull())
        m_owner->InvalidateItemRect(m_valueRect);
}

BOOL CPropertyItem2::ValidateValue(double value, CString* message) const
{
    CString local;
    // Limits get a string to write to even when the caller passes NULL. They are asked in the
    // order they were added, and with no limits every value passes.
    CString* out = message != nullptr ? message : &local;
    for (INT_PTR i = 0; i < m_limits.GetSize(); ++i) {
        if (!m_limits[i]->Check(value, GetLabel(), out))
            return FALSE;
    }
    return TRUE;
}

void CPropertyItem2::AddDependencyValue(CPropertyItem2* master, int value)
{
    // Two calls for one master with 1 and then 2 hide the item whatever the master holds, since
    // one integer cannot equal both. Alternatives belong in a single dependency passed to
    // AddDependency.
    TPropItem2Dependency dependency;
    dependency.master = master;
    dependency.values.Add(value);
    AddDependency(dependency);
}

BOOL CPropertyItem2::DependsOn(const CPropertyItem2* master) const
{
    return std::any_of(m_dependencies.begin(), m_dependencies.end(),
                       [master](const TPropItem2Dependency& dependency) { return dependency.master == master; });
}

BOOL CPropertyItem2::IsHiddenByMasters() const
{
    if (m_hidden)
        return TRUE;
    for (const TPropItem2Dependency& dependency : m_dependencies) {
        if (dependency.master == nullptr)
            continue;
        // The values of one dependency are alternatives: with {1, 3}, a master at 3 lets the item
        // show and a master at 2 hides it. Whether the master itself is hidden plays no part.
        const int value = dependency.master->GetIntValue();
        if (std::find(dependency.values.begin(), dependency.values.end(), value) == dependency.values.end())
            return TRUE;
    }
    return FALSE;
}

void CPropertyItem2::AddValueLimit(double limit, int isMaximum, int mayEqual)
{
    m_limits.Add(std::make_unique<CPropertyItemValueLimit>(limit, isMaximum, mayEqual));
}

void CPropertyItem2::AddValueLimitRef(CPropertyItem2* reference, int isMaximum, int mayEqual)
{
    m_limits.Add(std::make_unique<CPropertyItemValueLimit>(reference, isMaximum, mayEqual));
}

BOOL CPropertyItem2::CommitEdit(CString& message)
{
    // The order matters: the text must be accepted before GetDoubleValue is asked for its number.
    // What EndEdit answers is not passed on.
    if (!CheckEditText(message) || !ValidateValue(GetDoubleValue(), &message))
        return FALSE;
    EndEdit(TRUE, 0);
    return TRUE;
}

void CPropertyItem2::NotifyValueChanged()
{
    Notify(HINT_ITEM_VALUE_CHANGED, 0, 0);
}

CRect CPropertyItem2::ToClient(const CRect& rect) const
{
    // m_owner must be set before the call. Content y 250 under a scroll of 100 becomes client y
    // 150.
    const CPoint scroll = m_owner->GetScrollPosition();
    CRect client = rect;
    client.OffsetRect(-scroll.x, -scroll.y);
    return client;
}

int CPropertyItem2::MeasureInGridFont(CDC* dc, const CString& text, int width, UINT format) const
{
    CSavedDC saved(dc);
    dc->SelectObject(m_owner->GetFont());
    CRect rect(0, 0, width, 0);
    // DT_CALCRECT sizes the rectangle without drawing, so the bottom edge it moves from 0 gives
    // the height.
    dc->DrawText(text, rect, format | DT_CALCRECT);
    return rect.Height();
}

int CPropertyItem2::MeasureValueRow(CDC* dc, int width, int splitX) const
{
    if (m_owner == nullptr || splitX < 0 || splitX > width)
        return 0;
    return MeasureInGridFont(dc, m_label, width, kLabelFormat);
}

BOOL CPropertyItem2::DrawLabelAndCell(CDC* dc, const CRect& row, int splitX, COLORREF frame, COLORREF fill)
{
    if (m_owner == nullptr || splitX < row.left || splitX > row.right)
        return FALSE;
    // The font and background mode stay selected on return, and DrawCellText sets neither itself.
    // A caller that needs the old state must save the DC first.
    dc->SelectObject(m_owner->GetFont());
    dc->SetBkMode(TRANSPARENT);
    CRect labelRect(row.left, row.top, splitX, row.bottom);
    dc->DrawText(m_label, labelRect, kLabelFormat);
    m_valueRect = CRect(splitX, row.top, row.right, row.bottom);
    FrameValueCell(dc, frame, fill);
    return TRUE;
}

void CPropertyItem2::FrameValueCell(CDC* dc, COLORREF frame, COLORREF fill) const
{
    dc->SelectObject(CPen(PS_SOLID, 1, frame));
    dc->SelectObject(CBrush(fill));
    dc->Rectangle(m_valueRect);
}

CRect CPropertyItem2::CellTextRect(int right) const
{
    return CRect(m_valueRect.left + 2, m_valueRect.top, right - 2, m_valueRect.bottom);
}

void CPropertyItem2::DrawCellText(CDC* dc, int right, const CString& text, UINT extraFormat) const
{
    CRect rect = CellTextRect(right);
    dc->DrawText(text, rect, kLabelFormat | extraFormat);
}

BOOL CPropertyItem2::ShownLabelOrValueAt(CPoint point, const CString& value, int valueRight, CString& text, CRect& room) const
{
    if (m_valueRect.IsRectEmpty() || !m_rowRect.PtInRect(point))
        return FALSE;
    const CRect label(m_rowRect.left, m_rowRect.top, m_valueRect.left, m_rowRect.bottom);
    if (label.PtInRect(point)) {
        text = m_label;
        room = label;
        return TRUE;
    }
    // A caller can pass a valueRight short of the cell's edge to keep the end of the cell from
    // answering as text.
    if (!m_valueRect.PtInRect(point) || point.x >= valueRight)
        return FALSE;
    text = value;
    room = CellTextRect(valueRight);
    return TRUE;
}

BOOL CPropertyItem2::GetShownTextAt(CPoint point, CString& text, CRect& room) const
{
    return ShownLabelOrValueAt(point, GetValueText(), m_valueRect.right, text, room);
}
