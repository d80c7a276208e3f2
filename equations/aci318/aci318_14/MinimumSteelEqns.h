#pragma once
// Minimum flexural reinforcement: the one-way slab minimum of ACI 318-14 7.6.1.1 and the beam
// minimum of 9.6.1 per length of wall, with the waiver of 9.6.1.3.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/AreaRatioSteelEqn.h"
#include "equations/aci318/MinimumFlexuralSteelKinds.h"

// As,min = 0.0020·Ag, bars below Grade 60
class C7_6_1_1MinimumStrainForLowerFyEqn_ACI14 final : public CAreaRatioSteelEqn<CACI14Equation<4007>> {
public:
    C7_6_1_1MinimumStrainForLowerFyEqn_ACI14();
};

// As,min = (0.0018·60000/fy)·Ag, Grade 60 and above
class C7_6_1_1MinimumStrainForHigherFyUnlimitedEqn_ACI14 final : public CACI14Equation<4008> {
public:
    C7_6_1_1MinimumStrainForHigherFyUnlimitedEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override;

private:
    CGuardedDouble m_asMin, m_fy, m_ag;
};

// As,min = 0.0014·Ag, the lower limit for Grade 60 and above
class C7_6_1_1MinimumStrainForHigherFyLimitedEqn_ACI14 final : public CAreaRatioSteelEqn<CACI14Equation<4009>> {
public:
    C7_6_1_1MinimumStrainForHigherFyLimitedEqn_ACI14();
};

// The one-way slab minimum of 7.6.1.1: shows the case that applies.
class C7_6_1_1MinimumSteelEqn_ACI14 final : public CACI14Equation<4089> {
public:
    C7_6_1_1MinimumSteelEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_asMin, m_fy, m_ag;
    CSubEquation<C7_6_1_1MinimumStrainForHigherFyLimitedEqn_ACI14> m_limited;
    CSubEquation<C7_6_1_1MinimumStrainForHigherFyUnlimitedEqn_ACI14> m_unlimited;
    CSubEquation<C7_6_1_1MinimumStrainForLowerFyEqn_ACI14> m_lowerFy;
};

// As,min = 3·√f'c/fy·d per length of wall (9.6.1.2a)
class C9_6_1_2MinReinfForFlexuralMemberPerLengthEqn_ACI14 final
    : public CRootFcMinimumSteelPerLengthEqn<CACI14Equation<4013>> {};

// As per length against the greater of 3·√f'c/fy·d and 200·d/fy (9.6.1.2), waived where φMn is
// at least (4/3)·Mu (9.6.1.3).
class C9_6_1MinReinfCheckForFlexuralMemberEqn_ACI14 final
    : public CMinFlexuralReinfCheckEqn<CACI14Equation<4095>, C9_6_1_2MinReinfForFlexuralMemberPerLengthEqn_ACI14> {
public:
    C9_6_1MinReinfCheckForFlexuralMemberEqn_ACI14() : CMinFlexuralReinfCheckEqn("Check is waived per ACI 9.6.1.3") {}
    CString GetCodeNote() const override;
    CString GetDeveloperNote() const override;
};
