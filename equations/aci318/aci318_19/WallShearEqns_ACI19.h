#pragma once
// In-plane shear of walls by ACI 318-19 11.5.4: Vn = (αc·λ·√f'c + ρt·fy)·Acv, its upper limit
// 8·√f'c·Acv and αc under axial tension. The overall wall shear of the ACI 318-14 library owns them.

#include "equations/aci318/aci318_19/ACI19EquationsBase.h"

// Vn = (αc·λ·√f'c + ρt·fy)·Acv (11.5.4.3)
class C11_5_4_3WallMaxShearCapacityEqn_ACI19 final : public CACI19Equation<7005> {
public:
    C11_5_4_3WallMaxShearCapacityEqn_ACI19();
    CString GetTitle() const override { return "11_5_4_3 Wall In-Plane Shear Capacity"; }
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_vn, m_acv, m_alphaC, m_lambda, m_fc, m_rhoT, m_fy;
};

// αc = 2·(1 + Nu/(500·Ag)), not less than 0 (11.5.4.4)
class C11_5_4_4AlphaCFactorWithAxialTensionEqn_ACI19 final : public CACI19Equation<7014> {
public:
    C11_5_4_4AlphaCFactorWithAxialTensionEqn_ACI19();
    double Compute() override;

private:
    CGuardedDouble m_alphaC, m_nu, m_ag;
};

// Vn,max = 8·√f'c·Acv (11.5.4.2); the owner says whether it controlled.
class C11_5_4_2WallShearCapacityLimitValueEqn_ACI19 final : public CACI19Equation<7015> {
public:
    C11_5_4_2WallShearCapacityLimitValueEqn_ACI19();
    CString GetTitle() const override { return "11_5_4_2 Wall Shear Capacity Limit Value"; }
    CString GetFormulaText() const override;
    double Compute() override;
    void ShowWhetherControlled(bool controlled) { SetQualifier(controlled ? "(controlled)" : "(did not control)"); }

private:
    CGuardedDouble m_limit, m_fc, m_acv;
};
