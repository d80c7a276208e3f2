#pragma once
// CEquation: the base of every code provision the program evaluates. An equation is
// calculated once: it fetches its inputs by variable identifier, computes, and publishes its
// results by identifier into the same provider, so later equations of a group see them.
//
// A concrete equation declares its value cells once, in their fixed order, with the variable
// identifier and the role of each (DeclareCells); the base fetches the inputs, binds cells in
// the equation's own variables and publishes the results from that table. The equation
// itself only computes (Compute) and words its formula line (GetFormulaText).

#include "framework/equations/CodeModes.h"
#include "framework/equations/DeferredText.h"
#include "framework/equations/GuardedDouble.h"
#include "framework/equations/SubEquation.h"
#include "framework/equations/VariableValuePtrCollection.h"
#include "framework/util/SlabAllocator.h"
#include "framework/util/SlabObject.h"
#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// Why an equation's values cannot be trusted.
enum class ECalculationProblem {
    MISSING_INPUT,       // a required input that was not given (or given unset)
    OUTSIDE_LIST,        // a flag or code that is none of its allowed values
    NOT_POSITIVE,        // a size declared positive that is 0.0, negative or not a number
    UNDEFINED_RESULT,    // the computed value is not a number
    NOT_FINITE_COMPARED, // a check compared a value that is not finite
    UNTRUSTED_INPUT,     // an input that an equation published though it was not calculable
};

struct TCalculationProblem {
    int variableId;
    ECalculationProblem kind;
};

class CEquation;
// An equation's list of sub-equations or displayed items, in the slabs beside it.
using CEquationList = CArray<CEquation*, CEquation*, TSlabAllocator<CEquation*>>;

// A recalculation makes thousands and deletes them together with its results.
class CEquation : public CSlabObject {
public:
    CEquation();
    CEquation(const CEquation&) = delete;
    CEquation& operator=(const CEquation&) = delete;
    // Deletes the notes and the sub-equations the equation owns.
    virtual ~CEquation();

    // Does nothing once calculated: a new calculation uses new equation objects.
    virtual void Calculate(CVariableValueProvider* inputs);
    virtual CString GetTitle() const = 0;
    virtual int GetId() const = 0;
    // The stored formula text: a note's line, or what Compute left there.
    virtual CString GetFormulaText() const { return GetStoredFormulaText(); }
    virtual CString GetQualifier() const { return m_rare != nullptr ? m_rare->qualifier : CString(); }
    virtual CString GetEquationNumber() const { return CString(); }
    virtual double GetSecondaryValue() const { return 0.0; }
    virtual bool IsSatisfied() const { return m_satisfied; }
    virtual bool IsViolated() const { return m_violated; }
    virtual bool IsLongFormula() const { return false; }
    virtual bool FitsOnOneLine() const { return false; }
    // Fetches every cell declared CELL_FETCHED, in declaration order (or the declared fetching
    // order); notes a required input that is missing and a flag outside its list. Always true.
    virtual bool GetInputs(CVariableValueProvider* inputs);
    // Lets the sub-equations publish, in the order of their first calculation, then writes
    // every cell declared CELL_PUBLISHED (or the declared publishing order), set or not; an
    // equation that is not calculable publishes them as untrusted values.
    virtual void OnCalculated(CVariableValueProvider* sink);
    // A fallback for an input that the provider lacks, or holds without a value; none by default.
    virtual bool GetDefaultInput(int id, double* value, CVariableValueProvider* inputs) { return false; }
    virtual double Compute() { return 0.0; }

    // The result once calculated; the largest double before, which marks "not calculated".
    double GetValue() const;
    // The modes it was calculated in: its inputs', or its parent's for a sub-equation; NULL
    // where neither gave any.
    const TCodeModes* GetCodeModes() const { return m_codeModes ? &*m_codeModes : nullptr; }
    bool IsCalculated() const { return m_calculated; }

    // False when a required input was missing, an input came from an equation that was not
    // calculable, a flag or code was outside its list, the value came out undefined, a check
    // compared a value that is not finite, or a sub-equation it ran is not calculable.
    bool IsCalculable() const;
    // What keeps it from being calculable, by the symbols of the variables ("value not finite"
    // for a compared value): its own first, then those of the sub-equations it ran; each once.
    std::vector<CString> GetNotCalculableVariables() const;
    // The symbol that names a variable in texts; the edition bases know their variables.
    virtual CString GetVariableSymbol(int id) const;

    // Takes the identifier's value from the inputs, else from GetDefaultInput, and hands it
    // to the setter; false, without calling the setter, when neither has one.
    bool GetInput(int id, const std::function<void(double)>& setter, CVariableValueProvider* inputs);

    // Calculates the sub-equation against this equation's own variables (its inputs are
    // this equation's bound cells, its results land in them) and lists it; with display it
    // is also shown under this equation. NULL does nothing.
    void CalculateSubEquation(CEquation* sub, bool display);
    // 0.0 for NULL; else calculates the sub-equation without showing it.
    double GetSubEquationValue(CEquation* sub);
    // Append unless already listed; false when it was.
    bool AddSubEquation(CEquation* sub);
    bool AddDisplayedItem(CEquation* item);
    // Shows a line of explanation among the displayed items; an empty text adds nothing.
    void AddNote(CString text);
    // A line worded when it is shown; added whatever it will say.
    void AddNote(CDeferredText text);

