/*
 * Chooses between the straight and the hooked development rule, and checks a straight bar's
 * available length against ld. The choosing template runs one of its two sub-equations, which may
 * be plain lengths or complete checks depending on the instantiation. Either way ld ends up
 * holding the length of the rule that ran.
 */
#include "equations/csa/DevelopmentCheckEqns.h"

#include "equations/common/ComparisonLines.h"

template <int Id, class TLength>
CStraightDevelopmentCheckEqn_CSA94<Id, TLength>::CStraightDevelopmentCheckEqn_CSA94(int mfId, int mrId)
    : CStraightDevelopmentInputsEqn_CSA94<Id>(mfId, mrId)
{
    this->DeclareCells({
        {m_provided, VAR_LD_PROVIDED, CELL_REQUIRED_INPUT},
        {m_ld, VAR_LD, CELL_BOUND},
    });
}

// The base class depends on Id, so its members need "this->" and its quantity roles come through
// the ERole alias.
template <int Id, class TLength>
double CStraightDevelopmentCheckEqn_CSA94<Id, TLength>::Compute()
{
    using ERole = CConcDesnVarDefsQuantities::ERole;
    // Runs first, because m_ld is bound and is only compared here, not computed.
    this->CalculateSubEquation(m_length, true);
    const bool passed = this->ConcludeCheck(m_provided >= m_ld, {m_provided, m_ld});
    this->SetFormulaText(ComparisonText("l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = " + this->Q(m_provided, ERole::BAR_LENGTH),
                                        EComparisonSense::AT_LEAST, passed,
                                        "l\xBB" "d = " + this->Q(m_ld, ERole::BAR_LENGTH)));
    return 0.0;
}

// The template bodies live in this file, so each pairing of id and length class that the header
// derives from needs an instantiation here.
template class CStraightDevelopmentCheckEqn_CSA94<5089, C12_2_2StraightDevelopmentLengthEqn_CSA94>;
template class CStraightDevelopmentCheckEqn_CSA94<5090, C12_2_2StraightDevelopmentLengthPerLengthEqn_CSA94>;

template <int Id, class TStraight, class THooked>
CStraightOrHookedEqn_CSA94<Id, TStraight, THooked>::CStraightOrHookedEqn_CSA94(const TRules& rules)
    : CStraightDevelopmentInputsEqn_CSA94<Id>(rules.mfId, rules.mrId)
{
    this->DeclareCells({
        {m_ld, VAR_LD, CELL_BOUND | CELL_PUBLISHED},
        {m_lhb, VAR_LHB, CELL_BOUND},
        {m_ldh, VAR_LDH, CELL_BOUND},
        {m_lhbMm, VAR_LHB_MM, CELL_BOUND},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_dbMm, VAR_DB_MM, CELL_INPUT},
    });
    // The length-only variant passes false and so does not declare the available lengths.
    if (rules.checks) {
        this->DeclareCells({
            {m_providedStraight, VAR_LD_PROVIDED, CELL_INPUT},
            {m_providedHooked, VAR_LDH_PROVIDED, CELL_INPUT},
        });
    }
}

template <int Id, class TStraight, class THooked>
double CStraightOrHookedEqn_CSA94<Id, TStraight, THooked>::Compute()
{
    // Only the chosen rule is run, so a straight bar does not need the hooked rule's result.
    if (this->m_hooked == 0.0) {
        this->CalculateSubEquation(m_straightRule, true);
    } else {
        this->CalculateSubEquation(m_hookedRule, true);
        // Copies the hooked length into the published cell, so readers of ld need not know the
        // bar's kind: an ldh of 14 gives an ld of 14.
        m_ld = m_ldh;
    }
    return 0.0;
}

template class CStraightOrHookedEqn_CSA94<5086, C12StraightDevelopmentCheckEqn_CSA94, C12_5HookedDevelopmentCheckEqn_CSA94>;
template class CStraightOrHookedEqn_CSA94<5087, C12StraightDevelopmentCheckPerLengthEqn_CSA94,
                                          C12_5HookedDevelopmentCheckPerLengthEqn_CSA94>;
template class CStraightOrHookedEqn_CSA94<5088, C12_2_2StraightDevelopmentLengthEqn_CSA94, C12_5_1HookDevelopmentLengthEqn_CSA94>;
