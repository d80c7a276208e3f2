#include "framework/equations/EquationDisplayGroup.h"

void CEquationDisplayGroup::AddEquation(CEquation* equation)
{
    if (equation != nullptr)
        m_equations.Add(equation);
}

CEquation* CEquationDisplayGroup::GetEquation(int index) const
{
    if (index < 0 || index >= GetEquationCount())
        return nullptr;
    return m_equations[index];
}
