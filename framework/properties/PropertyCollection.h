#pragma once
// CPropertyCollection: the page every input object shows its fields on. It observes its items
// and tells its own observers (normally the object that owns the page) of a user's change.
// The page does not own its items.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "framework/properties/PropertyProvider2.h"
#include "platform/mfc/Array.h"

class CPropertyStateKeeper;
class CValidatableObject;

#include <span>

class CPropertyCollection : public CPropertyProvider2, public CSubject, public CObserver {
public:
    CPropertyCollection() = default;

    CString GetTitle() const override { return m_title; }
    CString GetSubtitle() const override { return CString(); }
    int GetItemCount() const override { return static_cast<int>(m_items.GetSize()); }
    CPropertyItem2* GetItem(int index) const override;
    CPropertyItem2* FindItemById(int id) const override;

    // Passes every notification unchanged to the forward observer, when there is one.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    // Appends the item to the page and attaches the page to it.
    void AddItem(CPropertyItem2* item);

    CString m_title;
    CObserver* m_forwardObserver = nullptr;
    // The object the page describes, checked when the page is validated; NULL when none.
    CValidatableObject* m_ownerObject = nullptr;
    // Takes and restores the state of the object the page edits; NULL when nothing can.
    CPropertyStateKeeper* m_stateKeeper = nullptr;

protected:
    // What a page that numbers its items sends on any notification from one of them: hint 10
    // with the sender's position among the items (-1 when it is none of them), second argument 0.
    void NotifyItemIndex(const CSubject* sender, std::span<CPropertyItem2* const> items);

    CArray<CPropertyItem2*, CPropertyItem2*> m_items;
};
