#pragma once
// The concrete one-way shear strength of ACI 318-19 22.5.5.1: the three cases of Table
// 22.5.5.1 for a section, case (c) per length of wall, the upper limit 5λ√f'c·bw·d, the axial
// term Nu/(6Ag) with its limit 0.05f'c, and the size-effect factor λs.

#include "equations/aci318/aci318_19/ACI19EquationsBase.h"

// The remarks a limit shows when it governs.
inline constexpr const char kVcUpperLimitControls[] = "(upper limit on V\xBB" "c; controls)";
inline constexpr const char kVcUpperLimitDoesNotControl[] = "(upper limit on V\xBB" "c; does not control)";
// Filled with 0.05f'c.
inline constexpr const char kAxialTermLimitControls[] = "(greater than 0.05f'\xBB" "c=%s....limit controls)";
inline constexpr const char kAxialTermBelowLimit[] = "(less than 0.05f'\xBB" "c)";

// λs = √(2/(1 + d/10)), not more than 1.0 (22.5.5.1.3).
class C22_5_5_1_3SizeEffectModificationFactorEqn_ACI19 final : public CACI19Equation<7010> {
public:
    C22_5_5_1_3SizeEffectModificationFactorEqn_ACI19();
    double Compute() override;

private:
    CGuardedDouble m_lambdaS, m_d;
};

// λs = 1.0 for footings (13.2.6.2)
class C13_2_6_2NeglectedSizeEffectModificationFactorForFootingsEqn_ACI19 final : public CACI19Equation<7011> {
public:
    C13_2_6_2NeglectedSizeEffectModificationFactorForFootingsEqn_ACI19();
    CString GetFormulaText() const override { return "\xA7l\xBBs = 1.0        (neglected per 13.2.6.2)"; }
    double Compute() override { return m_lambdaS = 1.0; }

private:
    CGuardedDouble m_lambdaS;
};

// What the three cases of a section share: the owner may limit the axial term (Nu/(6Ag)
// replaced by a stress when it is greater than zero) and hide the case label.
class COneWayShearCapacityEquationBase {
public:
    void SetLimitedAxialTerm(double stress) { m_limitedAxialTerm = stress; }
    void ShowCaseLabel(bool show) { m_showCaseLabel = show; }

protected:
    double AxialTerm(double nu, double ag) const;
    // The limited term as a stress, or "(Nu)÷{6*(Ag)}".
    CString FormatAxialTerm(double nu, double ag) const;
    CString CaseLabel(const char* label) const { return m_showCaseLabel ? CString(label) : CString(); }

private:
    double m_limitedAxialTerm = 0.0;
    bool m_showCaseLabel = true;
};

// The cells of a case, in their order: Vc, λ, f'c, bw, d, Nu, h, the case's own, Ag.
template <int Id>
class COneWayShearCaseEqn : public CACI19Equation<Id>, public COneWayShearCapacityEquationBase {
public:
    bool IsLongFormula() const override { return true; }

protected:
    void DeclareSectionCells(std::initializer_list<TCellDeclaration> caseCells)
    {
        this->DeclareCells({
            {m_vc, VAR_VC, CELL_PUBLISHED},
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
            {m_nu, VAR_NU, CELL_INPUT},
            {m_h, VAR_H, CELL_REQUIRED_INPUT},
        });
        this->DeclareCells(caseCells);
        this->DeclareCells({{m_ag, -1, CELL_LOCAL}});
    }
    // Vc = (strength term + axial term)·bw·d with Ag = bw·h.
    double SectionStrength(double strengthTerm)
    {
        m_ag = m_bw * m_h;
        return m_vc = (strengthTerm + AxialTerm(m_nu, m_ag)) * m_bw * m_d;
    }
    CString AxialTermText() const { return FormatAxialTerm(m_nu, m_ag); }

    CGuardedDouble m_vc, m_lambda, m_fc, m_bw, m_d, m_nu, m_h, m_ag;
};

