#pragma once
// The product kind: result = first input × second input (CTwoOperandEqn):
//     class CWaterPressureEqn_RW final : public CProductEqn<CRetainingWallEquation<13036>> {
//     public:
//         CWaterPressureEqn_RW()
//             : CProductEqn({RWV_SIGMA_W, RWV_GAMMA_W, RWV_H_WATER, "\xA7s\xBBw=\xA7g\xBBw*H\xBBw = (%s)*(%s) = %s",
//                            UNIT_WEIGHT, SOIL_DEPTH, SOIL_PRESSURE}) {}
//     };

#include "equations/common/TwoOperandEqn.h"

inline double MultiplyOperands(double first, double second)
{
    return first * second;
}

template <class TBase>
class CProductEqn : public CTwoOperandEqn<TBase, MultiplyOperands> {
protected:
    using CTwoOperandEqn<TBase, MultiplyOperands>::CTwoOperandEqn;
};
