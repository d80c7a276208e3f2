/*
 * Stands in for editor windows and dialogs by keeping their state in memory. The host creates the
 * editors and holds one focus pointer, which the editors set and clear through a weak link to the
 * host. That link lets an editor outlive its host: focus calls then do nothing.
 */
#include "framework/properties/HeadlessPropertyEditorHost.h"

template <class TInterface>
THeadlessEditorWnd<TInterface>::THeadlessEditorWnd(CHeadlessPropertyEditorHost& host, DWORD style, const CRect& rect)
    : m_host(host.GetLifetime()), m_style(style), m_rect(rect)
{
}

template <class TInterface>
THeadlessEditorWnd<TInterface>::~THeadlessEditorWnd()
{
    // Clears the host's focus pointer, which would otherwise dangle. HasFocus is true only while
    // the host exists, so Host() cannot be NULL here.
    if (HasFocus())
        Host()->SetFocus(nullptr);
}

template <class TInterface>
CHeadlessPropertyEditorHost* THeadlessEditorWnd<TInterface>::Host() const
{
    // Expires when the host's m_self, the only lasting owner of the shared pointer, is destroyed.
    const auto host = m_host.lock();
    return host ? *host : nullptr;
}

template <class TInterface>
CPropertyEditorHost* THeadlessEditorWnd<TInterface>::GetHost() const
{
    return Host();
}

template <class TInterface>
void THeadlessEditorWnd<TInterface>::ShowWindow(BOOL show)
{
    m_visible = show;
    if (!show && HasFocus())
        Host()->SetFocus(nullptr);
}

template <class TInterface>
void THeadlessEditorWnd<TInterface>::SetFocus()
{
    if (CHeadlessPropertyEditorHost* host = Host())
        host->SetFocus(this);
}

template <class TInterface>
BOOL THeadlessEditorWnd<TInterface>::HasFocus() const
{
    const CHeadlessPropertyEditorHost* host = Host();
    return host != nullptr && host->GetFocus() == this;
}

// The member templates are defined in this source file, so each interface used elsewhere must be
// instantiated here.
template class THeadlessEditorWnd<CPropertyEditCtrl2>;
template class THeadlessEditorWnd<CPropertyListBoxCtrl>;

void CHeadlessListBox::ResetContent()
{
    m_entries.RemoveAll();
    m_selection = -1;
}

void CHeadlessListBox::SetCurSel(int index)
{
    // With three entries, 0 to 2 are accepted; 3 or -1 clears the selection.
    m_selection = index >= 0 && index < m_entries.GetSize() ? index : -1;
}

std::unique_ptr<CPropertyEditCtrl2> CHeadlessPropertyEditorHost::CreateEditCtrl(DWORD style, const CRect& rect)
{
    ++m_createdCount;
    return std::make_unique<CHeadlessEditCtrl>(*this, style, rect);
}

std::unique_ptr<CPropertyListBoxCtrl> CHeadlessPropertyEditorHost::CreateListBox(DWORD style, const CRect& rect, UINT id)
{
    ++m_createdCount;
    return std::make_unique<CHeadlessListBox>(*this, style, rect, id);
}

void CHeadlessPropertyEditorHost::DoPropertyListDialog(CPropertyProviderCollection& collection, const TPropertyListSetup& setup)
{
    m_propertyListRequests.push_back(setup);
    if (m_propertyListAction)
        m_propertyListAction(collection);
}

void CHeadlessEditCtrl::GetSel(int& start, int& end) const
{
    // A negative start means no selection and is reported as 0, 0. A negative end means the end of
    // the text: SetSel(0, -1) on "125" gives 0 and 3.
    if (m_selection.cx < 0) {
        start = end = 0;
        return;
    }
    start = m_selection.cx;
    end = m_selection.cy < 0 ? m_text.GetLength() : m_selection.cy;
}
