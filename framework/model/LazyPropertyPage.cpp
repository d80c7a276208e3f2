/*
 * Enable only records what a page needs; the first Get builds page and keeper together and later
 * calls return the same page.
 */
#include "framework/model/LazyPropertyPage.h"

#include "framework/model/DescribedObject.h"

void CLazyPropertyPage::Enable(CDescribedObject& object, void* owner, CQuantityManager* quantities, CObserver* observer)
{
    m_object = &object;
    m_owner = owner;
    m_quantities = quantities;
    m_observer = observer;
    // The keeper refers to the page, so it goes first; the next Get builds both anew.
    m_keeper.reset();
    m_page.reset();
}

CModelPropertyPage* CLazyPropertyPage::Get() const
{
    if (!m_page && m_object != nullptr) {
        m_page = std::make_unique<CModelPropertyPage>(m_object->GetDescription(), m_owner, m_quantities);
        m_page->Attach(m_observer);
        m_keeper = std::make_unique<CDescribedRecordKeeper>(*m_object, *m_page);
        m_page->m_stateKeeper = m_keeper.get();
    }
    return m_page.get();
}
