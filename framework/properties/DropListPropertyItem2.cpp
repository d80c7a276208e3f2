/*
 * Shows the current entry in a cell with an arrow button and lets the user choose from a list box.
 * Draw computes the row height and the list's place, which OpenList then fits to the entries and
 * the grid before filling and showing the control. The control is hidden rather than destroyed on
 * closing, so its visibility is what tells an open list from a closed one. EndEdit carries the
 * choice back through SetCurSel, which updates the item's own selection and the bound fields.
 */
#include "framework/properties/DropListPropertyItem2.h"

#include "framework/properties/DropListInfoProvider.h"
#include "framework/properties/ItemLook.h"
#include "framework/properties/PropertyEditorHost.h"
#include "framework/properties/PropertyGrid.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/SystemMetrics.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr COLORREF kArrowColor = RGB(128, 128, 128);
constexpr int kMinimumRows = 3;
// Inside a list, each side of an entry's text: the list's border and the entry's margin.
constexpr int kListBorder = 1;
constexpr int kListTextMargin = 4;

} // namespace

CDropListPropertyItem2::CDropListPropertyItem2(const CString& label) : CPropertyItem2(label) {}

CDropListPropertyItem2::~CDropListPropertyItem2() = default;

int CDropListPropertyItem2::Measure(CDC* dc, int width, int splitX)
{
    return MeasureValueRow(dc, width, splitX);
}

void CDropListPropertyItem2::Draw(CDC* dc, const CRect& row, int splitX)
{
    CSavedDC saved(dc);
    if (!DrawLabelAndCell(dc, row, splitX, m_selected ? RGB(0, 0, 0) : m_frameColor, m_readOnly ? kReadOnlyBackColor : m_backColor))
        return;
    // Set before LayOutList, which computes the list's height from it.
    m_itemHeight = GetFontHeight(&m_owner->GetFont(), dc);
    LayOutList(dc);
    m_buttonRect = CRect(m_valueRect.right - row.Height(), m_valueRect.top, m_valueRect.right, m_valueRect.bottom);
    DrawButton(dc);
    DrawCellText(dc, m_buttonRect.left, GetValueText(), 0);
}

// Below the cell when there is room for the whole list there or more room than above it;
// never fewer than three rows, never more than an inch and a half.
void CDropListPropertyItem2::LayOutList(CDC* dc)
{
    const int minimum = kMinimumRows * m_itemHeight;
    const int cap = static_cast<int>(1.5 * dc->GetDeviceCaps(LOGPIXELSY));
    // The minimum is applied last and so wins over the cap. With rows 16 high at 96 dots per inch,
    // ten entries want 165 and are capped at 144, while two want 37 and are raised to 48.
    const int wanted = std::max(std::min(m_itemHeight * GetEntryCount() + 5, cap), minimum);
    const CPoint scroll = m_owner->GetScrollPosition();
    CRect visible = m_owner->GetClientRect();
    // Shifts the client area into content coordinates, those of the value cell, so that the two
    // can be compared.
    visible.OffsetRect(scroll.x, scroll.y);
    const int below = visible.bottom - m_valueRect.bottom;
    const int above = m_valueRect.top - visible.top;
    int top = m_valueRect.bottom;
    int bottom = m_valueRect.top;
    // With 144 wanted, 100 below and 60 above, the list goes below and ends at the visible edge,
    // 100 high. With only 20 below and 10 above it still goes below, but takes the minimum height
    // and runs past the edge.
    if (below > wanted || below > above) {
        if (below >= wanted)
            bottom = top + wanted;
        else if (below < minimum)
            bottom = top + minimum;
        else
            bottom = visible.bottom;
    } else {
        if (above >= wanted)
            top = bottom - wanted;
        else if (above >= minimum)
            top = visible.top;
        else
            top = bottom - minimum;
    }
    m_listRect = CRect(m_valueRect.left, top, m_valueRect.right, bottom);
}

