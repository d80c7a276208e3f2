#pragma once
// The development length of bars in compression (ACI 318-14 25.4.9) and the general
// development classes that choose between a straight bar and a standard hook (25.4).

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/HookDevelopmentEqns.h"
#include "equations/aci318/aci318_14/StraightDevelopmentEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"

// ldc = (fy·ψr/(50·λ·√f'c))·db
class C25_4_9_2CompressionDevelopmentLength1Eqn_ACI14 final : public CACI14Equation<4069> {
public:
    C25_4_9_2CompressionDevelopmentLength1Eqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override;

private:
    CGuardedDouble m_ldc, m_fy, m_psiR, m_lambda, m_fc, m_db;
};

// ldc = 0.0003·fy·ψr·db
class C25_4_9_2CompressionDevelopmentLength2Eqn_ACI14 final : public CACI14Equation<4070> {
public:
    C25_4_9_2CompressionDevelopmentLength2Eqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_ldc = 0.0003 * m_fy * m_psiR * m_db; }

private:
    CGuardedDouble m_ldc, m_fy, m_psiR, m_db;
};

// ldc: the greater of the two expressions of 25.4.9.2, not less than 8 in (25.4.9.1).
class C25_4_9_1CompressionDevelopmentLengthEqn_ACI14 final : public CACI14Equation<4216> {
public:
    C25_4_9_1CompressionDevelopmentLengthEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_ldc, m_psiR, m_lambda, m_fy, m_fc, m_db;
    CSubEquation<C25_4_3_2PsiRForHookedBarsEqn_ACI14> m_psiREqn;
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
    CSubEquation<C25_4_9_2CompressionDevelopmentLength1Eqn_ACI14> m_first;
    CSubEquation<C25_4_9_2CompressionDevelopmentLength2Eqn_ACI14> m_second;
};

// What the general development classes share: the cells of the straight and hooked results
// (ld first), then the bar's inputs from the hooked flag to f'c.
template <int Id>
class CGeneralDevelopmentEquation : public CACI14Equation<Id> {
protected:
    void DeclareResultCells(unsigned lengthRoles)
    {
        this->DeclareCells({
            {m_ld, VAR_LD, lengthRoles},
            {m_ldUnmodified, VAR_LD_UNMODIFIED, CELL_BOUND},
            {m_psiT, VAR_PSI_T, CELL_BOUND},
            {m_threeDb, VAR_THREE_DB, CELL_BOUND},
            {m_sixDb, VAR_SIX_DB, CELL_BOUND},
            {m_psiS, VAR_PSI_S, CELL_BOUND},
            {m_cb, VAR_CB, CELL_BOUND},
            {m_ktr, VAR_KTR, CELL_BOUND},
            {m_ldhUnmodified, VAR_LDH_UNMODIFIED, CELL_BOUND},
            {m_psiE, VAR_PSI_E, CELL_BOUND},
            {m_psiC, VAR_PSI_C, CELL_BOUND},
            {m_psiR, VAR_PSI_R, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
            {m_ldh, VAR_LDH, CELL_BOUND},
        });
    }
    // The flag takes 0 (straight) or 1 (hooked); the others are required by the sub-equation
    // that uses them on the path taken.
    void DeclareBarInputs()
    {
        static constexpr double kStraightOrHooked[] = {0.0, 1.0};
        this->DeclareCells({
            {m_hooked, VAR_HOOKED, CELL_INPUT, kStraightOrHooked},
            {m_db, VAR_DB, CELL_INPUT},
            {m_depthBelow, VAR_CAST_BELOW_DEPTH, CELL_INPUT},
            {m_horizontal, VAR_HORIZONTAL_BARS, CELL_INPUT},
            {m_coated, VAR_EPOXY_COATED, CELL_INPUT},
            {m_cover, VAR_COVER, CELL_INPUT},
            {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
            {m_spacing, VAR_S, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
        });
    }
    // Exactly 0 is a straight bar; any other value a hook, whose ldh then stands for ld.
    void CalculateForBarEnd(CEquation* straight, CEquation* hooked)
    {
        if (m_hooked == 0.0) {
            this->CalculateSubEquation(straight, true);
            return;
        }
        this->CalculateSubEquation(hooked, true);
        this->TakeValue(m_ld, m_ldh);
    }

    CGuardedDouble m_ld, m_ldUnmodified, m_psiT, m_threeDb, m_sixDb, m_psiS, m_cb, m_ktr, m_ldhUnmodified, m_psiE,
        m_psiC, m_psiR, m_lambda, m_ldh, m_hooked, m_db, m_depthBelow, m_horizontal, m_coated, m_cover, m_clearSpacing,
        m_spacing, m_fy, m_fc, m_extensionCover, m_sideCover;
};

// The development length in tension of a straight bar or a standard hook.
class C25_4DevelopmentLengthEqn_ACI14 final : public CGeneralDevelopmentEquation<4187> {
public:
    C25_4DevelopmentLengthEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<C25_4_2StraightDevelopmentLengthEqn_ACI14> m_straight;
    CSubEquation<C25_4_3HookDevelopmentLengthEqn_ACI14> m_hookedEqn;
};

// The same without the reduction of 25.4.10.
class C25_4DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14 final
    : public CGeneralDevelopmentEquation<4188> {
public:
    C25_4DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<C25_4DevelopmentLengthEqn_ACI14> m_general;
    CSubEquation<C25_4_10DisableExcessReinforcementReductionEqn_ACI14> m_disable;
};

// The development check of a straight bar or a standard hook against the embedment provided.
class C25_4GeneralDevelopmentCheckEqn_ACI14 final : public CGeneralDevelopmentEquation<4189> {
public:
    C25_4GeneralDevelopmentCheckEqn_ACI14();
    CString GetUsageNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio, m_ldProvided, m_ldhProvided;
    CSubEquation<C25_4_2StraightDevelopmentCalcAndCheckEqn_ACI14> m_straight;
    CSubEquation<C25_4_3HookDevelopmentCalcAndCheckEqn_ACI14> m_hookedEqn;
};
