#pragma once
// The labelled check kind: a resistance against its demand, both required inputs, passing when
// the first is at least the second; its line shows each value after its label in the quantity
// of one role:
//     class CFlexureCheckEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5123>> {
//     public:
//         CFlexureCheckEqn_CSA94() : CLabelledCheckEqn({VAR_PHI_MN, "M\xBBr = ", VAR_MU, "M\xBB" "f = ", MOMENT}) {}
//     };

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "framework/equations/Equation.h"

template <class TBase>
class CLabelledCheckEqn : public TBase {
public:
    struct TLabelledCheck {
        int firstId;
        const char* firstLabel;
        int secondId;
        const char* secondLabel;
        typename TBase::ERole role;
    };

    double Compute() override
    {
        const bool passed = this->ConcludeCheck(IsFirstValueAtLeastSecond(*this), {m_first, m_second});
        this->SetFormulaText(CDeferredText([this, passed, first = double(m_first), second = double(m_second)] {
            return ComparisonText(m_check.firstLabel + this->Q(first, m_check.role), EComparisonSense::AT_LEAST, passed,
                                  m_check.secondLabel + this->Q(second, m_check.role));
        }));
        return 0.0;
    }

protected:
    explicit CLabelledCheckEqn(const TLabelledCheck& check) : m_check(check)
    {
        this->DeclareCells({
            {m_first, check.firstId, CELL_REQUIRED_INPUT},
            {m_second, check.secondId, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TLabelledCheck m_check;
    CGuardedDouble m_first, m_second;
};