void CDropListPropertyItem2::DrawButton(CDC* dc) const
{
    dc->Draw3dRect(m_buttonRect, m_frameColor, m_frameColor);
    CRect face = m_buttonRect;
    face.DeflateRect(1, 1);
    dc->FillSolidRect(face, GetSysColor(COLOR_3DFACE));
    const CPoint c = m_buttonRect.CenterPoint();
    const CPoint arrow[] = {CPoint(c.x - 4, c.y - 2), CPoint(c.x + 4, c.y - 2), CPoint(c.x, c.y + 2)};
    dc->SelectObject(CPen(PS_SOLID, 1, kArrowColor));
    dc->SelectObject(CBrush(kArrowColor));
    dc->Polygon(arrow, 3);
}

BOOL CDropListPropertyItem2::OnLButtonDown(UINT flags, int x, int y)
{
    if (m_readOnly || m_owner == nullptr)
        return FALSE;
    // The click that closed the list is being passed on to us: it must not open it again.
    if (m_listBox != nullptr && m_listBox->IsForwardingClick())
        return FALSE;
    if (IsListOpen()) {
        EndEdit(TRUE, 0);
        return FALSE;
    }
    if (!m_valueRect.PtInRect(CPoint(x, y)))
        return FALSE;
    return OpenList();
}

BOOL CDropListPropertyItem2::OpenList()
{
    CPropertyEditorHost& host = m_owner->GetEditorHost();
    CRect rect = ToClient(m_listRect);
    // The rectangle dates from the last Draw and may be taller than the rows need: six rows of 16
    // were laid out 101 high and shrink to 99 here. It is never enlarged.
    const int fitting = std::max(m_itemHeight * GetEntryCount() + 3, kMinimumRows * m_itemHeight);
    if (fitting < rect.Height()) {
        // A list above the cell keeps its bottom edge at the cell.
        if (m_listRect.bottom <= m_valueRect.top)
            rect.top = rect.bottom - fitting;
        else
            rect.bottom = rect.top + fitting;
    }
    WidenToEntries(rect);
    // The control is kept between openings and made anew only when the grid's host has changed.
    // Font, entries and selection are set each time, so changes made while it was closed show up.
    if (m_listBox == nullptr || m_listBox->GetHost() != &host)
        m_listBox = host.CreateListBox(WS_CHILD | LBS_NOTIFY | WS_VSCROLL | WS_BORDER, rect, kListId);
    else
        m_listBox->MoveWindow(rect);
    m_listBox->SetFont(m_owner->GetFont());
    FillList();
    // Must follow FillList, because emptying a list box also drops its selection.
    m_listBox->SetCurSel(GetCurSel());
    m_listBox->ShowWindow(TRUE);
    m_listBox->SetFocus();
    return TRUE;
}

