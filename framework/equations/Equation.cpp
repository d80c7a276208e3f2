#include "framework/equations/Equation.h"

#include "framework/equations/SimpleNoteEquation.h"
#include "framework/util/Numbers.h"
#include "platform/mfc/Exceptions.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>

namespace {

bool Contains(const CEquationList& list, const CEquation* equation)
{
    for (const CEquation* listed : list) {
        if (listed == equation)
            return true;
    }
    return false;
}

bool AppendUnlisted(CEquationList& list, CEquation* equation)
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
    if (m_rare == nullptr)
        return;
    for (std::unique_ptr<CEquation>& owned : m_rare->ownedEquations)
        owned.reset();
}

CEquation::TRareParts& CEquation::RareParts()
{
    if (m_rare == nullptr)
        m_rare = std::make_unique<TRareParts>();
    return *m_rare;
}

void CEquation::Calculate(CVariableValueProvider* inputs)
{
    if (m_calculated)
        return;
    if (const TCodeModes* modes = inputs != nullptr ? inputs->GetCodeModes() : nullptr)
        m_codeModes = *modes;
    GetInputs(inputs);
    m_result = Compute();
    if (std::isnan(m_result) && !m_undefinedValueAllowed) {
        const std::span<const TCell> cells = m_variables.GetCells();
        const auto published = std::find_if(cells.begin(), cells.end(),
                                            [](const TCell& cell) { return (cell.roles & CELL_PUBLISHED) != 0; });
        AddProblem(published != cells.end() ? published->id : -1, ECalculationProblem::UNDEFINED_RESULT);
    }
    // Publishing adds no problem: the equation is known calculable or not before it publishes.
    m_calculable = HasNoProblems();
    m_calculated = true;
    OnCalculated(inputs);
}

bool CEquation::GetInputs(CVariableValueProvider* inputs)
{
    const std::span<TCell> cells = m_variables.GetCells();
    if (m_rare != nullptr && !m_rare->fetchingOrder.empty()) {
        for (std::size_t index : m_rare->fetchingOrder)
            FetchCell(cells[index], inputs);
        return true;
    }
    for (TCell& cell : cells) {
        if (cell.roles & CELL_FETCHED)
            FetchCell(cell, inputs);
    }
    return true;
}

// A value held but never set (a parent's cell) counts as not given: the fallback is asked as
// for a missing one, and without it the cell stays unset, so that the equations it is handed on
// to see that it was never given. An untrusted value is taken, and stays untrusted for the
// sub-equations that read it here.
void CEquation::FetchCell(TCell& cell, CVariableValueProvider* inputs)
{
    using EHeld = CVariableValueProvider::EHeld;
    double value = 0.0;
    const EHeld held = inputs != nullptr ? inputs->FindValue(cell.id, &value) : EHeld::NONE;
    const bool found = held == EHeld::VALUE || GetDefaultInput(cell.id, &value, inputs);
    if (found)
        *cell.cell = value;
    cell.missing = !found;
    if ((cell.roles & CELL_REQUIRED) && cell.missing)
        AddProblem(cell.id, ECalculationProblem::MISSING_INPUT);
    if (inputs != nullptr && inputs->HoldsUntrustedValue(cell.id)) {
        AddProblem(cell.id, ECalculationProblem::UNTRUSTED_INPUT);
        if (cell.roles & CELL_BOUND)
            m_variables.MarkUntrusted(cell.id);
    }
    const std::span<const double> allowed = cell.Allowed();
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), *cell.cell) == allowed.end())
        AddProblem(cell.id, ECalculationProblem::OUTSIDE_LIST);
    if ((cell.roles & CELL_POSITIVE) && !(*cell.cell > 0.0))
        AddProblem(cell.id, ECalculationProblem::NOT_POSITIVE);
}

void CEquation::OnCalculated(CVariableValueProvider* sink)
{
    if (sink == nullptr)
        return;
    for (CEquation* sub : m_subEquations)
        sub->OnCalculated(sink);
    const bool trusted = IsCalculable();
    const std::span<const TCell> cells = m_variables.GetCells();
    if (m_rare != nullptr && !m_rare->publishingOrder.empty()) {
        for (std::size_t index : m_rare->publishingOrder)
            Publish(sink, cells[index], trusted);
        return;
    }
    for (const TCell& cell : cells) {
        if (cell.roles & CELL_PUBLISHED)
            Publish(sink, cell, trusted);
    }
}

void CEquation::Publish(CVariableValueProvider* sink, const TCell& cell, bool trusted) const
{
    if (trusted)
        sink->SetValue(cell.id, *cell.cell);
    else
        sink->SetUntrustedValue(cell.id, *cell.cell);
}

double CEquation::GetValue() const
{
    return m_calculated ? m_result : DBL_MAX;
}

bool CEquation::IsCalculable() const
{
    if (m_calculated) {
        assert(m_calculable == HasNoProblems() && "no problem is found after the calculation");
        return m_calculable;
    }
    return HasNoProblems();
}

