#pragma once
// Plain concrete per length of wall (ACI 318-14 14.5): the thickness reduced for concrete cast
// against soil, the nominal moment strength limited by tension (a) and by compression (b) and
// the one that controls, the one-way shear strength, and the design strengths φ·Mn and φ·Vn.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/PlainConcreteKinds.h"
#include "equations/common/ProductEqn.h"

// Mn = 5·λ·√f'c·Sm (as limited by tension)
class C14_5_2_1MnEqnaPerLengthEqn_ACI14 final : public CACI14Equation<4021> {
public:
    C14_5_2_1MnEqnaPerLengthEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(as limited by tension)"; }
    double Compute() override;

private:
    CGuardedDouble m_mn, m_lambda, m_fc, m_sm;
};

// Mn = 0.85·f'c·Sm (as limited by compression)
class C14_5_2_1MnEqnbPerLengthEqn_ACI14 final : public CACI14Equation<4022> {
public:
    C14_5_2_1MnEqnbPerLengthEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(as limited by compression)"; }
    double Compute() override { return m_mn = 0.85 * m_fc * m_sm; }

private:
    CGuardedDouble m_mn, m_fc, m_sm;
};

// φMn = φu·Mn
class C14_5_2phiMnFromMnPerLengthEqn_ACI14 final : public CProductEqn<CACI14Equation<4023>> {
public:
    C14_5_2phiMnFromMnPerLengthEqn_ACI14();
};

// Vn = (4/3)·λ·√f'c·h, per unit width (the width b of the code is left out)
class C14_5_5_1VnOneWayPerLengthEqn_ACI14 final : public CPlainOneWayShearPerLengthEqn<CACI14Equation<4024>> {
public:
    CString GetCodeNote() const override;
};

// φVn = φu·Vn
class C14_5_5phiVnFromVnPerLengthEqn_ACI14 final : public CProductEqn<CACI14Equation<4025>> {
public:
    C14_5_5phiVnFromVnPerLengthEqn_ACI14();
};

// The thickness and section modulus for plain-concrete strength (14.5.1.7).
class C14_5_1_7ReduceThicknessForCastOnSoilEqn_ACI14 final : public CCastOnSoilThicknessEqn<CACI14Equation<4113>> {};

// The controlling Mn per length: the lesser of (a) and (b), (b) when they are equal.
class C14_5_2_1ControllingMnPerLengthEqn_ACI14 final
    : public CControllingPlainMnEqn<CACI14Equation<4114>, C14_5_1_7ReduceThicknessForCastOnSoilEqn_ACI14,
                                    C14_5_2_1MnEqnaPerLengthEqn_ACI14, C14_5_2_1MnEqnbPerLengthEqn_ACI14> {
public:
    C14_5_2_1ControllingMnPerLengthEqn_ACI14();

private:
    CGuardedDouble m_lambda;
};

// Vn per length with its thickness prepared: λ, the reduced thickness, then Vn.
class C14_5_5_1VnPerLengthEqn_ACI14 final
    : public CPlainShearWithThicknessEqn<CACI14Equation<4115>, C19_2_4LightWeightConcreteLambdaEqn_ACI14,
                                         C14_5_1_7ReduceThicknessForCastOnSoilEqn_ACI14, C14_5_5_1VnOneWayPerLengthEqn_ACI14> {
public:
    CString GetDeveloperNote() const override;
};
