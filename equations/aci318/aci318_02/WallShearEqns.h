#pragma once
// In-plane shear of walls (ACI 318-02 11.10): d = 0.8·lw, Vc by eqns 11-29 and 11-30 and the
// lesser of them, φVc/2, Vs, the upper limit φ·10·√f'c·h·d, Mu/(4·Vu), and the whole wall shear
// strength with the limits of chapter 21 for special walls.

#include "equations/aci318/WallConcreteShearKinds.h"
#include "equations/aci318/WallShearKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/aci318/aci318_02/OneWayShearEqns.h"
#include "equations/aci318/aci318_02/SeismicWallEqns.h"
#include "equations/aci318/aci318_02/StrengthReductionFactorEqns.h"
#include "equations/aci318/aci318_02/WallShearReinforcementEqns.h"
#include "framework/equations/SubEquation.h"

// φVn,max = φv·10·√f'c·h·d (11.10.3)
class C11_10_3WallShearCapacityLimitValueEqn_ACI02 final : public CWallShearLimitValueEqn<CACI02Equation<37>> {};

// d = 0.8·lw (11.10.4)
class C11_10_4WalldEqn_ACI02 final : public CWallEffectiveDepthEqn<CACI02Equation<38>> {};

// Vc = 3.3·√f'c·h·d + Nu·d/(4·lw), eqn 11-29
class C11_10_6Eqn11_29Eqn_ACI02 final : public CACI02Equation<39> {
public:
    C11_10_6Eqn11_29Eqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    CString GetEquationNumber() const override { return "(11-29)"; }
    double Compute() override;

private:
    CGuardedDouble m_vc, m_fc, m_h, m_nu, m_d, m_lw;
};

// Vc = [0.6·√f'c + lw·(1.25·√f'c + 0.2·Nu/(lw·h))/(Mu/Vu − lw/2)]·h·d, eqn 11-30
class C11_10_6Eqn11_30FullEqn_ACI02 final : public CACI02Equation<40> {
public:
    C11_10_6Eqn11_30FullEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    CString GetEquationNumber() const override { return "(11-30)"; }
    double Compute() override;

private:
    CGuardedDouble m_vc, m_fc, m_nu, m_mu, m_vu, m_lw, m_h, m_d;
};

// Mu/Vu − lw/2, the denominator of eqn 11-30; shown only where it is negative.
class C11_10_6Eqn11_30DenomEqn_ACI02 final : public CWallShearDenominatorEqn<CACI02Equation<41>> {
public:
    C11_10_6Eqn11_30DenomEqn_ACI02() : CWallShearDenominatorEqn("11-30") {}
};

// φVc/2, below which the wall needs only the least reinforcement (11.10.8)
class C11_10_8ShearLimit11_10_8Eqn_ACI02 final : public CACI02Equation<42> {
public:
    C11_10_8ShearLimit11_10_8Eqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(most extreme case)"; }
    double Compute() override { return m_limit = m_phiVc * 0.5; }

private:
    CGuardedDouble m_limit, m_phiVc;
};

// Vs = Av·fy·d/s2 (11.10.9.1)
class C11_10_9_1WallSteelShearCapacityEqn_ACI02 final : public CWallSteelShearEqn<CACI02Equation<43>> {
public:
    C11_10_9_1WallSteelShearCapacityEqn_ACI02();
};

// Mu/(4·Vu)
class CMuover4VuEqn_ACI02 final : public CACI02Equation<82> {
public:
    CMuover4VuEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override;

private:
    CGuardedDouble m_ratio, m_mu, m_vu;
};

// φVn limited to φVn,max (11.10.3)
class C11_10_3WallShearCapacityLimitEqn_ACI02 final
    : public CWallShearUpperLimitEqn<CACI02Equation<133>, C11_10_3WallShearCapacityLimitValueEqn_ACI02> {
public:
    C11_10_3WallShearCapacityLimitEqn_ACI02()
        : CWallShearUpperLimitEqn({"(limit of ACI 11.10.3 controlled)", "(upper limit of ACI 11.10.3, did not control)"})
    {
    }
};