    const CEquationList& GetSubEquations() const { return m_subEquations; }
    const CEquationList& GetDisplayedItems() const { return m_displayedItems; }
    CVariableValuePtrCollection& GetVariables() { return m_variables; }

    // The declared cells in their fixed order, from 0; shared checks address cells this way.
    // An index outside raises CInvalidArgException.
    const CGuardedDouble& GetCell(int index) const;
    int GetCellCount() const { return static_cast<int>(m_variables.GetCells().size()); }

protected:
    using TCellList = std::initializer_list<std::reference_wrapper<CGuardedDouble>>;

    // Appends to the cell table; call from the constructor, in the cells' fixed order.
    void DeclareCells(std::initializer_list<TCellDeclaration> cells);
    // Where the inputs are fetched, or the results published, in an order other than the cell
    // order: the declared cells in that order (a cell may stand twice). Replaces the roles'
    // order for fetching or publishing; call after DeclareCells.
    void DeclareFetchingOrder(TCellList cells);
    void DeclarePublishingOrder(TCellList cells);
    // A value that may come out undefined by design (an illustration) does not make the
    // equation not calculable.
    void AllowUndefinedValue() { m_undefinedValueAllowed = true; }
    // An input needed on the path Compute took, though not on every path: when it was not
    // given (or given unset), the equation is not calculable.
    void RequireInput(const CGuardedDouble& cell);
    // Ends a check: it passes only when the comparison held, the equation is calculable and
    // every compared value is finite. Sets exactly one flag; a failure that is not the
    // comparison's own adds the note "Not calculable: " naming the variables. The verdict.
    bool ConcludeCheck(bool holds, std::initializer_list<double> compared);
    CString GetStoredFormulaText() const { return m_formulaBuilder ? m_formulaBuilder.Text() : m_formulaText; }
    // Sets one of its bound cells that a later sub-equation reads, with the trust of what it
    // takes: another bound cell's value (untrusted when that is), or a sub-equation's value
    // (untrusted when that sub-equation is not calculable).
    void TakeValue(CGuardedDouble& to, const CGuardedDouble& from);
    void TakeValue(CGuardedDouble& to, const CEquation& sub);
    // Takes ownership of a sub-equation; it is deleted with this equation, in creation order.
    template <class T>
    T* Own(T* sub)
    {
        TSlabVector<std::unique_ptr<CEquation>>& owned = RareParts().ownedEquations;
        // Room for a few at once: an equation that owns any usually owns several.
        if (owned.empty())
            owned.reserve(8);
        owned.emplace_back(sub);
        return sub;
    }

    // A text made for the purpose is taken over, not copied.
    void SetFormulaText(CString text)
    {
        m_formulaText = std::move(text);
        m_formulaBuilder = CDeferredText();
    }
    // The line worded when it is asked for: most lines of a recalculation never are.
    void SetFormulaText(CDeferredText text)
    {
        m_formulaText = CString();
        m_formulaBuilder = std::move(text);
    }
    void SetQualifier(CString text) { RareParts().qualifier = std::move(text); }
    // A check sets exactly one of its two flags.
    void SetCheckResult(bool passed) { (passed ? m_satisfied : m_violated) = true; }

private:
    using TCell = CVariableValuePtrCollection::TCell;

    // What few equations have, made on first need: a fetching or publishing order of their own
    // (positions among the declared cells), problems, sub-equations and notes owned, in the order made, and a
    // qualifier.
    struct TRareParts : CSlabObject {
        TSlabVector<std::size_t> fetchingOrder;
        TSlabVector<std::size_t> publishingOrder;
        TSlabVector<TCalculationProblem> problems;
        TSlabVector<std::unique_ptr<CEquation>> ownedEquations;
        CString qualifier;
    };

    TRareParts& RareParts();
    void FetchCell(TCell& cell, CVariableValueProvider* inputs);
    void Publish(CVariableValueProvider* sink, const TCell& cell, bool trusted) const;
    void SetTrust(const CGuardedDouble& cell, bool trusted);
    std::size_t FindDeclaredCell(const CGuardedDouble& cell) const;
    TSlabVector<std::size_t> DeclaredOrder(TCellList cells) const;
    void AddProblem(int id, ECalculationProblem kind);
    // Neither the equation nor a sub-equation it ran has a problem.
    bool HasNoProblems() const;
    void AppendNotCalculableVariables(std::vector<CString>& names) const;

    CEquationList m_subEquations;
    CEquationList m_displayedItems;
    CString m_formulaText;
    CDeferredText m_formulaBuilder;
    bool m_satisfied = false;
    bool m_violated = false;
    bool m_calculated = false;
    bool m_undefinedValueAllowed = false;
    // Once calculated, nothing changes it: a parent asks its sub-equations without going down
    // their trees again.
    bool m_calculable = false;
    std::optional<TCodeModes> m_codeModes;
    // The declared cells too.
    CVariableValuePtrCollection m_variables;
    double m_result = 0.0;
    std::unique_ptr<TRareParts> m_rare;
};
