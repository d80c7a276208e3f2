/*
 * Works out the force left to the dowels, the bars' resistance and the length the dowels must
 * develop. The force is chosen in two steps, first compression or tension, then within compression
 * whether bearing leaves a remainder. The selecting classes do no arithmetic and pass control to
 * one sub-equation, so each formula stays in the class that owns it.
 */
#include "equations/csa/DowelEqns.h"

CRequiredDowelCapacityCompressionEqn_CSA94::CRequiredDowelCapacityCompressionEqn_CSA94()
{
    DeclareCells({
        {m_bfs, VAR_PU_DOWEL, CELL_BOUND},
        {m_bf, VAR_PUB, CELL_REQUIRED_INPUT},
        {m_bc, VAR_PHI_PNC, CELL_REQUIRED_INPUT},
    });
}

// Bf at most Bc, or either not a number, leaves nothing to the dowels.
double CRequiredDowelCapacityCompressionEqn_CSA94::Compute()
{
    // The cast gives both arms of the conditional a common pointer type, as the two sub-equations
    // are of different classes. With Bf = 500 and Bc = 420 the dowels take 80; with Bf = 400 they
    // take 0.
    CalculateSubEquation(m_bf > m_bc ? static_cast<CEquation*>(m_calculated) : m_limited, true);
    return 0.0;
}

CRequiredDowelCapacityEqn_CSA94::CRequiredDowelCapacityEqn_CSA94()
{
    // The forces are plain inputs because each branch uses its own: Bc matters only in compression
    // and Tf only in tension.
    DeclareCells({
        {m_bfs, VAR_PU_DOWEL, CELL_BOUND},
        {m_bf, VAR_PUB, CELL_INPUT},
        {m_bc, VAR_PHI_PNC, CELL_INPUT},
        {m_tf, VAR_PUT, CELL_INPUT},
    });
}

// Bf of 0 or less, or not a number, is the tension's.
double CRequiredDowelCapacityEqn_CSA94::Compute()
{
    // Bf = 0 goes to the tension rule, not to the compression rule's zero result.
    CalculateSubEquation(m_bf > 0.0 ? static_cast<CEquation*>(m_compression) : m_tension, true);
    return 0.0;
}

template <int Id>
CRebarCapacityEqn_CSA94<Id>::CRebarCapacityEqn_CSA94(int resultId, const char* formula) : m_formula(formula)
{
    this->DeclareCells({
        {m_capacity, resultId, CELL_PUBLISHED},
        {m_as, VAR_AS, CELL_REQUIRED_INPUT},
        {m_phiS, VAR_PHI_STEEL, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CRebarCapacityEqn_CSA94<Id>::GetFormulaText() const
{
    using ERole = CConcDesnVarDefsQuantities::ERole;
    // The operands must follow the placeholders of both formula strings: As, φs, fy, then the
    // capacity. For example, 2 · 0.85 · 60 gives 102.
    return FillFormula(m_formula, {this->Q(m_as, ERole::BAR_AREA), this->F4(m_phiS), this->Q(m_fy, ERole::STRESS),
                                   this->Q(m_capacity, ERole::AXIAL_FORCE)});
}

template class CRebarCapacityEqn_CSA94<5019>;
template class CRebarCapacityEqn_CSA94<5057>;

CRebarBearingCapacityEqn_CSA94::CRebarBearingCapacityEqn_CSA94()
    : CRebarCapacityEqn_CSA94(VAR_PHI_PNS, "B\xBBs=A\xBBs*\xA7" "f\xBBs*f\xBBy = (%s)*(%s)*(%s) = %s")
{
}

CRebarTensileCapacityEqn_CSA94::CRebarTensileCapacityEqn_CSA94()
    : CRebarCapacityEqn_CSA94(VAR_PHI_PNT, "T\xBBr=A\xBBs*\xA7" "f\xBBs*f\xBBy = (%s)*(%s)*(%s) = %s")
{
}

// The ratio is the second factor and has no quantity role, hence the nullopt between the two
// lengths.
template <int Id>
CRatioedDowelLdEqn_CSA94<Id>::CRatioedDowelLdEqn_CSA94(const char* qualifier)
    : CProductEqn<CCSA94Equation<Id>>({VAR_LD_REQ_DOWEL, VAR_LD_REQ, VAR_DOWEL_BEARING_RATIO,
                                       "l\xBB" "d\xBBr\xBB" "e\xBBq\xBB_\xBB" "d\xBBo\xBBw=l\xBB" "d\xBBr\xBB" "e\xBBq*ratio = "
                                       "(%s)*(%s) = %s",
                                       CConcDesnVarDefsQuantities::BAR_LENGTH, std::nullopt,
                                       CConcDesnVarDefsQuantities::BAR_LENGTH}),
      m_qualifier(qualifier)
{
}

template class CRatioedDowelLdEqn_CSA94<5031>;
template class CRatioedDowelLdEqn_CSA94<5039>;
template class CRatioedDowelLdEqn_CSA94<5041>;

CRequiredDowelLdEqn_CSA94::CRequiredDowelLdEqn_CSA94()
{
    // Only the ratio is read in Compute; the dowel's kind matters to the sub-equations, which
    // select the clause by it.
    DeclareCells({
        {m_length, VAR_LD_REQ_DOWEL, CELL_BOUND},
        {m_ratio, VAR_DOWEL_BEARING_RATIO, CELL_REQUIRED_INPUT},
        {m_kind, VAR_DOWEL_CASE, CELL_INPUT},
        {m_ldReq, VAR_LD_REQ, CELL_INPUT},
    });
}

// A ratio of exactly 1, or one that is not a number, takes the ratioed length.
double CRequiredDowelLdEqn_CSA94::Compute()
{
    // The ratio can shorten the length but not lengthen it: an ld,req of 20 becomes 12 at a ratio
    // of 0.6 and stays 20 at 1.3.
    CalculateSubEquation(m_ratio > 1.0 ? static_cast<CEquation*>(m_unratioed) : m_ratioed, true);
    return 0.0;
}
