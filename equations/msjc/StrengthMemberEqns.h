#pragma once
// Strength design of reinforced beams and columns: Pn of 3.2.4.1.1 by slenderness with the axial
// check, the flexure checks (3.1.3), the cracking moment and the flexural cracking check of
// 3.2.4.2.2.2, the stirrup details of 3.2.4.2.3, the least beam depth (3.2.4.2.5) and the
// largest depth-to-width ratio of columns (3.2.4.4.4).

#include "equations/common/ComparisonTests.h"
#include "equations/msjc/MSJC02EquationsBase.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/PassThroughEqns.h"

#include <array>
#include <cmath>

// Pn = 0.80·(0.80·f'm·(An − As) + fy·Ast)·(a slenderness factor); inputs f'm, An, As, fy, Ast,
// then h and r (h/r up to 99) or r and h (above). Steel not given counts as none.
inline constexpr std::array<unsigned, 7> kNominalAxialStrengthRoles = {0, 0, CELL_INPUT, CELL_INPUT, CELL_INPUT, 0, 0};

inline double ReinforcedSectionStrength(const double* v)
{
    return 0.8 * (0.8 * v[0] * (v[1] - v[2]) + v[3] * v[4]);
}

class C3_2_4_1_1PnLowhrEqn_MSJC02 final : public CMasonryLongFormulaEqn<CMSJC02Equation<7043>, 7> {
public:
    C3_2_4_1_1PnLowhrEqn_MSJC02()
        : CMasonryLongFormulaEqn({MVAR_PN,
                                  {MVAR_FPM, MVAR_AN, MVAR_AS, MVAR_FY, MVAR_AST, MVAR_H, MVAR_R},
                                  "P\xBBn=0.80*[0.80*f'\xBBm*(A\xBBn-A\xBBs)+f\xBBy*A\xBBs\xBBt]*(1-[h\xF7{140*r}]^2) = "
                                      "0.80*[0.80*(%s)*[(%s)-(%s)]+(%s)*(%s)]*[1-[(%s)\xF7{140*(%s)}]^2] = %s",
                                  [](const double* v) { return ReinforcedSectionStrength(v) * (1.0 - std::pow(v[5] / (140.0 * v[6]), 2.0)); },
                                  kNominalAxialStrengthRoles})
    {
    }
};

class C3_2_4_1_1PnHighhrEqn_MSJC02 final : public CMasonryLongFormulaEqn<CMSJC02Equation<7044>, 7> {
public:
    C3_2_4_1_1PnHighhrEqn_MSJC02()
        : CMasonryLongFormulaEqn({MVAR_PN,
                                  {MVAR_FPM, MVAR_AN, MVAR_AS, MVAR_FY, MVAR_AST, MVAR_R, MVAR_H},
                                  "P\xBBn=0.80*[0.80*f'\xBBm*(A\xBBn-A\xBBs)+f\xBBy*A\xBBs\xBBt]*({70*r}\xF7h)^2 = "
                                      "0.80*[0.80*(%s)*[(%s)-(%s)]+(%s)*(%s)]*[{70*(%s)}\xF7(%s)]^2 = %s",
                                  [](const double* v) { return ReinforcedSectionStrength(v) * std::pow(70.0 * v[5] / v[6], 2.0); },
                                  kNominalAxialStrengthRoles})
    {
    }
};

// Pu ≤ φ·Pn, Pn by the equation h/r chooses (up to 99 the low-slenderness one). The cells
// stand φPn, Pu, Pn, φ, h, r, P; the class adds its own inputs after them.
template <class TBase, class TLowSlenderness, class THighSlenderness, class TPhi>
class CAxialStrengthCheckEqn : public TBase {
public:
    double Compute() override
    {
        this->CalculateSubEquation(m_phiEqn, false);
        m_pu = m_p;
        this->AddNote(this->SlendernessNote(m_h, m_r));
        this->ShowChosen(IsFifthOverSixthValueAtMost99(*this) ? m_lowEqn : m_highEqn, m_pn);
        const double phiPn = ThirdTimesFourthValue(*this);
        const bool passed = this->ConcludeCheck(IsThirdTimesFourthValueAtLeastSecond(*this), {m_pu, phiPn});
        this->SetFormulaText(ComparisonText(this->Labelled(MVAR_PU, m_pu), EComparisonSense::AT_MOST, passed,
                                            this->FactoredStrengthLine(m_phiPnFormula, m_phi, m_pn, TBase::AXIAL_FORCE)));
        m_phiPn = phiPn;
        return 0.0;
    }

protected:
    // The line of φ·Pn, "§f~r*P»n = (%s)*(%s) = %s" with the edition's φ.
    CAxialStrengthCheckEqn(int phiId, const char* phiPnFormula) : m_phiPnFormula(phiPnFormula)
    {
        this->DeclareCells({
            {m_phiPn, MVAR_PA, CELL_PUBLISHED},
            {m_pu, MVAR_PU, CELL_PUBLISHED},
            {m_pn, MVAR_PN, CELL_BOUND | CELL_PUBLISHED},
            {m_phi, phiId, CELL_BOUND},
            {m_h, MVAR_H, CELL_REQUIRED_INPUT},
            {m_r, MVAR_R, CELL_REQUIRED_INPUT},
            {m_p, MVAR_P, CELL_REQUIRED_INPUT},
        });
    }

private:
    const char* const m_phiPnFormula;
    CGuardedDouble m_phiPn, m_pu, m_pn, m_phi, m_h, m_r, m_p;
    CEquation* const m_lowEqn = this->Own(new TLowSlenderness);
    CEquation* const m_highEqn = this->Own(new THighSlenderness);
    CEquation* const m_phiEqn = this->Own(new TPhi);
};

