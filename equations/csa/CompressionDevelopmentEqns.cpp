/*
 * Works out the development length of a bar in compression by two formulas and takes the greater,
 * but at least 200 mm. The chooser runs and shows both formulas, then publishes the governing
 * length with its own text.
 */
#include "equations/csa/CompressionDevelopmentEqns.h"

#include <cmath>

C12_3CompressionDevelopmentLength1Eqn_CSA94::C12_3CompressionDevelopmentLength1Eqn_CSA94()
{
    DeclareCells({
        {m_ldc, VAR_LDC, CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
    });
}

CString C12_3CompressionDevelopmentLength1Eqn_CSA94::GetFormulaText() const
{
    // Shows f'c after the same limit that Compute applies, so the printed numbers reproduce the
    // result.
    return FillFormula("l\xBB" "d\xBB" "c=0.24*d\xBB" "b*[f\xBBy~M~P~a/\xA5" "f'\xBB" "c~M~P~a] = 0.24*(%s)*[(%s)/\xA5(%s)] = %s",
                       {Q(m_db, BAR_DIAMETER), F4(m_fyMPa) + " MPa", F4(FcForRootAtMost8MPa(m_fcMPa)) + " MPa", Q(m_ldc, BAR_LENGTH)});
}

double C12_3CompressionDevelopmentLength1Eqn_CSA94::Compute()
{
    // With fy 400 MPa and f'c 25 MPa this is 0.24·400/5 = 19.2 bar diameters; the second formula
    // gives 17.6.
    return m_ldc = 0.24 * m_db * m_fyMPa / std::sqrt(FcForRootAtMost8MPa(m_fcMPa));
}

C12_3CompressionDevelopmentLength2Eqn_CSA94::C12_3CompressionDevelopmentLength2Eqn_CSA94()
{
    DeclareCells({
        {m_ldc, VAR_LDC, CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_REQUIRED_INPUT},
    });
}

CString C12_3CompressionDevelopmentLength2Eqn_CSA94::GetFormulaText() const
{
    return FillFormula("l\xBB" "d\xBB" "c=0.044*d\xBB" "b*f\xBBy~M~P~a = 0.044*(%s)*(%s) = %s",
                       {Q(m_db, BAR_DIAMETER), F4(m_fyMPa) + " MPa", Q(m_ldc, BAR_LENGTH)});
}

C12_3CompressionDevelopmentLengthEqn_CSA94::C12_3CompressionDevelopmentLengthEqn_CSA94()
{
    DeclareCells({
        {m_ldc, VAR_LDC, CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
    });
}

// A length that is not finite is not raised.
double C12_3CompressionDevelopmentLengthEqn_CSA94::Compute()
{
    this->ShowEach({m_first, m_second});
    const double first = m_first->GetValue();
    const double second = m_second->GetValue();
    m_ldc = first > second ? first : second;
    // The lengths are in inches, so the minimum is about 7.87. A 10 mm bar at 19.2 diameters gives
    // 192 mm and is raised.
    const double least = MillimetresInInches(200.0);
    if (m_ldc < least) {
        AddNote("200 mm minimum controls");
        m_ldc = least;
    }
    // Written after the raise, so the text shows the final length.
    SetFormulaText("l\xBB" "d\xBB" "c = " + Q(m_ldc, BAR_LENGTH));
    SetQualifier("(max value governs)");
    return 0.0;
}
