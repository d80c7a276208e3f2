/*
 * Works out two trial lengths for a bar in compression, one from the root of the concrete strength
 * and one from the steel strength alone, and writes the formula line for each. The constructors
 * bind the member cells to shared variables; Compute fills m_ldc, which GetFormulaText then
 * prints. The 8 in minimum and the choice of the greater belong to the combining template in the
 * header.
 */
#include "equations/aci318/aci318_02/CompressionDevelopmentEqns.h"

#include "equations/aci318/RootFcLimit.h"

#include <cmath>

C12_3CompressionDevelopmentLength1Eqn_ACI02::C12_3CompressionDevelopmentLength1Eqn_ACI02()
{
    DeclareCells({
        {m_ldc, VAR_LDC, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C12_3CompressionDevelopmentLength1Eqn_ACI02::GetFormulaText() const
{
    return FillFormula("l\xBB" "d\xBB" "c=0.02*[f\xBBy/\xA5" "F'\xBB" "c]*d\xBB" "b = 0.02*[(%s)/\xA5(%s)]*(%s) = %s",
                       {Q(m_fy, STRESS), Q(RootLimitedConcreteStrength(m_fc), STRESS), Q(m_db, BAR_DIAMETER), Q(m_ldc,
                        BAR_LENGTH)});
}

double C12_3CompressionDevelopmentLength1Eqn_ACI02::Compute()
{
    // With fy = 60000, f'c = 4000 (if not limited) and db = 1, this gives 60000/63.25·0.02 = 18.97
    // in, above the 18 in of the second term.
    return m_ldc = m_db * (m_fy / std::sqrt(RootLimitedConcreteStrength(*this, m_fc, "12.1.2")) * 0.02);
}

C12_3CompressionDevelopmentLength2Eqn_ACI02::C12_3CompressionDevelopmentLength2Eqn_ACI02()
{
    DeclareCells({
        {m_ldc, VAR_LDC, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C12_3CompressionDevelopmentLength2Eqn_ACI02::GetFormulaText() const
{
    return FillFormula("l\xBB" "d\xBB" "c=0.0003*f\xBBy*d\xBB" "b = 0.0003*(%s)*(%s) = %s",
                       {Q(m_fy, STRESS), Q(m_db, BAR_DIAMETER), Q(m_ldc, BAR_LENGTH)});
}
