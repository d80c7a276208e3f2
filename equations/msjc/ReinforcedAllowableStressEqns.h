#pragma once
// Allowable-stress design of reinforced masonry, flexure and axial load: Fs of 2.3.2.1, the
// moments per length limited by the steel and by the masonry (Fm = f'm/3) and the allowable
// moment per length with its check, Pa by eqns 2-17 and 2-18 (untied bars carry nothing) with
// the axial checks, the flexure and axial-plus-flexure checks, the effective compressive width
// of 2.3.3.3, and axial tension in the steel (2.3.4).

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/LabelledCheckEqn.h"
#include "equations/msjc/GeneralProvisionEqns.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/MasonrySwitches.h"
#include "equations/msjc/PassThroughEqns.h"
#include "equations/msjc/UnreinforcedAllowableStressEqns.h"

#include <cmath>

// Fs of Grade 60 bars (fy at least 60,000 psi) the edition's stress, else 20,000 psi.
template <class TBase>
class CSteelStressByGradeEqn : public TBase {
public:
    double Compute() override
    {
        const bool grade60 = m_fy >= 60000.0;
        m_fs = grade60 ? m_grade60Stress : 20000.0;
        this->SetQualifier(grade60 ? "(Grade 60 reinf)" : "(Grade 40/50 reinf)");
        this->SetFormulaText(this->Labelled(MVAR_FS, m_fs));
        return 0.0;
    }

protected:
    explicit CSteelStressByGradeEqn(double grade60Stress) : m_grade60Stress(grade60Stress)
    {
        this->DeclareCells({{m_fs, MVAR_FS, CELL_BOUND | CELL_PUBLISHED}, {m_fy, MVAR_FY, CELL_REQUIRED_INPUT}});
    }

private:
    const double m_grade60Stress;
    CGuardedDouble m_fs, m_fy;
};

class C2_3_2_1FsEqn_MSJC02 final : public CSteelStressByGradeEqn<CMSJC02Equation<7094>> {
public:
    C2_3_2_1FsEqn_MSJC02() : CSteelStressByGradeEqn(24000.0) {}
};

// Longitudinal bars that are not tied carry no compression: Ast = Ast,pl = 0.
class C2_3_3_2_1ZeroAstEqn_MSJC02 final : public CMSJC02Equation<7095> {
public:
    C2_3_3_2_1ZeroAstEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_ast, m_astPerLength, m_tied;
};

// Pa = (0.25·f'm·An + 0.65·Ast·Fs)·(a slenderness factor), a long formula; the section and
// the per-length forms share it. Ast and Fs not given count as none.
inline constexpr std::array<unsigned, 6> kAllowableAxialForceRoles = {0, 0, CELL_INPUT, CELL_INPUT, 0, 0};

// Eqn 2-17, h/r up to 99: × (1 − (h/140r)²); inputs f'm, An, Ast, Fs, h, r.
inline double AllowableAxialForceLowSlenderness(const double* v)
{
    return (0.25 * v[0] * v[1] + 0.65 * v[2] * v[3]) * (1.0 - std::pow(v[4] / (140.0 * v[5]), 2.0));
}

// Eqn 2-18, h/r above 99: × (70r/h)²; inputs f'm, An, Ast, Fs, r, h.
inline double AllowableAxialForceHighSlenderness(const double* v)
{
    return (0.25 * v[0] * v[1] + 0.65 * v[2] * v[3]) * std::pow(70.0 * v[4] / v[5], 2.0);
}

class C2_3_3_2_1PaEqn2_17Eqn_MSJC02 final : public CMasonryLongFormulaEqn<CMSJC02Equation<7017>, 6> {
public:
    C2_3_3_2_1PaEqn2_17Eqn_MSJC02()
        : CMasonryLongFormulaEqn({MVAR_PA,
                                   {MVAR_FPM, MVAR_AN, MVAR_AST, MVAR_FS, MVAR_H, MVAR_R},
                                   "P\xBB" "a=(0.25*f'\xBBm*A\xBBn+0.65*A\xBBs\xBBt*F\xBBs)*[1-(h\xF7{140*r})^2] = "
                                   "[0.25*(%s)*(%s)+0.65*(%s)*(%s)]*[1-[(%s)\xF7{140*(%s)}]^2] = %s",
                                   AllowableAxialForceLowSlenderness, kAllowableAxialForceRoles})
    {
    }
};

