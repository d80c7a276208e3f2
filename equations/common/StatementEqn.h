#pragma once
// The statement kind: a requirement that the design always meets, shown as a fixed sentence
// and counted as satisfied:
//     class C18_7_5_2avia18_10_6_4eSBETransverseReinforcementTypeCheckEqn_ACI14 final
//         : public CStatementEqn<CACI14Equation<4118>> {
//     public:
//         C18_7_5_2avia18_10_6_4eSBETransverseReinforcementTypeCheckEqn_ACI14() : CStatementEqn("...") {}
//     };

#include "framework/equations/Equation.h"

template <class TBase>
class CStatementEqn : public TBase {
public:
    double Compute() override
    {
        this->SetFormulaText(m_sentence);
        this->ConcludeCheck(true, {});
        return 0.0;
    }

protected:
    explicit CStatementEqn(const char* sentence) : m_sentence(sentence) {}

private:
    const char* const m_sentence;
};
