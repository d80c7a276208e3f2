#pragma once
// The MSJC 2005 checks: the lap by eqn 2-9 (2.1.10.7.1.1) and by the building code's
// replacement of that clause, combined tension (3.2.2) and shear (3.2.4) of unreinforced
// masonry, the least strain of 3.3.3.5, the shear of reinforced masonry (3.3.4.1.2) and the
// axial stress of walls (3.3.5.4).

#include "equations/msjc/MSJC05ValueEqns.h"
#include "equations/msjc/StrengthUnreinforcedEqns.h"

// llap,prov ≥ llap = ld of eqn 2-9, at least 12 in; K the cover, at most 5·db.
class C2_1_10_7_1_1LapSpliceLengthCheckEqn_MSJC05 final : public CMSJC05Equation<8014> {
public:
    C2_1_10_7_1_1LapSpliceLengthCheckEqn_MSJC05();
    double Compute() override;

private:
    CGuardedDouble m_ld, m_llap, m_k, m_gamma, m_llapProvided, m_db, m_fy, m_fpm, m_cover;
    CEquation* const m_gammaEqn = Own(new C2_1_10_3gammaEqn_MSJC05);
    CEquation* const m_ldEqn = Own(new C2_1_10_3ldEqn_MSJC05);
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

// Vu ≤ φ·Vn with the factored forces and MSJC 2005's Vm, held to the limits of eqns 3-19 and 3-20.
class C3_3_4_1_2and3_1_3ShearCheckEqn_MSJC05 final : public CNominalShearLimitEqn<CMSJC05Equation<8020>> {
public:
    C3_3_4_1_2and3_1_3ShearCheckEqn_MSJC05();
    double Compute() override;

private:
    CGuardedDouble m_vm, m_vu, m_phiVn, m_vn, m_vs, m_phi, m_av, m_dv, m_mu, m_pu, m_an, m_fpm, m_v, m_p, m_s, m_fy,
        m_avProvided, m_d, m_m;
    CEquation* const m_vmLimitedEqn = Own(new C3_2_4_1_2_1VmLimitedEqn_MSJC02);
    CEquation* const m_vmEqn = Own(new C3_3_4_1_2_1VmEqn_MSJC05);
    CEquation* const m_vsEqn = Own(new C3_2_4_1_2_2VsEqn_MSJC02);
    CEquation* const m_vnEqn = Own(new C3_2_4_1_2VnEqn_MSJC02);
    CEquation* const m_phiEqn = Own(new C3_1_4_3phiShearEqn_MSJC02);
    CEquation* const m_avEqn = Own(new CAvfromAvprovEqn_MSJC02);
    CEquation* const m_dvEqn = Own(new CdvEqn_MSJC02);
    CEquation* const m_muEqn = Own(new CMufromMEqn_MSJC05);
    CEquation* const m_vuEqn = Own(new CVufromVEqn_MSJC05);
    CEquation* const m_puEqn = Own(new CPufromPEqn_MSJC05);
};

// Pu/Ag ≤ 0.2·f'm up to h/t 30, else 0.05·f'm.
class C3_3_5_4WallAxialStressLimitEqn_MSJC05 final : public CMSJC05Equation<8021> {
public:
    C3_3_5_4WallAxialStressLimitEqn_MSJC05();
    double Compute() override;

private:
    CGuardedDouble m_fa, m_limit, m_slendernessLimit, m_pu, m_ag, m_h, m_t, m_fpm, m_p;
};
