#pragma once
// The fixed-value kind: one cell, bound and published under its variable, set to a constant;
// its line shows the constant itself (never the cell), with a fixed qualifier:
//     class C25_4_2_4PsiEUncoatedEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4192>> {
//     public:
//         C25_4_2_4PsiEUncoatedEqn_ACI14()
//             : CFixedValueEqn({VAR_PSI_E, 1.0, "\xA7y\xBB" "e = %s", "(bar not epoxy coated)"}) {}
//     };

#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

template <class TBase>
class CFixedValueEqn : public TBase {
public:
    struct TFixedValue {
        int id;
        double value;
        const char* formula; // one "%s", filled with the value as a bare number
        const char* qualifier;
    };

    CString GetFormulaText() const override { return FillFormula(m_fixed.formula, {FormatOperand(m_fixed.value)}); }
    CString GetQualifier() const override { return m_fixed.qualifier; }
    double Compute() override { return m_value = m_fixed.value; }

protected:
    explicit CFixedValueEqn(const TFixedValue& fixed) : m_fixed(fixed)
    {
        this->DeclareCells({{m_value, fixed.id, CELL_BOUND | CELL_PUBLISHED}});
    }

private:
    const TFixedValue m_fixed;
    CGuardedDouble m_value;
};
