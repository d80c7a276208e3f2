#pragma once
// A collection of model objects, edited in the property list window; the cell shows the count.

#include "framework/properties/EllipsisPropertyItem2.h"
#include "framework/util/IntArray.h"

class CPropertyProviderCollection;

class CPropProviderCollectionPropertyItem2 : public CEllipsisPropertyItem2 {
public:
    explicit CPropProviderCollectionPropertyItem2(const CString& label) : CEllipsisPropertyItem2(label) {}

    // Runs the list window over the collection, then notifies hint 13.
    void OpenEditor() override;
    // "Count = 3"; empty without a collection.
    CString GetDisplayText() const override;

    CPropertyProviderCollection* m_collection = nullptr;
    // The property index shown in each column of the list window.
    CIntArray m_columns;
};
