/*
 * Works out Rankine's active and passive earth pressures and writes each formula out in symbols
 * and then in numbers. Each equation reads its inputs from shared cells, and its Compute stores
 * the result that GetFormulaText prints. Both forms of Ka publish to the same cell, so the active
 * pressure and the crack depth work with either, but one of them has to be calculated first. Kp
 * likewise has to precede the passive pressure.
 */
#include "equations/common/retwall/RankineEqns.h"

#include <cmath>
#include <numbers>

namespace {

// In radians, as the standard trigonometric functions expect; the formula texts show it as 45°.
constexpr double k45Degrees = std::numbers::pi / 4;

} // namespace

// A missing cohesion is none, and a missing slope a level backfill; the other inputs are
// needed.

CRankineKaNoSlopeEqn_RW::CRankineKaNoSlopeEqn_RW()
{
    DeclareCells({{m_Ka, RWV_KA, CELL_PUBLISHED}, {m_phi, RWV_PHI, CELL_REQUIRED_INPUT}});
}

CString CRankineKaNoSlopeEqn_RW::GetFormulaText() const
{
    return FillFormula("K\xBB" "a=tan2(45\xB0-{\xA7" "f\xF7" "2}) = tan\xB2 [45\xB0-{(%s)\xF7" "2}] = %s",
                       {Q(m_phi, FRICTION_ANGLE), F4(m_Ka)});
}

double CRankineKaNoSlopeEqn_RW::Compute()
{
    // For φ = 30° this is tan² 30° = 0.333; for φ = 0 it is 1, the full overburden.
    return m_Ka = std::pow(std::tan(k45Degrees - m_phi / 2), 2);
}

CRankineKaWithSlopeEqn_RW::CRankineKaWithSlopeEqn_RW()
{
    DeclareCells({
        {m_Ka, RWV_KA, CELL_PUBLISHED},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
        {m_phi, RWV_PHI, CELL_REQUIRED_INPUT},
    });
}

CString CRankineKaWithSlopeEqn_RW::GetFormulaText() const
{
    const CString alpha = Q(m_alpha, SLOPE_ANGLE);
    const CString phi = Q(m_phi, FRICTION_ANGLE);
    return FillFormula("K\xBB" "a=cos{\xA7" "a}*{{cos{\xA7" "a}-sqrt{cos2{\xA7" "a}-cos2{\xA7" "f}}}\xF7{cos{\xA7" "a}+"
                       "sqrt{cos2{\xA7" "a}-cos2{\xA7" "f}}}} = cos {(%s)}*{{cos {(%s)}-\xA5{cos\xB2 {(%s)}-cos\xB2 {(%s)}}}"
                       "\xF7{cos {(%s)}+\xA5{cos\xB2 {(%s)}-cos\xB2 {(%s)}}}} = %s",
                       {alpha, alpha, alpha, phi, alpha, alpha, phi, F4(m_Ka)});
}

double CRankineKaWithSlopeEqn_RW::Compute()
{
    // For angles up to 90° the root is real only while α does not exceed φ; a steeper slope gives
    // a result that is not a number. At α = φ the root is zero and Ka is cos α. A level backfill
    // with φ = 30° gives 0.5/1.5 = 0.333, the same as the form without a slope.
    const double cosAlpha = std::cos(m_alpha);
    const double cosPhi = std::cos(m_phi);
    return m_Ka = cosAlpha * (cosAlpha - std::sqrt(std::pow(cosAlpha, 2) - std::pow(cosPhi, 2))) /
                  (cosAlpha + std::sqrt(std::pow(cosAlpha, 2) - std::pow(cosPhi, 2)));
}

CRankineSigma_aEqn_RW::CRankineSigma_aEqn_RW()
{
    DeclareCells({
        {m_sigmaA, RWV_SIGMA_A, CELL_PUBLISHED},
        {m_gamma, RWV_GAMMA, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
        {m_c, RWV_C, CELL_INPUT},
        {m_Ka, RWV_KA, CELL_REQUIRED_INPUT},
    });
}

CString CRankineSigma_aEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7s\xBB" "a=\xA7g*H*K\xBB" "a-2*c*\xA5(K\xBB" "a) = (%s)*(%s)*(%s)-2*(%s)*\xA5((%s)) = %s",
                       {Q(m_gamma, UNIT_WEIGHT), Q(m_H, SOIL_DEPTH), F4(m_Ka), Q(m_c, SOIL_PRESSURE), F4(m_Ka),
                        Q(m_sigmaA, SOIL_PRESSURE)});
}

