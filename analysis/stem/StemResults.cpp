/*
 * Takes one pair of combinations from stem forces to finished checks. Calculate fills the two
 * force sets first, then the moment results and the shear and reinforcement checks built on them,
 * and hands all of these to the stem checks. Display list and joint shears come last. Some steps
 * receive this object itself, so they can use only what has been calculated before them.
 */
#include "analysis/stem/StemResults.h"

#include "framework/concrete/ConcMember.h"
#include "model/project/TzqConditions.h"
#include "model/project/UserInputsCIP.h"
#include "model/units/TzqQuantityManager.h"

CStemResults::CStemResults()
{
    // The groups belong to the equation managers of the checks; this collection only lists them
    // and must not delete them.
    m_display.SetOwnsGroups(false);
}

CStemResults::~CStemResults() = default;

void CStemResults::Calculate(int combinationIndex, const CUserInputsCIP& inputs, const CForceCalcs& forces,
                             const CAppliedLoadCombination& concreteCombination,
                             const CAppliedLoadCombination& masonryCombination, const CString& label,
                             const CStemDevLengthCalcs& developments, CStemMomentCapacityShare* capacities)
{
    const CRetWall& wall = inputs.m_Wall;
    const CCriteria& criteria = inputs.m_Criteria;
    m_concreteForces.Calculate(wall, criteria, forces, concreteCombination);
    if (wall.HasMasonryStemSection())
        m_masonryForces.Calculate(wall, criteria, forces, masonryCombination);
    else
        m_masonryForces.CalculateAs(m_concreteForces, wall, criteria, forces, concreteCombination);
    // Needs both force sets, and comes before the steps that take its results or read capacities
    // through this object.
    m_momentResults.Calculate(wall, criteria, developments, &m_concreteForces, &m_masonryForces, capacities);
    // The checks read the stem as one concrete member, made once for all of them.
    const std::unique_ptr<NSConcrete::CConcMember> member = wall.CreateStemConcreteMember();
    m_shearResults.Calculate(wall, member.get(), criteria, &m_concreteForces, &m_masonryForces);
    m_minSteel.Calculate(inputs, member.get(), m_concreteForces, *this);
    m_maxSteel.Calculate(inputs, member.get(), m_concreteForces);
    m_horizontalSteel.Calculate(inputs, member.get());
    m_baseDevelopment.Calculate(inputs, member.get(), m_momentResults);
    m_lapSplice.Calculate(inputs, member.get());
    m_barCutoff.Calculate(inputs, m_concreteForces, *this);

    // The stem checks hold addresses of members of this object, which stay valid because it cannot
    // be copied. Set them all before Fill.
    m_stemChecks.quantityManager = GetTzqQuantityManager();
    m_stemChecks.momentResults = &m_momentResults;
    m_stemChecks.shearResults = &m_shearResults;
    m_stemChecks.maxSteelChecks = &m_maxSteel;
    m_stemChecks.minSteelChecks = &m_minSteel;
    m_stemChecks.baseDevelopmentCheck = &m_baseDevelopment;
    m_stemChecks.lapSpliceChecks = &m_lapSplice;
    m_stemChecks.barCutoffChecks = &m_barCutoff;
    m_stemChecks.horizontalSteelChecks = &m_horizontalSteel;
    CTzqConditions conditions;
    conditions.SetInputs(&inputs, nullptr);
    m_stemChecks.Fill(combinationIndex, label, conditions);

    // Set before BuildDisplayCollection, which reads it.
    m_horizontalSteelShown = wall.HasEffectiveHorizontalBars();
    BuildDisplayCollection();
    // Replaces the previous result, so a pointer from GetJointForceTransfer does not outlive a
    // recalculation.
    m_jointTransfer = CStemSectionForceTransferCalculator().Calculate(wall, *this);
}

void CStemResults::BuildDisplayCollection()
{
    // Emptied first, so that a recalculation does not list groups twice.
    m_display.RemoveAll(false);
    AppendGroups(m_display, m_minSteel.GetDisplayCollection());
    AppendGroups(m_display, m_maxSteel.GetDisplayCollection());
    if (m_horizontalSteelShown)
        AppendGroups(m_display, m_horizontalSteel.GetDisplayCollection());
    if (CEquationDisplayGroup* development = m_baseDevelopment.GetManager().BuildDisplayGroup())
        m_display.AddGroup(development);
    AppendGroups(m_display, m_lapSplice.GetDisplayCollection());
    AppendGroups(m_display, m_barCutoff.GetDisplayCollection());
}

double CStemResults::GetMomentCapacityAt(double height, bool positive) const
{
    // The capacity classes take the side before the height, the reverse of this interface. Since
    // bool and double convert implicitly, swapped arguments would still compile.
    return m_momentResults.GetCapacity().GetMomentCapacityAt(positive, height);
}

double CStemResults::GetShearCapacityAt(double height, bool positive) const
{
    return m_shearResults.GetCapacity().GetCapacityAt(positive, height);
}
