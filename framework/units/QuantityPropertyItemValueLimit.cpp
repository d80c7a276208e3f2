/*
 * Formats the limit afresh at each call, so its text follows a later change of unit.
 */
#include "framework/units/QuantityPropertyItemValueLimit.h"

#include "framework/units/Quantity.h"

void CQuantityPropertyItemValueLimit::Assign(const CPropertyItemValueLimit& other)
{
    CPropertyItemValueLimit::Assign(other);
    // A limit of another type carries no quantity, so the present one stays.
    if (const auto* quantityLimit = dynamic_cast<const CQuantityPropertyItemValueLimit*>(&other))
        m_quantity = quantityLimit->m_quantity;
}

CString CQuantityPropertyItemValueLimit::GetLimitText() const
{
    if (m_quantity == nullptr)
        return CPropertyItemValueLimit::GetLimitText();
    CString text;
    return m_quantity->FormatDefault(text, GetLimit());
}
