#pragma once
// Allowable-stress design of unreinforced masonry: fa, fb and ft, Fa by eqns 2-12 and 2-13, Fb
// by eqn 2-14, Pe by eqn 2-15 and the buckling check of eqn 2-11, the unity check, the flexural
// tension checks (2.2.3.2), axial tension (2.2.4) and in-plane shear (2.2.5, eqn 2-16).

#include "equations/msjc/GeneralProvisionEqns.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/PassThroughEqns.h"

#include <cmath>

class C2_2_3_1faEqnNotInCodeEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7009>, 2> {
public:
    C2_2_3_1faEqnNotInCodeEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FA, {MVAR_P, MVAR_A}, "f\xBB" "a={P\xF7" "A} = {(%s)\xF7(%s)} = %s",
                              [](const double* v) { return v[0] / v[1]; }})
    {
    }
};

class C2_2_3_1fbEqnNotInCodeEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7010>, 2> {
public:
    C2_2_3_1fbEqnNotInCodeEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FB, {MVAR_M, MVAR_SC}, "f\xBB" "b={{M}\xF7S~c} = {{(%s)}\xF7(%s)} = %s",
                              [](const double* v) { return v[0] / v[1]; }})
    {
    }
};

// f'm/3; the allowable compressive stress of reinforced masonry computes the same.
template <class TBase>
class COneThirdOfFmEqn : public CMasonryFormulaEqn<TBase, 1> {
protected:
    explicit COneThirdOfFmEqn(int resultId, const char* formula)
        : CMasonryFormulaEqn<TBase, 1>({resultId, {MVAR_FPM}, formula, [](const double* v) { return (1.0 / 3.0) * v[0]; }})
    {
    }
};

class C2_2_3_1FbEqn2_14Eqn_MSJC02 final : public COneThirdOfFmEqn<CMSJC02Equation<7011>> {
public:
    C2_2_3_1FbEqn2_14Eqn_MSJC02() : COneThirdOfFmEqn(MVAR_FB_ALLOW, "F\xBB" "b={1\xF7" "3.}*f'\xBBm = {1\xF7" "3.}*(%s) = %s") {}
};

// Pe = (π²·Em·I/h²)·(1 − 0.577·e/r)\xB3; e not given is a concentric load.
class C2_2_3_1PeEqn2_15Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7012>, 6> {
public:
    C2_2_3_1PeEqn2_15Eqn_MSJC02()
        : CMasonryFormulaEqn(
              {MVAR_PE,
               {MVAR_PI, MVAR_EM, MVAR_I, MVAR_H, MVAR_E, MVAR_R},
               "P\xBB" "e={{\xA7p^2*E\xBBm*I}\xF7h^2}*[1-0.577*{e\xF7r}]^3 = {{(%s)^2*(%s)*(%s)}\xF7(%s)^2}*[1-0.577*{(%s)\xF7(%s)}]^3 = %s",
               [](const double* v) {
                   return std::pow(v[0], 2.0) * v[1] * v[2] / std::pow(v[3], 2.0) * std::pow(1.0 - 0.577 * v[4] / v[5], 3.0);
               },
               {0, 0, 0, 0, CELL_INPUT, 0}})
    {
    }
};

class C2_2_3_1aFaEqn2_12Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7013>, 3> {
public:
    C2_2_3_1aFaEqn2_12Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FA_ALLOW,
                              {MVAR_FPM, MVAR_H, MVAR_R},
                              "F\xBB" "a={1\xF7" "4.}*f'\xBBm*[1-(h\xF7{140*r})^2] = {1\xF7" "4.}*(%s)*[1-[(%s)\xF7{140*(%s)}]^2] = %s",
                              [](const double* v) { return 0.25 * v[0] * (1.0 - std::pow(v[1] / (140.0 * v[2]), 2.0)); }})
    {
    }
};

class C2_2_3_1bFaEqn2_13Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7014>, 3> {
public:
    C2_2_3_1bFaEqn2_13Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FA_ALLOW,
                              {MVAR_FPM, MVAR_R, MVAR_H},
                              "F\xBB" "a={1\xF7" "4.}*f'\xBBm*({70*r}\xF7h)^2 = {1\xF7" "4.}*(%s)*[{70*(%s)}\xF7(%s)]^2 = %s",
                              [](const double* v) { return 0.25 * v[0] * std::pow(70.0 * v[1] / v[2], 2.0); }})
    {
    }
};

// ft = M/St − P/A, tension positive; strength design's fbt computes the same.
template <class TBase>
class CNetFlexuralTensionEqn : public CMasonryFormulaEqn<TBase, 4> {
protected:
    CNetFlexuralTensionEqn(int resultId, const char* formula)
        : CMasonryFormulaEqn<TBase, 4>({resultId, {MVAR_M, MVAR_ST, MVAR_P, MVAR_A}, formula,
                                        [](const double* v) { return v[0] / v[1] - v[2] / v[3]; }})
    {
    }
};

