#pragma once
// The two-operand kind that the product and quotient kinds share: result = first input (op)
// second input, both required, its line showing the two inputs and the result, each in the
// quantity of its role or as a bare number.

#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

#include <optional>

template <class TBase, double (*Operation)(double, double)>
class CTwoOperandEqn : public TBase {
public:
    // How an operand is shown: in the quantity of a role, or as a bare number (kBareNumber).
    using TShown = std::optional<typename TBase::ERole>;
    static constexpr std::nullopt_t kBareNumber = std::nullopt;

    struct TOperands {
        int resultId;
        int firstId;
        int secondId;
        const char* formula; // three "%s": first input, second input, result
        TShown first, second, result;
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_operands.formula, {Shown(m_first, m_operands.first), Shown(m_second, m_operands.second),
                                                Shown(m_result, m_operands.result)});
    }
    double Compute() override { return m_result = Operation(m_first, m_second); }

protected:
    explicit CTwoOperandEqn(const TOperands& operands) : m_operands(operands)
    {
        this->DeclareCells({
            {m_result, operands.resultId, CELL_PUBLISHED},
            {m_first, operands.firstId, CELL_REQUIRED_INPUT},
            {m_second, operands.secondId, CELL_REQUIRED_INPUT},
        });
    }

private:
    CString Shown(double value, TShown role) const { return role ? this->Q(value, *role) : this->F4(value); }

    const TOperands m_operands;
    CGuardedDouble m_result, m_first, m_second;
};
