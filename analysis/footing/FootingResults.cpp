/*
 * Runs the strength design of one footing part from its loads to the equations on display. Each
 * Calculate works out the forces and section values, hands their addresses to the two equation
 * managers, and leaves the shared remainder to CalculateDesign. There the controlling moment is
 * solved before the checks group that refers to it, and the checks are then filled from that
 * group's values. The display list only borrows its groups from the managers.
 */
#include "analysis/footing/FootingResults.h"

#include "analysis/stem/StemCodes.h"
#include "analysis/stem/StemEqnMgr.h"
#include "framework/equations/SimpleVariableValueCollection.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/project/TzqConditions.h"
#include "model/project/UserInputsCIP.h"
#include "model/units/TzqQuantityManager.h"

namespace {

// The checks group's display groups: all of a reinforced part, in this order, or the two of
// the plain-concrete provisions.
constexpr std::initializer_list<int> kReinforcedDisplayGroups = {1, 0, 2, 3, 5, 4};
constexpr std::initializer_list<int> kPlainDisplayGroups = {0, 1};

} // namespace

CFootingResults::CFootingResults()
{
    // The managers' own collections delete these groups, so owning them here too would free them
    // twice.
    m_display.SetOwnsGroups(false);
}

double CFootingResults::GetDesignValue(int variableId) const
{
    // Without a group the answer stays 0.0.
    double value = 0.0;
    if (CEquationManager::CEquationGroupData* group = GetEqnMgr().GetGroup())
        group->GetValues().TryGetValue(variableId, &value);
    return value;
}

void CFootingResults::CalculateDesign(int combinationIndex, const CUserInputsCIP& inputs,
                                      const CAppliedLoadCombination& combination, int code, bool reinforced,
                                      CFootingControllingMomentEqnMgr& controllingMoment, CFootingEqnMgr& eqnMgr,
                                      CFootingChecks& checks)
{
    // Goes first because the checks manager holds a pointer to this one for its design moment.
    controllingMoment.SetCodeAndCalculate(0);
    eqnMgr.SetCodeAndCalculate(code);

    checks.quantityManager = GetTzqQuantityManager();
    // Points into the manager's group rather than copying, and is null when no group was made;
    // Fill is called either way.
    checks.values = eqnMgr.GetGroup() != nullptr ? &eqnMgr.GetGroup()->GetValues() : nullptr;
    CTzqConditions conditions;
    conditions.SetInputs(&inputs, nullptr);
    // Named by the run, the checks say which load set they come from.
    checks.Fill(combinationIndex, name.IsEmpty() ? combination.GetText() : name, conditions);

    // The old pointers go before BuildDisplay refills the managers' collections, which own the
    // groups they point to.
    m_display.RemoveAll(false);
    AppendGroups(m_display, controllingMoment.BuildDisplay({controllingMoment.GetDisplayGroupId()}));
    AppendGroups(m_display, eqnMgr.BuildDisplay(reinforced ? kReinforcedDisplayGroups : kPlainDisplayGroups));
}

void CHeelResults::Calculate(int combinationIndex, const CUserInputsCIP& inputs, const CForceCalcs& forces,
                             const CAppliedLoadCombination& combination, const CStemForces& stemForces)
{
    const CRetWall& wall = inputs.m_Wall;
    const bool reinforced = wall.m_HasHeelReinforcement != FALSE;
    const int code = GetPartConcreteCodeIndex(inputs.m_Criteria, reinforced);
    m_forces.Calculate(inputs, forces, combination);
    // The last argument tells the heel (true) from the toe (false).
    m_miscCalcs.Calculate(wall, stemForces, code, true);
    m_controllingMoment.SetInputs(&wall, &m_forces, &m_miscCalcs);
    m_eqnMgr.SetInputs(&wall, &m_forces, &m_miscCalcs, &m_controllingMoment);
    CalculateDesign(combinationIndex, inputs, combination, code, reinforced, m_controllingMoment, m_eqnMgr, m_checks);
}

void CToeResults::Calculate(int combinationIndex, const CUserInputsCIP& inputs, const CForceCalcs& forces,
                            const CAppliedLoadCombination& combination, const CStemForces& stemForces,
                            const CHeelForces& heelForces)
{
    const CRetWall& wall = inputs.m_Wall;
    const bool reinforced = wall.m_HasToeReinforcement != FALSE;
    const int code = GetPartConcreteCodeIndex(inputs.m_Criteria, reinforced);
    m_forces.Calculate(inputs, forces, combination);
    m_miscCalcs.Calculate(wall, stemForces, code, false);
    // The heel forces belong to another result, and the manager keeps only their address, so that
    // result has to outlive any calculation made here.
    m_controllingMoment.SetInputs(&wall, &m_forces, &heelForces, &m_miscCalcs);
    m_eqnMgr.SetInputs(&wall, &m_forces, &m_miscCalcs, &m_controllingMoment);
    CalculateDesign(combinationIndex, inputs, combination, code, reinforced, m_controllingMoment, m_eqnMgr, m_checks);
}