class C2_2_3_2ftEqnNotInCodeEqn_MSJC02 final : public CNetFlexuralTensionEqn<CMSJC02Equation<7015>> {
public:
    C2_2_3_2ftEqnNotInCodeEqn_MSJC02()
        : CNetFlexuralTensionEqn(MVAR_FT, "f\xBBt={{M}\xF7S~t}-{P\xF7" "A} = {{(%s)}\xF7(%s)}-{(%s)\xF7(%s)} = %s")
    {
    }
};

class C2_2_5_1fvEqn2_16Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7016>, 2> {
public:
    C2_2_5_1fvEqn2_16Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FV, {MVAR_V, MVAR_AN}, "f\xBBv={{3\xF7" "2.}*{V\xF7" "A\xBBn}} = {{3\xF7" "2.}*{(%s)\xF7(%s)}} = %s",
                              [](const double* v) { return 1.5 * v[0] / v[1]; }})
    {
    }
};

// v = 60 psi for solidly grouted running bond, else 37 psi; it writes no line.
class C2_2_5_2_cvEqn_MSJC02 final : public CMSJC02Equation<7093> {
public:
    C2_2_5_2_cvEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_v, m_runningBond, m_grouted, m_openEnds;
};

// P ≤ Pe/4; a negative Pe is taken as zero.
class C2_2_3_1BucklingCheckEqn2_11Eqn_MSJC02 final : public CMSJC02Equation<7087> {
public:
    C2_2_3_1BucklingCheckEqn2_11Eqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_pe, m_pi, m_em, m_p, m_i, m_h, m_e, m_r, m_clay, m_fm;
    CEquation* const m_peEqn = Own(new C2_2_3_1PeEqn2_15Eqn_MSJC02);
    CEquation* const m_piEqn = Own(new CpiEqn_MSJC02);
    CEquation* const m_emEqn = Own(new C1_8_2_2_1EmEqn_MSJC02);
};

// fa/Fa + fb/Fb ≤ 1, Fa by eqn 2-12 up to h/r 99, else by eqn 2-13.
class C2_2_3_1CombinedStressCheckEqn_MSJC02 final : public CMSJC02Equation<7088> {
public:
    C2_2_3_1CombinedStressCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_sum, m_limit, m_faAllow, m_fa, m_fb, m_fbAllow, m_h, m_r, m_p, m_a, m_m, m_sc, m_fm;
    CEquation* const m_faEqn = Own(new C2_2_3_1faEqnNotInCodeEqn_MSJC02);
    CEquation* const m_fbEqn = Own(new C2_2_3_1fbEqnNotInCodeEqn_MSJC02);
    CEquation* const m_faLowEqn = Own(new C2_2_3_1aFaEqn2_12Eqn_MSJC02);
    CEquation* const m_faHighEqn = Own(new C2_2_3_1bFaEqn2_13Eqn_MSJC02);
    CEquation* const m_fbAllowEqn = Own(new C2_2_3_1FbEqn2_14Eqn_MSJC02);
};

// ft ≤ Fbt out of plane; a net compression is taken as zero tension.
class C2_2_3_2FlexuralTensionCheckEqn_MSJC02 final : public CMSJC02Equation<7089> {
public:
    C2_2_3_2FlexuralTensionCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_fbt, m_ft, m_fbtAllow, m_m, m_st, m_p, m_a;
    CEquation* const m_ftEqn = Own(new C2_2_3_2ftEqnNotInCodeEqn_MSJC02);
};

// ft ≤ 0: no flexural tension from in-plane moments.
class C2_2_3_2FlexuralTensionCheckForShearWallEqn_MSJC02 final : public CMSJC02Equation<7090> {
public:
    C2_2_3_2FlexuralTensionCheckForShearWallEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_fbtAllow, m_fbt, m_ft, m_m, m_st, m_p, m_a;
    CEquation* const m_ftEqn = Own(new C2_2_3_2ftEqnNotInCodeEqn_MSJC02);
};

// T ≤ 0: no axial tension.
class C2_2_4AxialTensionCheckEqn_MSJC02 final : public CMSJC02Equation<7091> {
public:
    C2_2_4AxialTensionCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_allowed, m_t;
};

// fv ≤ Fv = the least of 1.5·√f'm, 120 psi and v + 0.45·Nv/An; at most 15 psi for masonry
// other than running bond or grouted open end units.
class C2_2_5InPlaneShearCheckEqn_MSJC02 final : public CMSJC02Equation<7092> {
public:
    C2_2_5InPlaneShearCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_fvAllow, m_fv, m_v, m_fm, m_nv, m_an, m_runningBond, m_grouted, m_openEnds, m_shear;
    CEquation* const m_fvEqn = Own(new C2_2_5_1fvEqn2_16Eqn_MSJC02);
    CEquation* const m_vEqn = Own(new C2_2_5_2_cvEqn_MSJC02);
};
