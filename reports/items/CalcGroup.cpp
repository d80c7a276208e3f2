/*
 * Keeps calculation lines in order and lends out plain pointers, which end with RemoveAllEquations
 * or the group.
 */
#include "reports/items/CalcGroup.h"

void CCalcGroup::AddEquation(std::unique_ptr<CCalcEquation> equation, bool atFront)
{
    if (equation == nullptr)
        return;
    // Inserting at the front moves every existing line up one index.
    if (atFront)
        m_equations.insert(m_equations.begin(), std::move(equation));
    else
        m_equations.push_back(std::move(equation));
}

CCalcEquation* CCalcGroup::GetEquation(int index) const
{
    return index >= 0 && index < GetEquationCount() ? m_equations[static_cast<std::size_t>(index)].get() : nullptr;
}

void CCalcGroup::RemoveAllEquations()
{
    while (!m_equations.empty())
        m_equations.pop_back();
}
