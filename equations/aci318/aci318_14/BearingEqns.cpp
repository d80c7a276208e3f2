/*
 * Works out the bearing strength of concrete, either plainly from the loaded area or with the
 * increase for a larger supporting area. The second form computes the increased value and its
 * upper limit, publishes the smaller as Bn and shows both lines, marking the one that controls.
 */
#include "equations/aci318/aci318_14/BearingEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"

C22_8_3_2ConcreteBearingCapacitySimpleEqn_ACI14::C22_8_3_2ConcreteBearingCapacitySimpleEqn_ACI14()
{
    DeclareCells({
        {m_bn, VAR_BN, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_a1, VAR_A1, CELL_REQUIRED_INPUT},
    });
}

CString C22_8_3_2ConcreteBearingCapacitySimpleEqn_ACI14::GetFormulaText() const
{
    // The literals are split after some hex escapes because a following letter or digit that is
    // also a hex digit, such as c or 1, would be read as part of the escape.
    return FillFormula("B\xBBn=0.85*F'\xBB" "c*A\xBB" "1 = 0.85*(%s)*(%s) = %s", {Q(m_fc, STRESS), Q(m_a1, AREA), Q(m_bn, AXIAL_FORCE)});
}

C22_8_3_2ConcreteBearingCapacityEqn_ACI14::C22_8_3_2ConcreteBearingCapacityEqn_ACI14()
{
    DeclareCells({
        {m_bn, VAR_BN, CELL_PUBLISHED},
        {m_ag, VAR_AG, CELL_PUBLISHED},
        {m_a2, VAR_A2, CELL_REQUIRED_INPUT},
        {m_a1, VAR_A1, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
    });
}

// Equal values take the limit; an increase that is not a number (A1 = 0) leaves the limit.
double C22_8_3_2ConcreteBearingCapacityEqn_ACI14::Compute()
{
    static const char kControls[] = "     \xA7\xAE controls";
    // Set before the step below, which takes m_ag as an argument.
    m_ag = m_a1;
    TFormulaStep increased = BearingWithAreaRatio(m_a2, m_a1, m_fc, m_ag);
    TFormulaStep limit = BearingTwiceLoadedArea(m_fc, m_a1);
    // With f'c = 4 and A1 = 100 the limit is 680. A2 = 225 gives 1.5·340 = 510, which controls; A2
    // = 900 gives 1020, so the limit does.
    if (limit.value > increased.value) {
        increased.line = std::move(increased.line).Append(kControls);
        m_bn = increased.value;
    } else {
        limit.line = std::move(limit.line).Append(kControls);
        m_bn = limit.value;
    }
    AddNote(std::move(increased.line));
    AddNote(std::move(limit.line));
    return 0.0;
}