// Case (a): Vc = [2λ√f'c + Nu/(6Ag)]·bw·d
class C22_5_5_1NominalShearCapacityOneWayCaseA_ACI19 final : public COneWayShearCaseEqn<7000> {
public:
    C22_5_5_1NominalShearCapacityOneWayCaseA_ACI19();
    CString GetFormulaText() const override;
    CString GetEquationNumber() const override { return CaseLabel("(a)"); }
    double Compute() override;
};

// Case (b): Vc = [8λρw^(1/3)√f'c + Nu/(6Ag)]·bw·d
class C22_5_5_1NominalShearCapacityOneWayCaseB_ACI19 final : public COneWayShearCaseEqn<7001> {
public:
    C22_5_5_1NominalShearCapacityOneWayCaseB_ACI19();
    CString GetFormulaText() const override;
    CString GetEquationNumber() const override { return CaseLabel("(b)"); }
    double Compute() override;

private:
    CGuardedDouble m_rho;
};

// Case (c): Vc = [8λsλρw^(1/3)√f'c + Nu/(6Ag)]·bw·d, λs neglected for a footing.
class C22_5_5_1NominalShearCapacityOneWayCaseC_ACI19 final : public COneWayShearCaseEqn<7002> {
public:
    C22_5_5_1NominalShearCapacityOneWayCaseC_ACI19();
    CString GetFormulaText() const override;
    double Compute() override;
    // The owner shows λs itself.
    void HideFactorLine(bool hide) { m_hideFactorLine = hide; }

private:
    CGuardedDouble m_rho, m_footing, m_lambdaS;
    CSubEquation<C13_2_6_2NeglectedSizeEffectModificationFactorForFootingsEqn_ACI19> m_footingFactor;
    CSubEquation<C22_5_5_1_3SizeEffectModificationFactorEqn_ACI19> m_sizeEffect;
    bool m_hideFactorLine = false;
};

// Case (c) per length of wall: Vc = [8λsλρw^(1/3)√f'c + Nu/(6Ag)]·d with Ag = h, λs = 1.0 for a
// footing; √f'c at most 100 psi (22.5.3.1), the axial term at most 0.05f'c (22.5.5.1.2) and Vc
// at most 5λ√f'c·d (22.5.5.1.1), each limit with a line where it governs.
class C22_5_5_1NominalShearCapacityOneWayCaseCPerLength_ACI19 final : public CACI19Equation<7003> {
public:
    C22_5_5_1NominalShearCapacityOneWayCaseCPerLength_ACI19();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_vc, m_lambda, m_fc, m_d, m_nu, m_h, m_rho, m_footing, m_lambdaS, m_ag, m_axialTerm;
    bool m_axialTermLimited = false;
    CSubEquation<C22_5_5_1_3SizeEffectModificationFactorEqn_ACI19> m_sizeEffect;
};

// The upper limit 5λ√f'c·bw·d of 22.5.5.1.1, which its owner applies to its Vc.
class C22_5_5_1_1VcUpperLimitExpr_ACI19 final : public CACI19Equation<7004> {
public:
    C22_5_5_1_1VcUpperLimitExpr_ACI19();
    CString GetFormulaText() const override;
    double Compute() override;
    // Calculates the limit with the owner's inputs and limits the owner's Vc to it.
    void ApplyUpperLimit(CGuardedDouble* vc, CVariableValueProvider* inputs);

private:
    CGuardedDouble m_limit, m_lambda, m_fc, m_bw, m_d;
};

// The axial term Nu/(6Ag) of a section and whether it exceeds 0.05f'c (22.5.5.1.2); the owner
// gives f'c and limits the term.
class C22_5_5_1_2NuRatioWithUpperLimitExpr_ACI19 final : public CACI19Equation<7006> {
public:
    C22_5_5_1_2NuRatioWithUpperLimitExpr_ACI19();
    CString GetFormulaText() const override;
    double Compute() override;
    void SetConcreteStrengthForLimit(double fc) { m_fcForLimit = fc; }
    bool IsLimitControlling() const { return m_limitControls; }

private:
    CGuardedDouble m_ratio, m_nu, m_ag;
    double m_fcForLimit = 0.0;
    bool m_limitControls = false;
};
