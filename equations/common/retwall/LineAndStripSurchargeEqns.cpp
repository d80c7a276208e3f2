/*
 * Explains in text how a line or strip load behind the wall presses on it, with worked factors but
 * no final stress. Each factor equation ties its members to shared cells, stores its result in
 * Compute and prints that stored result in GetFormulaText, so the text relies on Compute having
 * run. The two composites set their depth variable to zero, then add notes and show their factor
 * equations. The order of those calls is the reading order of the explanation.
 */
#include "equations/common/retwall/LineAndStripSurchargeEqns.h"

#include <cmath>
#include <numbers>

namespace {

const char kHeading[] = "The horizontal stress \xA7s at depth z is given by:";
const char kIntegration[] = "Integrating this over the height of the backfill gives the pressure distribution shown above.";

} // namespace

CLineSurchargeaFactorEqn_RW::CLineSurchargeaFactorEqn_RW()
{
    DeclareCells({
        {m_a, RWV_LINE_FACTOR_A, CELL_PUBLISHED},
        {m_offset, RWV_LOAD_OFFSET, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
    });
}

CString CLineSurchargeaFactorEqn_RW::GetFormulaText() const
{
    return FillFormula("a={b'\xF7H} = {(%s)\xF7(%s)} = %s", {Q(m_offset, SOIL_DEPTH), Q(m_H, SOIL_DEPTH), F4(m_a)});
}

double CLineSurchargeaFactorEqn_RW::Compute()
{
    return m_a = m_offset / m_H;
}

// The composite shows the factors at the top of the backfill, where a load at the wall
// (b' = 0) leaves them undefined: an illustration, not a result.
CStripSurchargeAlphaFactorEqn_RW::CStripSurchargeAlphaFactorEqn_RW()
{
    DeclareCells({
        {m_alpha, RWV_ALPHA, CELL_PUBLISHED},
        {m_width, RWV_STRIP_WIDTH, CELL_REQUIRED_INPUT},
        {m_offset, RWV_LOAD_OFFSET, CELL_REQUIRED_INPUT},
        {m_z, RWV_Z, CELL_REQUIRED_INPUT},
    });
    AllowUndefinedValue();
}

CString CStripSurchargeAlphaFactorEqn_RW::GetFormulaText() const
{
    const CString offset = Q(m_offset, SOIL_DEPTH);
    const CString z = Q(m_z, SOIL_DEPTH);
    // The literals are split after an escape because a hex escape takes in each hex digit that
    // follows: joined up, the a after \xA7 or the 2 after \xF7 would become part of the character
    // code.
    return FillFormula("\xA7" "a={1\xF7" "2}*{atan({b'+a'}\xF7z)+atan(b'\xF7z)} = {1\xF7" "2}*{arctan [{(%s)+(%s)}\xF7(%s)]+"
                       "arctan [(%s)\xF7(%s)]} = %s",
                       {offset, Q(m_width, SOIL_DEPTH), z, offset, z, Q(m_alpha, SLOPE_ANGLE)});
}

double CStripSurchargeAlphaFactorEqn_RW::Compute()
{
    // With b' = 2, a' = 2 and z = 2 this is half of atan 2 + atan 1, or (63.4° + 45°)/2 = 54.2°; β
    // for the same load is the difference, 18.4°.
    return m_alpha = 0.5 * (std::atan((m_offset + m_width) / m_z) + std::atan(m_offset / m_z));
}

CStripSurchargeBetaFactorEqn_RW::CStripSurchargeBetaFactorEqn_RW()
{
    DeclareCells({
        {m_beta, RWV_BETA, CELL_PUBLISHED},
        {m_width, RWV_STRIP_WIDTH, CELL_REQUIRED_INPUT},
        {m_offset, RWV_LOAD_OFFSET, CELL_REQUIRED_INPUT},
        {m_z, RWV_Z, CELL_REQUIRED_INPUT},
    });
    AllowUndefinedValue();
}

CString CStripSurchargeBetaFactorEqn_RW::GetFormulaText() const
{
    const CString offset = Q(m_offset, SOIL_DEPTH);
    const CString z = Q(m_z, SOIL_DEPTH);
    return FillFormula("\xA7" "b=atan({b'+a'}\xF7z)-atan(b'\xF7z) = arctan [{(%s)+(%s)}\xF7(%s)]-arctan [(%s)\xF7(%s)] = %s",
                       {offset, Q(m_width, SOIL_DEPTH), z, offset, z, Q(m_beta, SLOPE_ANGLE)});
}

double CStripSurchargeBetaFactorEqn_RW::Compute()
{
    return m_beta = std::atan((m_offset + m_width) / m_z) - std::atan(m_offset / m_z);
}

// The load ql itself is only named in the expression; it is not needed.
CLineSurchargeEqn_RW::CLineSurchargeEqn_RW()
{
    DeclareCells({
        {m_pi, RWV_PI, CELL_BOUND | CELL_PUBLISHED},
        {m_b, RWV_LINE_FACTOR_B, CELL_BOUND | CELL_PUBLISHED},
        {m_a, RWV_LINE_FACTOR_A, CELL_BOUND},
        {m_qLine, RWV_Q_LINE, CELL_INPUT},
        {m_H, RWV_H, CELL_INPUT},
        {m_offset, RWV_LOAD_OFFSET, CELL_INPUT},
    });
}

double CLineSurchargeEqn_RW::Compute()
{
    m_pi.SetIfUnset(std::numbers::pi);
    m_b = 0.0;
    AddNote(kHeading);
    // The value is fetched before its line is shown, since it picks the expression that comes
    // first. A load at b' = 3 with H = 12 gives a = 0.25 and the second form; b' = 6 gives 0.5 and
    // the first. At a = 0.4 the two nearly meet: a² is 0.16 and 4·a²/π about 0.204.
    m_a = GetSubEquationValue(m_aFactor);
    // a not a number takes the second form: the comparison fails.
    AddNote(m_a > 0.4 ? "{{4*q~l}\xF7{\xA7p*H}}*{{a^2*b}\xF7{(a^2+b^2)^2}}" : "{q~l\xF7H}*{{0.203*b}\xF7{(0.16+b^2)^2}}");
    AddNote("where b is z/H");
    AddNote("where 'a' is given by:");
    CalculateSubEquation(m_aFactor, true);
    AddNote(kIntegration);
    return 0.0;
}

// The load q itself is only named in the expression; it is not needed.
CStripSurchargeEqn_RW::CStripSurchargeEqn_RW()
{
    DeclareCells({
        {m_pi, RWV_PI, CELL_BOUND | CELL_PUBLISHED},
        {m_z, RWV_Z, CELL_BOUND | CELL_PUBLISHED},
        {m_alpha, RWV_ALPHA, CELL_BOUND},
        {m_beta, RWV_BETA, CELL_BOUND},
        {m_q, RWV_Q, CELL_INPUT},
        {m_width, RWV_STRIP_WIDTH, CELL_INPUT},
        {m_offset, RWV_LOAD_OFFSET, CELL_INPUT},
    });
}

double CStripSurchargeEqn_RW::Compute()
{
    m_pi.SetIfUnset(std::numbers::pi);
    // At z = 0 with b' above zero both quotients are infinite and both arctangents 90°, so the
    // factors show as α = 90° and β = 0.
    m_z = 0.0;
    AddNote(kHeading);
    AddNote("{{2*q}\xF7\xA7p}*(\xA7" "b-sin{\xA7" "b}*cos{2*\xA7" "a})");
    AddNote("where \xA7" "a and \xA7" "b are given by:");
    ShowEach({m_alphaFactor, m_betaFactor});
    AddNote(kIntegration);
    return 0.0;
}
