#pragma once
// The product kind: result = first input × second input, both required, its line showing
// the two inputs and the result, each in the quantity of its role or as a bare number:
//     class CWaterPressureEqn_RW final : public CProductEqn<CRetainingWallEquation<13036>> {
//     public:
//         CWaterPressureEqn_RW()
//             : CProductEqn({RWV_SIGMA_W, RWV_GAMMA_W, RWV_H_WATER, "\xA7s\xBBw=\xA7g\xBBw*H\xBBw = (%s)*(%s) = %s",
//                            UNIT_WEIGHT, SOIL_DEPTH, SOIL_PRESSURE}) {}
//     };

#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

#include <optional>

template <class TBase>
class CProductEqn : public TBase {
public:
    // How an operand is shown: in the quantity of a role, or as a bare number (kBareNumber).
    using TShown = std::optional<typename TBase::ERole>;
    static constexpr std::nullopt_t kBareNumber = std::nullopt;

    struct TProduct {
        int resultId;
        int firstId;
        int secondId;
        const char* formula; // three "%s": first input, second input, result
        TShown first, second, result;
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_product.formula, {Shown(m_first, m_product.first), Shown(m_second, m_product.second),
                                               Shown(m_result, m_product.result)});
    }
    double Compute() override { return m_result = m_first * m_second; }

protected:
    explicit CProductEqn(const TProduct& product) : m_product(product)
    {
        this->DeclareCells({
            {m_result, product.resultId, CELL_PUBLISHED},
            {m_first, product.firstId, CELL_REQUIRED_INPUT},
            {m_second, product.secondId, CELL_REQUIRED_INPUT},
        });
    }

private:
    CString Shown(double value, TShown role) const { return role ? this->Q(value, *role) : this->F4(value); }

    const TProduct m_product;
    CGuardedDouble m_result, m_first, m_second;
};