bool CEquation::HasNoProblems() const
{
    if (m_rare != nullptr && !m_rare->problems.empty())
        return false;
    return std::all_of(m_subEquations.begin(), m_subEquations.end(),
                       [](const CEquation* sub) { return sub->IsCalculable(); });
}

std::vector<CString> CEquation::GetNotCalculableVariables() const
{
    std::vector<CString> names;
    AppendNotCalculableVariables(names);
    return names;
}

void CEquation::AppendNotCalculableVariables(std::vector<CString>& names) const
{
    if (m_rare != nullptr) {
        for (const TCalculationProblem& problem : m_rare->problems) {
            const CString name = problem.kind == ECalculationProblem::NOT_FINITE_COMPARED
                                     ? CString("value not finite")
                                     : GetVariableSymbol(problem.variableId);
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    }
    for (const CEquation* sub : m_subEquations)
        sub->AppendNotCalculableVariables(names);
}


CString CEquation::GetVariableSymbol(int id) const
{
    return FormatString("variable %d", id);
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
    if (!sub->m_calculated)
        sub->m_codeModes = m_codeModes;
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

void CEquation::AddNote(CString text)
{
    if (text.IsEmpty())
        return;
    m_displayedItems.Add(Own(new CSimpleNoteEquation(std::move(text))));
}

void CEquation::AddNote(CDeferredText text)
{
    m_displayedItems.Add(Own(new CSimpleNoteEquation(std::move(text))));
}

const CGuardedDouble& CEquation::GetCell(int index) const
{
    if (index < 0 || index >= GetCellCount())
        throw CInvalidArgException();
    return *m_variables.GetCells()[static_cast<std::size_t>(index)].cell;
}

void CEquation::DeclareCells(std::initializer_list<TCellDeclaration> cells)
{
    m_variables.Declare(cells);
}

void CEquation::DeclareFetchingOrder(TCellList cells)
{
    RareParts().fetchingOrder = DeclaredOrder(cells);
}

void CEquation::DeclarePublishingOrder(TCellList cells)
{
    RareParts().publishingOrder = DeclaredOrder(cells);
}

TSlabVector<std::size_t> CEquation::DeclaredOrder(TCellList cells) const
{
    TSlabVector<std::size_t> order;
    order.reserve(cells.size());
    for (const CGuardedDouble& cell : cells)
        order.push_back(FindDeclaredCell(cell));
    return order;
}

std::size_t CEquation::FindDeclaredCell(const CGuardedDouble& cell) const
{
    const std::span<const TCell> cells = m_variables.GetCells();
    const auto declared =
        std::find_if(cells.begin(), cells.end(), [&cell](const TCell& listed) { return listed.cell == &cell; });
    assert(declared != cells.end() && "only declared cells can be named");
    return static_cast<std::size_t>(declared - cells.begin());
}

void CEquation::TakeValue(CGuardedDouble& to, const CGuardedDouble& from)
{
    to = from;
    SetTrust(to, !m_variables.HoldsUntrustedValue(m_variables.GetCells()[FindDeclaredCell(from)].id));
}

void CEquation::TakeValue(CGuardedDouble& to, const CEquation& sub)
{
    to = sub.GetValue();
    SetTrust(to, sub.IsCalculable());
}

void CEquation::SetTrust(const CGuardedDouble& cell, bool trusted)
{
    const TCell& declared = m_variables.GetCells()[FindDeclaredCell(cell)];
    assert((declared.roles & CELL_BOUND) && "only a bound cell is read by sub-equations");
    if (trusted)
        m_variables.MarkTrusted(declared.id);
    else
        m_variables.MarkUntrusted(declared.id);
}

void CEquation::RequireInput(const CGuardedDouble& cell)
{
    const TCell& declared = m_variables.GetCells()[FindDeclaredCell(cell)];
    assert((declared.roles & CELL_FETCHED) && "only a fetched cell is an input");
    if (declared.missing)
        AddProblem(declared.id, ECalculationProblem::MISSING_INPUT);
}

bool CEquation::ConcludeCheck(bool holds, std::initializer_list<double> compared)
{
    if (!std::all_of(compared.begin(), compared.end(), [](double value) { return std::isfinite(value); }))
        AddProblem(-1, ECalculationProblem::NOT_FINITE_COMPARED);
    const bool calculable = IsCalculable();
    const bool passed = holds && calculable;
    SetCheckResult(passed);
    if (!calculable) {
        CString note = "Not calculable: ";
        const std::vector<CString> names = GetNotCalculableVariables();
        for (std::size_t i = 0; i < names.size(); ++i)
            note += (i == 0 ? "" : ", ") + names[i];
        AddNote(note);
    }
    return passed;
}

void CEquation::AddProblem(int id, ECalculationProblem kind)
{
    RareParts().problems.push_back({id, kind});
}
