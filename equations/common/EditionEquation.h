#pragma once
// CEditionEquation: what the equation classes of one edition share, given once by the
// edition's traits: the edition base (dynamic_cast finds it), the quantity face through which
// values are shown, the titles (the factory table) and the symbols of the variables. A class
// then writes only its cells, its Compute, its formula template and its sub-equations; see
// equations/README.md.
//
// Traits of an edition:
//     struct TMyEdition {
//         using TBase = CMyEquationsBase;      // derives from CEquation
//         using TFace = CMyVarDefsQuantities;  // has ERole and GetQuantityOfRole
//         static TFace* Quantities();
//         static CString TitleOf(int equationId);
//         static CString SymbolOf(int variableId);
//     };

#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

#include <initializer_list>

// The title of the equations that have none of their own.
inline constexpr const char kEqnNamePlaceholder[] = "@EQN_NAME@";

template <class TEdition, int Id>
class CEditionEquation : public TEdition::TBase {
public:
    using TFace = typename TEdition::TFace;
    using ERole = typename TFace::ERole;

    int GetId() const override { return Id; }
    CString GetTitle() const override { return TEdition::TitleOf(Id); }
    bool FitsOnOneLine() const override { return true; }
    CString GetVariableSymbol(int id) const override { return TEdition::SymbolOf(id); }

protected:
    // A physical value in the unit the user chose for the quantity of its role, at most 2 (or
    // that many) decimals.
    CString Q(double value, ERole role, int maxDecimals = 2) const
    {
        return FormatOperand(value, *m_quantities->GetQuantityOfRole(role), maxDecimals);
    }
    // A bare number (a factor, a ratio, a strain) with 4 decimals.
    static CString F4(double value) { return FormatOperand(value); }

    // A selector's step: shows the chosen sub-equation and takes its value into the cell.
    double ShowChosen(CEquation* chosen, CGuardedDouble& result)
    {
        this->CalculateSubEquation(chosen, true);
        return result = this->GetSubEquationValue(chosen);
    }
    // A wrapper's step: calculates and shows each sub-equation in turn.
    void ShowEach(std::initializer_list<CEquation*> subs)
    {
        for (CEquation* sub : subs)
            this->CalculateSubEquation(sub, true);
    }

private:
    TFace* const m_quantities = TEdition::Quantities();
};
