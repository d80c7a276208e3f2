/*
 * Implements two equations that calculate in inches, pounds and radians and convert to display
 * units while writing their text. DeclareCells ties each member to a variable identifier, Compute
 * reads the input cells and writes the result cell, and GetFormulaText prints what the cells hold
 * at that moment. VAR_KA links the two: the first publishes it, the second takes it as input.
 */
#include "framework/tests/equations/TestEquations.h"

#include "framework/equations/FactoryTable.h"
#include "framework/equations/FormulaText.h"
#include "framework/util/Numbers.h"

#include <cmath>
#include <numbers>

namespace testeqn {

CString CUnitFormat::Format(double value) const
{
    return FormatDouble(value * m_factor, 2) + " " + m_unit;
}

// Each factor leads from the internal unit to the displayed one: with 144 square inches to the
// square foot, 2.5 psi shows as 360 psf.
const CUnitFormat kDegrees(180.0 / std::numbers::pi, "\xB0");
const CUnitFormat kPcf(1728.0, "pcf");
const CUnitFormat kFeet(1.0 / 12.0, "ft");
const CUnitFormat kPsf(144.0, "psf");

CRankineKaEqn::CRankineKaEqn()
{
    DeclareCells({
        {m_Ka, VAR_KA, CELL_PUBLISHED},
        {m_phi, VAR_PHI, CELL_INPUT},
    });
}

CString CRankineKaEqn::GetFormulaText() const
{
    return FillFormula("K\xBB" "a=tan2(45\xB0-{\xA7" "f\xF7" "2}) = tan\xB2 [45\xB0-{(%s)\xF7" "2}] = %s",
                       {FormatOperand(m_phi, kDegrees), FormatOperand(m_Ka)});
}

double CRankineKaEqn::Compute()
{
    return m_Ka = std::pow(std::tan(std::numbers::pi / 4 - m_phi / 2), 2);
}

CRankineSigmaAEqn::CRankineSigmaAEqn()
{
    DeclareCells({
        {m_sigmaA, VAR_SIGMA_A, CELL_PUBLISHED},
        {m_gamma, VAR_GAMMA, CELL_INPUT},
        {m_H, VAR_H, CELL_INPUT},
        {m_c, VAR_C, CELL_INPUT},
        {m_Ka, VAR_KA, CELL_INPUT},
    });
}

CString CRankineSigmaAEqn::GetFormulaText() const
{
    // Operands follow the markers from left to right; Ka stands in the formula twice and so is
    // passed twice, making six for six markers.
    return FillFormula("\xA7s\xBB" "a=\xA7g*H*K\xBB" "a-2*c*\xA5(K\xBB" "a) = (%s)*(%s)*(%s)-2*(%s)*\xA5((%s)) = %s",
                       {FormatOperand(m_gamma, kPcf), FormatOperand(m_H, kFeet), FormatOperand(m_Ka),
                        FormatOperand(m_c, kPsf), FormatOperand(m_Ka), FormatOperand(m_sigmaA, kPsf)});
}

double CRankineSigmaAEqn::Compute()
{
    // Pounds per cubic inch times inches gives psi, the unit of c, so the terms subtract directly;
    // a large enough c makes the result negative.
    return m_sigmaA = m_gamma * m_H * m_Ka - 2 * m_c * std::sqrt(m_Ka);
}

namespace {

const TFactoryRow<CEquation> kEquations[] = {
    {ID_KA, NewOf<CEquation, CRankineKaEqn>},
    {ID_SIGMA_A, NewOf<CEquation, CRankineSigmaAEqn>},
};

} // namespace

CEquation* CreateTestEquation(int equationId)
{
    return CreateFromTable(kEquations, equationId);
}

} // namespace testeqn
