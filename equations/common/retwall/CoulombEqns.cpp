/*
 * Evaluates Coulomb's closed-form expressions for active and passive earth pressure, one
 * expression per class. A constructor ties the members to shared variables and marks which are
 * results and which are needed; Compute() then evaluates the expression, stores the result in its
 * cell and returns it. GetFormulaText() prints the same expression twice, in symbols and with the
 * current values, so a change to one method must be made in the other. No class here calls
 * another: the pressures and resultants take Ka or Kp as a required input, so the coefficient has
 * to be available before them.
 */
#include "equations/common/retwall/CoulombEqns.h"

#include <cmath>
#include <numbers>

namespace {

// Angles are held in radians, since they go straight into std::sin; this is the 90° that the
// formula texts spell out.
constexpr double k90Degrees = std::numbers::pi / 2;
const char kResultantAngleQualifier[] = "(resultant force angle with horizontal)";

} // namespace

// A missing wall friction or backfill slope is none; the back face's angle is needed (90° for
// a vertical face), as are φ, γ and H.

CCoulombKaEqn_RW::CCoulombKaEqn_RW()
{
    DeclareCells({
        {m_Ka, RWV_KA, CELL_PUBLISHED},
        {m_phi, RWV_PHI, CELL_REQUIRED_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
        {m_beta, RWV_BETA, CELL_REQUIRED_INPUT},
    });
}

CString CCoulombKaEqn_RW::GetFormulaText() const
{
    const CString beta = Q(m_beta, SLOPE_ANGLE);
    const CString phi = Q(m_phi, FRICTION_ANGLE);
    const CString delta = Q(m_delta, SLOPE_ANGLE);
    const CString alpha = Q(m_alpha, SLOPE_ANGLE);
    // The literals are split after many of the escapes because a hex escape swallows all the hex
    // digits that follow it: "\xA7b" would be read as one number, while "\xA7" "b" is the symbol
    // code and then the letter. Letters such as g, p and s are not hex digits and need no split.
    // The arguments must follow the order of the %s marks, thirteen angles and then the result.
    return FillFormula(
        "K\xBB" "a={{sin2(\xA7" "b+\xA7" "f)}\xF7{sin2(\xA7" "b)*sin(\xA7" "b-\xA7" "d)*[1+\xA5[{sin(\xA7" "f+\xA7" "d)*"
        "sin(\xA7" "f-\xA7" "a)}\xF7{sin(\xA7" "b-\xA7" "d)*sin(\xA7" "a+\xA7" "b)}]]^2}} = {{sin\xB2 [(%s)+(%s)]}\xF7"
        "{sin\xB2 ((%s))*sin [(%s)-(%s)]*[1+\xA5[{sin [(%s)+(%s)]*sin [(%s)-(%s)]}\xF7{sin [(%s)-(%s)]*"
        "sin [(%s)+(%s)]}]]^2}} = %s",
        {beta, phi, beta, beta, delta, phi, delta, phi, alpha, beta, delta, alpha, beta, F4(m_Ka)});
}

double CCoulombKaEqn_RW::Compute()
{
    // The radicand is negative, and the root has no real value, when α exceeds φ while the other
    // three sines are positive, so the backfill may not be steeper than the friction angle. For φ
    // = 30°, δ = α = 0 and β = 90° it is 0.5·0.5/(1·1) = 0.25, and the root is 0.5.
    const double root =
        std::sqrt(std::sin(m_phi + m_delta) * std::sin(m_phi - m_alpha) / (std::sin(m_beta - m_delta) * std::sin(m_alpha + m_beta)));
    // Continuing that example: sin²120° = 0.75 over 1·1·1.5² = 2.25 gives Ka = 0.3333.
    return m_Ka = std::pow(std::sin(m_beta + m_phi), 2) /
                  (std::pow(std::sin(m_beta), 2) * std::sin(m_beta - m_delta) * std::pow(1 + root, 2));
}

CCoulombPaEqn_RW::CCoulombPaEqn_RW()
{
    DeclareCells({
        {m_Pa, RWV_PA, CELL_PUBLISHED},
        {m_Ka, RWV_KA, CELL_REQUIRED_INPUT},
        {m_gamma, RWV_GAMMA, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
    });
}

CString CCoulombPaEqn_RW::GetFormulaText() const
{
    return FillFormula("P\xBB" "a={1\xF7" "2}*K\xBB" "a*\xA7g*H^2 = {1\xF7" "2}*(%s)*(%s)*(%s)^2 = %s",
                       {F4(m_Ka), Q(m_gamma, UNIT_WEIGHT), Q(m_H, SOIL_DEPTH), Q(m_Pa, SOIL_PRESSURE_RESULTANT)});
}

double CCoulombPaEqn_RW::Compute()
{
    // The pressure grows linearly from zero to Ka·γ·H, so the resultant is the area of that
    // triangle. With Ka = 1/3, γ = 120 and H = 10 the base pressure is 400 and Pa = ½·400·10 =
    // 2000, per unit length of wall.
    return m_Pa = 0.5 * m_Ka * m_gamma * std::pow(m_H, 2);
}

CCoulombSigma_aEqn_RW::CCoulombSigma_aEqn_RW()
{
    DeclareCells({
        {m_sigmaA, RWV_SIGMA_A, CELL_PUBLISHED},
        {m_gamma, RWV_GAMMA, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
        {m_Ka, RWV_KA, CELL_REQUIRED_INPUT},
    });
}

CString CCoulombSigma_aEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7s\xBB" "a=\xA7g*H*K\xBB" "a = (%s)*(%s)*(%s) = %s",
                       {Q(m_gamma, UNIT_WEIGHT), Q(m_H, SOIL_DEPTH), F4(m_Ka), Q(m_sigmaA, SOIL_PRESSURE)});
}

double CCoulombSigma_aEqn_RW::Compute()
{
    // This is the pressure at depth H itself, not an average over the height; units are not
    // converted here, so γ and H must already agree.
    return m_sigmaA = m_gamma * m_H * m_Ka;
}

CCoulombPaResultantAngleEqn_RW::CCoulombPaResultantAngleEqn_RW()
{
    DeclareCells({
        {m_alphaP, RWV_ALPHA_P, CELL_PUBLISHED},
        {m_beta, RWV_BETA, CELL_REQUIRED_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
    });
}

CString CCoulombPaResultantAngleEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7" "a\xBBP=90\xB0-\xA7" "b+\xA7" "d = 90\xB0-(%s)+(%s) = %s",
                       {Q(m_beta, SLOPE_ANGLE), Q(m_delta, SLOPE_ANGLE), Q(m_alphaP, SLOPE_ANGLE)});
}

