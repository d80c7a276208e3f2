/*
 * Shows a text in a property row and edits it in a child editor laid over the value cell. The
 * mouse handlers, the drawing and BeginEdit all work from m_valueRect. A click in the cell leads
 * to BeginEdit, which fills and focuses the editor; EndEdit reads the text back and passes it to
 * ApplyEditorText, whose answer decides whether a change is notified.
 */
#include "framework/properties/EditPropertyItem2.h"

#include "framework/properties/ItemLook.h"
#include "framework/properties/PropertyEditorHost.h"
#include "framework/properties/PropertyGrid.h"
#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"

CEditPropertyItem2::CEditPropertyItem2(const CString& label) : CPropertyItem2(label) {}

CEditPropertyItem2::~CEditPropertyItem2() = default;

int CEditPropertyItem2::Measure(CDC* dc, int width, int splitX)
{
    return MeasureValueRow(dc, width, splitX);
}

void CEditPropertyItem2::Draw(CDC* dc, const CRect& row, int splitX)
{
    CSavedDC saved(dc);
    if (!DrawLabelAndCell(dc, row, splitX, m_frameColor, GetCellColor()))
        return;
    DrawCellText(dc, m_valueRect.right, GetEditText(), 0);
}

COLORREF CEditPropertyItem2::GetCellColor() const
{
    return m_readOnly ? kReadOnlyBackColor : m_backColor;
}

BOOL CEditPropertyItem2::OnMouseMove(UINT flags, int x, int y)
{
    if (m_owner == nullptr || !m_valueRect.PtInRect(CPoint(x, y)))
        return FALSE;
    m_owner->SetIBeamCursor();
    return TRUE;
}

BOOL CEditPropertyItem2::OnLButtonDown(UINT flags, int x, int y)
{
    // BeginEdit runs only for a point inside the cell; the result is also FALSE when the item has
    // no owner.
    return m_valueRect.PtInRect(CPoint(x, y)) && BeginEdit();
}

DWORD CEditPropertyItem2::GetEditStyle() const
{
    return ES_AUTOHSCROLL;
}

BOOL CEditPropertyItem2::BeginEdit()
{
    if (m_owner == nullptr)
        return FALSE;
    CPropertyEditorHost& host = m_owner->GetEditorHost();
    const DWORD style = GetEditStyle() | (m_readOnly ? ES_READONLY : 0) | WS_CHILD | WS_VISIBLE | WS_BORDER;
    const CRect rect = ToClient(m_valueRect);
    // The editor is kept between edits and replaced only when there is none, when it belongs to
    // another host, or when its read-only bit no longer matches m_readOnly.
    const bool stale = m_editCtrl == nullptr || m_editCtrl->GetHost() != &host || (m_editCtrl->GetStyle() & ES_READONLY) != (style & ES_READONLY);
    if (stale)
        m_editCtrl = host.CreateEditCtrl(style, rect);
    else
        m_editCtrl->MoveWindow(rect);
    m_editCtrl->SetFont(m_owner->GetFont());
    m_editCtrl->SetMargins(0, 0);
    m_editCtrl->SetWindowText(GetEditText());
    m_editCtrl->ShowWindow(TRUE);
    m_editCtrl->SetFocus();
    return TRUE;
}

BOOL CEditPropertyItem2::EndEdit(BOOL commit, int unused)
{
    if (m_editCtrl == nullptr)
        return TRUE;
    const CString typed = m_editCtrl->GetWindowText();
    // Hidden, not destroyed, so the next BeginEdit can reuse it.
    m_editCtrl->ShowWindow(FALSE);
    if (!commit)
        return TRUE;
    if (ApplyEditorText(typed))
        NotifyValueChanged();
    return TRUE;
}

bool CEditPropertyItem2::ApplyEditorText(const CString& typed)
{
    // Compared before the store, because afterwards GetText would already give the new text.
    const bool changed = typed != GetText();
    SetText(typed);
    return changed;
}

BOOL CEditPropertyItem2::IsEditorOpen() const
{
    return m_editCtrl != nullptr && m_editCtrl->IsWindowVisible();
}
