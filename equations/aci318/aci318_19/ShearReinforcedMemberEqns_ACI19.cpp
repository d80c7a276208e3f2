#include "equations/aci318/aci318_19/ShearReinforcedMemberEqns_ACI19.h"

#include "equations/aci318/aci318_19/ACI19Operands.h"

namespace {

constexpr double kShearCases[] = {1.0, 2.0, 3.0};

} // namespace

// Vc is published after the sub-equations: the consumers read the limited value φVc was formed from.
C22_5_5_1ShearCapacityOneWayForShearReinforcedMembers_ACI19::C22_5_5_1ShearCapacityOneWayForShearReinforcedMembers_ACI19()
{
    DeclareResultCells();
    DeclareCells({{m_case, VAR_SHEAR_CASE, CELL_PUBLISHED}});
    DeclareSectionCells();
    DeclareCells({
        {m_av, VAR_AV, CELL_REQUIRED_INPUT},
        {m_footing, VAR_FOOTING_SECTION, CELL_INPUT},
        {m_s, VAR_S, CELL_INPUT},
        {m_fyt, VAR_FYT, CELL_INPUT},
    });
    DeclarePublishingOrder({m_phiVc, m_vc, m_case});
}

// Of equal strengths, or where one is not a number, case (b) is taken.
double C22_5_5_1ShearCapacityOneWayForShearReinforcedMembers_ACI19::Compute()
{
    CalculateSubEquation(m_lambdaEqn, false);
    CalculateSubEquation(m_avMinEqn, true);
    const double avMin = m_avMinEqn->GetValue();
    const bool atLeastMinimum = m_av >= avMin;
    AddNote(BuildComparisonLine("A\xBBv", m_av, "A\xBBv\xBB,\xBBm\xBBi\xBBn", avMin,
                                GetConcDesnVarDefsQuantities()->GetBarAreaQuantity(), 3, atLeastMinimum) +
            "    \xA7\\ " +
            (atLeastMinimum ? "take V\xBB" "c from (a) and (b) in Table 22.5.5.1" : "take V\xBB" "c from (c) in Table 22.5.5.1"));
    ShowAxialTerm({m_caseA, m_caseB, m_caseC});
    if (atLeastMinimum) {
        ShowEach({m_caseA, m_caseB});
        if (m_caseB->GetValue() > m_caseA->GetValue()) {
            TakeValue(m_vc, *m_caseA);
            m_case = 1.0;
            AddNote("Case (a) controls, and will control for all load cases (all N\xBBu values).");
        } else {
            TakeValue(m_vc, *m_caseB);
            m_case = 2.0;
            AddNote("Case (b) controls, and will control for all load cases (all N\xBBu values).");
        }
    } else {
        CalculateSubEquation(m_caseC, true);
        TakeValue(m_vc, *m_caseC);
        m_case = 3.0;
    }
    return LimitAndFactor();
}

C22_5_5_1ShearCheckOneWayForShearReinforcedMembers_ACI19::C22_5_5_1ShearCheckOneWayForShearReinforcedMembers_ACI19()
{
    DeclareResultCells();
    DeclareSectionCells();
    DeclareCells({
        {m_case, VAR_SHEAR_CASE, CELL_REQUIRED_INPUT, kShearCases},
        {m_footing, VAR_FOOTING_SECTION, CELL_INPUT},
    });
}

// A case outside the list works out no case: Vc stays 0 and the equation is not calculable.
double C22_5_5_1ShearCheckOneWayForShearReinforcedMembers_ACI19::Compute()
{
    CalculateSubEquation(m_lambdaEqn, false);
    CEquation* chosen = nullptr;
    COneWayShearCapacityEquationBase* chosenCase = nullptr;
    if (m_case == 1.0) {
        chosen = m_caseA;
        chosenCase = m_caseA;
    } else if (m_case == 2.0) {
        chosen = m_caseB;
        chosenCase = m_caseB;
    } else if (m_case == 3.0) {
        chosen = m_caseC;
        chosenCase = m_caseC;
        m_caseC->HideFactorLine(true);
    }
    if (chosen != nullptr) {
        chosenCase->ShowCaseLabel(false);
        ShowAxialTerm({chosenCase});
        CalculateSubEquation(chosen, true);
        TakeValue(m_vc, *chosen);
    }
    return LimitAndFactor();
}
