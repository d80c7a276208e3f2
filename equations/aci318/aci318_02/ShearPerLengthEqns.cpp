/*
 * Calculates φVn per length of wall along the reinforced or the plain-concrete road and, in the
 * check, sets it against Vu per length. φv is worked out before the road is taken, because the
 * reinforced strength φv·Vc needs it.
 */
#include "equations/aci318/aci318_02/ShearPerLengthEqns.h"

CShearCapacityFullCalcPerLengthEqn_ACI02::CShearCapacityFullCalcPerLengthEqn_ACI02()
{
    DeclareSectionInputs();
}

double CShearCapacityFullCalcPerLengthEqn_ACI02::Compute()
{
    // A plain section (1.0) takes its own φ, so φv is left uncalculated here.
    if (m_unreinforced == 0.0)
        CalculateSubEquation(m_phiShearEqn, false);
    CEquation* strength = ShowRoadToStrength();
    CalculateSubEquation(strength, true);
    m_phiVn = strength->GetValue();
    return 0.0;
}

CShearCheckPerLengthEqn_ACI02::CShearCheckPerLengthEqn_ACI02()
{
    DeclareCells({{m_vu, VAR_VU_PER_LENGTH, CELL_REQUIRED_INPUT}});
    DeclareSectionInputs();
}

double CShearCheckPerLengthEqn_ACI02::Compute()
{
    CalculateSubEquation(m_phiShearEqn, false);
    CEquation* strength = ShowRoadToStrength();
    CalculateSubEquation(strength, true);
    m_phiVn = strength->GetValue();
    const bool passed = ConcludeCheck(m_phiVn >= m_vu, {m_phiVn, m_vu});
    SetFormulaText(ComparisonText("\xA7" "fV\xBBn~p~l = " + Q(m_phiVn, SHEAR_FORCE_PER_LENGTH), EComparisonSense::AT_LEAST, passed,
                                  "V\xBBu~p~l = " + Q(m_vu, SHEAR_FORCE_PER_LENGTH)));
    return 0.0;
}