// Eqn 11-30 where its denominator is not negative; else the largest double, so that eqn 11-29
// governs, and the denominator is shown.
class C11_10_6Eqn11_30Eqn_ACI02 final
    : public CWallShearByMomentChooserEqn<CACI02Equation<134>, C11_10_6Eqn11_30DenomEqn_ACI02, C11_10_6Eqn11_30FullEqn_ACI02> {};

// Says where Mu of eqn 11-30 is taken (11.10.7).
class C11_10_6Eqn11_30MuNoteEqn_ACI02 final : public CACI02Equation<135> {
public:
    double Compute() override;
};

// Vc, the lesser of eqns 11-29 and 11-30 (11.10.6).
class C11_10_6WallConcreteShearCapacityEqn_ACI02 final
    : public CWallConcreteShearEqn<CACI02Equation<136>, C11_10_6Eqn11_30Eqn_ACI02, C11_10_6Eqn11_29Eqn_ACI02> {
public:
    C11_10_6WallConcreteShearCapacityEqn_ACI02() : CWallConcreteShearEqn("(lesser of 11-29 and 11-30)") {}
};

// The whole wall shear strength: the chapter 11 strength where chapter 21 does not apply or is
// to be considered with it, the limits of chapter 21 for a special wall, then φVc and the upper
// limit of 11.10.3. Where only the chapter 21 strength counts, Vn starts above any limit. The
// edition's classes of the chapter 11 strength and the limit of eqn 21-7:
//     struct TParts { using TEqnOne, TEqnTwo, TMuNote, TConcrete, TSpecialWallLimit; };
// and its own steps, where it has them, before the chapter 11 strength (ShowFactors) and before
// the limit of eqn 21-7 (ShowSpecialWallRatio).
template <class TBase, class TParts>
class CWallShearStrengthOverallEqn : public TBase {
public:
    // A flag that is not a number counts as set. Where only the chapter 21 strength counts, d is
    // still worked out (not shown), for the upper limit of 11.10.3 that every wall keeps.
    double Compute() override
    {
        this->CalculateSubEquation(m_phiEqn, false);
        ShowFactors();
        const bool specialWall = m_specialWall != 0.0;
        if (specialWall)
            this->RequireInput(m_chapter11);
        const bool chapter11 = m_chapter11 != 0.0 || !specialWall;
        if (chapter11) {
            this->RequireInput(m_mu);
            this->ShowEach({m_dEqn, m_eqnOne, m_eqnTwo});
            if (!(m_muCritical == m_mu))
                this->CalculateSubEquation(m_muNote, true);
            this->ShowEach({m_vcEqn, m_vsEqn});
        }
        if (specialWall) {
            if (chapter11) {
                this->CalculateSubEquation(m_vnEqn, true);
            } else {
                m_vc = 0.0;
                m_vn = kNoChapter11Strength;
                this->CalculateSubEquation(m_dEqn, false);
            }
            ShowSpecialWallRatio();
            this->ShowEach({m_seismicLimit, m_seismicLimit2, m_phiVnFromVn});
        } else {
            this->CalculateSubEquation(m_phiVnTotal, true);
        }
        this->ShowEach({m_phiVcEqn, m_upperLimit});
        return 0.0;
    }

protected:
    CWallShearStrengthOverallEqn()
    {
        this->DeclareCells({
            {m_vc, VAR_VC, CELL_BOUND | CELL_PUBLISHED},
            {m_d, VAR_D, CELL_BOUND},
            {m_denominator, VAR_EQN_11_30_DENOMINATOR, CELL_BOUND},
            {m_vs, VAR_VS, CELL_BOUND},
            {m_vn, VAR_VN, CELL_BOUND},
            {m_alphaC, VAR_ALPHA_C, CELL_BOUND},
            {m_vnMax, VAR_VN_MAX, CELL_BOUND},
            {m_vnMax2, VAR_VN_MAX2, CELL_BOUND},
            {m_phiVn, VAR_PHI_VN, CELL_BOUND},
            {m_phiVc, VAR_PHI_VC, CELL_BOUND},
            {m_phiVnMax, VAR_PHI_VN_MAX, CELL_BOUND},
            {m_phi, VAR_PHI_V, CELL_BOUND},
            {m_chapter11, VAR_CHAPTER_11_WITH_SEISMIC, CELL_INPUT},
            {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT},
            {m_muCritical, VAR_MU_CRITICAL, CELL_INPUT},
            {m_mu, VAR_MU, CELL_INPUT},
            {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_h, VAR_H, CELL_REQUIRED_INPUT},
            {m_nu, VAR_NU, CELL_INPUT},
            {m_vuCritical, VAR_VU_CRITICAL, CELL_INPUT},
            {m_av, VAR_AV, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_s2, VAR_S2, CELL_INPUT},
            {m_hw, VAR_HW, CELL_INPUT},
            {m_acv, VAR_ACV, CELL_INPUT},
            {m_firstCondition, VAR_SEISMIC_SHEAR_FIRST, CELL_INPUT},
            {m_secondCondition, VAR_SEISMIC_SHEAR_SECOND, CELL_INPUT},
        });
    }
    virtual void ShowFactors() {}
    virtual void ShowSpecialWallRatio() {}

private:
    CGuardedDouble m_vc, m_d, m_denominator, m_vs, m_vn, m_alphaC, m_vnMax, m_vnMax2, m_phiVn, m_phiVc, m_phiVnMax, m_phi,
        m_chapter11, m_specialWall, m_muCritical, m_mu, m_lw, m_fc, m_h, m_nu, m_vuCritical, m_av, m_fy, m_s2, m_hw, m_acv,
        m_firstCondition, m_secondCondition;
    CSubEquation<C11_10_4WalldEqn_ACI02> m_dEqn;
    CSubEquation<typename TParts::TEqnOne> m_eqnOne;
    CSubEquation<typename TParts::TEqnTwo> m_eqnTwo;
    CSubEquation<typename TParts::TMuNote> m_muNote;
    CSubEquation<typename TParts::TConcrete> m_vcEqn;
    CSubEquation<C11_10_9_1WallSteelShearCapacityEqn_ACI02> m_vsEqn;
    CSubEquation<C11_1_1TotalShearCapacityNoPhiEqn_ACI02> m_vnEqn;
    CSubEquation<typename TParts::TSpecialWallLimit> m_seismicLimit;
    CSubEquation<C21_7_4_4WallMaxShearCapacityLimitedBy21_7_4_4Eqn_ACI02> m_seismicLimit2;
    CSubEquation<CPhiVnFromVnEqn_ACI02> m_phiVnFromVn;
    CSubEquation<C11_1_1TotalShearCapacity2Eqn_ACI02> m_phiVnTotal;
    CSubEquation<C11_1_1ShearCapacityphiVcFromVcEqn_ACI02> m_phiVcEqn;
    CSubEquation<C11_10_3WallShearCapacityLimitEqn_ACI02> m_upperLimit;
    CSubEquation<C9_3_2PhiVconditionalEqn_ACI02> m_phiEqn;
};

// The classes of the ACI 318-02 wall shear strength.
struct TACI02WallShearParts {
    using TEqnOne = C11_10_6Eqn11_29Eqn_ACI02;
    using TEqnTwo = C11_10_6Eqn11_30Eqn_ACI02;
    using TMuNote = C11_10_6Eqn11_30MuNoteEqn_ACI02;
    using TConcrete = C11_10_6WallConcreteShearCapacityEqn_ACI02;
    using TSpecialWallLimit = C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI02;
};

// The whole wall shear strength, with ρn of the vertical bars for the limit of eqn 21-7.
class CWallShearCapacityOverallEqn_ACI02 final : public CWallShearStrengthOverallEqn<CACI02Equation<238>, TACI02WallShearParts> {
public:
    CWallShearCapacityOverallEqn_ACI02();

private:
    void ShowSpecialWallRatio() override { this->CalculateSubEquation(m_rhoNEqn, true); }

    CGuardedDouble m_rhoN, m_avVert, m_s1, m_tWall;
    CSubEquation<C11_10_9_4WallVertSteelRhoEqn_ACI02> m_rhoNEqn;
};
