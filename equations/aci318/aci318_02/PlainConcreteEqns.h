#pragma once
// Structural plain concrete per length of wall (ACI 318-02 chapter 22): the thickness reduced
// for concrete cast against soil (22.4.8), the nominal moment strength limited by tension
// (22-2) and by compression (22-3) and the one that controls (22.5.1), the shear strength
// (22-9, 22.5.4), and the design strengths φ·Mn and φ·Vn.

#include "equations/aci318/PlainConcreteKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/ProductEqn.h"
#include "framework/equations/SubEquation.h"

// The thickness and section modulus for plain-concrete strength (22.4.8).
class C22_4_8ReduceThicknessForCastOnSoilEqn_ACI02 final : public CCastOnSoilThicknessEqn<CACI02Equation<233>> {};

// Mn = 5·√f'c·S (as limited by tension, eqn 22-2)
class C22_5_1MnEqn22_2PerLengthEqn_ACI02 final : public CACI02Equation<89> {
public:
    C22_5_1MnEqn22_2PerLengthEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(as limited by tension)"; }
    double Compute() override;

private:
    CGuardedDouble m_mn, m_fc, m_sm;
};

// Mn = 0.85·f'c·S (as limited by compression, eqn 22-3)
class C22_5_1MnEqn22_3PerLengthEqn_ACI02 final : public CACI02Equation<90> {
public:
    C22_5_1MnEqn22_3PerLengthEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(as limited by compression)"; }
    double Compute() override { return m_mn = m_sm * (m_fc * 0.85); }

private:
    CGuardedDouble m_mn, m_fc, m_sm;
};

// The controlling Mn per length: the lesser of 22-2 and 22-3, 22-3 when they are equal.
class C22_5_1ControllingMnPerLengthEqn_ACI02 final
    : public CControllingPlainMnEqn<CACI02Equation<234>, C22_4_8ReduceThicknessForCastOnSoilEqn_ACI02,
                                    C22_5_1MnEqn22_2PerLengthEqn_ACI02, C22_5_1MnEqn22_3PerLengthEqn_ACI02> {};

// φMn = φu·Mn
class C22_5_1phiMnFromMnPerLengthEqn_ACI02 final : public CProductEqn<CACI02Equation<91>> {
public:
    C22_5_1phiMnFromMnPerLengthEqn_ACI02();
};

// Vn = (4/3)·√f'c·h per length of wall (eqn 22-9)
class C22_5_4VnEqn22_9PerLengthEqn_ACI02 final : public CACI02Equation<92> {
public:
    C22_5_4VnEqn22_9PerLengthEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_vn, m_fc, m_h;
};

// Vn per length with its thickness prepared: the reduced thickness, then 22-9.
class C22_5_4VnPerLengthEqn_ACI02 final : public CACI02Equation<235> {
public:
    C22_5_4VnPerLengthEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_hPlain, m_smPlain, m_vn, m_s, m_h, m_castOnSoil, m_fc;
    CSubEquation<C22_4_8ReduceThicknessForCastOnSoilEqn_ACI02> m_thickness;
    CSubEquation<C22_5_4VnEqn22_9PerLengthEqn_ACI02> m_vnEqn;
};

// φVn = φu·Vn
class C22_5_4phiVnFromVnPerLengthEqn_ACI02 final : public CProductEqn<CACI02Equation<93>> {
public:
    C22_5_4phiVnFromVnPerLengthEqn_ACI02();
};
