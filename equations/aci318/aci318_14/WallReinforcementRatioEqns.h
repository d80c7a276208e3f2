#pragma once
// The distributed reinforcement of walls (ACI 318-14 11.6): the ratios provided, the least
// ratios of Table 11.6.1 and of 11.6.2, the choice between them, and the checks, with the
// 0.0025 of 18.10.2.1 for special structural walls.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/SpecialWallEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/WallRatioKinds.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// ρt = (As,horz/shorz)/t
class CWallHorzRhoWithinSpacingEqn_ACI14 final : public CRatioWithinSpacingEqn<CACI14Equation<4003>> {
public:
    CWallHorzRhoWithinSpacingEqn_ACI14();
    CString GetDeveloperNote() const override;
};

// ρ = A/(s·twall) of the horizontal or the vertical bars.
template <int Id>
class CWallSteelRhoEqn : public CWallSteelRatioEqn<CACI14Equation<Id>> {
public:
    CString GetDeveloperNote() const override { return "The spacing's symbol does not match the ratio's."; }

protected:
    using CWallSteelRatioEqn<CACI14Equation<Id>>::CWallSteelRatioEqn;
};

// ρt = Av,horz/(s2·twall)
class CWallHorzSteelRhoEqn_ACI14 final : public CWallSteelRhoEqn<4004> {
public:
    CWallHorzSteelRhoEqn_ACI14();
};

// ρl = Av,vert/(s1·twall)
class CWallVertSteelRhoEqn_ACI14 final : public CWallSteelRhoEqn<4005> {
public:
    CWallVertSteelRhoEqn_ACI14();
};

// ρt = As,trans/Ag,trans (2.1)
class C2_1RhoTDefinitionEqn_ACI14 final : public CACI14Equation<4006> {
public:
    C2_1RhoTDefinitionEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    CString GetUsageNote() const override;
    CString GetDeveloperNote() const override;
    double Compute() override { return m_rho = m_area / m_gross; }

private:
    CGuardedDouble m_rho, m_area, m_gross;
};

// ρl,min and ρt,min of Table 11.6.1, by bar size and grade; shows nothing of its own.
class C11_6_1WallMinRhoValuesEqn_ACI14 final : public CACI14Equation<4101> {
public:
    C11_6_1WallMinRhoValuesEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_rhoVertMin, m_rhoHorzMin, m_fy, m_dbVert, m_dbHorz;
};

// The least ratios of 11.6.2, where the in-plane shear exceeds 0.5·φ·Vc.
class C11_6_2WallMinRhoValuesEqn_ACI14 final : public CACI14Equation<4102> {
public:
    C11_6_2WallMinRhoValuesEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_rhoHorzMin, m_rhoVertMin, m_hw, m_lw, m_rhoT;
};

// What the choice of the least ratios and the checks that use it hold: the least ratios, the
// strength reduction factors that the seismic shear factor publishes, and the inputs of 11.6.
template <int Id>
class CWallMinimumRatiosEquation : public CACI14Equation<Id> {
protected:
    void DeclareMinimumAndPhiCells(unsigned minimumRoles)
    {
        this->DeclareCells({
            {m_rhoHorzMin, VAR_RHO_HORZ_MIN, minimumRoles},
            {m_rhoVertMin, VAR_RHO_VERT_MIN, minimumRoles},
            {m_phiShear, VAR_PHI_V, CELL_BOUND},
            {m_phiMoment, VAR_PHI_M, CELL_BOUND},
            {m_phiTension, VAR_PHI_T, CELL_BOUND},
            {m_phiBearing, VAR_PHI_B, CELL_BOUND},
            {m_phiPlain, VAR_PHI_U, CELL_BOUND},
        });
    }
    // The shear decides between 11.6.1 and 11.6.2; the bar and wall inputs are those of
    // whichever applies.
    void DeclareWallInputs(unsigned shearRoles)
    {
        this->DeclareCells({
            {m_vu, VAR_VU, shearRoles},
            {m_vc, VAR_VC, shearRoles},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_dbVert, VAR_DB_VERT, CELL_INPUT},
            {m_dbHorz, VAR_DB_HORZ, CELL_INPUT},
            {m_hw, VAR_HW, CELL_INPUT},
            {m_lw, VAR_LW, CELL_INPUT},
            {m_rhoT, VAR_RHO_T, CELL_INPUT},
            {m_firstCondition, VAR_SEISMIC_SHEAR_FIRST, CELL_INPUT},
            {m_secondCondition, VAR_SEISMIC_SHEAR_SECOND, CELL_INPUT},
        });
    }

    CGuardedDouble m_rhoHorzMin, m_rhoVertMin, m_phiShear, m_phiMoment, m_phiTension, m_phiBearing, m_phiPlain, m_vu, m_vc,
        m_fy, m_dbVert, m_dbHorz, m_hw, m_lw, m_rhoT, m_firstCondition, m_secondCondition;
};

