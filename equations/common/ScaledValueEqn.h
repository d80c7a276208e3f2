#pragma once
// The scaled-value kind: result = a constant factor × one required input, its line showing the
// input and the result, each in the quantity of its role or as a bare number:
//     class C7_8MinimumSteelEqn_CSA94 final : public CScaledValueEqn<CCSA94Equation<5000>> {
//     public:
//         C7_8MinimumSteelEqn_CSA94()
//             : CScaledValueEqn({VAR_AS_MIN, VAR_AG, 0.002, "A\xBBs\xBBm\xBBi\xBBn=0.002*A\xBBg = 0.002*(%s) = %s",
//                                AREA, BAR_AREA}) {}
//     };

#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

#include <optional>

template <class TBase>
class CScaledValueEqn : public TBase {
public:
    // How a value is shown: in the quantity of a role, or as a bare number (kBareNumber).
    using TShown = std::optional<typename TBase::ERole>;
    static constexpr std::nullopt_t kBareNumber = std::nullopt;

    struct TScaledValue {
        int resultId;
        int inputId;
        double factor;
        const char* formula; // two "%s": the input, the result
        TShown input, result;
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_scaled.formula, {Shown(m_input, m_scaled.input), Shown(m_result, m_scaled.result)});
    }
    double Compute() override { return m_result = m_scaled.factor * m_input; }

protected:
    explicit CScaledValueEqn(const TScaledValue& scaled) : m_scaled(scaled)
    {
        this->DeclareCells({
            {m_result, scaled.resultId, CELL_PUBLISHED},
            {m_input, scaled.inputId, CELL_REQUIRED_INPUT},
        });
    }

private:
    CString Shown(double value, TShown role) const { return role ? this->Q(value, *role) : this->F4(value); }

    const TScaledValue m_scaled;
    CGuardedDouble m_result, m_input;
};
