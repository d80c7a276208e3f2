#pragma once
// Allowable-stress shear of reinforced masonry (2.3.5): fv of a section and per length, Fv by
// eqns 2-20 to 2-25, the shear steel of eqn 2-26, the allowable shear per length and its
// check, the shear checks, and the spacing and perpendicular steel of 2.3.5.3.

#include "equations/common/LabelledCheckEqn.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/ReinforcedAllowableStressEqns.h"

#include <cmath>

class C2_3_5_2_1fvEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7023>, 3> {
public:
    C2_3_5_2_1fvEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FV, {MVAR_V, MVAR_B, MVAR_D}, "f\xBBv={V\xF7{b*d}} = {(%s)\xF7{(%s)*(%s)}} = %s",
                              [](const double* v) { return v[0] / (v[1] * v[2]); }})
    {
    }
};

class C2_3_5_2_1fvPerLengthEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7024>, 2> {
public:
    C2_3_5_2_1fvPerLengthEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FV, {MVAR_V_PER_LENGTH, MVAR_D}, "f\xBBv={V~p~l\xF7" "d} = {(%s)\xF7(%s)} = %s", QuotientOfInputs})
    {
    }
};

// Fv = a factor times √f'm, with the limit its qualifier names (the checks apply the limits).
template <class TBase>
class CRootFmShearStressEqn : public CMasonryFormulaEqn<TBase, 1> {
public:
    CString GetQualifier() const override { return m_qualifier; }

protected:
    CRootFmShearStressEqn(const char* formula, double (*evaluate)(const double*), const char* qualifier)
        : CMasonryFormulaEqn<TBase, 1>({MVAR_FV_ALLOW, {MVAR_FPM}, formula, evaluate}), m_qualifier(qualifier)
    {
    }

private:
    const char* const m_qualifier;
};

inline double RootOfInput(const double* v)
{
    return std::sqrt(v[0]);
}

class C2_3_5_2_2FvEqn2_20Eqn_MSJC02 final : public CRootFmShearStressEqn<CMSJC02Equation<7025>> {
public:
    C2_3_5_2_2FvEqn2_20Eqn_MSJC02() : CRootFmShearStressEqn("F\xBBv=\xA5" "f'\xBBm = \xA5(%s) = %s", RootOfInput, "(\xA7\xA3 50 psi)") {}
};

class C2_3_5_2_2FvEqn2_22Eqn_MSJC02 final : public CRootFmShearStressEqn<CMSJC02Equation<7027>> {
public:
    C2_3_5_2_2FvEqn2_22Eqn_MSJC02() : CRootFmShearStressEqn("F\xBBv=\xA5" "f'\xBBm = \xA5(%s) = %s", RootOfInput, "(\xA7\xA3 35 psi)") {}
};

class C2_3_5_2_3FvEqn2_23Eqn_MSJC02 final : public CRootFmShearStressEqn<CMSJC02Equation<7028>> {
public:
    C2_3_5_2_3FvEqn2_23Eqn_MSJC02()
        : CRootFmShearStressEqn("F\xBBv=3*\xA5" "f'\xBBm = 3*\xA5(%s) = %s", [](const double* v) { return 3.0 * std::sqrt(v[0]); },
                                "(\xA7\xA3 150 psi)")
    {
    }
};

class C2_3_5_2_3FvEqn2_25Eqn_MSJC02 final : public CRootFmShearStressEqn<CMSJC02Equation<7030>> {
public:
    C2_3_5_2_3FvEqn2_25Eqn_MSJC02()
        : CRootFmShearStressEqn("F\xBBv=1.5*\xA5" "f'\xBBm = 1.5*\xA5(%s) = %s", [](const double* v) { return 1.5 * std::sqrt(v[0]); },
                                "(\xA7\xA3 75 psi)")
    {
    }
};

// Fv = factor·(4 − M/(V·d))·√f'm of a shear wall; inputs M, V, d, f'm.
class C2_3_5_2_2FvEqn2_21Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7026>, 4> {
public:
    C2_3_5_2_2FvEqn2_21Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FV_ALLOW, {MVAR_M, MVAR_V, MVAR_D, MVAR_FPM},
                              "F\xBBv={1\xF7" "3}*[4-{M\xF7{V*d}}]*\xA5" "f'\xBBm = {1\xF7" "3}*[4-{(%s)\xF7{(%s)*(%s)}}]*\xA5(%s) = %s",
                              [](const double* v) { return (1.0 / 3.0) * (4.0 - v[0] / (v[1] * v[2])) * std::sqrt(v[3]); }})
    {
    }
};

class C2_3_5_2_3FvEqn2_24Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7029>, 4> {
public:
    C2_3_5_2_3FvEqn2_24Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FV_ALLOW, {MVAR_M, MVAR_V, MVAR_D, MVAR_FPM},
                              "F\xBBv={1\xF7" "2}*[4-{M\xF7{V*d}}]*\xA5" "f'\xBBm = {1\xF7" "2}*[4-{(%s)\xF7{(%s)*(%s)}}]*\xA5(%s) = %s",
                              [](const double* v) { return 0.5 * (4.0 - v[0] / (v[1] * v[2])) * std::sqrt(v[3]); }})
    {
    }
};

// Av = V·s/(Fs·d)
class C2_3_5_3AvEqn2_26Eqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7031>, 4> {
public:
    C2_3_5_3AvEqn2_26Eqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_AV, {MVAR_V, MVAR_S, MVAR_FS, MVAR_D}, "A\xBBv={{V*s}/{F\xBBs*d}} = {{(%s)*(%s)}/{(%s)*(%s)}} = %s",
                              [](const double* v) { return v[0] * v[1] / (v[2] * v[3]); }})
    {
    }
};

