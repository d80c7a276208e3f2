#include "framework/equations/Equation.h"

#include "framework/equations/SimpleNoteEquation.h"
#include "platform/mfc/Exceptions.h"

#include <cfloat>

namespace {

bool Contains(const CArray<CEquation*, CEquation*>& list, const CEquation* equation)
{
    for (const CEquation* listed : list) {
        if (listed == equation)
            return true;
    }
    return false;
}

bool AppendUnlisted(CArray<CEquation*, CEquation*>& list, CEquation* equation)
{
    if (Contains(list, equation))
        return false;
    list.Add(equation);
    return true;
}

} // namespace

CEquation::CEquation() = default;

CEquation::~CEquation()
{
    for (std::unique_ptr<CEquation>& owned : m_ownedEquations)
        owned.reset();
}

void CEquation::Calculate(CVariableValueProvider* inputs)
{
    if (m_calculated)
        return;
    GetInputs(inputs);
    m_result = Compute();
    OnCalculated(inputs);
    m_calculated = true;
}

bool CEquation::GetInputs(CVariableValueProvider* inputs)
{
    for (const TCell& cell : m_cells) {
        if (cell.roles & CELL_FETCHED)
            GetInput(cell.id, [&cell](double value) { *cell.cell = value; }, inputs);
    }
    return true;
}

void CEquation::OnCalculated(CVariableValueProvider* sink)
{
    if (sink == nullptr)
        return;
    for (CEquation* sub : m_subEquations)
        sub->OnCalculated(sink);
    for (const TCell& cell : m_cells) {
        if (cell.roles & CELL_PUBLISHED)
            sink->SetValue(cell.id, *cell.cell);
    }
}

double CEquation::GetValue() const
{
    return m_calculated ? static_cast<double>(m_result) : DBL_MAX;
}

bool CEquation::GetInput(int id, const std::function<void(double)>& setter, CVariableValueProvider* inputs)
{
    double value = 0.0;
    const bool found = (inputs != nullptr && inputs->TryGetValue(id, &value)) || GetDefaultInput(id, &value, inputs);
    if (found)
        setter(value);
    return found;
}

void CEquation::CalculateSubEquation(CEquation* sub, bool display)
{
    if (sub == nullptr)
        return;
    sub->Calculate(&m_variables);
    AddSubEquation(sub);
    if (display)
        AddDisplayedItem(sub);
}

double CEquation::GetSubEquationValue(CEquation* sub)
{
    if (sub == nullptr)
        return 0.0;
    CalculateSubEquation(sub, false);
    return sub->GetValue();
}

bool CEquation::AddSubEquation(CEquation* sub)
{
    return AppendUnlisted(m_subEquations, sub);
}

bool CEquation::AddDisplayedItem(CEquation* item)
{
    return AppendUnlisted(m_displayedItems, item);
}

void CEquation::AddNote(const CString& text)
{
    if (text.IsEmpty())
        return;
    m_displayedItems.Add(Own(new CSimpleNoteEquation(text)));
}

const CGuardedDouble& CEquation::GetCell(int index) const
{
    if (index < 0 || index >= GetCellCount())
        throw CInvalidArgException();
    return *m_cells[static_cast<std::size_t>(index)].cell;
}

void CEquation::DeclareCells(std::initializer_list<TCellDeclaration> cells)
{
    for (const TCellDeclaration& declared : cells) {
        m_cells.push_back({&declared.cell, declared.id, declared.roles});
        if (declared.roles & CELL_BOUND)
            m_variables.Bind(declared.id, &declared.cell);
    }
}
