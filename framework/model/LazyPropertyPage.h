#pragma once
// The property page of a described object, built when it is first asked for: most objects
// (the results of every calculation, the applied load combinations) are never shown, and
// their pages would cost more than their calculations.

#include "framework/model/DescribedRecordKeeper.h"
#include "framework/model/ModelPropertyPage.h"

#include <memory>

class CDescribedObject;
class CObserver;
class CQuantityManager;

class CLazyPropertyPage {
public:
    // From now on there is a page of the described fields of the owner, whose hints go to the
    // observer; its state keeper keeps the object's record.
    void Enable(CDescribedObject& object, void* owner, CQuantityManager* quantities, CObserver* observer);
    // NULL until enabled.
    CModelPropertyPage* Get() const;

private:
    CDescribedObject* m_object = nullptr;
    void* m_owner = nullptr;
    CQuantityManager* m_quantities = nullptr;
    CObserver* m_observer = nullptr;
    mutable std::unique_ptr<CModelPropertyPage> m_page;
    mutable std::unique_ptr<CDescribedRecordKeeper> m_keeper;
};