class C2_3_5VallowPerLengthEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7035>, 2> {
public:
    C2_3_5VallowPerLengthEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_V_ALLOW_PER_LENGTH, {MVAR_FV_ALLOW, MVAR_D}, "V\xBB" "a\xBBl\xBBl\xBBo\xBBw~p~l=F\xBBv*d = (%s)*(%s) = %s",
                              [](const double* v) { return v[0] * v[1]; }})
    {
    }
};

// fv ≤ Fv of a section, Fv by the road the shear steel and the kind of member choose, held to
// the limit of its equation.
class C2_3_5_1_2ShearCheckEqn_MSJC02 final : public CMSJC02Equation<7104> {
public:
    C2_3_5_1_2ShearCheckEqn_MSJC02();
    double Compute() override;

private:
    // The limit base − 45·M/(V·d) of the equation for M/(V·d) up to 1, with its line.
    struct TShearSpanLimit {
        double base;
        const char* formula;
    };
    // Fv of a shear wall by the equation M/(V·d) chooses, held to its limit.
    void ShearWallStress(CEquation* lowRatio, const TShearSpanLimit& lowRatioLimit, CEquation* highRatio,
                         double highRatioLimit);

    CGuardedDouble m_fvAllow, m_fv, m_av, m_fs, m_avProvided, m_m, m_v, m_d, m_reinforced, m_shearWall, m_b, m_s, m_fpm,
        m_fy;
    CEquation* const m_fvEqn = Own(new C2_3_5_2_1fvEqn_MSJC02);
    CEquation* const m_avEqn = Own(new C2_3_5_3AvEqn2_26Eqn_MSJC02);
    CEquation* const m_fv24Eqn = Own(new C2_3_5_2_3FvEqn2_24Eqn_MSJC02);
    CEquation* const m_fv25Eqn = Own(new C2_3_5_2_3FvEqn2_25Eqn_MSJC02);
    CEquation* const m_fv23Eqn = Own(new C2_3_5_2_3FvEqn2_23Eqn_MSJC02);
    CEquation* const m_fv21Eqn = Own(new C2_3_5_2_2FvEqn2_21Eqn_MSJC02);
    CEquation* const m_fv22Eqn = Own(new C2_3_5_2_2FvEqn2_22Eqn_MSJC02);
    CEquation* const m_fv20Eqn = Own(new C2_3_5_2_2FvEqn2_20Eqn_MSJC02);
    CEquation* const m_fsEqn = Own(new C2_3_2_1FsEqn_MSJC02);
};

// fv,pl ≤ Fv of eqn 2-20, held to 50 psi.
class C2_3_5_1_2ShearCheckPerLengthEqn_MSJC02 final : public CMSJC02Equation<7105> {
public:
    C2_3_5_1_2ShearCheckPerLengthEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_fv, m_fvAllow, m_v, m_d, m_fpm;
    CEquation* const m_fvEqn = Own(new C2_3_5_2_1fvPerLengthEqn_MSJC02);
    CEquation* const m_fv20Eqn = Own(new C2_3_5_2_2FvEqn2_20Eqn_MSJC02);
};

// s ≤ the lesser of d/2 and 48 in
class C2_3_5_3_1ShearReinfSpacingCheckEqn_MSJC02 final : public CMSJC02Equation<7106> {
public:
    C2_3_5_3_1ShearReinfSpacingCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_sRequired, m_s, m_d;
};

// Perpendicular steel per length at least a third of Av,prov/s.
class C2_3_5_3_2PerpShearReinfAreaCheckEqn_MSJC02 final : public CMSJC02Equation<7107> {
public:
    C2_3_5_3_2PerpShearReinfAreaCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_avPerLength, m_required, m_provided, m_avProvided, m_s;
};

// Perpendicular steel at most 96 in apart.
class C2_3_5_3_2PerpShearReinfSpacingCheckEqn_MSJC02 final : public CMSJC02Equation<7108> {
public:
    C2_3_5_3_2PerpShearReinfSpacingCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_sRequired, m_s;
};

// Fv of a flexural member (eqn 2-20, or 2-23 where the provided shear steel suffices) and
// Vallow,pl = Fv·d.
class C2_3_5ShearCapacityFullPerLengthEqn_MSJC02 final : public CMSJC02Equation<7111> {
public:
    C2_3_5ShearCapacityFullPerLengthEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_fvAllow, m_vAllow, m_av, m_fs, m_avProvided, m_reinforced, m_d, m_v, m_s, m_fpm, m_fy;
    CEquation* const m_avEqn = Own(new C2_3_5_3AvEqn2_26Eqn_MSJC02);
    CEquation* const m_fv23Eqn = Own(new C2_3_5_2_3FvEqn2_23Eqn_MSJC02);
    CEquation* const m_fv20Eqn = Own(new C2_3_5_2_2FvEqn2_20Eqn_MSJC02);
    CEquation* const m_fsEqn = Own(new C2_3_2_1FsEqn_MSJC02);
};

class C2_3_5ShearCheckSimplePerLengthEqn_MSJC02 final : public CLabelledCheckEqn<CMSJC02Equation<7112>> {
public:
    C2_3_5ShearCheckSimplePerLengthEqn_MSJC02()
        : CLabelledCheckEqn(
              {MVAR_V_ALLOW_PER_LENGTH, "V\xBB" "a\xBBl\xBBl\xBBo\xBBw~p~l = ", MVAR_V_PER_LENGTH, "V~p~l = ", SHEAR_FORCE_PER_LENGTH})
    {
    }
};
