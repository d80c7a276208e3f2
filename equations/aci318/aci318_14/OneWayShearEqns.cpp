/*
 * Calculates the one-way shear strength φVn per length of wall and checks it against Vu. The full
 * calculation obtains the φ factors and λ, then goes to plain concrete for an unreinforced section
 * or to the Vc of the active code edition for a reinforced one, and multiplies by φ last. Results
 * pass between the sub-equations through shared cells, so each strength has to precede its φ step.
 */
#include "equations/aci318/aci318_14/OneWayShearEqns.h"

#include "equations/aci318/RootFcLimit.h"

#include <cmath>

C22_5_1_1phiVnfromVcPerLengthEqn_ACI14::C22_5_1_1phiVnfromVcPerLengthEqn_ACI14()
    : CProductEqn({VAR_PHI_VN_PER_LENGTH, VAR_PHI_V, VAR_VC_PER_LENGTH, "\xA7" "fV\xBBn~p~l=\xA7" "f~v*V\xBB" "c~p~l = (%s)*(%s) = %s",
                   kBareNumber, SHEAR_FORCE_PER_LENGTH, SHEAR_FORCE_PER_LENGTH})
{
}

CString C22_5_1_1phiVnfromVcPerLengthEqn_ACI14::GetCodeNote() const
{
    return "The shear reinforcement term is left out: the per-length calculation serves walls and slabs, which almost "
           "never have transverse reinforcement.";
}

C22_5_5_1ConcreteShearCapacityVcPerLengthEqn_ACI14::C22_5_5_1ConcreteShearCapacityVcPerLengthEqn_ACI14()
{
    DeclareCells({
        {m_vc, VAR_VC_PER_LENGTH, CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

// The line shows the strength √f'c was taken of.
CString C22_5_5_1ConcreteShearCapacityVcPerLengthEqn_ACI14::GetFormulaText() const
{
    return FillFormula("V\xBB" "c~p~l=2*\xA7l*\xA5" "F'\xBB" "c*d = 2*(%s)*\xA5(%s)*(%s) = %s",
                       {F4(m_lambda), Q(RootLimitedConcreteStrength(m_fc), STRESS), Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE_PER_LENGTH)});
}

CString C22_5_5_1ConcreteShearCapacityVcPerLengthEqn_ACI14::GetCodeNote() const
{
    return "The web width is left out to make the value per unit width; a displayed note saying so could be added.";
}

double C22_5_5_1ConcreteShearCapacityVcPerLengthEqn_ACI14::Compute()
{
    // √f'c is capped at 100 psi, so a 12000 psi concrete counts as 10000. With λ = 1 and d = 10 in
    // that gives 2*100*10 = 2000 lb per inch of width.
    const double fc = RootLimitedConcreteStrength(*this, m_fc, "22.5.3.1");
    return m_vc = 2.0 * m_lambda * std::sqrt(fc) * m_d;
}

C22_5ShearCapacityFullCalcPerLengthEqn_ACI14::C22_5ShearCapacityFullCalcPerLengthEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareSectionInputs();
}

// Flags that are not a number count as set: unreinforced, a footing.
double C22_5ShearCapacityFullCalcPerLengthEqn_ACI14::Compute()
{
    const bool reinforced = m_unreinforced == 0.0;
    const bool footing = m_footing != 0.0;
    const bool aci19 = IsACI19Mode();
    // Unlike the moment calculation, the factors are run on every path, because the shear φ does
    // not depend on the section's strain.
    CalculateSubEquation(m_phiFactors, false);
    // The second argument is false in just the case where the note further down states λ itself: a
    // reinforced footing in ACI 318-19 mode.
    CalculateSubEquation(m_lambdaEqn, !(aci19 && reinforced && footing));
    if (!reinforced) {
        AddNote("Unreinforced, use plain concrete provisions:  ACI 14.5.5");
        // The nominal strength comes before φVn, and returning here keeps the reinforced Vc from
        // being run for a plain section.
        CalculateSubEquation(m_plainVn, true);
        return ShowChosen(m_plainPhiVn, m_phiVn);
    }
    if (aci19 && footing)
        AddNote("\xA7l = 1.0  (normal weight concrete)         \xA7l\xBBs = 1.0  (neglected per Section 13.2.6.2)");
    // The cast gives both arms of the conditional a common type, since the two sub-equations are
    // of different classes.
    CalculateSubEquation(aci19 ? static_cast<CEquation*>(m_vcACI19) : m_vcACI14, true);
    return ShowChosen(m_reinforcedPhiVn, m_phiVn);
}

C22_5ShearCheckPerLengthEqn_ACI14::C22_5ShearCheckPerLengthEqn_ACI14()
{
    // The order is results, demand, then section inputs; keep it, since comparisons in this family
    // of equations can refer to cells by position.
    DeclareResultCells(CELL_BOUND);
    DeclareCells({{m_vu, VAR_VU_PER_LENGTH, CELL_INPUT}});
    DeclareSectionInputs();
}

CString C22_5ShearCheckPerLengthEqn_ACI14::GetCodeNote() const
{
    return "Only the shear strength without axial force is considered: the per-length check serves the retaining wall, "
           "where the axial force is small and only helps.";
}

double C22_5ShearCheckPerLengthEqn_ACI14::Compute()
{
    // The simple check reads the φVn that the capacity calculation leaves behind, so the order of
    // the two matters.
    ShowEach({m_capacity, m_check});
    return 0.0;
}
