#pragma once
// In-plane strength of walls (ACI 318-14 chapter 11): φMn from the interaction diagram, d = 0.8·lw,
// Vc by Table 11.5.4.6 (d) and (e), Vs, Vn and the upper limit of 11.5.4.3.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/ShearKinds.h"
#include "equations/aci318/WallConcreteShearKinds.h"
#include "equations/aci318/WallShearKinds.h"

// φMn = Mp, the moment at the given axial force read from the interaction diagram
class C11_4_2_1MomentCapacityWithCompressionEqn_ACI14 final : public CACI14Equation<4014> {
public:
    C11_4_2_1MomentCapacityWithCompressionEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(M at given P; from interaction diagram)"; }
    double Compute() override { return m_phiMn = m_mp; }

private:
    CGuardedDouble m_phiMn, m_mp;
};

// d = 0.8·lw
class C11_5_4_2ShearWalldEqn_ACI14 final : public CWallEffectiveDepthEqn<CACI14Equation<4015>> {};

// φVn,max = φv·10·√f'c·h·d
class C11_5_4_3WallShearCapacityLimitValueEqn_ACI14 final : public CWallShearLimitValueEqn<CACI14Equation<4016>> {};

// Vn = Vc + Vs
class C11_5_4_4TotalShearCapacityNoPhiEqn_ACI14 final : public CSumEqn<CACI14Equation<4017>> {
public:
    C11_5_4_4TotalShearCapacityNoPhiEqn_ACI14() : CSumEqn({VAR_VN, VAR_VC, VAR_VS, kVnFromVcAndVsFormula, SHEAR_FORCE}) {}
};

// (d) Vc = 3.3·λ·√f'c·h·d + Nu·d/(4·lw); a missing Nu is no axial force.
class C11_5_4_6dWallShearCapacityEqn_ACI14 final : public CWallShearByAxialEqn<CACI14Equation<4018>> {
public:
    C11_5_4_6dWallShearCapacityEqn_ACI14() : CWallShearByAxialEqn("(d)") {}
};

// (e) Vc = [0.6·λ·√f'c + lw·(1.25·λ·√f'c + 0.2·Nu/(lw·h))/(Mu/Vu − lw/2)]·h·d at the critical section
class C11_5_4_6eWallShearCapacityFullEqn_ACI14 final : public CWallShearByMomentEqn<CACI14Equation<4019>> {
public:
    C11_5_4_6eWallShearCapacityFullEqn_ACI14() : CWallShearByMomentEqn("(e)") {}
};

// Vs = Av·fyt·d/s2
class C11_5_4_8WallSteelShearCapacityEqn_ACI14 final : public CWallSteelShearEqn<CACI14Equation<4020>> {
public:
    C11_5_4_8WallSteelShearCapacityEqn_ACI14();
};

// φVn limited to φv·10·√f'c·h·d; the limited φVn is published.
class C11_5_4_3WallShearCapacityLimitEqn_ACI14 final
    : public CWallShearUpperLimitEqn<CACI14Equation<4096>, C11_5_4_3WallShearCapacityLimitValueEqn_ACI14> {
public:
    C11_5_4_3WallShearCapacityLimitEqn_ACI14()
        : CWallShearUpperLimitEqn({"(limit of 11.5.4.3 controlled)", "(upper limit of 11.5.4.3, did not control)"})
    {
    }
};

// (e) where Mu/Vu − lw/2 is not negative; else the largest double, so that (d) governs.
class C11_5_4_6eWallShearCapacityEqn_ACI14 final : public CACI14Equation<4097> {
public:
    C11_5_4_6eWallShearCapacityEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_vc, m_mu, m_vu, m_lw, m_lambda, m_fc, m_nu, m_h, m_d;
    CSubEquation<C11_5_4_6eWallShearCapacityFullEqn_ACI14> m_full;
};

// Says where Mu of (e) is taken.
class C11_5_4_6eMuNoteEqn_ACI14 final : public CACI14Equation<4098> {
public:
    double Compute() override;
};

// Vc, the lesser of (d) and (e).
class C11_5_4_6WallConcreteShearCapacityEqn_ACI14 final : public CACI14Equation<4099> {
public:
    C11_5_4_6WallConcreteShearCapacityEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_vc, m_mu, m_vu, m_lw, m_lambda, m_fc, m_nu, m_h, m_d;
    CSubEquation<C11_5_4_6eWallShearCapacityEqn_ACI14> m_e;
    CSubEquation<C11_5_4_6dWallShearCapacityEqn_ACI14> m_dEqn;
};
