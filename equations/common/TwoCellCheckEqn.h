#pragma once
// The two-cell check kind: two required inputs compared by one of the shared comparison
// tests, the verdict shown by one of the shared comparison lines:
//     class C25_4_2StraightDevelopmentLengthCheckEqn_ACI14 final
//         : public CTwoCellCheckEqn<CACI14Equation<4207>> {
//     public:
//         C25_4_2StraightDevelopmentLengthCheckEqn_ACI14()
//             : CTwoCellCheckEqn({VAR_LD_PROVIDED, VAR_LD, IsFirstValueAtLeastSecond, StraightDevelopmentCheckText}) {}
//     };

#include "framework/equations/Equation.h"

template <class TBase>
class CTwoCellCheckEqn : public TBase {
public:
    struct TTwoCellCheck {
        int firstId;
        int secondId;
        bool (*test)(const CEquation& check);
        CString (*line)(const CEquation& check, bool holds);
    };

    double Compute() override
    {
        const bool passed = this->ConcludeCheck(m_check.test(*this), {m_first, m_second});
        // Its cells no longer change: the line reads them when it is shown.
        this->SetFormulaText(CDeferredText([this, passed] { return m_check.line(*this, passed); }));
        return 0.0;
    }

protected:
    explicit CTwoCellCheckEqn(const TTwoCellCheck& check) : m_check(check)
    {
        this->DeclareCells({
            {m_first, check.firstId, CELL_REQUIRED_INPUT},
            {m_second, check.secondId, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TTwoCellCheck m_check;
    CGuardedDouble m_first, m_second;
};
