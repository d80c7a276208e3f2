/*
 * Keeps a page's items in the order they were added, finds them by position or id, and passes
 * notifications on to one optional observer. AddItem also attaches the page to the item, which
 * lets the item's changes reach Update.
 */
#include "framework/properties/PropertyCollection.h"

#include "framework/core/Hints.h"
#include "framework/properties/PropertyItemGroup2.h"

#include <algorithm>

CPropertyItem2* CPropertyCollection::GetItem(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_items[index];
}

CPropertyItem2* CPropertyCollection::FindItemById(int id) const
{
    for (CPropertyItem2* item : m_items) {
        if (item->m_id == id)
            return item;
        const auto* group = dynamic_cast<const CPropertyItemGroup2*>(item);
        if (group == nullptr)
            continue;
        // The base group looks only at its direct children, so an item in a group within a group
        // is missed.
        if (CPropertyItem2* child = group->FindItemById(id))
            return child;
    }
    return nullptr;
}

void CPropertyCollection::Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    if (m_forwardObserver != nullptr)
        m_forwardObserver->Update(tag, sender, hint, first, second);
}

void CPropertyCollection::AddItem(CPropertyItem2* item)
{
    m_items.Add(item);
    item->Attach(this);
}

void CPropertyCollection::NotifyItemIndex(const CSubject* sender, std::span<CPropertyItem2* const> items)
{
    const auto found = std::find(items.begin(), items.end(), sender);
    // The cast below turns -1 into the largest DWORD_PTR, so a receiver must cast back to a signed
    // type to recognise it.
    const INT_PTR index = found == items.end() ? -1 : found - items.begin();
    Notify(HINT_PROPERTY_CHANGED, static_cast<DWORD_PTR>(index), 0);
}
