/*
 * Opens a modal list window over a collection of objects and shows their number in the cell, doing
 * neither without a collection.
 */
#include "framework/properties/PropProviderCollectionPropertyItem2.h"

#include "framework/properties/PropertyEditorHost.h"
#include "framework/properties/PropertyGrid.h"
#include "framework/properties/PropertyProviderCollection.h"

namespace {

constexpr double kColumnWidth = 3.0;

} // namespace

void CPropProviderCollectionPropertyItem2::OpenEditor()
{
    if (m_owner == nullptr || m_collection == nullptr)
        return;
    TPropertyListSetup setup;
    setup.title = m_label;
    setup.buttons = TRUE;
    for (const int propertyIndex : m_columns)
        setup.columns.Add({propertyIndex, kColumnWidth});
    m_owner->GetEditorHost().DoPropertyListDialog(*m_collection, setup);
    // The dialog returns nothing that tells whether the collection was edited, so observers are
    // notified after every run.
    NotifyValueChanged();
}

CString CPropProviderCollectionPropertyItem2::GetDisplayText() const
{
    if (m_collection == nullptr)
        return CString();
    CString text;
    text.Format("Count = %d", m_collection->GetCount());
    return text;
}
