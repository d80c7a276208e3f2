/*
 * Supplies the concrete factor λ and the strength reduction factors φ to other equations through
 * published cells. One equation sets the whole fixed set; the axial-compression and seismic
 * equations run it as a hidden sub-equation and then write one factor of their own. Strain decides
 * the compression factor in the former, and two conditions decide the shear factor in the latter.
 */
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"

#include "equations/aci318/ACI19Provisions.h"
#include "equations/aci318/FlexurePhi.h"

// A λ of 1.0 changes no product or quotient, but it keeps the factor visible in the lines that use
// it.
C19_2_4LightWeightConcreteLambdaEqn_ACI14::C19_2_4LightWeightConcreteLambdaEqn_ACI14()
    : CFixedValueEqn({VAR_LAMBDA, 1.0, "\xA7l = %s", "(normal weight concrete)"})
{
}

C21_1_1PhiFactorsSimpleEqn_ACI14::C21_1_1PhiFactorsSimpleEqn_ACI14()
{
    DeclareCells({
        {m_phiMoment, VAR_PHI_M, CELL_BOUND | CELL_PUBLISHED},
        {m_phiShear, VAR_PHI_V, CELL_BOUND | CELL_PUBLISHED},
        {m_phiTension, VAR_PHI_T, CELL_BOUND | CELL_PUBLISHED},
        {m_phiBearing, VAR_PHI_B, CELL_BOUND | CELL_PUBLISHED},
        {m_phiPlain, VAR_PHI_U, CELL_BOUND | CELL_PUBLISHED},
    });
}

CString C21_1_1PhiFactorsSimpleEqn_ACI14::GetDeveloperNote() const
{
    return "All the fixed factors are set together for simplicity, although each case uses only some of them; "
           "their setting is never displayed.";
}

double C21_1_1PhiFactorsSimpleEqn_ACI14::Compute()
{
    m_phiMoment = 0.90;
    m_phiShear = 0.75;
    m_phiTension = 0.90;
    m_phiBearing = 0.65;
    m_phiPlain = 0.60;
    // The factors leave through their cells; the returned 0.0 is not one of them.
    return 0.0;
}

C21_1_1PhiFactorAxialCompressionControlledEqn_ACI14::C21_1_1PhiFactorAxialCompressionControlledEqn_ACI14()
{
    // This is the same variable that the strain-based equation below publishes, so the two are
    // alternatives within one calculation.
    DeclareCells({{m_phi, VAR_PHI_C, CELL_BOUND | CELL_PUBLISHED}});
}

CString C21_1_1PhiFactorAxialCompressionControlledEqn_ACI14::GetDeveloperNote() const
{
    return "Serves the simple case in which the section is assumed compression-controlled, without checking its strain.";
}

// The fixed factors land in the cells bound for them; only the compression factor is this one's.
C21_2_2PhiFactorsWithAxialCompressionEqn_ACI14::C21_2_2PhiFactorsWithAxialCompressionEqn_ACI14()
{
    // The five fixed factors are not marked as published because the sub-equation publishes them
    // itself. The strain and fy are required since both modes use them.
    DeclareCells({
        {m_phi, VAR_PHI_C, CELL_BOUND | CELL_PUBLISHED},
        {m_phiMoment, VAR_PHI_M, CELL_BOUND},
        {m_phiShear, VAR_PHI_V, CELL_BOUND},
        {m_phiTension, VAR_PHI_T, CELL_BOUND},
        {m_phiBearing, VAR_PHI_B, CELL_BOUND},
        {m_phiPlain, VAR_PHI_U, CELL_BOUND},
        {m_strain, VAR_EPSILON_T, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
    });
}

CString C21_2_2PhiFactorsWithAxialCompressionEqn_ACI14::GetDeveloperNote() const
{
    return "The calculation is not displayed yet.";
}

// ACI 318-19 mode takes the transition of ACI 318-19 Table 21.2.2 (tension-controlled from εty + 0.003).
double C21_2_2PhiFactorsWithAxialCompressionEqn_ACI14::Compute()
{
    CalculateSubEquation(m_fixed, false);
    const double yieldStrain = YieldStrainFromFy(m_fy);
    m_phi = IsACI19Mode() ? PhiFromNetTensileStrain(yieldStrain, m_strain)
                                  : PhiFromNetTensileStrainACI14(yieldStrain, m_strain);
    return 0.0;
}

C21_2_4PhiFactorsForSeismicStructuresEqn_ACI14::C21_2_4PhiFactorsForSeismicStructuresEqn_ACI14()
{
    // Of the φ cells only shear is published here, as it is the one this equation decides.
    DeclareCells({
        {m_phiShear, VAR_PHI_V, CELL_BOUND | CELL_PUBLISHED},
        {m_phiMoment, VAR_PHI_M, CELL_BOUND},
        {m_phiTension, VAR_PHI_T, CELL_BOUND},
        {m_phiBearing, VAR_PHI_B, CELL_BOUND},
        {m_phiPlain, VAR_PHI_U, CELL_BOUND},
        {m_firstCondition, VAR_SEISMIC_SHEAR_FIRST, CELL_INPUT},
        {m_secondCondition, VAR_SEISMIC_SHEAR_SECOND, CELL_INPUT},
    });
}

CString C21_2_4PhiFactorsForSeismicStructuresEqn_ACI14::GetDeveloperNote() const
{
    return "The decision between the two factors is not displayed yet.";
}

double C21_2_4PhiFactorsForSeismicStructuresEqn_ACI14::Compute()
{
    // Must come before the choice: the fixed set also writes φv = 0.75 and would otherwise replace
    // a 0.60 chosen below.
    CalculateSubEquation(m_fixed, false);
    // Both conditions must be nonzero for the lower factor: 1 and 1 give 0.60, while 1 and 0 give
    // 0.75.
    m_phiShear = m_firstCondition != 0.0 && m_secondCondition != 0.0 ? 0.60 : 0.75;
    // The line is set after the choice so that it shows the factor just taken.
    SetFormulaText("\xA7" "f~v = " + F4(m_phiShear));
    return 0.0;
}
