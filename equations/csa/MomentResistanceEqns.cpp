/*
 * Works the factored moment resistance by one of two roads and checks it against the factored
 * moment. Each equation declares cells over variable ids, and sub-equations pass results to their
 * parent through bound cells with the same id. Order therefore matters: the resistance factors and
 * stress block come first, then the c/d test, then the road it picks. Per length c is an input,
 * while for a section it is worked out here.
 */
#include "equations/csa/MomentResistanceEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/csa/SteelYield.h"

namespace {

constexpr const char* kDeepBeamNote = "Note:  Deep beam action (10.7) is not checked for CSA-94.";

} // namespace

C10_5_2coverdEqn_CSA94::C10_5_2coverdEqn_CSA94()
{
    DeclareCells({
        {m_cOverD, VAR_C_OVER_D, CELL_PUBLISHED},
        {m_c, VAR_X, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

CString C10_5_2coverdEqn_CSA94::GetFormulaText() const
{
    // The literal is split before d because a \x escape takes in every hex digit that follows it;
    // joined up, the d would become part of the character code.
    return FillFormula("c\xA7\xA4" "d={c/d} = {(%s)/(%s)} = %s", {Q(m_c, DEPTH), Q(m_d, DEPTH), F4(m_cOverD)});
}

C10_5_2coverdlimitEqn_CSA94::C10_5_2coverdlimitEqn_CSA94()
{
    DeclareCells({
        {m_limit, VAR_C_OVER_D_LIMIT, CELL_PUBLISHED},
        {m_fyMPa, VAR_FY_MPA, CELL_REQUIRED_INPUT},
    });
}

CString C10_5_2coverdlimitEqn_CSA94::GetFormulaText() const
{
    return FillFormula("c\xA7\xA4" "d_limit={700/(700+f\xBBy~M~P~a)} = {700/[700+(%s)]} = %s",
                       {F4(m_fyMPa) + " MPa", F4(m_limit)});
}

// The limit falls as fy rises: 400 MPa gives 700/1100 = 0.6364 and 500 MPa gives 700/1200 =
// 0.5833. The yield test calls the same helper, so the limit shown and the limit tested stay
// equal.
double C10_5_2coverdlimitEqn_CSA94::Compute()
{
    return m_limit = YieldingCOverDLimit(m_fyMPa);
}

C10_5_2RebarYieldTestEqn_CSA94::C10_5_2RebarYieldTestEqn_CSA94()
{
    DeclareCells({
        {m_yields, VAR_YIELD_FLAG, CELL_PUBLISHED},
        {m_cSC, VAR_C_SC, CELL_INPUT},
        {m_c, VAR_X, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_REQUIRED_INPUT},
    });
}

// Equality yields; a ratio that is not a number does not.
double C10_5_2RebarYieldTestEqn_CSA94::Compute()
{
    const double cOverD = m_c / m_d;
    const double limit = YieldingCOverDLimit(m_fyMPa);
    // With c = 200, d = 400 and fy = 400 MPa, 0.5 is within 0.6364 and the flag becomes 1.0; with
    // c = 300 the ratio 0.75 gives 0.0.
    const bool yields = limit >= cOverD;
    AddNote(CoverDAgainstYieldLimitText(Q(m_c, DEPTH), Q(m_d, DEPTH), cOverD, m_fyMPa, yields));
    SetFormulaText(RebarYieldText(yields, Q(m_cSC, DEPTH)));
    m_yields = yields ? 1.0 : 0.0;
    return 0.0;
}

template <int Id>
CMrPerLengthInputsEqn_CSA94<Id>::CMrPerLengthInputsEqn_CSA94()
{
    // None of these is required at this level. The yield test itself requires c, d and fy in MPa,
    // and the strain-compatibility resistance becomes required only on the road that uses it.
    this->DeclareCells({
        {m_mrSC, VAR_MR_SC_PER_LENGTH, CELL_INPUT},
        {m_cSC, VAR_C_SC, CELL_INPUT},
        {m_c, VAR_X, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
    });
}

// The constructor template is defined in this source file, so each Id a derived class uses needs
// its own line here or the link fails.
template class CMrPerLengthInputsEqn_CSA94<5066>;
template class CMrPerLengthInputsEqn_CSA94<5069>;

C10MomentCapacityFullCalcPerLengthEqn_CSA94::C10MomentCapacityFullCalcPerLengthEqn_CSA94()
{
    DeclareCells({
        {m_mr, VAR_PHI_MN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_yields, VAR_YIELD_FLAG, CELL_BOUND},
        {m_alpha1, VAR_ALPHA1, CELL_BOUND},
        {m_a, VAR_STRESS_BLOCK_A, CELL_BOUND},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
        {m_phiS, VAR_PHI_STEEL, CELL_BOUND},
        {m_beta1, VAR_BETA1, CELL_BOUND},
    });
}

// Without a strain-compatibility resistance the road that needs it is not calculable, and Mr
// stays 0.0.
double C10MomentCapacityFullCalcPerLengthEqn_CSA94::Compute()
{
    // The factors run first so that their bound cells hold φc = 0.60 and φs = 0.85 before the
    // stress block and Mr are worked.
    CalculateSubEquation(m_phiCEqn, false);
    CalculateSubEquation(m_phiSEqn, false);
    CalculateSubEquation(m_beta1Eqn, false);
    CalculateSubEquation(m_yieldTest, true);
    if (m_yields == 0.0) {
        RequireInput(m_mrSC);
        m_mr = m_mrSC;
        SetFormulaText("M\xBBr~p~l = " + Q(m_mr, MOMENT_PER_LENGTH));
    } else {
        // The order is that of the calculation: the block depth a needs α1, and Mr needs a.
        ShowEach({m_alpha1Eqn, m_aEqn, m_mrEqn});
        m_mr = m_mrEqn->GetValue();
    }
    AddNote(kDeepBeamNote);
    return 0.0;
}

C10_1MomentCheckPerLengthEqn_CSA94::C10_1MomentCheckPerLengthEqn_CSA94()
{
    DeclareCells({
        {m_mf, VAR_MU_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_mr, VAR_PHI_MN_PER_LENGTH, CELL_BOUND},
    });
}

double C10_1MomentCheckPerLengthEqn_CSA94::Compute()
{
    // Must run before the comparison, since it fills the bound Mr; the equation's own return value
    // is 0.0 and carries no resistance. Mr equal to Mf passes.
    CalculateSubEquation(m_resistance, true);
    const bool passed = ConcludeCheck(m_mr >= m_mf, {m_mr, m_mf});
    SetFormulaText(ComparisonText("M\xBBr~p~l = " + Q(m_mr, MOMENT_PER_LENGTH), EComparisonSense::AT_LEAST, passed,
                                  "M\xBB" "f~p~l = " + Q(m_mf, MOMENT_PER_LENGTH)));
    return 0.0;
}

C10_5_2MomentCapacityEqn_CSA94::C10_5_2MomentCapacityEqn_CSA94()
{
    DeclareCells({
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_as, VAR_AS, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_b, VAR_B_ZONE, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_INPUT},
        {m_mrSC, VAR_MR_SC, CELL_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
        {m_phiS, VAR_PHI_STEEL, CELL_BOUND},
        {m_alpha1, VAR_ALPHA1, CELL_BOUND},
        {m_beta1, VAR_BETA1, CELL_BOUND},
        {m_a, VAR_STRESS_BLOCK_A, CELL_BOUND},
        {m_c, VAR_X, CELL_BOUND},
        {m_cOverD, VAR_C_OVER_D, CELL_BOUND},
        {m_limit, VAR_C_OVER_D_LIMIT, CELL_BOUND},
        {m_mr, VAR_PHI_MN, CELL_BOUND | CELL_PUBLISHED},
    });
}

// A ratio or limit that is not a number takes the yield road. On the strain-compatibility road
// Mr is the resistance given, which the line shows.
double C10_5_2MomentCapacityEqn_CSA94::Compute()
{
    CalculateSubEquation(m_phiCEqn, false);
    CalculateSubEquation(m_phiSEqn, false);
    ShowEach({m_alpha1Eqn, m_beta1Eqn, m_aEqn, m_cEqn, m_cOverDEqn, m_limitEqn});
    // For fy = 400 MPa a ratio of 0.60 stays on the yield road and 0.70 leaves it.
    if (!(m_cOverD > m_limit)) {
        CalculateSubEquation(m_mrEqn, true);
    } else {
        CalculateSubEquation(m_strainCompatibility, true);
        // The line shown on this road is declared on VAR_MR_SC, so Mr has to take the value over
        // here; the yield equation is declared on VAR_PHI_MN itself.
        TakeValue(m_mr, m_mrSC);
    }
    return 0.0;
}
