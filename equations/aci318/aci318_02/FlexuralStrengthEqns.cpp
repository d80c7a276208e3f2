/*
 * Provides the constants, the β1 choice, the moment capacities and the strain line for flexure.
 * Most constructors only configure a shared base with cells, formula text and units. The
 * neutral-axis depth x comes from the block depth and β1, and the steel strain then reads x, so β1
 * has to be known first.
 */
#include "equations/aci318/aci318_02/FlexuralStrengthEqns.h"

C10_2_3ConcreteFailureStrainEqn_ACI02::C10_2_3ConcreteFailureStrainEqn_ACI02()
    : CFixedValueEqn({VAR_EPSILON_C, 0.003, "\xA7" "e\xBB" "c = %s", ""})
{
}

C10_2_7_3Beta1HighLimitEqn_ACI02::C10_2_7_3Beta1HighLimitEqn_ACI02()
    : CFixedValueEqn({VAR_BETA1, 0.85, "\xA7" "b\xBB" "1 = %s", "(F'\xBB" "c \xA7\xA3 4000 psi)"})
{
}

C10_2_7_3Beta1LowLimitEqn_ACI02::C10_2_7_3Beta1LowLimitEqn_ACI02()
    : CFixedValueEqn({VAR_BETA1, 0.65, "\xA7" "b\xBB" "1 = %s", "(F'\xBB" "c \xA7\xB3 8000 psi)"})
{
}

C10_2_7_3Beta1Eqn_ACI02::C10_2_7_3Beta1Eqn_ACI02()
{
    DeclareCells({
        {m_beta1, VAR_BETA1, CELL_BOUND | CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
    });
}

// A strength that is not a number takes the medium formula.
double C10_2_7_3Beta1Eqn_ACI02::Compute()
{
    // The limits join the medium formula without a jump: it gives 0.85 at 4000 psi and 0.65 at
    // 8000 psi. Between them, 5000 psi gives 0.85 − 0.05·1 = 0.80.
    if (4000.0 >= m_fc)
        ShowChosen(m_high, m_beta1);
    else if (m_fc >= 8000.0)
        ShowChosen(m_low, m_beta1);
    else
        ShowChosen(m_medium, m_beta1);
    // β1 travels through the published cell, so callers must not read it from this return value.
    return 0.0;
}

C10_2MomentCapacityEqn_ACI02::C10_2MomentCapacityEqn_ACI02()
    : CPhiMnEqn({VAR_PHI_MN, VAR_AS, kPhiMnFormula, BAR_AREA, MOMENT})
{
}

C10_2MomentCapacityphiMnPerLengthEqn_ACI02::C10_2MomentCapacityphiMnPerLengthEqn_ACI02()
    : CPhiMnEqn({VAR_PHI_MN_PER_LENGTH, VAR_AS_PER_LENGTH, kPhiMnPerLengthFormula, BAR_AREA_PER_LENGTH, MOMENT_PER_LENGTH})
{
}

// The arguments match the other per-length equation; the two differ in their equation number, so a
// change to one usually belongs in both.
C10_2MomentCapacityphiMnNWPerLengthEqn_ACI02::C10_2MomentCapacityphiMnNWPerLengthEqn_ACI02()
    : CPhiMnEqn({VAR_PHI_MN_PER_LENGTH, VAR_AS_PER_LENGTH, kPhiMnPerLengthFormula, BAR_AREA_PER_LENGTH, MOMENT_PER_LENGTH})
{
}

CExtremeSteelStrainEqn_ACI02::CExtremeSteelStrainEqn_ACI02()
{
    DeclareCells({
        {m_strain, VAR_EPSILON_T, CELL_PUBLISHED},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_x, VAR_X, CELL_REQUIRED_INPUT},
    });
}

CString CExtremeSteelStrainEqn_ACI02::GetFormulaText() const
{
    // With d = 20 and x = 5 the line shows 0.003·(4 − 1) = 0.009; the strain reaches zero when x
    // equals d.
    return FillFormula("\xA7" "e\xBBt=0.003({d\xF7x}-1) = 0.003*[{(%s)\xF7(%s)}-1] = %s", {Q(m_d, DEPTH), Q(m_x, DEPTH), F4(m_strain)});
}

CxCalculationEqn_ACI02::CxCalculationEqn_ACI02()
    : CQuotientEqn({VAR_X, VAR_A_BLOCK, VAR_BETA1, "x=a/\xA7" "b\xBB" "1 = (%s)/(%s) = %s", DEPTH, kBareNumber, DEPTH})
{
}

C10_3_7MomentCapacityWithCompressionEqn_ACI02::C10_3_7MomentCapacityWithCompressionEqn_ACI02()
{
    DeclareCells({
        {m_phiMn, VAR_PHI_MN, CELL_PUBLISHED},
        {m_mp, VAR_MP, CELL_REQUIRED_INPUT},
    });
}

CString C10_3_7MomentCapacityWithCompressionEqn_ACI02::GetFormulaText() const
{
    return FillFormula("\xA7" "fM\xBBn=M\xBBp = (%s) = %s", {Q(m_mp, MOMENT), Q(m_phiMn, MOMENT)});
}

// Mp comes from the caller: no interaction diagram is worked here.
double C10_3_7MomentCapacityWithCompressionEqn_ACI02::Compute()
{
    // The moment is copied unchanged, with no φ applied here, so Mp must already be the design
    // value.
    m_phiMn = m_mp;
    return m_phiMn;
}
