/*
 * Calculates φMn per length of wall and checks it against Mu. The full calculation settles the φ
 * factors and λ, then takes the reinforced or the plain-concrete path, with sub-equations passing
 * results through shared cells. The check runs that calculation and then compares.
 */
#include "equations/aci318/aci318_14/MomentStrengthEqns.h"

#include "equations/aci318/ACI19Provisions.h"
#include "equations/aci318/FlexurePhi.h"

C22_3MomentCapacityphiMnEqn_ACI14::C22_3MomentCapacityphiMnEqn_ACI14()
    : CPhiMnEqn({VAR_PHI_MN, VAR_AS, kPhiMnFormula, BAR_AREA, MOMENT})
{
}

C22_3MomentCapacityphiMnPerLengthEqn_ACI14::C22_3MomentCapacityphiMnPerLengthEqn_ACI14()
    : CPhiMnEqn({VAR_PHI_MN_PER_LENGTH, VAR_AS_PER_LENGTH, kPhiMnPerLengthFormula, BAR_AREA_PER_LENGTH, MOMENT_PER_LENGTH})
{
}

C22_3MomentCapacityFullCalcPerLengthEqn_ACI14::C22_3MomentCapacityFullCalcPerLengthEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareSectionInputs();
}

// A flag that is not a number counts as unreinforced.
double C22_3MomentCapacityFullCalcPerLengthEqn_ACI14::Compute()
{
    const bool reinforced = m_unreinforced == 0.0;
    if (reinforced && IsACI19Mode()) {
        m_phiMoment = PhiFromSectionStrain(m_fy, m_fc, m_d, m_as);
    } else {
        CalculateSubEquation(m_phiFactors, false);
        // This follows the factor sub-equation because it replaces the moment φ with the one from
        // the section's strain; in the opposite order the general factor could overwrite it.
        if (reinforced)
            m_phiMoment = PhiFromSectionStrainACI14(m_fy, m_fc, m_d, m_as);
    }
    CalculateSubEquation(m_lambdaEqn, false);
    if (reinforced) {
        CalculateSubEquation(m_stressBlock, true);
        return ShowChosen(m_reinforcedPhiMn, m_phiMn);
    }
    AddNote("Unreinforced, use plain concrete provisions:  ACI 14.5.2");
    // Mn is worked out first, as φMn is formed from it.
    CalculateSubEquation(m_plainMn, true);
    return ShowChosen(m_plainPhiMn, m_phiMn);
}

C22_3MomentCheckPerLengthEqn_ACI14::C22_3MomentCheckPerLengthEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND);
    DeclareCells({{m_mu, VAR_MU_PER_LENGTH, CELL_INPUT}});
    DeclareSectionInputs();
}

double C22_3MomentCheckPerLengthEqn_ACI14::Compute()
{
    // The capacity must run first: it supplies the φMn that the simple check compares with Mu.
    ShowEach({m_capacity, m_check});
    return 0.0;
}