class C2_3_3_2_1PaEqn2_17PerLengthEqn_MSJC02 final : public CMasonryLongFormulaEqn<CMSJC02Equation<7018>, 6> {
public:
    C2_3_3_2_1PaEqn2_17PerLengthEqn_MSJC02()
        : CMasonryLongFormulaEqn({MVAR_PA_PER_LENGTH,
                                   {MVAR_FPM, MVAR_AN_PER_LENGTH, MVAR_AST_PER_LENGTH, MVAR_FS, MVAR_H, MVAR_R},
                                   "P\xBB" "a~p~l=(0.25*f'\xBBm*A\xBBn~p~l+0.65*A\xBBs\xBBt~p~l*F\xBBs)*[1-(h\xF7{140*r})^2] = "
                                   "[0.25*(%s)*(%s)+0.65*(%s)*(%s)]*[1-[(%s)\xF7{140*(%s)}]^2] = %s",
                                   AllowableAxialForceLowSlenderness, kAllowableAxialForceRoles})
    {
    }
};

class C2_3_3_2_1PaEqn2_18Eqn_MSJC02 final : public CMasonryLongFormulaEqn<CMSJC02Equation<7019>, 6> {
public:
    C2_3_3_2_1PaEqn2_18Eqn_MSJC02()
        : CMasonryLongFormulaEqn({MVAR_PA,
                                   {MVAR_FPM, MVAR_AN, MVAR_AST, MVAR_FS, MVAR_R, MVAR_H},
                                   "P\xBB" "a=(0.25*f'\xBBm*A\xBBn+0.65*A\xBBs\xBBt*F\xBBs)*({70*r}\xF7h)^2 = "
                                   "[0.25*(%s)*(%s)+0.65*(%s)*(%s)]*[{70*(%s)}\xF7(%s)]^2 = %s",
                                   AllowableAxialForceHighSlenderness, kAllowableAxialForceRoles})
    {
    }
};

class C2_3_3_2_1PaEqn2_18PerLengthEqn_MSJC02 final : public CMasonryLongFormulaEqn<CMSJC02Equation<7020>, 6> {
public:
    C2_3_3_2_1PaEqn2_18PerLengthEqn_MSJC02()
        : CMasonryLongFormulaEqn({MVAR_PA_PER_LENGTH,
                                   {MVAR_FPM, MVAR_AN_PER_LENGTH, MVAR_AST_PER_LENGTH, MVAR_FS, MVAR_R, MVAR_H},
                                   "P\xBB" "a~p~l=(0.25*f'\xBBm*A\xBBn~p~l+0.65*A\xBBs\xBBt~p~l*F\xBBs)*({70*r}\xF7h)^2 = "
                                   "[0.25*(%s)*(%s)+0.65*(%s)*(%s)]*[{70*(%s)}\xF7(%s)]^2 = %s",
                                   AllowableAxialForceHighSlenderness, kAllowableAxialForceRoles})
    {
    }
};

class C2_3_4ftEqnNotInCodeEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7021>, 2> {
public:
    C2_3_4ftEqnNotInCodeEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FT, {MVAR_T_TENSION, MVAR_AS}, "f\xBBt={T\xF7" "A\xBBs} = {(%s)\xF7(%s)} = %s", QuotientOfInputs})
    {
    }
};

class C2_3_4ftPerLengthEqnNotInCodeEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7022>, 2> {
public:
    C2_3_4ftPerLengthEqnNotInCodeEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_FT, {MVAR_T_PER_LENGTH, MVAR_AS_PER_LENGTH}, "f\xBBt={T~p~l\xF7" "A\xBBs~p~l} = {(%s)\xF7(%s)} = %s",
                              QuotientOfInputs})
    {
    }
};

