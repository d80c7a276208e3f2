#pragma once
// The least flexural steel of ACI 318-02 10.5.1 with the waiver of 10.5.3, and the least net
// tensile strain 0.004 of 10.3.5, as values and as checks.

#include "equations/aci318/MinimumFlexuralSteelKinds.h"
#include "equations/aci318/aci318_02/FlexuralStrengthEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

// As,min = 3·√f'c/fy·bw·d of a section, at least 200·bw·d/fy; the line shows the formula.
class C10_5_1MinimumSteelEqn_ACI02 final : public CACI02Equation<18> {
public:
    C10_5_1MinimumSteelEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_asMin, m_fc, m_fy, m_bw, m_d, m_byFormula;
};

// As,min = 3·√f'c/fy·d per length of wall
class C10_5_1MinReinfForFlexuralMemberPerLengthEqn_ACI02 final
    : public CRootFcMinimumSteelPerLengthEqn<CACI02Equation<19>> {};

// As per length against the greater of 3·√f'c/fy·d and 200·d/fy (10.5.1), waived where φMn is
// at least (4/3)·Mu (10.5.3).
class C10_5_1MinReinfCheckForFlexuralMemberEqn_ACI02 final
    : public CMinFlexuralReinfCheckEqn<CACI02Equation<129>, C10_5_1MinReinfForFlexuralMemberPerLengthEqn_ACI02> {
public:
    C10_5_1MinReinfCheckForFlexuralMemberEqn_ACI02() : CMinFlexuralReinfCheckEqn("Check is waived per ACI 10.5.3") {}
};

// As of a section against As,min, both given
class CMinSteelCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<249>> {
public:
    CMinSteelCheckEqn_ACI02() : CTwoCellCheckEqn({VAR_AS, VAR_AS_MIN, IsFirstValueAtLeastSecond, InterfaceSteelCheckText}) {}
};

// εt,min = 0.004
class C10_3_5MinimumStrainEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<126>> {
public:
    C10_3_5MinimumStrainEqn_ACI02();
};

// εt of a wall strip from β1 and a, against 0.004; publishes the limit.
class C10_3_5MinimumStrainCheckEqn_ACI02 final : public CACI02Equation<127> {
public:
    C10_3_5MinimumStrainCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_limit, m_beta1, m_a, m_strain, m_fc, m_as, m_fy, m_d;
    CSubEquation<C10_2_7_3Beta1Eqn_ACI02> m_beta1Eqn;
    CSubEquation<CStressBlockDepthaPerLengthEqn_ACI02> m_aEqn;
    CSubEquation<CExtremeTensileStrainEqn_ACI02> m_strainEqn;
};

// εt against εt,min, both given
class CEpsilonMinCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<250>> {
public:
    CEpsilonMinCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_EPSILON_T, VAR_EPSILON_T_MIN, IsFirstValueAtLeastSecond, MinStrainSimpleCheckText})
    {
    }
};
