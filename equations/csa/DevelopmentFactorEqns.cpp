/*
 * Finds dcs from the bar spacing, cover and diameter, showing the chosen distance as the formula
 * and both candidates as notes.
 */
#include "equations/csa/DevelopmentFactorEqns.h"

C12_0dcsCalculationEqn_CSA94::C12_0dcsCalculationEqn_CSA94()
{
    DeclareCells({
        {m_dcs, VAR_DCS, CELL_PUBLISHED},
        {m_spacing, VAR_S, CELL_REQUIRED_INPUT},
        {m_cover, VAR_COVER, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
    });
}

// Equal distances take the one from the surface.
double C12_0dcsCalculationEqn_CSA94::Compute()
{
    const double twoThirdsSpacing = 2.0 * m_spacing / 3.0;
    const double toCentre = m_cover + m_db / 2.0;
    // For spacing 6, cover 2 and db 1 the candidates are 4 and 2.5, giving 2.5; at spacing 3 the
    // first drops to 2 and governs.
    m_dcs = toCentre > twoThirdsSpacing ? twoThirdsSpacing : toCentre;
    SetFormulaText("d\xBB" "c\xBBs = " + Q(m_dcs, BAR_SPACING));
    SetQualifier("(lesser of 2/3 spacing, ctr to surface)");
    AddNote(FillFormula("2*s/3 = 2*(%s)/3 = %s", {Q(m_spacing, BAR_SPACING), Q(twoThirdsSpacing, BAR_SPACING)}));
    AddNote(FillFormula("cover+d\xBB" "b/2 = (%s)+(%s)/2 = %s", {Q(m_cover, COVER), Q(m_db, BAR_DIAMETER), Q(toCentre, COVER)}));
    return m_dcs;
}
