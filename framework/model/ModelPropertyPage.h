#pragma once
// The property page of a described object: one item per field that has one, bound to the
// field, in field order and in the description's groups. Any notification from one of its
// items goes on as hint 10 with that item's index.

#include "framework/model/ModelDescription.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/PropertyItemGroup2.h"

#include <memory>
#include <vector>

class CQuantityManager;

class CModelPropertyPage : public CPropertyCollection {
public:
    // Quantity items take their quantities from the manager.
    CModelPropertyPage(const CModelDescription& description, void* owner, CQuantityManager* quantities);
    ~CModelPropertyPage() override;

    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    // The item of the field with that item index, NULL outside the page's items.
    CPropertyItem2* GetFieldItem(int itemIndex) const;
    int GetFieldItemCount() const { return static_cast<int>(m_fieldItems.size()); }
    CPropertyItemGroup2* GetGroup(int groupIndex) const;
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }

private:
    std::vector<std::unique_ptr<CPropertyItem2>> m_fieldItems;
    std::vector<std::unique_ptr<CPropertyItemGroup2>> m_groups;
    std::vector<CPropertyItem2*> m_fieldItemPointers;
};
