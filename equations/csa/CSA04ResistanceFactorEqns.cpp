/*
 * Works out the effective shear depth dv from d and h, then has a sub-equation convert it to
 * millimetres through the shared dv cell.
 */
#include "equations/csa/CSA04ResistanceFactorEqns.h"

#include "equations/common/ComparisonLines.h"

C2_3dv_mmCalculationEqn_CSA04::C2_3dv_mmCalculationEqn_CSA04()
{
    DeclareCells({
        {m_dv, VAR_DV, CELL_REQUIRED_INPUT},
        {m_dvMM, VAR_DV_MM, CELL_BOUND | CELL_PUBLISHED},
    });
}

C2_3dvCalculationEqn_CSA04::C2_3dvCalculationEqn_CSA04()
{
    DeclareCells({
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_h, VAR_H_OVERALL, CELL_REQUIRED_INPUT},
        {m_dv, VAR_DV, CELL_BOUND | CELL_PUBLISHED},
        {m_dvMM, VAR_DV_MM, CELL_BOUND},
    });
}

double C2_3dvCalculationEqn_CSA04::Compute()
{
    const double fromD = 0.9 * m_d;
    const double fromH = 0.72 * m_h;
    // The two are equal at d = 0.8·h. With h = 20, d = 17 gives 15.3 against 14.4, while d = 15
    // gives 13.5 and 0.72·h governs.
    const bool fromDGoverns = fromD >= fromH;
    AddNote(ComparisonText(FillFormula("0.9*d = 0.9*(%s) = %s", {Q(m_d, DEPTH), Q(fromD, DEPTH)}),
                           EComparisonSense::AT_LEAST, fromDGoverns,
                           FillFormula("0.72*h = 0.72*(%s) = %s", {Q(m_h, DEPTH), Q(fromH, DEPTH)})));
    m_dv = fromDGoverns ? fromD : fromH;
    SetFormulaText("d\xBBv = " + Q(m_dv, DEPTH));
    // Needs m_dv already stored, since the conversion reads that cell.
    CalculateSubEquation(m_millimetres, true);
    return m_dv;
}