class C2_3_3_2_2FmEqn_MSJC02 final : public COneThirdOfFmEqn<CMSJC02Equation<7032>> {
public:
    C2_3_3_2_2FmEqn_MSJC02() : COneThirdOfFmEqn(MVAR_FM_ALLOW, "F\xBBm={1\xF7" "3}*f'\xBBm = {1\xF7" "3}*(%s) = %s") {}
};

// Mcomp,pl = Fm·k·j·d²/2
class C2_3_3_2_2MomentCapacityCompressionPerLengthEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7033>, 4> {
public:
    C2_3_3_2_2MomentCapacityCompressionPerLengthEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_M_COMP_PER_LENGTH, {MVAR_FM_ALLOW, MVAR_K, MVAR_J, MVAR_D},
                              "M\xBB" "c\xBBo\xBBm\xBBp~p~l={F\xBBm*k*j*d^2}/2 = {(%s)*(%s)*(%s)*(%s)^2}/2 = %s",
                              [](const double* v) { return v[0] * v[1] * v[2] * std::pow(v[3], 2.0) * 0.5; }})
    {
    }
};

// Mtens,pl = As,pl·Fs·j·d
class C2_3_2_1MomentCapacityTensionPerLengthEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7034>, 4> {
public:
    C2_3_2_1MomentCapacityTensionPerLengthEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_M_TENS_PER_LENGTH, {MVAR_AS_PER_LENGTH, MVAR_FS, MVAR_J, MVAR_D},
                              "M\xBBt\xBB" "e\xBBn\xBBs~p~l=A\xBBs~p~l*F\xBBs*j*d = (%s)*(%s)*(%s)*(%s) = %s",
                              [](const double* v) { return v[0] * v[1] * v[2] * v[3]; }})
    {
    }
};

