/*
 * Keeps the read-only flags of registered items in step with a condition. Page notifications
 * arrive through the relay, whose callable picks out changes of the watched property and runs
 * UpdateReadOnlyState.
 */
#include "framework/project/EngineeringCriteria.h"

#include "framework/core/Hints.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/EditPropertyItem2.h"

CEngineeringCriteria::CEngineeringCriteria() : m_relay(std::make_unique<CObserverIntermediary>())
{
    m_relay->Attach(this);
}

void CEngineeringCriteria::AddDependentItem(CPropertyItem2* item)
{
    m_dependentItems.push_back(item);
}

void CEngineeringCriteria::SetReadOnlyCondition(CSubject& watchedPage, int propertyId, std::function<bool()> condition)
{
    watchedPage.Attach(m_relay.get());
    m_relay->SetCallable([this](DWORD_PTR hint, DWORD_PTR first, DWORD_PTR) {
        // For both hints, the first argument is compared with the watched property id; other
        // notifications do not evaluate the condition.
        const bool propertyChanged = hint == HINT_PROPERTY_CHANGED || hint == HINT_ITEM_VALUE_CHANGED;
        if (propertyChanged && static_cast<INT_PTR>(first) == m_watchedPropertyId)
            UpdateReadOnlyState();
    });
    // Id and condition must be in place before the first evaluation below.
    m_watchedPropertyId = propertyId;
    m_readOnlyCondition = std::move(condition);
    UpdateReadOnlyState();
}

void CEngineeringCriteria::UpdateReadOnlyState()
{
    if (!m_readOnlyCondition)
        return;
    const BYTE readOnly = m_readOnlyCondition() ? 1 : 0;
    for (CPropertyItem2* item : m_dependentItems) {
        // Each of the three item types is reached by its own cast to set its flag; items of other
        // types are skipped.
        if (auto* edit = dynamic_cast<CEditPropertyItem2*>(item))
            edit->m_readOnly = readOnly;
        else if (auto* dropList = dynamic_cast<CDropListPropertyItem2*>(item))
            dropList->m_readOnly = readOnly;
        else if (auto* checkbox = dynamic_cast<CCheckboxPropertyItem2*>(item))
            checkbox->m_readOnly = readOnly;
    }
}
