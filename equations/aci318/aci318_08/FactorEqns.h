#pragma once
// The factors of ACI 318-08 that its shear and development classes show: λ of normal-weight
// concrete (8.6.1), φ of spirally reinforced members (9.3.2.2(a)) and of plain concrete (9.3.5).

#include "equations/aci318/aci318_08/ACI08EquationsBase.h"
#include "equations/common/FixedValueEqn.h"

// λ = 1.0
class C8_6_1LightWeightConcreteLambdaEqn_ACI08 final : public CFixedValueEqn<CACI08Equation<2019>> {
public:
    C8_6_1LightWeightConcreteLambdaEqn_ACI08();
};

// φ = 0.75
class C9_3_2_2aPhiCSpiralEqn_ACI08 final : public CFixedValueEqn<CACI08Equation<2020>> {
public:
    C9_3_2_2aPhiCSpiralEqn_ACI08();
};

// φ = 0.60
class C9_3_5PhiPlainConcreteEqn_ACI08 final : public CFixedValueEqn<CACI08Equation<2021>> {
public:
    C9_3_5PhiPlainConcreteEqn_ACI08();
};
