#pragma once
// The sum kind: result = first input + second input, both required, its line showing the two
// inputs and the result in the quantity of one role:
//     class C11_1_1TotalShearCapacityNoPhiEqn_ACI02 final : public CSumEqn<CACI02Equation<29>> {
//     public:
//         C11_1_1TotalShearCapacityNoPhiEqn_ACI02()
//             : CSumEqn({VAR_VN, VAR_VC, VAR_VS, "V\xBBn=V\xBB" "c+V\xBBs = (%s)+(%s) = %s", SHEAR_FORCE}) {}
//     };

#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

template <class TBase>
class CSumEqn : public TBase {
public:
    struct TSum {
        int resultId;
        int firstId;
        int secondId;
        const char* formula; // three "%s": first input, second input, result
        typename TBase::ERole role;
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_sum.formula, {this->Q(m_first, m_sum.role), this->Q(m_second, m_sum.role), this->Q(m_result, m_sum.role)});
    }
    double Compute() override { return m_result = m_first + m_second; }

protected:
    explicit CSumEqn(const TSum& sum) : m_sum(sum)
    {
        this->DeclareCells({
            {m_result, sum.resultId, CELL_PUBLISHED},
            {m_first, sum.firstId, CELL_REQUIRED_INPUT},
            {m_second, sum.secondId, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TSum m_sum;
    CGuardedDouble m_result, m_first, m_second;
};
