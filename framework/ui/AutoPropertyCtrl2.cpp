/*
 * Binds a grid to a property provider and keeps its rows in step with it. SetProvider moves the
 * observer link and may refill; later the provider's own hint reaches Update, which refills the
 * rows and makes the parent lay out again. Validation goes through the same provider pointer. The
 * provider is held by plain pointer and is not deleted here.
 */
#include "framework/ui/AutoPropertyCtrl2.h"

#include "framework/core/Hints.h"
#include "framework/core/ValidatableObject.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/PropertyItem2.h"

CAutoPropertyCtrl2::CAutoPropertyCtrl2(CPropertyProvider2* provider)
{
    // Binds without filling; the rows come with a later refill.
    if (provider != nullptr)
        SetProvider(provider, FALSE);
}

void CAutoPropertyCtrl2::SetProvider(CPropertyProvider2* provider, BOOL refill)
{
    CPropertyItem2* selected = GetSelectedItem();
    CString label;
    int id = -1;
    bool remembered = false;
    if (provider == m_provider && provider != nullptr && selected != nullptr) {
        // Only pointers are compared until the selection is found among the provider's items or
        // their direct children, so an item the provider has dropped is not read.
        bool found = false;
        for (int i = 0; i < provider->GetItemCount() && !found; ++i) {
            CPropertyItem2* item = provider->GetItem(i);
            found = item == selected;
            for (int j = 0; item != nullptr && j < item->GetChildCount() && !found; ++j)
                found = item->GetChild(j) == selected;
        }
        if (found) {
            // Copied before Refill clears the grid, since the item is looked up anew afterwards.
            label = selected->GetLabel();
            id = selected->m_id;
            remembered = true;
        }
    }
    if (provider != m_provider) {
        if (auto* previous = dynamic_cast<CSubject*>(m_provider))
            previous->Detach(this);
    }
    m_provider = provider;
    if (provider == nullptr) {
        RemoveAll();
        return;
    }
    if (auto* subject = dynamic_cast<CSubject*>(provider))
        subject->Attach(this);
    if (!refill)
        return;
    Refill();
    if (!remembered)
        return;
    CPropertyItem2* item = provider->FindItemById(id);
    // The same id under another label counts as a different item and is not selected.
    if (item != nullptr && item->GetLabel() == label)
        SelectItem(item);
}

void CAutoPropertyCtrl2::Refill()
{
    RemoveAllItems();
    if (m_provider != nullptr) {
        for (int i = 0; i < m_provider->GetItemCount(); ++i) {
            CPropertyItem2* item = m_provider->GetItem(i);
            AddItem(item);
            if (item != nullptr)
                item->m_selected = 0;
        }
    }
    Notify(HINT_GRID_REFILLED, 0, 0);
    if (m_hWnd != nullptr)
        CWnd::Invalidate(TRUE);
}

BOOL CAutoPropertyCtrl2::Validate(CValidationResult& result)
{
    if (m_provider == nullptr)
        return TRUE;
    if (auto* validatable = dynamic_cast<CValidatableObject*>(m_provider))
        return validatable->Validate(result);
    // The provider's own validation comes first; only a provider without it is checked through its
    // owner.
    auto* page = dynamic_cast<CPropertyCollection*>(m_provider);
    if (page == nullptr || page->m_ownerObject == nullptr)
        return TRUE;
    return page->m_ownerObject->Validate(result);
}

void CAutoPropertyCtrl2::Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    // The cast gives the provider's CSubject address, the one a sender is known by; hints from
    // other subjects do not refill.
    if (hint == HINT_PROVIDER_ITEMS_CHANGED && sender != nullptr && sender == dynamic_cast<CSubject*>(m_provider)) {
        Refill();
        if (CWnd* parent = GetParent(); parent != nullptr) {
            CRect client;
            parent->GetClientRect(&client);
            // The parent gets its present size again, so its layout runs although nothing was
            // resized.
            parent->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
        }
    }
    CPropertyCtrl2::Update(tag, sender, hint, first, second);
}