double CRankineSigma_aEqn_RW::Compute()
{
    // Cohesion lowers the pressure, and the result may be negative near the surface, as nothing
    // limits it here. With γ = 120, H = 10, Ka = 0.3333 and c = 100 it is 400 − 115.5 = 284.5.
    return m_sigmaA = m_gamma * m_H * m_Ka - 2 * m_c * std::sqrt(m_Ka);
}

CRankinePaResultantAngleEqn_RW::CRankinePaResultantAngleEqn_RW()
{
    DeclareCells({{m_alphaP, RWV_ALPHA_P, CELL_PUBLISHED}, {m_alpha, RWV_ALPHA, CELL_INPUT}});
}

CString CRankinePaResultantAngleEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7" "a\xBBP=\xA7" "a = (%s) = %s", {Q(m_alpha, SLOPE_ANGLE), Q(m_alphaP, SLOPE_ANGLE)});
}

CString CRankinePaResultantAngleEqn_RW::GetQualifier() const
{
    return "(resultant force angle with horizontal)";
}

double CRankinePaResultantAngleEqn_RW::Compute()
{
    // Rankine's resultant runs parallel to the backfill surface, so its angle is simply the slope.
    return m_alphaP = m_alpha;
}

CRankinezcEqn_RW::CRankinezcEqn_RW()
{
    DeclareCells({
        {m_zc, RWV_ZC, CELL_PUBLISHED},
        {m_c, RWV_C, CELL_INPUT},
        {m_gamma, RWV_GAMMA, CELL_REQUIRED_INPUT},
        {m_Ka, RWV_KA, CELL_REQUIRED_INPUT},
    });
}

CString CRankinezcEqn_RW::GetFormulaText() const
{
    return FillFormula("z\xBB" "c={2*c}\xF7{\xA7g*\xA5(K\xBB" "a)} = {2*(%s)}\xF7{(%s)*\xA5((%s))} = %s",
                       {Q(m_c, SOIL_PRESSURE), Q(m_gamma, UNIT_WEIGHT), F4(m_Ka), Q(m_zc, SOIL_DEPTH)});
}

double CRankinezcEqn_RW::Compute()
{
    // The depth at which the active pressure passes through zero, found by setting γ·z·Ka equal to
    // 2·c·√Ka. With c = 100, γ = 120 and Ka = 0.3333 it is 2.89; without cohesion it is zero.
    return m_zc = 2 * m_c / (m_gamma * std::sqrt(m_Ka));
}

CRankineKpEqn_RW::CRankineKpEqn_RW()
{
    DeclareCells({{m_Kp, RWV_KP, CELL_PUBLISHED}, {m_phi, RWV_PHI, CELL_REQUIRED_INPUT}});
}

CString CRankineKpEqn_RW::GetFormulaText() const
{
    return FillFormula("K\xBBp=tan2(45\xB0+{\xA7" "f\xF7" "2}) = tan\xB2 [45\xB0+{(%s)\xF7" "2}] = %s",
                       {Q(m_phi, FRICTION_ANGLE), F4(m_Kp)});
}

double CRankineKpEqn_RW::Compute()
{
    // φ = 30° gives tan² 60° = 3, the reciprocal of the level Ka. The backfill slope plays no
    // part.
    return m_Kp = std::pow(std::tan(k45Degrees + m_phi / 2), 2);
}

CRankineSigma_pEqn_RW::CRankineSigma_pEqn_RW()
{
    DeclareCells({
        {m_sigmaP, RWV_SIGMA_P, CELL_PUBLISHED},
        {m_gamma, RWV_GAMMA, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
        {m_c, RWV_C, CELL_INPUT},
        {m_Kp, RWV_KP, CELL_REQUIRED_INPUT},
    });
}

CString CRankineSigma_pEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7s\xBBp=\xA7g*H*K\xBBp+2*c*\xA5(K\xBBp) = (%s)*(%s)*(%s)+2*(%s)*\xA5((%s)) = %s",
                       {Q(m_gamma, UNIT_WEIGHT), Q(m_H, SOIL_DEPTH), F4(m_Kp), Q(m_c, SOIL_PRESSURE), F4(m_Kp),
                        Q(m_sigmaP, SOIL_PRESSURE)});
}

double CRankineSigma_pEqn_RW::Compute()
{
    // Cohesion adds to the passive pressure, so with no depth at all 2·c·√Kp remains. With γ =
    // 120, H = 10, Kp = 3 and c = 100 the result is 3600 + 346.4 = 3946.4.
    return m_sigmaP = m_gamma * m_H * m_Kp + 2 * m_c * std::sqrt(m_Kp);
}
