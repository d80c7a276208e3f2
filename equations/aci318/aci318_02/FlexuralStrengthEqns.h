#pragma once
// The flexural strength of a rectangular section by ACI 318-02 chapter 10: the equivalent
// stress block (10.2.7), β1 with its three ranges, the concrete failure strain and stress, φMn
// of a section and per length of wall, the net tensile strain, the neutral-axis depth and the
// moment read from an interaction diagram.

#include "equations/aci318/FlexureKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/QuotientEqn.h"
#include "framework/equations/SubEquation.h"

// a = As·fy/(0.85·f'c·bw)
class CStressBlockDepthaEqn_ACI02 final : public CStressBlockDepthEqn<CACI02Equation<25>> {};

// a = As·fy/(0.85·f'c) per length of wall
class CStressBlockDepthaPerLengthEqn_ACI02 final : public CStressBlockDepthPerLengthEqn<CACI02Equation<26>> {};

// εc = 0.003
class C10_2_3ConcreteFailureStrainEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<122>> {
public:
    C10_2_3ConcreteFailureStrainEqn_ACI02();
};

// fc = 0.85·f'c
class C10_2_7_1ConcreteFailureStressEqn_ACI02 final : public CConcreteFailureStressEqn<CACI02Equation<13>> {};

// β1 = 0.85 up to 4000 psi
class C10_2_7_3Beta1HighLimitEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<123>> {
public:
    C10_2_7_3Beta1HighLimitEqn_ACI02();
};

// β1 = 0.65 from 8000 psi
class C10_2_7_3Beta1LowLimitEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<124>> {
public:
    C10_2_7_3Beta1LowLimitEqn_ACI02();
};

// β1 = 0.85 − 0.05·(f'c − 4000)/1000, unlimited: only the chooser limits β1.
class C10_2_7_3Beta1MediumEqn_ACI02 final : public CBeta1BetweenLimitsEqn<CACI02Equation<14>> {};

// β1 by f'c: the high limit at 4000 psi and below, the low limit at 8000 psi and above, the
// medium formula between; shows the case it chose and publishes its β1 (its own value is 0.0).
class C10_2_7_3Beta1Eqn_ACI02 final : public CACI02Equation<125> {
public:
    C10_2_7_3Beta1Eqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_beta1, m_fc;
    CSubEquation<C10_2_7_3Beta1HighLimitEqn_ACI02> m_high;
    CSubEquation<C10_2_7_3Beta1LowLimitEqn_ACI02> m_low;
    CSubEquation<C10_2_7_3Beta1MediumEqn_ACI02> m_medium;
};

// φMn of a section
class C10_2MomentCapacityEqn_ACI02 final : public CPhiMnEqn<CACI02Equation<9>> {
public:
    C10_2MomentCapacityEqn_ACI02();
};

// φMn per length of wall
class C10_2MomentCapacityphiMnPerLengthEqn_ACI02 final : public CPhiMnEqn<CACI02Equation<10>> {
public:
    C10_2MomentCapacityphiMnPerLengthEqn_ACI02();
};

// φMn per length of wall, the line the full calculation shows
class C10_2MomentCapacityphiMnNWPerLengthEqn_ACI02 final : public CPhiMnEqn<CACI02Equation<11>> {
public:
    C10_2MomentCapacityphiMnNWPerLengthEqn_ACI02();
};

// εt = 0.003·(d/c − 1) with c = a/β1
class CExtremeTensileStrainEqn_ACI02 final : public CNetTensileStrainEqn<CACI02Equation<24>> {};

// εt = 0.003·(d/x − 1)
class CExtremeSteelStrainEqn_ACI02 final : public CACI02Equation<12> {
public:
    CExtremeSteelStrainEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override { return m_strain = (m_d / m_x - 1.0) * 0.003; }

private:
    CGuardedDouble m_strain, m_d, m_x;
};

// x = a/β1
class CxCalculationEqn_ACI02 final : public CQuotientEqn<CACI02Equation<3>> {
public:
    CxCalculationEqn_ACI02();
};

// φMn = Mp, the moment at the given axial load read from an interaction diagram
class C10_3_7MomentCapacityWithCompressionEqn_ACI02 final : public CACI02Equation<17> {
public:
    C10_3_7MomentCapacityWithCompressionEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(M at given P; from interaction diagram)"; }
    double Compute() override;

private:
    CGuardedDouble m_phiMn, m_mp;
};
