#include "framework/model/LazyPropertyPage.h"

void CLazyPropertyPage::Enable(const CModelDescription& description, void* owner, CQuantityManager* quantities,
                               CObserver* observer)
{
    m_description = &description;
    m_owner = owner;
    m_quantities = quantities;
    m_observer = observer;
    m_page.reset();
}

CModelPropertyPage* CLazyPropertyPage::Get() const
{
    if (!m_page && m_description != nullptr) {
        m_page = std::make_unique<CModelPropertyPage>(*m_description, m_owner, m_quantities);
        m_page->Attach(m_observer);
    }
    return m_page.get();
}
