#pragma once
// The one-way shear strength of ACI 318-02 chapter 11: the concrete strength of 11.3.1.1 (a
// section, and per length of wall) and with axial compression (11.3.1.2), the steel strength
// of 11.5.6.2, the totals of 11.1.1 with and without φ, φVn from Vn, and the section check.

#include "equations/aci318/ShearKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/ProductEqn.h"
#include "equations/common/SumEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

// φVn = φv·Vc, published as φVn
class C11_1_1ShearCapacityVnFromVcEqn_ACI02 final : public CProductEqn<CACI02Equation<27>> {
public:
    C11_1_1ShearCapacityVnFromVcEqn_ACI02();
};

// φVc = φv·Vc, published as φVc
class C11_1_1ShearCapacityphiVcFromVcEqn_ACI02 final : public CProductEqn<CACI02Equation<28>> {
public:
    C11_1_1ShearCapacityphiVcFromVcEqn_ACI02();
};

// Vn = Vc + Vs
class C11_1_1TotalShearCapacityNoPhiEqn_ACI02 final : public CSumEqn<CACI02Equation<29>> {
public:
    C11_1_1TotalShearCapacityNoPhiEqn_ACI02() : CSumEqn({VAR_VN, VAR_VC, VAR_VS, kVnFromVcAndVsFormula, SHEAR_FORCE}) {}
};

// φVn = φVc + φVs
class C11_1_1TotalShearCapacityEqn_ACI02 final : public CSumEqn<CACI02Equation<30>> {
public:
    C11_1_1TotalShearCapacityEqn_ACI02() : CSumEqn({VAR_PHI_VN, VAR_PHI_VC, VAR_PHI_VS, kPhiVnFromPhiVcAndPhiVsFormula, SHEAR_FORCE}) {}
};

// φVn = φv·(Vc + Vs)
class C11_1_1TotalShearCapacity2Eqn_ACI02 final : public CPhiVnFromVcAndVsEqn<CACI02Equation<31>> {};

// φVn = φv·Vc per length of wall
class C11_1_1phiVnfromVcPerLengthEqn_ACI02 final : public CProductEqn<CACI02Equation<32>> {
public:
    C11_1_1phiVnfromVcPerLengthEqn_ACI02();
};

// Vc = 2·√f'c·d per length of wall (the width is the unit length), √f'c at most 100 psi (11.1.2)
class C11_3_1ConcreteShearCapacityVcPerLengthEqn_ACI02 final : public CACI02Equation<33> {
public:
    C11_3_1ConcreteShearCapacityVcPerLengthEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_vc, m_fc, m_d;
};

// φVc = φv·2·√f'c·bw·d
class C11_3_1_1ConcreteShearCapacityEqn_ACI02 final : public CACI02Equation<34> {
public:
    C11_3_1_1ConcreteShearCapacityEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_phiVc, m_phi, m_fc, m_bw, m_d;
};

// φVc = φv·2·(1 + Nu/(2000·Ag))·√f'c·bw·d, axial compression (a missing Nu is none)
class C11_3_1_2ConcreteShearCapacityWithAxialEqn_ACI02 final : public CACI02Equation<35> {
public:
    C11_3_1_2ConcreteShearCapacityWithAxialEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_phiVc, m_phi, m_nu, m_ag, m_fc, m_bw, m_d;
};

// φVs = φv·Av·fyv·d/s
class C11_5_6_2SteelShearCapacityEqn_ACI02 final : public CSteelShearStrengthEqn<CACI02Equation<36>> {
public:
    C11_5_6_2SteelShearCapacityEqn_ACI02();
};

// φVn = φv·Vn
class CPhiVnFromVnEqn_ACI02 final : public CProductEqn<CACI02Equation<79>> {
public:
    CPhiVnFromVnEqn_ACI02();
};

// φVn against Vu of a section
class CShearCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<149>> {
public:
    CShearCheckEqn_ACI02() : CTwoCellCheckEqn({VAR_PHI_VN, VAR_VU, IsFirstValueAtLeastSecond, ShearCheckText}) {}
};