class C3_2_4_1_1and3_1_3AxialCheckEqn_MSJC02 final
    : public CAxialStrengthCheckEqn<CMSJC02Equation<7125>, C3_2_4_1_1PnLowhrEqn_MSJC02, C3_2_4_1_1PnHighhrEqn_MSJC02,
                                    C3_1_4_1phiAxPlusFlexReinfdEqn_MSJC02> {
public:
    C3_2_4_1_1and3_1_3AxialCheckEqn_MSJC02();

private:
    CGuardedDouble m_fpm, m_an, m_as, m_fy, m_ast;
};

// Mu ≤ φ·Mn
class C3_2_4_1_1and3_1_3FlexureCheckEqn_MSJC02 final : public CMSJC02Equation<7123> {
public:
    C3_2_4_1_1and3_1_3FlexureCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_phiMn, m_mu, m_phi, m_mn, m_m;
    CEquation* const m_phiEqn = Own(new C3_1_4_1phiAxPlusFlexReinfdEqn_MSJC02);
};

// Mu ≤ a given φMn; publishes the strength it is handed as the allowable moment under Mn.
class C3_2_4_1_1and3_1_3FlexureCheckGivenPhiMnEqn_MSJC02 final : public CMSJC02Equation<7124> {
public:
    C3_2_4_1_1and3_1_3FlexureCheckGivenPhiMnEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_mn, m_mu, m_givenPhiMn, m_m, m_mAllow;
};

// Mcr = Sn·fr; the cracking moment of the service deflection computes the same.
template <class TBase>
class CCrackingMomentEqn : public CMasonryFormulaEqn<TBase, 2> {
protected:
    CCrackingMomentEqn()
        : CMasonryFormulaEqn<TBase, 2>({MVAR_MCR, {MVAR_SN, MVAR_FR}, "M\xBB" "c\xBBr=S\xBBn*f\xBBr = (%s)*(%s) = %s", ProductOfInputs})
    {
    }
};

class C3_2_4_2_2_2McrNotInCodeEqn_MSJC02 final : public CCrackingMomentEqn<CMSJC02Equation<7049>> {};

// Mn ≥ 1.3·Mcr
class C3_2_4_2_2_2FlexuralCrackingCheckEqn_MSJC02 final : public CMSJC02Equation<7127> {
public:
    C3_2_4_2_2_2FlexuralCrackingCheckEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_limit, m_mcr, m_mn, m_sn, m_fr;
    CEquation* const m_mcrEqn = Own(new C3_2_4_2_2_2McrNotInCodeEqn_MSJC02);
};

// Av,prov,pl ≥ 0.0007·b·dv/dv
class C3_2_4_2_3cMinStirrupAreaEqn_MSJC02 final : public CMSJC02Equation<7129> {
public:
    C3_2_4_2_3cMinStirrupAreaEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_minimum, m_shownProvided, m_dv, m_b, m_provided, m_d;
    CEquation* const m_dvEqn = Own(new CdvEqn_MSJC02);
};

// The first stirrup at most dv/4 from the support.
class C3_2_4_2_3dFirstStirrupLocationEqn_MSJC02 final : public CMSJC02Equation<7130> {
public:
    C3_2_4_2_3dFirstStirrupLocationEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_limit, m_dv, m_offset, m_d;
    CEquation* const m_dvEqn = Own(new CdvEqn_MSJC02);
};

// s ≤ the lesser of dv/2 and 48 in
class C3_2_4_2_3eStirrupMaxSpacingEqn_MSJC02 final : public CMSJC02Equation<7131> {
public:
    C3_2_4_2_3eStirrupMaxSpacingEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_sRequired, m_dv, m_s, m_d;
    CEquation* const m_dvEqn = Own(new CdvEqn_MSJC02);
};

// The three stirrup checks, where the masonry alone does not carry the factored shear.
class C3_2_4_2_3StirrupDetailsEqn_MSJC02 final : public CMSJC02Equation<7128> {
public:
    C3_2_4_2_3StirrupDetailsEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_minimum, m_shownProvided, m_firstLimit, m_sRequired, m_dv, m_required, m_b, m_provided, m_d,
        m_offset, m_s;
    CEquation* const m_areaEqn = Own(new C3_2_4_2_3cMinStirrupAreaEqn_MSJC02);
    CEquation* const m_firstStirrupEqn = Own(new C3_2_4_2_3dFirstStirrupLocationEqn_MSJC02);
    CEquation* const m_spacingEqn = Own(new C3_2_4_2_3eStirrupMaxSpacingEqn_MSJC02);
};

// depth ≥ 8 in
class C3_2_4_2_5bMinBeamDepthEqn_MSJC02 final : public CMSJC02Equation<7132> {
public:
    C3_2_4_2_5bMinBeamDepthEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_depth, m_minimum, m_d;
};

// dT/b ≤ 3
class C3_2_4_4_4cMaxColumnDepthWidthRatioEqn_MSJC02 final : public CMSJC02Equation<7133> {
public:
    C3_2_4_4_4cMaxColumnDepthWidthRatioEqn_MSJC02();
    double Compute() override;

private:
    CGuardedDouble m_ratio, m_limit, m_d, m_b;
};
