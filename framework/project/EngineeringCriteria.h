#pragma once
// The part of a criteria object that makes some of its page's items read-only while a
// condition holds. The condition is evaluated again whenever the watched property of the
// watched page changes; the page is observed through a relay, which also passes every
// notification of the page on to the criteria's own Update.

#include "framework/core/Observer.h"
#include "framework/core/ObserverIntermediary.h"

#include <functional>
#include <memory>
#include <vector>

class CPropertyItem2;
class CSubject;

class CEngineeringCriteria : public CObserver {
public:
    CEngineeringCriteria();
    CEngineeringCriteria(const CEngineeringCriteria&) = delete;
    CEngineeringCriteria& operator=(const CEngineeringCriteria&) = delete;

    // The item (not owned) follows the condition from the next evaluation on.
    void AddDependentItem(CPropertyItem2* item);
    // Watches the page for a change of the property (hint 10 or 13 with the property id),
    // keeps the condition and evaluates it at once.
    void SetReadOnlyCondition(CSubject& watchedPage, int propertyId, std::function<bool()> condition);
    // Writes the condition's answer into the read-only flag of every dependent edit, drop-list
    // and check-box item; nothing happens while no condition is set.
    void UpdateReadOnlyState();

private:
    std::vector<CPropertyItem2*> m_dependentItems;
    std::function<bool()> m_readOnlyCondition;
    int m_watchedPropertyId = -1;
    std::unique_ptr<CObserverIntermediary> m_relay;
};
