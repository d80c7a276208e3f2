#include "equations/aci318/aci318_14/WallShearEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"
#include "equations/common/ComparisonTests.h"

#include <limits>

C11_4_2_1MomentCapacityWithCompressionEqn_ACI14::C11_4_2_1MomentCapacityWithCompressionEqn_ACI14()
{
    DeclareCells({
        {m_phiMn, VAR_PHI_MN, CELL_PUBLISHED},
        {m_mp, VAR_MP, CELL_REQUIRED_INPUT},
    });
}

CString C11_4_2_1MomentCapacityWithCompressionEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7" "fM\xBBn=M\xBBp = (%s) = %s", {Q(m_mp, MOMENT), Q(m_phiMn, MOMENT)});
}

C11_5_4_8WallSteelShearCapacityEqn_ACI14::C11_5_4_8WallSteelShearCapacityEqn_ACI14()
    : CWallSteelShearEqn({VAR_FYT, "V\xBBs={A\xBBv*f\xBBy\xBBt*d}\xF7s\xBB" "2 = {(%s)*(%s)*(%s)}\xF7(%s) = %s"})
{
}

C11_5_4_6eWallShearCapacityEqn_ACI14::C11_5_4_6eWallShearCapacityEqn_ACI14()
{
    // Mu, Vu and lw must stay the second, third and fourth cells, as the test in Compute picks
    // them by position.
    DeclareCells({
        {m_vc, VAR_VC, CELL_BOUND},
        {m_mu, VAR_MU_CRITICAL, CELL_REQUIRED_INPUT},
        {m_vu, VAR_VU_CRITICAL, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_nu, VAR_NU, CELL_INPUT},
        {m_h, VAR_H, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
    });
}

double C11_5_4_6eWallShearCapacityEqn_ACI14::Compute()
{
    AddNote(MomentShearRatioLessHalfLength(m_mu, m_vu, m_lw).line);
    // Mu of 12000 over Vu of 100 gives 120, and half of an lw of 120 is 60, so (e) applies; with
    // Mu at 3000 the ratio is 30 and it does not.
    if (IsSecondOverThirdAtLeastHalfFourth(*this))
        return ShowChosen(m_full, m_vc);
    AddNote("...less than zero, so eqn (e) does not apply");
    return std::numeric_limits<double>::max();
}

double C11_5_4_6eMuNoteEqn_ACI14::Compute()
{
    SetFormulaText("Note:  M\xBBu in table 11.5.4.6 eqn (e) is at critical section per 11.5.4.7");
    return 0.0;
}

C11_5_4_6WallConcreteShearCapacityEqn_ACI14::C11_5_4_6WallConcreteShearCapacityEqn_ACI14()
{
    DeclareCells({
        {m_vc, VAR_VC, CELL_BOUND | CELL_PUBLISHED},
        {m_mu, VAR_MU_CRITICAL, CELL_INPUT},
        {m_vu, VAR_VU_CRITICAL, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_nu, VAR_NU, CELL_INPUT},
        {m_h, VAR_H, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
    });
}

// Equal values, or an (e) that is not a number, take (d).
double C11_5_4_6WallConcreteShearCapacityEqn_ACI14::Compute()
{
    const double e = GetSubEquationValue(m_e);
    const double d = GetSubEquationValue(m_dEqn);
    // When (e) does not apply its value is the largest double, so a (d) of 150 is taken as it
    // stands.
    m_vc = d > e ? e : d;
    SetFormulaText("V\xBB" "c = " + Q(m_vc, SHEAR_FORCE));
    SetQualifier("\xA7\xAE lesser of table 11.5.4.6 (d) and (e)");
    return m_vc;
}