void CDropListPropertyItem2::WidenToEntries(CRect& rect) const
{
    CDC* dc = m_owner->GetEditorHost().GetScreenDC();
    // Without a device to measure on, the list keeps the cell's width.
    if (dc == nullptr)
        return;
    CSavedDC saved(dc);
    dc->SelectObject(m_owner->GetFont());
    int widest = 0;
    for (int i = 0; i < GetEntryCount(); ++i)
        widest = std::max<int>(widest, dc->GetTextExtent(GetEntry(i)).cx);
    // A vertical scroll bar takes room from the text, so its width is added when the rows do not
    // fit inside the borders.
    const bool scrolls = m_itemHeight * GetEntryCount() > rect.Height() - 2 * kListBorder;
    const int wanted = widest + 2 * (kListTextMargin + kListBorder) + (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    if (wanted <= rect.Width())
        return;
    // Wider to the right, moved left as far as the grid's edge asks, never wider than the grid.
    const CRect client = m_owner->GetClientRect();
    rect.right = rect.left + wanted;
    // In a grid from 0 to 200, a list 177 wide starting at 50 would end at 227; it moves left by
    // 27 to span 23 to 200. One wider than the grid starts at the left edge and is cut at the
    // right.
    if (rect.right > client.right)
        rect.OffsetRect(std::max<int>(client.left, client.right - rect.Width()) - rect.left, 0);
    rect.right = std::min<int>(rect.right, client.right);
}

void CDropListPropertyItem2::FillList()
{
    m_listBox->ResetContent();
    for (int i = 0; i < GetEntryCount(); ++i)
        m_listBox->AddString(GetEntry(i));
}

BOOL CDropListPropertyItem2::EndEdit(BOOL commit, int unused)
{
    // A closed list has no choice to take, so repeated calls neither store nor notify.
    if (!IsListOpen())
        return TRUE;
    const int chosen = m_listBox->GetCurSel();
    // A list without a highlighted row answers a negative position, which leaves the selection as
    // it was; the notification below is sent all the same.
    if (chosen >= 0)
        SetCurSel(chosen);
    // Hidden before the notification, so an observer that calls EndEdit again finds the list
    // closed and returns at once.
    m_listBox->ShowWindow(FALSE);
    Invalidate(FALSE);
    NotifyValueChanged();
    return TRUE;
}

BOOL CDropListPropertyItem2::IsListOpen() const
{
    return m_listBox != nullptr && m_listBox->IsWindowVisible();
}

CString CDropListPropertyItem2::GetValueText() const
{
    const int selection = GetCurSel();
    // A bound position comes straight from the model and may lie outside the list, hence the
    // check.
    return IsEntry(selection) ? GetEntry(selection) : CString("<empty>");
}

CString CDropListPropertyItem2::GetValueString() const
{
    CString text;
    text.Format("%d", GetCurSel());
    return text;
}

void CDropListPropertyItem2::SetValueString(const CString& text)
{
    // Text that does not start with a number reads as 0 and selects the first position.
    SetCurSel(std::atoi(text));
}

int CDropListPropertyItem2::GetIntValue() const
{
    const int selection = GetCurSel();
    // A selection outside the provider's entries is answered unchanged: with item data 10 and 20,
    // selection 1 gives 20 but selection 5 gives 5.
    return m_provider != nullptr && IsEntry(selection) ? m_provider->GetItemData(selection) : selection;
}

int CDropListPropertyItem2::GetCurSel() const
{
    // The bound datum comes first, provided there is a provider to translate it, then the bound
    // position, then the item's own. A datum that no entry stores reads as position 0.
    if (m_boundItemData != nullptr && m_provider != nullptr)
        return m_provider->FindItemData(*m_boundItemData);
    if (m_boundSelection != nullptr)
        return *m_boundSelection;
    return m_selection;
}

void CDropListPropertyItem2::SetCurSel(int index)
{
    m_selection = index;
    if (m_boundSelection != nullptr)
        *m_boundSelection = index;
    if (m_boundItemData == nullptr)
        return;
    if (m_provider == nullptr)
        *m_boundItemData = index;
    else if (IsEntry(index))
        *m_boundItemData = m_provider->GetItemData(index);
}

void CDropListPropertyItem2::SetCurSel(int index, BOOL repaint)
{
    SetCurSel(index);
    if (repaint)
        Invalidate(FALSE);
}

void CDropListPropertyItem2::AddString(const CString& text)
{
    m_strings.Add(text);
    if (!IsListOpen())
        return;
    // Refilling clears the highlight, so it is remembered and put back; the new text goes at the
    // end and leaves earlier positions valid.
    const int highlighted = m_listBox->GetCurSel();
    FillList();
    m_listBox->SetCurSel(highlighted);
}

int CDropListPropertyItem2::GetEntryCount() const
{
    // A provider takes precedence over the item's own texts, which are then neither counted nor
    // shown.
    return m_provider != nullptr ? m_provider->GetCount() : static_cast<int>(m_strings.GetSize());
}

CString CDropListPropertyItem2::GetEntry(int index) const
{
    if (m_provider == nullptr)
        return IsEntry(index) ? m_strings[index] : CString();
    CString text;
    return m_provider->GetString(text, index);
}
