#pragma once
// φMn and φVn per length of wall by ACI 318-08 in full and their checks: the ACI 318-02
// calculations with the plain-concrete φ of 9.3.5 (0.60), Vc of 11.2.1 and Vn of eqn 22-9 with
// λ, which the shear classes show.

#include "equations/aci318/aci318_02/MomentCapacityEqns.h"
#include "equations/aci318/aci318_02/ShearPerLengthEqns.h"
#include "equations/aci318/aci318_08/FactorEqns.h"
#include "equations/aci318/aci318_08/ShearEqns.h"

// φMn per length: the stress block and φMn of a reinforced section (303 = 0) or the
// plain-concrete strength of 22.5.1 (303 = 1); published, its own value 0.0.
class CMomentCapacityFullCalcPerLengthEqn_ACI08 final
    : public CMomentCapacityFullCalcPerLengthEqn<CACI08Equation<2047>, C9_3_5PhiPlainConcreteEqn_ACI08> {};

// φMn per length, as the full calculation works it, against Mu per length.
class CMomentCheckPerLengthEqn_ACI08 final : public CMomentCheckPerLengthEqn<CACI08Equation<2048>, C9_3_5PhiPlainConcreteEqn_ACI08> {};

// The classes of the ACI 318-08 shear per length.
struct TACI08ShearPerLengthParts {
    using TPlainVn = C22_5_4VnPerLengthEqn_ACI08;
    using TPhiPlain = C9_3_5PhiPlainConcreteEqn_ACI08;
    using TVc = C11_2_1ConcreteShearCapacityVcPerLengthEqn_ACI08;
};

// What the two shear classes add: λ, shown before Vc.
template <class TKind>
class CShearPerLengthWithLambdaEqn : public TKind {
protected:
    CShearPerLengthWithLambdaEqn() { this->DeclareCells({{m_lambda, VAR_LAMBDA, CELL_BOUND}}); }
    void ShowReinforcedFactors() override { this->CalculateSubEquation(m_lambdaEqn, true); }

private:
    CGuardedDouble m_lambda;
    CSubEquation<C8_6_1LightWeightConcreteLambdaEqn_ACI08> m_lambdaEqn;
};

// φVn per length: λ, Vc and φv·Vc of a reinforced section (303 = 0) or the plain-concrete
// strength of 22.5.4 (303 = 1); published, its own value 0.0.
class CShearCapacityFullCalcPerLengthEqn_ACI08 final
    : public CShearPerLengthWithLambdaEqn<CShearCapacityFullCalcPerLengthEqn<CACI08Equation<2051>, TACI08ShearPerLengthParts>> {};

// φVn per length, as the full calculation works it, against Vu per length; λ is shown first on
// both roads.
class CShearCheckPerLengthEqn_ACI08 final
    : public CShearPerLengthWithLambdaEqn<CShearCheckPerLengthEqn<CACI08Equation<2050>, TACI08ShearPerLengthParts>> {
private:
    void ShowLeadingFactors() override { ShowReinforcedFactors(); }
};
