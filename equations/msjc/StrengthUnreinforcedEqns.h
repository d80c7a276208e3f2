#pragma once
// Strength design of unreinforced masonry (3.3): fa, fb and fbt, Fm = 0.80·f'm, the combined
// compression and tension checks (3.3.2), Pn by eqns 3-33 and 3-34 with the compression check
// (3.3.3), and the shear check with its limits by bond and grouting (3.3.4).

#include "equations/msjc/MSJC02EquationsBase.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/PassThroughEqns.h"
#include "equations/msjc/StrengthMemberEqns.h"
#include "equations/msjc/UnreinforcedAllowableStressEqns.h"

#include <cmath>

class C3_3_2faEqnNotInCodeEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7058>, 2> {
public:
    C3_3_2faEqnNotInCodeEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FA, {MVAR_PU, MVAR_A}, "f\xBB" "a={P\xBBu\xF7" "A} = {(%s)\xF7(%s)} = %s", QuotientOfInputs})
    {
    }
};

class C3_3_2fbEqnNotInCodeEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7059>, 2> {
public:
    C3_3_2fbEqnNotInCodeEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FB, {MVAR_MU, MVAR_SC}, "f\xBB" "b={{M\xBBu}\xF7S~c} = {{(%s)}\xF7(%s)} = %s", QuotientOfInputs})
    {
    }
};

class C3_3_2FmEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7060>, 1> {
public:
    C3_3_2FmEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FM_ALLOW, {MVAR_FPM}, "F\xBBm=0.80*f'\xBBm = 0.80*(%s) = %s", [](const double* v) { return 0.8 * v[0]; }})
    {
    }
};

class C3_3_2fbtEqnNotInCodeEqn_MSJC02 final : public CNetFlexuralTensionEqn<CMSJC02Equation<7061>> {
public:
    C3_3_2fbtEqnNotInCodeEqn_MSJC02()
        : CNetFlexuralTensionEqn(MVAR_FBT, "f\xBB" "b\xBBt={{M}\xF7S~t}-{P\xF7" "A} = {{(%s)}\xF7(%s)}-{(%s)\xF7(%s)} = %s")
    {
    }
};

// Pn = 0.80·(0.80·An·f'm·(1 − (h/140r)²)); inputs An, f'm, h, r.
class C3_3_3aPnEqn3_33Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7062>, 4> {
public:
    C3_3_3aPnEqn3_33Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_PN,
                              {MVAR_AN, MVAR_FPM, MVAR_H, MVAR_R},
                              "P\xBBn=0.80*(0.80*A\xBBn*f'\xBBm*[1-(h\xF7{140*r})^2]) = 0.80*[0.80*(%s)*(%s)*[1-[(%s)\xF7{140*(%s)}]^2]] = %s",
                              [](const double* v) { return 0.8 * (0.8 * v[0] * v[1] * (1.0 - std::pow(v[2] / (140.0 * v[3]), 2.0))); }})
    {
    }
};

// Pn = 0.80·(0.80·An·f'm·(70r/h)²); inputs An, f'm, r, h.
class C3_3_3bPnEqn3_34Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7063>, 4> {
public:
    C3_3_3bPnEqn3_34Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_PN,
                              {MVAR_AN, MVAR_FPM, MVAR_R, MVAR_H},
                              "P\xBBn=0.80*(0.80*A\xBBn*f'\xBBm*({70*r}\xF7h)^2) = 0.80*[0.80*(%s)*(%s)*[{70*(%s)}\xF7(%s)]^2] = %s",
                              [](const double* v) { return 0.8 * (0.8 * v[0] * v[1] * std::pow(70.0 * v[2] / v[3], 2.0)); }})
    {
    }
};

// fa + fb ≤ φ·Fm; fa amplified for slenderness where the user asks for it.
class C3_3_2CombinedCompressionCheckEqn_MSJC02 final : public CMSJC02Equation<7144> {
public:
    C3_3_2CombinedCompressionCheckEqn_MSJC02();
    double Compute() override;

private:
    // fa divided by the slenderness factor, with its notes.
    void AmplifyAxialStress();

    CGuardedDouble m_fa, m_fm, m_fb, m_fmAllow, m_phi, m_pu, m_mu, m_h, m_r, m_amplify, m_a, m_sc, m_fpm, m_p, m_m;
    CEquation* const m_faEqn = Own(new C3_3_2faEqnNotInCodeEqn_MSJC02);
    CEquation* const m_fbEqn = Own(new C3_3_2fbEqnNotInCodeEqn_MSJC02);
    CEquation* const m_fmAllowEqn = Own(new C3_3_2FmEqn_MSJC02);
    CEquation* const m_phiEqn = Own(new C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02);
    CEquation* const m_puEqn = Own(new CPufromPEqn_MSJC02);
    CEquation* const m_muEqn = Own(new CMufromMEqn_MSJC02);
};

// fbt ≤ φ·fr; a section wholly in compression has no tension, and fr is 250 psi unless the
// user takes it from the table.
class C3_3_2CombinedTensionCheckEqn_MSJC02 final : public CMSJC02Equation<7145> {
public:
    C3_3_2CombinedTensionCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_fbt, m_limit, m_phi, m_fr, m_frFromTable, m_m, m_st, m_p, m_a;
    CEquation* const m_fbtEqn = Own(new C3_3_2fbtEqnNotInCodeEqn_MSJC02);
    CEquation* const m_frEqn = Own(new CfrEchoOutOfPlaneEqn_MSJC02);
    CEquation* const m_phiEqn = Own(new C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02);
};

class C3_3_3CompressionCheckEqn_MSJC02 final
    : public CAxialStrengthCheckEqn<CMSJC02Equation<7146>, C3_3_3aPnEqn3_33Eqn_MSJC02, C3_3_3bPnEqn3_34Eqn_MSJC02,
                                    C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02> {
public:
    C3_3_3CompressionCheckEqn_MSJC02();

private:
    CGuardedDouble m_an, m_fpm;
};

// Vu ≤ φ·Vn, Vn the least of 3.8·An·√f'm, 300·An and the limit of the bond and grouting.
class C3_3_4ShearCheckEqn_MSJC02 final : public CMSJC02Equation<7147> {
public:
    C3_3_4ShearCheckEqn_MSJC02();
    double Compute() override;

private:
    // The limit of the bond and grouting, with its line.
    double BondLimit();

    CGuardedDouble m_phiVn, m_vn, m_vu, m_phi, m_an, m_fpm, m_nv, m_runningBond, m_grouted, m_openEndUnits, m_v;
    CEquation* const m_phiEqn = Own(new C3_1_4_3phiShearEqn_MSJC02);
};
