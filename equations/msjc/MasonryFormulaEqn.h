#pragma once
// The formula kind of the masonry editions: result = a function of the inputs, each input and
// the result shown as the variable table says (a quantity, or a bare number); the result is
// published and not bound:
//     class C2_1_10_2ldEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7005>, 2> {
//     public:
//         C2_1_10_2ldEqn_MSJC02()
//             : CMasonryFormulaEqn({MVAR_LD, {MVAR_DB, MVAR_FS}, kLdFormula,
//                                   [](const double* v) { return 0.0015 * v[0] * v[1]; }}) {}
//     };
// The line shows the inputs in their order, then the result; a class whose line shows them
// otherwise words it from ShownInput and ShownResult.

#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

#include <array>
#include <cstddef>

template <class TBase, std::size_t N>
class CMasonryFormulaEqn : public TBase {
public:
    struct TFormula {
        int resultId;
        std::array<int, N> inputIds;
        const char* formula;
        double (*evaluate)(const double* inputs);
        // The roles of the inputs; 0 stands for a required input.
        std::array<unsigned, N> inputRoles = {};
    };

    CString GetFormulaText() const override
    {
        std::array<CString, N + 1> operands;
        for (std::size_t i = 0; i < N; ++i)
            operands[i] = ShownInput(i);
        operands[N] = ShownResult();
        return FillFormula(m_formula.formula, operands);
    }

    double Compute() override
    {
        double values[N];
        for (std::size_t i = 0; i < N; ++i)
            values[i] = m_inputs[i];
        return m_result = m_formula.evaluate(values);
    }

protected:
    explicit CMasonryFormulaEqn(const TFormula& formula) : m_formula(formula)
    {
        this->DeclareCells({{m_result, formula.resultId, CELL_PUBLISHED}});
        for (std::size_t i = 0; i < N; ++i) {
            const unsigned roles = formula.inputRoles[i] != 0 ? formula.inputRoles[i] : CELL_REQUIRED_INPUT;
            this->DeclareCells({{m_inputs[i], formula.inputIds[i], roles}});
        }
    }

    CString ShownInput(std::size_t i) const { return this->Shown(m_formula.inputIds[i], m_inputs[i]); }
    CString ShownResult() const { return this->Shown(m_formula.resultId, m_result); }

private:
    const TFormula m_formula;
    CGuardedDouble m_result;
    std::array<CGuardedDouble, N> m_inputs;
};

// The functions of two inputs that several formulas share.
inline double QuotientOfInputs(const double* v)
{
    return v[0] / v[1];
}

inline double ProductOfInputs(const double* v)
{
    return v[0] * v[1];
}

// The same, its line drawn wrapped.
template <class TBase, std::size_t N>
class CMasonryLongFormulaEqn : public CMasonryFormulaEqn<TBase, N> {
public:
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }

protected:
    using CMasonryFormulaEqn<TBase, N>::CMasonryFormulaEqn;
};
