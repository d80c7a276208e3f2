#pragma once
// The quotient kind: result = numerator input / denominator input (CTwoOperandEqn):
//     class CColumnRhoEqn_ACI02 final : public CQuotientEqn<CACI02Equation<1>> {
//     public:
//         CColumnRhoEqn_ACI02()
//             : CQuotientEqn({VAR_RHO, VAR_AS, VAR_AG, "\xA7r\xBBg=A\xBBs/A\xBBg = (%s)/(%s) = %s", BAR_AREA, AREA,
//                             kBareNumber}) {}
//     };

#include "equations/common/TwoOperandEqn.h"

inline double DivideOperands(double numerator, double denominator)
{
    return numerator / denominator;
}

template <class TBase>
class CQuotientEqn : public CTwoOperandEqn<TBase, DivideOperands> {
protected:
    using CTwoOperandEqn<TBase, DivideOperands>::CTwoOperandEqn;
};
