#pragma once
// The design assumptions of ACI 318-14 22.2: concrete failure stress and strain, the depth
// of the equivalent stress block, the net tensile strain, and β1 with its three cases.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/FlexureKinds.h"
#include "equations/common/FixedValueEqn.h"

// f»c = 0.85·f'c
class C22_2_2_4_1ConcreteFailureStressEqn_ACI14 final : public CConcreteFailureStressEqn<CACI14Equation<4039>> {};

// β1 between the limits: 0.85 − 0.05·(f'c − 4000)/1000
class C22_2_2_4_3Beta1MediumEqn_ACI14 final : public CBeta1BetweenLimitsEqn<CACI14Equation<4040>> {};

// a = As·fy/(0.85·f'c·bw)
class C22_2_2_4StressBlockDepthaEqn_ACI14 final : public CStressBlockDepthEqn<CACI14Equation<4041>> {};

// a = As·fy/(0.85·f'c) per length of wall
class C22_2_2_4StressBlockDepthaPerLengthEqn_ACI14 final : public CStressBlockDepthPerLengthEqn<CACI14Equation<4042>> {};

// εt = 0.003·(d/(a/β1) − 1)
class C22_2_2ExtremeTensileStrainEqn_ACI14 final : public CNetTensileStrainEqn<CACI14Equation<4043>> {};

// εc = 0.003
class C22_2_2_1ConcreteFailureStrainEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4158>> {
public:
    C22_2_2_1ConcreteFailureStrainEqn_ACI14();
};

// β1 = 0.85 up to 4000 psi
class C22_2_2_4_3Beta1HighLimitEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4159>> {
public:
    C22_2_2_4_3Beta1HighLimitEqn_ACI14();
    CString GetCodeNote() const override;
};

// β1 = 0.65 from 8000 psi
class C22_2_2_4_3Beta1LowLimitEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4160>> {
public:
    C22_2_2_4_3Beta1LowLimitEqn_ACI14();
};

// β1 by f'c: the high limit at 4000 psi and below, the low limit at 8000 psi and above, the
// medium case between; shows the case it chose and takes its value.
class C22_2_2_4_3Beta1Eqn_ACI14 final : public CACI14Equation<4161> {
public:
    C22_2_2_4_3Beta1Eqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_beta1, m_fc;
    CSubEquation<C22_2_2_4_3Beta1HighLimitEqn_ACI14> m_high;
    CSubEquation<C22_2_2_4_3Beta1LowLimitEqn_ACI14> m_low;
    CSubEquation<C22_2_2_4_3Beta1MediumEqn_ACI14> m_medium;
};