// 11.6: Table 11.6.1 where Vu is at most 0.5·φ·Vc, else 11.6.2.
class C11_6WallMinRhoValuesEqn_ACI14 final : public CWallMinimumRatiosEquation<4100> {
public:
    C11_6WallMinRhoValuesEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CSubEquation<C11_6_1WallMinRhoValuesEqn_ACI14> m_table;
    CSubEquation<C11_6_2WallMinRhoValuesEqn_ACI14> m_highShear;
    CSubEquation<C21_2_4PhiFactorsForSeismicStructuresEqn_ACI14> m_phiFactors;
};

// ρt,min of Table 11.6.1 alone, the case named in the qualifier.
class C11_6_1WallMinHorzRhoEqn_ACI14 final : public CWallMinimumRatioEqn<CACI14Equation<4103>> {
public:
    C11_6_1WallMinHorzRhoEqn_ACI14();
    CString GetDeveloperNote() const override;
};

// The wall's ρt against ρt,min of Table 11.6.1.
class C11_6_1MinWallHorzRhoCalcAndCheckEqn_ACI14 final : public CACI14Equation<4104> {
public:
    C11_6_1MinWallHorzRhoCalcAndCheckEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_rhoT, m_rhoHorzMin, m_area, m_spacing, m_t, m_fy, m_dbHorz;
    CSubEquation<CWallHorzRhoWithinSpacingEqn_ACI14> m_provided;
    CSubEquation<C11_6_1WallMinHorzRhoEqn_ACI14> m_minimum;
};

// ρt and ρl against their least values.
class CMinWallHorzRhoCheckSimpleEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4228>> {
public:
    CMinWallHorzRhoCheckSimpleEqn_ACI14()
        : CTwoCellCheckEqn({VAR_RHO_T, VAR_RHO_HORZ_MIN, IsFirstValueAtLeastSecond, HorzRhoCheckText})
    {
    }
    CString GetDeveloperNote() const override;
};

class CMinWallVertRhoCheckSimpleEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4229>> {
public:
    CMinWallVertRhoCheckSimpleEqn_ACI14()
        : CTwoCellCheckEqn({VAR_RHO_L, VAR_RHO_VERT_MIN, IsFirstValueAtLeastSecond, VertRhoCheckText})
    {
    }
    CString GetDeveloperNote() const override;
};

// Both ratios against the least ratios of 11.6, or of 18.10.2.1 (0.0025) in a special structural
// wall whose seismic shear exceeds λ·Acv·√f'c.
class CWallMinRhoChecksWithGoverningProvisionsEqn_ACI14 final : public CWallMinimumRatiosEquation<4227> {
public:
    CWallMinRhoChecksWithGoverningProvisionsEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_lambda, m_vuSeismic, m_acv, m_fc, m_specialWall, m_rhoL;
    CSubEquation<CConcreteAppliedSeismicShearEchoEqn_ACI14> m_seismicShear;
    CSubEquation<C11_6WallMinRhoValuesEqn_ACI14> m_wallMinimum;
    CSubEquation<CMinWallHorzRhoCheckSimpleEqn_ACI14> m_horzCheck;
    CSubEquation<CMinWallVertRhoCheckSimpleEqn_ACI14> m_vertCheck;
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
};
