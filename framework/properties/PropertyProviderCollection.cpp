/*
 * Passes changes of the collection's elements to its observers as hints; the element travels as a
 * number and is not dereferenced here.
 */
#include "framework/properties/PropertyProviderCollection.h"

#include "framework/core/Hints.h"

void CPropertyProviderCollection::ElementChanged(DWORD_PTR element)
{
    Notify(HINT_ELEMENT_CHANGED, element, 0);
}

void CPropertyProviderCollection::NotifyElementAdded(const void* element)
{
    Notify(HINT_ELEMENT_ADDED, reinterpret_cast<DWORD_PTR>(element), 0);
}

void CPropertyProviderCollection::NotifyElementRemoved(const void* element)
{
    Notify(HINT_ELEMENT_REMOVED, reinterpret_cast<DWORD_PTR>(element), 0);
}