// Mallow,pl: the lesser of the moments limited by the masonry and by the steel (a tie takes the
// steel's), with the edition's Fs and Fm.
template <class TBase, class TFs, class TFm>
class CAllowableMomentCapacityEqn : public TBase {
public:
    double Compute() override
    {
        this->ShowEach({m_emEqn, m_fsEqn, m_fmEqn});
        this->AddNote("k = " + this->F4(m_k) + "   (calculated accounting for the presence of any axial force)");
        this->ShowEach({m_jEqn, m_mCompEqn, m_mTensEqn});
        m_mAllow = m_mTens > m_mComp ? m_mComp : m_mTens;
        this->AddNote(this->Labelled(MVAR_M_ALLOW_PER_LENGTH, m_mAllow));
        return 0.0;
    }

protected:
    CAllowableMomentCapacityEqn()
    {
        this->DeclareCells({
            {m_mAllow, MVAR_M_ALLOW_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
            {m_em, MVAR_EM, CELL_BOUND},
            {m_fs, MVAR_FS, CELL_BOUND},
            {m_fm, MVAR_FM_ALLOW, CELL_BOUND},
            {m_j, MVAR_J, CELL_BOUND},
            {m_mComp, MVAR_M_COMP_PER_LENGTH, CELL_BOUND},
            {m_mTens, MVAR_M_TENS_PER_LENGTH, CELL_BOUND},
            {m_k, MVAR_K, CELL_REQUIRED_INPUT},
            {m_clay, MVAR_CLAY_UNITS, CELL_INPUT},
            {m_fpm, MVAR_FPM, CELL_INPUT},
            {m_fy, MVAR_FY, CELL_INPUT},
            {m_d, MVAR_D, CELL_INPUT},
            {m_as, MVAR_AS_PER_LENGTH, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_mAllow, m_em, m_fs, m_fm, m_j, m_mComp, m_mTens, m_k, m_clay, m_fpm, m_fy, m_d, m_as;
    CEquation* const m_emEqn = this->Own(new C1_8_2_2_1EmEqn_MSJC02);
    CEquation* const m_fsEqn = this->Own(new TFs);
    CEquation* const m_fmEqn = this->Own(new TFm);
    CEquation* const m_jEqn = this->Own(new CjEqn_MSJC02);
    CEquation* const m_mCompEqn = this->Own(new C2_3_3_2_2MomentCapacityCompressionPerLengthEqn_MSJC02);
    CEquation* const m_mTensEqn = this->Own(new C2_3_2_1MomentCapacityTensionPerLengthEqn_MSJC02);
};

class C2_3_3MomentCapacityFullPerLengthEqn_MSJC02 final
    : public CAllowableMomentCapacityEqn<CMSJC02Equation<7109>, C2_3_2_1FsEqn_MSJC02, C2_3_3_2_2FmEqn_MSJC02> {};

class C2_3_3MomentCheckSimplePerLengthEqn_MSJC02 final : public CLabelledCheckEqn<CMSJC02Equation<7110>> {
public:
    C2_3_3MomentCheckSimplePerLengthEqn_MSJC02()
        : CLabelledCheckEqn({MVAR_M_ALLOW_PER_LENGTH, "M\xBB" "a\xBBl\xBBl\xBBo\xBBw~p~l = ", MVAR_M_PER_LENGTH, "M~p~l = ", MOMENT_PER_LENGTH})
    {
    }
};

// P ≤ Pa, Pa by eqn 2-17 or 2-18 with the edition's Fs; untied bars zeroed first.
template <class TBase, class TFs>
class CAllowableAxialCheckEqn : public TBase {
public:
    double Compute() override
    {
        this->CalculateSubEquation(m_fsEqn, true);
        if (!IsSwitchOn(m_tied))
            this->CalculateSubEquation(m_zeroAstEqn, true);
        this->AddNote(this->SlendernessNote(m_h, m_r));
        this->ShowChosen(IsFifthOverSixthValueAtMost99(*this) ? m_lowEqn : m_highEqn, m_pa);
        const bool passed = this->ConcludeCheck(IsFirstValueAtLeastFourth(*this), {m_p, m_pa});
        this->SetFormulaText(ComparisonText(this->Labelled(MVAR_P, m_p), EComparisonSense::AT_MOST, passed,
                                            this->Labelled(MVAR_PA, m_pa)));
        return 0.0;
    }

protected:
    CAllowableAxialCheckEqn()
    {
        this->DeclareCells({
            {m_pa, MVAR_PA, CELL_BOUND | CELL_PUBLISHED},
            {m_fs, MVAR_FS, CELL_BOUND},
            {m_astPerLength, MVAR_AST_PER_LENGTH, CELL_BOUND},
            {m_p, MVAR_P, CELL_REQUIRED_INPUT},
            {m_h, MVAR_H, CELL_REQUIRED_INPUT},
            {m_r, MVAR_R, CELL_REQUIRED_INPUT},
            {m_tied, MVAR_BARS_TIED, CELL_INPUT, kSwitchValues},
            {m_fy, MVAR_FY, CELL_INPUT},
            {m_fpm, MVAR_FPM, CELL_INPUT},
            {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
            {m_ast, MVAR_AST, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_pa, m_fs, m_astPerLength, m_p, m_h, m_r, m_tied, m_fy, m_fpm, m_an, m_ast;
    CEquation* const m_fsEqn = this->Own(new TFs);
    CEquation* const m_zeroAstEqn = this->Own(new C2_3_3_2_1ZeroAstEqn_MSJC02);
    CEquation* const m_lowEqn = this->Own(new C2_3_3_2_1PaEqn2_17Eqn_MSJC02);
    CEquation* const m_highEqn = this->Own(new C2_3_3_2_1PaEqn2_18Eqn_MSJC02);
};

class C2_3_3_2_1AxialCompressionCheckEqn_MSJC02 final
    : public CAllowableAxialCheckEqn<CMSJC02Equation<7096>, C2_3_2_1FsEqn_MSJC02> {};

// Ppl ≤ Pa,pl, which counts no steel; Fs the edition's.
template <class TBase, class TFs>
class CAllowableAxialCheckPerLengthEqn : public TBase {
public:
    double Compute() override
    {
        this->ShowEach({m_fsEqn, m_zeroAstEqn});
        if (IsSwitchOn(m_tied))
            this->AddNote(this->Labelled(MVAR_AST_PER_LENGTH, m_astPerLength) + "          (no steel counted per length)");
        this->AddNote(this->SlendernessNote(m_h, m_r));
        this->ShowChosen(IsSixthOverSeventhValueAtMost99(*this) ? m_lowEqn : m_highEqn, m_pa);
        const bool passed = this->ConcludeCheck(IsFifthValueAtMostFirst(*this), {m_p, m_pa});
        this->SetFormulaText(ComparisonText(this->Labelled(MVAR_P_PER_LENGTH, m_p), EComparisonSense::AT_MOST, passed,
                                            this->Labelled(MVAR_PA_PER_LENGTH, m_pa)));
        return 0.0;
    }

protected:
    CAllowableAxialCheckPerLengthEqn()
    {
        this->DeclareCells({
            {m_pa, MVAR_PA_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
            {m_fs, MVAR_FS, CELL_BOUND},
            {m_ast, MVAR_AST, CELL_BOUND},
            {m_astPerLength, MVAR_AST_PER_LENGTH, CELL_BOUND},
            {m_p, MVAR_P_PER_LENGTH, CELL_REQUIRED_INPUT},
            {m_h, MVAR_H, CELL_REQUIRED_INPUT},
            {m_r, MVAR_R, CELL_REQUIRED_INPUT},
            {m_fy, MVAR_FY, CELL_INPUT},
            {m_tied, MVAR_BARS_TIED, CELL_INPUT, kSwitchValues},
            {m_fpm, MVAR_FPM, CELL_INPUT},
            {m_an, MVAR_AN_PER_LENGTH, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_pa, m_fs, m_ast, m_astPerLength, m_p, m_h, m_r, m_fy, m_tied, m_fpm, m_an;
    CEquation* const m_fsEqn = this->Own(new TFs);
    CEquation* const m_zeroAstEqn = this->Own(new C2_3_3_2_1ZeroAstEqn_MSJC02);
    CEquation* const m_lowEqn = this->Own(new C2_3_3_2_1PaEqn2_17PerLengthEqn_MSJC02);
    CEquation* const m_highEqn = this->Own(new C2_3_3_2_1PaEqn2_18PerLengthEqn_MSJC02);
};

class C2_3_3_2_1AxialCompressionCheckPerLengthEqn_MSJC02 final
    : public CAllowableAxialCheckPerLengthEqn<CMSJC02Equation<7097>, C2_3_2_1FsEqn_MSJC02> {};

// M ≤ Mallow
class C2_3_3_2_2and2_3_2_1FlexureCheckEqn_MSJC02 final : public CMSJC02Equation<7098> {
public:
    C2_3_3_2_2and2_3_2_1FlexureCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_mAllow, m_m;
};

// M ≤ Mallow read from the interaction diagram for the acting P (shown as a note).
template <class TBase, class TEcho>
class CAxialFlexureCheckEqn : public TBase {
public:
    struct TAxialFlexure {
        int forceId, momentId, allowId;
        typename TBase::ERole forceRole, momentRole;
    };

    double Compute() override
    {
        this->AddNote(MasonryVariableSymbol(m_ids.forceId) + " = " + this->Q(m_force, m_ids.forceRole));
        this->CalculateSubEquation(m_echo, true);
        const bool passed = this->ConcludeCheck(IsSecondValueAtMostThird(*this), {m_moment, m_allow});
        this->SetFormulaText(ComparisonText(
            MasonryVariableSymbol(m_ids.momentId) + " = " + this->Q(m_moment, m_ids.momentRole), EComparisonSense::AT_MOST,
            passed, MasonryVariableSymbol(m_ids.allowId) + " = " + this->Q(m_allow, m_ids.momentRole)));
        return 0.0;
    }

protected:
    explicit CAxialFlexureCheckEqn(const TAxialFlexure& ids) : m_ids(ids)
    {
        this->DeclareCells({
            {m_force, ids.forceId, CELL_INPUT},
            {m_moment, ids.momentId, CELL_REQUIRED_INPUT},
            {m_allow, ids.allowId, CELL_REQUIRED_INPUT},
        });
    }
    // Fetched with the allowable moment; not read.
    void DeclareUnreadCell(CGuardedDouble& cell, int id) { this->DeclareCells({{cell, id, CELL_INPUT}}); }

private:
    const TAxialFlexure m_ids;
    CGuardedDouble m_force, m_moment, m_allow;
    CEquation* const m_echo = this->Own(new TEcho);
};

class C2_3_3_2_2and2_3_2_1AxialFlexureCheckEqn_MSJC02 final
    : public CAxialFlexureCheckEqn<CMSJC02Equation<7099>, CAllowableMFromIntrDiagEchoEqn_MSJC02> {
public:
    C2_3_3_2_2and2_3_2_1AxialFlexureCheckEqn_MSJC02()
        : CAxialFlexureCheckEqn({MVAR_P, MVAR_M, MVAR_M_ALLOW, AXIAL_FORCE, MOMENT})
    {
        DeclareUnreadCell(m_phiMn, MVAR_PHI_MN);
    }

private:
    CGuardedDouble m_phiMn;
};

class C2_3_3_2_2and2_3_2_1AxialFlexureCheckPerLengthEqn_MSJC02 final
    : public CAxialFlexureCheckEqn<CMSJC02Equation<7100>, CAllowableMPerLengthFromIntrDiagEchoEqn_MSJC02> {
public:
    C2_3_3_2_2and2_3_2_1AxialFlexureCheckPerLengthEqn_MSJC02()
        : CAxialFlexureCheckEqn({MVAR_P_PER_LENGTH, MVAR_M_PER_LENGTH, MVAR_M_ALLOW_PER_LENGTH, AXIAL_FORCE_PER_LENGTH,
                                 MOMENT_PER_LENGTH})
    {
    }
};

// beff = the least of s, 6·t and 72 in in running bond; else the given width.
class C2_3_3_3EffectiveCompressiveWidthEqn_MSJC02 final : public CMSJC02Equation<7101> {
public:
    C2_3_3_3EffectiveCompressiveWidthEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_bEff, m_s, m_t, m_runningBond, m_otherBondWidth;
};

// ft ≤ Fs, of a section or per length, Fs the edition's.
template <class TBase, class TTensionStress, class TFs>
class CSteelTensionCheckEqn : public TBase {
public:
    double Compute() override
    {
        this->ShowEach({m_ftEqn, m_fsEqn});
        const bool passed = this->ConcludeCheck(IsFirstValueAtMostSecond(*this), {m_ft, m_fs});
        this->SetFormulaText(ComparisonText(this->Labelled(MVAR_FT, m_ft), EComparisonSense::AT_MOST, passed,
                                            this->Labelled(MVAR_FS, m_fs)));
        return 0.0;
    }

protected:
    CSteelTensionCheckEqn(int tensionId, int areaId)
    {
        this->DeclareCells({
            {m_ft, MVAR_FT, CELL_BOUND},
            {m_fs, MVAR_FS, CELL_BOUND},
            {m_t, tensionId, CELL_INPUT},
            {m_as, areaId, CELL_INPUT},
            {m_fy, MVAR_FY, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_ft, m_fs, m_t, m_as, m_fy;
    CEquation* const m_ftEqn = this->Own(new TTensionStress);
    CEquation* const m_fsEqn = this->Own(new TFs);
};

class C2_3_4AxialTensionCheckEqn_MSJC02 final
    : public CSteelTensionCheckEqn<CMSJC02Equation<7102>, C2_3_4ftEqnNotInCodeEqn_MSJC02, C2_3_2_1FsEqn_MSJC02> {
public:
    C2_3_4AxialTensionCheckEqn_MSJC02() : CSteelTensionCheckEqn(MVAR_T_TENSION, MVAR_AS) {}
};

class C2_3_4AxialTensionCheckPerLengthEqn_MSJC02 final
    : public CSteelTensionCheckEqn<CMSJC02Equation<7103>, C2_3_4ftPerLengthEqnNotInCodeEqn_MSJC02,
                                   C2_3_2_1FsEqn_MSJC02> {
public:
    C2_3_4AxialTensionCheckPerLengthEqn_MSJC02() : CSteelTensionCheckEqn(MVAR_T_PER_LENGTH, MVAR_AS_PER_LENGTH) {}
};
