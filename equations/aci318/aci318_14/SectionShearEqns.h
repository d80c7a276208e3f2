#pragma once
// One-way shear strength of a whole section (ACI 318-14 22.5): φVn from Vn, the totals of
// 22.5.1.1, φVc without and with axial compression, φVs of the shear reinforcement, and the
// check.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/ShearKinds.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/ProductEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

// φVn = φv·Vn
class CPhiVnFromVnEqn_ACI14 final : public CProductEqn<CACI14Equation<4033>> {
public:
    CPhiVnFromVnEqn_ACI14()
        : CProductEqn({VAR_PHI_VN, VAR_PHI_V, VAR_VN, "\xA7" "fV\xBBn=\xA7" "f~v*V\xBBn = (%s)*(%s) = %s", kBareNumber,
                       SHEAR_FORCE, SHEAR_FORCE})
    {
    }
    CString GetDeveloperNote() const override
    {
        return "Has no proper place or clause (22.1.3?); the shear classes around it want reorganising.";
    }
};

// φVn = φVc + φVs
class C22_5_1_1TotalShearCapacityEqn_ACI14 final : public CSumEqn<CACI14Equation<4050>> {
public:
    C22_5_1_1TotalShearCapacityEqn_ACI14() : CSumEqn({VAR_PHI_VN, VAR_PHI_VC, VAR_PHI_VS, kPhiVnFromPhiVcAndPhiVsFormula, SHEAR_FORCE}) {}
    CString GetCodeNote() const override;
};

// φVn = φv·(Vc + Vs)
class C22_5_1_1TotalShearCapacity2Eqn_ACI14 final : public CPhiVnFromVcAndVsEqn<CACI14Equation<4051>> {
public:
    CString GetCodeNote() const override;
};

// φVc = φv·Vc
class C22_5_1_1ShearCapacityphiVcFromVcEqn_ACI14 final : public CProductEqn<CACI14Equation<4053>> {
public:
    C22_5_1_1ShearCapacityphiVcFromVcEqn_ACI14()
        : CProductEqn({VAR_PHI_VC, VAR_PHI_V, VAR_VC, "\xA7" "fV\xBB" "c=\xA7" "f~v*V\xBB" "c = (%s)*(%s) = %s", kBareNumber,
                       SHEAR_FORCE, SHEAR_FORCE})
    {
    }
    CString GetCodeNote() const override
    {
        return "22.5.1.1 does not apply phi and no better clause was found to cite; the class also serves a "
               "shear wall under chapter 18, whose 18.10 does not mention phi.";
    }
};

// φVc = φv·2·λ·√f'c·bw·d
class C22_5_5_1ConcreteShearCapacityphiVcEqn_ACI14 final : public CConcreteShearWithLambdaEqn<CACI14Equation<4054>> {};

// φVc = φv·2·(1 + Nu/(2000·Ag))·λ·√f'c·bw·d, axial compression
class C22_5_6_1ConcreteShearCapacityWithAxialEqn_ACI14 final : public CConcreteShearWithAxialEqn<CACI14Equation<4056>> {
public:
    CString GetCodeNote() const override;
};

// φVs = φv·Av·fyt·d/s
class C22_5_10_5_3SteelShearCapacityEqn_ACI14 final : public CACI14Equation<4057> {
public:
    C22_5_10_5_3SteelShearCapacityEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_phiVs = m_phi * (m_av * m_fyt * m_d / m_s); }

private:
    CGuardedDouble m_phiVs, m_phi, m_av, m_fyt, m_d, m_s;
};

// φVn against Vu.
class C22_5ShearCheckEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4172>> {
public:
    C22_5ShearCheckEqn_ACI14() : CTwoCellCheckEqn({VAR_PHI_VN, VAR_VU, IsFirstValueAtLeastSecond, ShearCheckText}) {}
};
