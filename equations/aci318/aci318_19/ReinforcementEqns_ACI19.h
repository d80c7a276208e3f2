#pragma once
// ACI 318-19 classes that stand by themselves: the minimum steel of a one-way slab per length
// (7.6.1.1), the minimum shear reinforcement (10.6.2.2), the grade factor ψg (25.4.2.5) and the
// width of the compression zone of a special wall (18.10.6.2(b)).

#include "equations/aci318/aci318_19/ACI19EquationsBase.h"

// As ≥ As,min = 0.0018·Ag per length of wall
class C7_6_1_1MinimumSteelOneWaySlabCheckPerLengthEqn_ACI19 final : public CACI19Equation<7009> {
public:
    C7_6_1_1MinimumSteelOneWaySlabCheckPerLengthEqn_ACI19();
    double Compute() override;

private:
    CGuardedDouble m_as, m_asMin, m_ag;
};

// Av,min: the greater of 0.75·√f'c·bw·s/fyt and 50·bw·s/fyt
class C10_6_2_2MinimumShearReinforcementForColumns_ACI19 final : public CACI19Equation<7012> {
public:
    C10_6_2_2MinimumShearReinforcementForColumns_ACI19();
    double Compute() override;

private:
    CGuardedDouble m_avMin, m_first, m_second, m_fc, m_s, m_bw, m_fyt;
};

// ψg by the grade of the bars: 1.0 up to Grade 60, 1.15 Grade 80, 1.3 Grade 100
class C25_4_2_5ReinforcementGradeFactorEqn_ACI19 final : public CACI19Equation<7013> {
public:
    C25_4_2_5ReinforcementGradeFactorEqn_ACI19();
    double Compute() override;

private:
    CGuardedDouble m_psiG, m_fy;
};

// b_wa ≥ √(0.025·c·lw)
class C18_10_6_2_b_DriftCapacityCheckForSpecialWallsEqn_ACI19 final : public CACI19Equation<7016> {
public:
    C18_10_6_2_b_DriftCapacityCheckForSpecialWallsEqn_ACI19();
    double Compute() override;

private:
    CGuardedDouble m_widthMin, m_width, m_c, m_lw;
};
