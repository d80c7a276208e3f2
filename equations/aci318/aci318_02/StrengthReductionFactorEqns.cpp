/*
 * Supplies constant reduction factors and chooses between them in two cases, shear by two
 * condition flags and compression by member kind. The constant equations pass a variable, a value
 * and a format text to CFixedValueEqn. The shear equation leaves its factor in a published cell
 * and returns 0.0, while the compression equation returns the factor it read from its tied or
 * spiral sub-equation.
 */
#include "equations/aci318/aci318_02/StrengthReductionFactorEqns.h"

// The literal is split after \xA7 because a hex escape takes in every hex digit that follows, and
// f is one.
C9_3_2PhiMEqn_ACI02::C9_3_2PhiMEqn_ACI02() : CFixedValueEqn({VAR_PHI_M, 0.9, "\xA7" "f~m = %s", ""}) {}

C9_3_2PhiVconditionalEqn_ACI02::C9_3_2PhiVconditionalEqn_ACI02()
{
    DeclareCells({
        {m_phi, VAR_PHI_V, CELL_BOUND | CELL_PUBLISHED},
        {m_firstCondition, VAR_SEISMIC_SHEAR_FIRST, CELL_INPUT},
        {m_secondCondition, VAR_SEISMIC_SHEAR_SECOND, CELL_INPUT},
    });
}

// A condition that is not a number holds.
double C9_3_2PhiVconditionalEqn_ACI02::Compute()
{
    // Both flags must be nonzero: 1 and 1 give 0.6, 1 and 0 give 0.75.
    m_phi = m_firstCondition != 0.0 && m_secondCondition != 0.0 ? 0.6 : 0.75;
    SetFormulaText("\xA7" "f~v = " + F4(m_phi));
    return 0.0;
}

C9_3_2PhiBEqn_ACI02::C9_3_2PhiBEqn_ACI02() : CFixedValueEqn({VAR_PHI_B, 0.65, "\xA7" "f~b = %s", ""}) {}

C9_3_2PhiTEqn_ACI02::C9_3_2PhiTEqn_ACI02() : CFixedValueEqn({VAR_PHI_T, 0.9, "\xA7" "f~t = %s", ""}) {}

C9_3_2_2PhiCSpiralEqn_ACI02::C9_3_2_2PhiCSpiralEqn_ACI02() : CFixedValueEqn({VAR_PHI_CS, 0.7, "\xA7" "f~cs = %s", ""}) {}

C9_3_2_2PhiCTiedEqn_ACI02::C9_3_2_2PhiCTiedEqn_ACI02() : CFixedValueEqn({VAR_PHI_CS, 0.65, "\xA7" "f~cs = %s", ""}) {}

C9_3_2_2PhiCEqn_ACI02::C9_3_2_2PhiCEqn_ACI02()
{
    static constexpr double kTiedOrSpiral[] = {0.0, 1.0};
    DeclareCells({
        {m_phi, VAR_PHI_C, CELL_BOUND | CELL_PUBLISHED},
        {m_phiOfKind, VAR_PHI_CS, CELL_BOUND},
        {m_kind, VAR_TRANSVERSE_KIND, CELL_INPUT, kTiedOrSpiral},
    });
}

// A kind outside its list calculates neither factor.
double C9_3_2_2PhiCEqn_ACI02::Compute()
{
    // The match is exact, so a kind of 2 assigns nothing to m_phi here.
    if (m_kind == 0.0)
        m_phi = GetSubEquationValue(m_tied);
    else if (m_kind == 1.0)
        m_phi = GetSubEquationValue(m_spiral);
    return m_phi;
}

C9_3_5PhiPlainConcreteEqn_ACI02::C9_3_5PhiPlainConcreteEqn_ACI02() : CFixedValueEqn({VAR_PHI_U, 0.55, "\xA7" "f~u = %s", ""}) {}
