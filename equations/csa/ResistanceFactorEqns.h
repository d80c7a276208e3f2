#pragma once
// The material resistance factors of CSA A23.3-94 8.4 (φc of concrete, φs of reinforcing bars),
// the density factor λ of 8.6.5 and the concrete failure strain εcu of 10.1.3.

#include "equations/common/FixedValueEqn.h"
#include "equations/csa/CSA94EquationsBase.h"

// φc = 0.60
class C8_4_2PhiCEqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5063>> {
public:
    C8_4_2PhiCEqn_CSA94() : CFixedValueEqn({VAR_PHI_CONCRETE, 0.6, "\xA7" "f\xBB" "c = %s", ""}) {}
};

// φs = 0.85
class C8_4_3PhiSEqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5064>> {
public:
    C8_4_3PhiSEqn_CSA94() : CFixedValueEqn({VAR_PHI_STEEL, 0.85, "\xA7" "f\xBBs = %s", ""}) {}
};

// λ = 1.0 of normal density concrete
class C8_6_5LambdaEqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5065>> {
public:
    C8_6_5LambdaEqn_CSA94() : CFixedValueEqn({VAR_LAMBDA_DENSITY, 1.0, "\xA7l = %s", "(normal density concrete)"}) {}
};

// εcu = 0.0035
class C10_1_3ConcreteFailureStrainEqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5071>> {
public:
    C10_1_3ConcreteFailureStrainEqn_CSA94() : CFixedValueEqn({VAR_EPSILON_C, 0.0035, "\xA7" "e\xBB" "c = %s", ""}) {}
};