CString CCoulombPaResultantAngleEqn_RW::GetQualifier() const
{
    return kResultantAngleQualifier;
}

double CCoulombPaResultantAngleEqn_RW::Compute()
{
    // With a vertical face the two right angles cancel and the resultant is tilted by the wall
    // friction alone: β = 90° and δ = 20° give 20°. A face at β = 80° adds its own 10°, giving
    // 30°.
    return m_alphaP = k90Degrees - m_beta + m_delta;
}

CCoulombKpEqn_RW::CCoulombKpEqn_RW()
{
    DeclareCells({
        {m_Kp, RWV_KP, CELL_PUBLISHED},
        {m_phi, RWV_PHI, CELL_REQUIRED_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
        {m_beta, RWV_BETA, CELL_REQUIRED_INPUT},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
    });
}

CString CCoulombKpEqn_RW::GetFormulaText() const
{
    const CString beta = Q(m_beta, SLOPE_ANGLE);
    const CString phi = Q(m_phi, FRICTION_ANGLE);
    const CString delta = Q(m_delta, SLOPE_ANGLE);
    const CString alpha = Q(m_alpha, SLOPE_ANGLE);
    // The last sine takes β before α, whereas the Ka text takes α before β; the argument list
    // follows suit, so the two lists are not interchangeable.
    return FillFormula(
        "K\xBBp={{sin2(\xA7" "b-\xA7" "f)}\xF7{sin2(\xA7" "b)*sin(\xA7" "b+\xA7" "d)*[1-\xA5[{sin(\xA7" "f+\xA7" "d)*"
        "sin(\xA7" "f+\xA7" "a)}\xF7{sin(\xA7" "b+\xA7" "d)*sin(\xA7" "b+\xA7" "a)}]]^2}} = {{sin\xB2 [(%s)-(%s)]}\xF7"
        "{sin\xB2 ((%s))*sin [(%s)+(%s)]*[1-\xA5[{sin [(%s)+(%s)]*sin [(%s)+(%s)]}\xF7{sin [(%s)+(%s)]*"
        "sin [(%s)+(%s)]}]]^2}} = %s",
        {beta, phi, beta, beta, delta, phi, delta, phi, alpha, beta, delta, beta, alpha, F4(m_Kp)});
}

double CCoulombKpEqn_RW::Compute()
{
    // The signs of δ and α are the reverse of those in the active root, except in sin(φ + δ),
    // which both share.
    const double root =
        std::sqrt(std::sin(m_phi + m_delta) * std::sin(m_phi + m_alpha) / (std::sin(m_beta + m_delta) * std::sin(m_beta + m_alpha)));
    // The root is subtracted here, so Kp grows without bound as the root nears 1. For φ = 30°, α =
    // 0 and β = 90°, no wall friction gives a root of 0.5 and Kp = 0.75/0.25 = 3; δ = 20° raises
    // the root to about 0.638 and Kp to about 6.1.
    return m_Kp = std::pow(std::sin(m_beta - m_phi), 2) /
                  (std::pow(std::sin(m_beta), 2) * std::sin(m_beta + m_delta) * std::pow(1 - root, 2));
}

CCoulombPpEqn_RW::CCoulombPpEqn_RW()
{
    DeclareCells({
        {m_Pp, RWV_PP, CELL_PUBLISHED},
        {m_gamma, RWV_GAMMA, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
        {m_Kp, RWV_KP, CELL_REQUIRED_INPUT},
    });
}

CString CCoulombPpEqn_RW::GetFormulaText() const
{
    return FillFormula("P\xBBp={1\xF7" "2}*\xA7g*H^2*K\xBBp = {1\xF7" "2}*(%s)*(%s)^2*(%s) = %s",
                       {Q(m_gamma, UNIT_WEIGHT), Q(m_H, SOIL_DEPTH), F4(m_Kp), Q(m_Pp, SOIL_PRESSURE_RESULTANT)});
}

double CCoulombPpEqn_RW::Compute()
{
    // The same triangle of pressure as in the active case, with Kp: γ = 120, H = 10 and Kp = 3
    // give ½·120·100·3 = 18000.
    return m_Pp = 0.5 * m_gamma * std::pow(m_H, 2) * m_Kp;
}

CCoulombSigma_pEqn_RW::CCoulombSigma_pEqn_RW()
{
    DeclareCells({
        {m_sigmaP, RWV_SIGMA_P, CELL_PUBLISHED},
        {m_gamma, RWV_GAMMA, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
        {m_Kp, RWV_KP, CELL_REQUIRED_INPUT},
    });
}

CString CCoulombSigma_pEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7s\xBBp=\xA7g*H*K\xBBp = (%s)*(%s)*(%s) = %s",
                       {Q(m_gamma, UNIT_WEIGHT), Q(m_H, SOIL_DEPTH), F4(m_Kp), Q(m_sigmaP, SOIL_PRESSURE)});
}

double CCoulombSigma_pEqn_RW::Compute()
{
    return m_sigmaP = m_gamma * m_H * m_Kp;
}

CCoulombPpResultantAngleEqn_RW::CCoulombPpResultantAngleEqn_RW()
{
    DeclareCells({
        {m_alphaP, RWV_ALPHA_P, CELL_PUBLISHED},
        {m_beta, RWV_BETA, CELL_REQUIRED_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
    });
}

CString CCoulombPpResultantAngleEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7" "a\xBBP=90\xB0-\xA7" "b-\xA7" "d = 90\xB0-(%s)-(%s) = %s",
                       {Q(m_beta, SLOPE_ANGLE), Q(m_delta, SLOPE_ANGLE), Q(m_alphaP, SLOPE_ANGLE)});
}

CString CCoulombPpResultantAngleEqn_RW::GetQualifier() const
{
    return kResultantAngleQualifier;
}

double CCoulombPpResultantAngleEqn_RW::Compute()
{
    // Friction enters with the opposite sign to the active case: β = 90° and δ = 20° give −20°
    // here and +20° there, so the sign carries the direction of tilt.
    return m_alphaP = k90Degrees - m_beta - m_delta;
}
