#pragma once
// The MSJC 2005 checks: the lap by eqn 2-9 (2.1.10.7.1.1) and by the building code's
// replacement of that clause, combined tension (3.2.2) and shear (3.2.4) of unreinforced
// masonry, the least strain of 3.3.3.5, the shear of reinforced masonry (3.3.4.1.2) and the
// axial stress of walls (3.3.5.4).

#include "equations/msjc/MSJC05ValueEqns.h"
#include "equations/msjc/StrengthUnreinforcedEqns.h"

// llap,prov ≥ llap = ld of eqn 2-9, at least 12 in; K the cover, at most the edition's
// multiple of db.
template <class TBase>
class CLapByEqn29CheckEqn : public TBase {
public:
    double Compute() override
    {
        m_k = this->CoverAtMostDbTimes(m_cover, m_db, m_dbMultiple);
        this->ShowEach({m_gammaEqn, m_ldEqn});
        if (m_ld >= 12.0) {
            m_llap = m_ld;
        } else {
            m_llap = 12.0;
            this->AddNote("12 in. minimum limit controls");
        }
        this->AddNote(this->Labelled(MVAR_LLAP, m_llap));
        const bool passed = this->ConcludeCheck(m_llapProvided >= m_llap, {m_llapProvided, m_llap});
        this->SetFormulaText(ComparisonText(this->Labelled(MVAR_LLAP_PROVIDED, m_llapProvided), EComparisonSense::AT_LEAST,
                                            passed, this->Labelled(MVAR_LLAP, m_llap)));
        return 0.0;
    }

protected:
    explicit CLapByEqn29CheckEqn(int dbMultiple) : m_dbMultiple(dbMultiple)
    {
        this->DeclareCells({
            {m_ld, MVAR_LD, CELL_BOUND | CELL_PUBLISHED},
            {m_llap, MVAR_LLAP, CELL_PUBLISHED},
            {m_k, MVAR_K_DEVELOPMENT, CELL_BOUND | CELL_PUBLISHED},
            {m_gamma, MVAR_GAMMA, CELL_BOUND},
            {m_llapProvided, MVAR_LLAP_PROVIDED, CELL_REQUIRED_INPUT},
            {m_db, MVAR_DB, CELL_REQUIRED_INPUT},
            {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
            {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
            {m_cover, MVAR_COVER, CELL_REQUIRED_INPUT},
        });
    }

private:
    const int m_dbMultiple;
    CGuardedDouble m_ld, m_llap, m_k, m_gamma, m_llapProvided, m_db, m_fy, m_fpm, m_cover;
    CEquation* const m_gammaEqn = this->Own(new C2_1_10_3gammaEqn_MSJC05);
    CEquation* const m_ldEqn = this->Own(new C2_1_10_3ldEqn_MSJC05);
};

class C2_1_10_7_1_1LapSpliceLengthCheckEqn_MSJC05 final : public CLapByEqn29CheckEqn<CMSJC05Equation<8014>> {
public:
    C2_1_10_7_1_1LapSpliceLengthCheckEqn_MSJC05() : CLapByEqn29CheckEqn(5) {}
};

// llap,prov ≥ the largest of 12 in, 40·db and 0.002·db·fy, the building code's lap.
class C2_1_10_7_1_1TensionLapSpliceLengthCheckEqn_MSJC05 final : public CMSJC05Equation<8015> {
public:
    C2_1_10_7_1_1TensionLapSpliceLengthCheckEqn_MSJC05();
    double Compute() override;

private:
    CGuardedDouble m_llap, m_llapProvided, m_db, m_fy;
};

// fbt ≤ φ·fr, a section wholly in compression having no tension.
class C3_2_2CombinedTensionCheckEqn_MSJC05 final : public CMSJC05Equation<8017> {
public:
    C3_2_2CombinedTensionCheckEqn_MSJC05();
    double Compute() override;

private:
    CGuardedDouble m_limit, m_fbt, m_phi, m_fr, m_m, m_st, m_p, m_a;
    CEquation* const m_fbtEqn = Own(new C3_3_2fbtEqnNotInCodeEqn_MSJC02);
    CEquation* const m_frEqn = Own(new CfrEchoEqn_MSJC05);
    CEquation* const m_phiEqn = Own(new C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02);
};

class C3_2_4ShearCheckEqn_MSJC05 final : public CUnreinforcedShearCheckEqn<CMSJC05Equation<8018>> {
public:
    C3_2_4ShearCheckEqn_MSJC05()
        : CUnreinforcedShearCheckEqn({MVAR_NU, "56*A\xBBn+0.45*N\xBBu = 56*(%s)+0.45*(%s) = %s",
                                      "90*A\xBBn+0.45*N\xBBu = 90*(%s)+0.45*(%s) = %s"})
    {
    }
};

// ε ≥ εmin, εmin by Mu/(Vu·dv), R and the kind of shear wall; no limit below both 1.0 and R 1.5.
class C3_3_3_5MinStrainCheckEqn_MSJC05 final : public CMSJC05Equation<8019> {
public:
    C3_3_3_5MinStrainCheckEqn_MSJC05();
    double Compute() override;

private:
    CGuardedDouble m_strainMin, m_vu, m_mu, m_dv, m_r, m_strain, m_m, m_v, m_d, m_intermediateWall, m_outOfPlane,
        m_specialWall, m_fy, m_es;
    CEquation* const m_intermediateEqn = Own(new C3_3_3_5_2MinStrainEqn_MSJC05);
    CEquation* const m_specialEqn = Own(new C3_3_3_5_3MinStrainEqn_MSJC05);
    CEquation* const m_otherEqn = Own(new C3_3_3_5_1_aMinStrainEqn_MSJC05);
};

// Vu ≤ φ·Vn with the factored forces and the edition's Vm, held to the limits of the edition's
// eqns over its area (An, or MSJC 2011's Anv).
template <class TBase, class TVmLimited, class TVm>
class CFactoredShearCheckEqn : public CNominalShearLimitEqn<TBase> {
public:
    double Compute() override
    {
        for (CEquation* copy : {m_phiEqn, m_avEqn, m_dvEqn, m_muEqn, m_vuEqn, m_puEqn})
            this->CalculateSubEquation(copy, false);
        const double ratio = m_mu / (m_vu * m_dv);
        this->AddNote(FillFormula("M\xBBu/{V\xBBu*d\xBBv} = (%s)/{(%s)*(%s)} = %s",
                                  {this->Q(m_mu, TBase::MOMENT), this->Q(m_vu, TBase::SHEAR_FORCE),
                                   this->Q(m_dv, TBase::SECTION_DIMENSION), this->F4(ratio)}));
        this->ShowChosen(ratio > 1.0 || m_vu == 0.0 ? m_vmLimitedEqn : m_vmEqn, m_vm);
        this->ShowEach({m_vsEqn, m_vnEqn});
        this->HoldNominalShear(m_vn, ratio, m_limits);
        m_vu = m_v;
        const double phiVn = m_phi * m_vn;
        const bool passed = this->ConcludeCheck(phiVn >= m_vu, {m_vu, phiVn, this->IfUndefined(ratio)});
        this->SetFormulaText(ComparisonText(this->Labelled(MVAR_VU, m_vu), EComparisonSense::AT_MOST, passed,
                                            this->FactoredStrengthLine("\xA7" "f~s*V\xBBn = (%s)*(%s) = %s", m_phi, m_vn,
                                                                       TBase::SHEAR_FORCE)));
        m_phiVn = phiVn;
        return 0.0;
    }

protected:
    CFactoredShearCheckEqn(int areaId, const TNominalShearLimits& limits) : m_limits(limits)
    {
        this->DeclareCells({
            {m_vm, MVAR_VM, CELL_BOUND | CELL_PUBLISHED},
            {m_vu, MVAR_VU, CELL_BOUND | CELL_PUBLISHED},
            {m_phiVn, MVAR_PHI_VN, CELL_PUBLISHED},
            {m_vn, MVAR_VN, CELL_BOUND | CELL_PUBLISHED},
            {m_vs, MVAR_VS, CELL_BOUND},
            {m_phi, MVAR_PHI_SHEAR, CELL_BOUND},
            {m_av, MVAR_AV, CELL_BOUND},
            {m_dv, MVAR_DV, CELL_BOUND},
            {m_mu, MVAR_MU, CELL_BOUND},
            {m_pu, MVAR_PU, CELL_BOUND},
            {m_area, areaId, CELL_REQUIRED_INPUT},
            {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
            {m_v, MVAR_V, CELL_REQUIRED_INPUT},
            {m_p, MVAR_P, CELL_INPUT},
            {m_s, MVAR_S, CELL_REQUIRED_INPUT},
            {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
            {m_avProvided, MVAR_AV_PROVIDED, CELL_REQUIRED_INPUT},
            {m_d, MVAR_D_TOTAL, CELL_REQUIRED_INPUT},
            {m_m, MVAR_M, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TNominalShearLimits m_limits;
    CGuardedDouble m_vm, m_vu, m_phiVn, m_vn, m_vs, m_phi, m_av, m_dv, m_mu, m_pu, m_area, m_fpm, m_v, m_p, m_s, m_fy,
        m_avProvided, m_d, m_m;
    CEquation* const m_vmLimitedEqn = this->Own(new TVmLimited);
    CEquation* const m_vmEqn = this->Own(new TVm);
    CEquation* const m_vsEqn = this->Own(new C3_2_4_1_2_2VsEqn_MSJC02);
    CEquation* const m_vnEqn = this->Own(new C3_2_4_1_2VnEqn_MSJC02);
    CEquation* const m_phiEqn = this->Own(new C3_1_4_3phiShearEqn_MSJC02);
    CEquation* const m_avEqn = this->Own(new CAvfromAvprovEqn_MSJC02);
    CEquation* const m_dvEqn = this->Own(new CdvEqn_MSJC02);
    CEquation* const m_muEqn = this->Own(new CMufromMEqn_MSJC05);
    CEquation* const m_vuEqn = this->Own(new CVufromVEqn_MSJC05);
    CEquation* const m_puEqn = this->Own(new CPufromPEqn_MSJC05);
};

class C3_3_4_1_2and3_1_3ShearCheckEqn_MSJC05 final
    : public CFactoredShearCheckEqn<CMSJC05Equation<8020>, C3_2_4_1_2_1VmLimitedEqn_MSJC02, C3_3_4_1_2_1VmEqn_MSJC05> {
public:
    C3_3_4_1_2and3_1_3ShearCheckEqn_MSJC05() : CFactoredShearCheckEqn(MVAR_AN, kNominalShearLimitsOfAn) {}
};

// Pu/Ag ≤ 0.2·f'm up to h/t 30, else 0.05·f'm.
class C3_3_5_4WallAxialStressLimitEqn_MSJC05 final : public CMSJC05Equation<8021> {
public:
    C3_3_5_4WallAxialStressLimitEqn_MSJC05();
    double Compute() override;

private:
    CGuardedDouble m_fa, m_limit, m_slendernessLimit, m_pu, m_ag, m_h, m_t, m_fpm, m_p;
};
