/*
 * Works out the earthquake force on the wall and writes out each step with its numbers. The small
 * equations each calculate one quantity from shared cells and publish it for the next; the
 * file-local functions hold the root operand and Kae, so that the equations using them cannot
 * drift apart. The governing equation finds θ', tests the operand and runs one of two Kae forms.
 * The last composite chains that result through Pae, the static Coulomb force, their difference
 * and the two pressures, and each stage must come after those whose cells it reads.
 */
#include "equations/common/retwall/MononobeOkabeEqns.h"

#include <cmath>

namespace {

// The operand's line without its name; the operand equation shows it named.
const char kRootOperandFormula[] =
    "{{sin(\xA7" "f+\xA7" "d)*sin(\xA7" "f-\xA7q'-\xA7" "a)}\xF7{sin(\xA7" "b-\xA7" "d-\xA7q')*sin(\xA7" "a+\xA7" "b)}} = "
    "{{sin [(%s)+(%s)]*sin [(%s)-(%s)-(%s)]}\xF7{sin [(%s)-(%s)-(%s)]*sin [(%s)+(%s)]}} = %s";

// Angles are in radians. While the other sines are positive, the sign follows φ − θ' − α: a slope
// and tilt that together exceed the friction angle make the operand negative. With φ = 30°, β =
// 90° and the other angles zero it is 0.5·0.5/(1·1) = 0.25.
double RootOperand(double phi, double delta, double theta, double alpha, double beta)
{
    return std::sin(phi + delta) * std::sin(phi - theta - alpha) / (std::sin(alpha + beta) * std::sin(beta - delta - theta));
}

// Kae with the given root term (√S, or 0).
double Kae(double phi, double delta, double theta, double beta, double rootTerm)
{
    // For φ = 30°, β = 90°, no δ or θ' and a root term of 0.5, this is 0.75/(1·1·1·2.25) = 0.333.
    // With the root term at zero the same soil gives 0.75, so dropping the term raises the
    // coefficient.
    return std::pow(std::sin(phi + beta - theta), 2) /
           (std::sin(beta - theta - delta) * std::cos(theta) * std::pow(std::sin(beta), 2) * std::pow(1 + rootTerm, 2));
}

// φ in its friction-angle quantity, the other angles in the slope angle's.
CString RootOperandText(double phi, double delta, double theta, double alpha, double beta, double s)
{
    CRetainingWallVarDefsQuantities& quantities = *GetRetainingWallVarDefsQuantities();
    const CString f = FormatOperand(phi, *quantities.GetFrictionAngleQuantity());
    const CQuantity& angle = *quantities.GetSlopeAngleQuantity();
    const CString d = FormatOperand(delta, angle);
    const CString t = FormatOperand(theta, angle);
    const CString a = FormatOperand(alpha, angle);
    const CString b = FormatOperand(beta, angle);
    // The arguments fill the eleven slots of kRootOperandFormula strictly in order, which is why
    // the angles repeat. A change to the formula text needs the same change here.
    return FillFormula(kRootOperandFormula, {f, d, f, t, a, b, d, t, a, b, FormatOperand(s)});
}

} // namespace

// A missing kv, δ or α is none.

CSeismicThetaPrimeEqn_RW::CSeismicThetaPrimeEqn_RW()
{
    DeclareCells({
        {m_theta, RWV_THETA_PRIME, CELL_PUBLISHED},
        {m_kh, RWV_KH, CELL_REQUIRED_INPUT},
        {m_kv, RWV_KV, CELL_INPUT},
    });
}

CString CSeismicThetaPrimeEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7q'=atan(k\xBBh\xF7{1-k\xBBv}) = arctan [(%s)\xF7{1-(%s)}] = %s",
                       {F4(m_kh), F4(m_kv), Q(m_theta, SLOPE_ANGLE)});
}

double CSeismicThetaPrimeEqn_RW::Compute()
{
    // With kh = 0.2 and kv = 0.1 this is atan(0.2222), about 12.5°, against 11.3° without kv. A
    // positive kv below 1 therefore increases the tilt.
    return m_theta = std::atan(m_kh / (1 - m_kv));
}

CSeismicMononobeOkabeKaeSqrtOperandEqn_RW::CSeismicMononobeOkabeKaeSqrtOperandEqn_RW()
{
    DeclareCells({
        {m_S, RWV_KAE_ROOT_OPERAND, CELL_PUBLISHED},
        {m_phi, RWV_PHI, CELL_REQUIRED_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
        {m_theta, RWV_THETA_PRIME, CELL_REQUIRED_INPUT},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
        {m_beta, RWV_BETA, CELL_REQUIRED_INPUT},
    });
}

CString CSeismicMononobeOkabeKaeSqrtOperandEqn_RW::GetFormulaText() const
{
    return "Kae_so=" + RootOperandText(m_phi, m_delta, m_theta, m_alpha, m_beta, m_S);
}

double CSeismicMononobeOkabeKaeSqrtOperandEqn_RW::Compute()
{
    // The same function feeds the full Kae and the governing test, so the operand shown here is
    // the one they use.
    return m_S = RootOperand(m_phi, m_delta, m_theta, m_alpha, m_beta);
}

CSeismicMononobeOkabeKaeEqn_RW::CSeismicMononobeOkabeKaeEqn_RW()
{
    DeclareCells({
        {m_Kae, RWV_KAE, CELL_PUBLISHED},
        {m_phi, RWV_PHI, CELL_REQUIRED_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
        {m_theta, RWV_THETA_PRIME, CELL_REQUIRED_INPUT},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
        {m_beta, RWV_BETA, CELL_REQUIRED_INPUT},
    });
}

CString CSeismicMononobeOkabeKaeEqn_RW::GetFormulaText() const
{
    const CString f = Q(m_phi, FRICTION_ANGLE);
    const CString d = Q(m_delta, SLOPE_ANGLE);
    const CString t = Q(m_theta, SLOPE_ANGLE);
    const CString a = Q(m_alpha, SLOPE_ANGLE);
    const CString b = Q(m_beta, SLOPE_ANGLE);
    return FillFormula(
        "K\xBB" "a\xBB" "e={{sin2(\xA7" "b+\xA7" "f-\xA7q')}\xF7{cos(\xA7q')*sin2(\xA7" "b)*sin(\xA7" "b-\xA7q'-\xA7" "d)*"
        "[1+\xA5[{sin(\xA7" "f+\xA7" "d)*sin(\xA7" "f-\xA7q'-\xA7" "a)}\xF7{sin(\xA7" "b-\xA7" "d-\xA7q')*sin(\xA7" "a+\xA7" "b)}]]^2}} = "
        "{{sin\xB2 [(%s)+(%s)-(%s)]}\xF7{cos ((%s))*sin\xB2 ((%s))*sin [(%s)-(%s)-(%s)]*[1+\xA5[{sin [(%s)+(%s)]*"
        "sin [(%s)-(%s)-(%s)]}\xF7{sin [(%s)-(%s)-(%s)]*sin [(%s)+(%s)]}]]^2}} = %s",
        {b, f, t, t, b, b, t, d, f, d, f, t, a, b, d, t, a, b, F4(m_Kae)});
}

// A negative operand leaves Kae undefined; the governing equation takes the zero-root form then.
double CSeismicMononobeOkabeKaeEqn_RW::Compute()
{
    return m_Kae = Kae(m_phi, m_delta, m_theta, m_beta, std::sqrt(RootOperand(m_phi, m_delta, m_theta, m_alpha, m_beta)));
}

CSeismicMononobeOkabeKaeZeroSqrtOperandEqn_RW::CSeismicMononobeOkabeKaeZeroSqrtOperandEqn_RW()
{
    // The slope α has no cell here because it enters Kae only through the root term, which this
    // form drops.
    DeclareCells({
        {m_Kae, RWV_KAE, CELL_PUBLISHED},
        {m_phi, RWV_PHI, CELL_REQUIRED_INPUT},
        {m_beta, RWV_BETA, CELL_REQUIRED_INPUT},
        {m_theta, RWV_THETA_PRIME, CELL_REQUIRED_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
    });
}

CString CSeismicMononobeOkabeKaeZeroSqrtOperandEqn_RW::GetFormulaText() const
{
    const CString t = Q(m_theta, SLOPE_ANGLE);
    const CString b = Q(m_beta, SLOPE_ANGLE);
    return FillFormula(
        "K\xBB" "a\xBB" "e={{sin2(\xA7" "b+\xA7" "f-\xA7q')}\xF7{cos(\xA7q')*sin2(\xA7" "b)*sin(\xA7" "b-\xA7q'-\xA7" "d)*[1+0]^2}} = "
        "{{sin\xB2 [(%s)+(%s)-(%s)]}\xF7{cos ((%s))*sin\xB2 ((%s))*sin [(%s)-(%s)-(%s)]*[1+0]^2}} = %s",
        {b, Q(m_phi, FRICTION_ANGLE), t, t, b, b, t, Q(m_delta, SLOPE_ANGLE), F4(m_Kae)});
}

double CSeismicMononobeOkabeKaeZeroSqrtOperandEqn_RW::Compute()
{
    return m_Kae = Kae(m_phi, m_delta, m_theta, m_beta, 0.0);
}

CSeismicMononobeOkabePaeEqn_RW::CSeismicMononobeOkabePaeEqn_RW()
{
    DeclareCells({
        {m_Pae, RWV_PAE, CELL_PUBLISHED},
        {m_Kae, RWV_KAE, CELL_REQUIRED_INPUT},
        {m_gamma, RWV_GAMMA, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
        {m_kv, RWV_KV, CELL_INPUT},
    });
}

CString CSeismicMononobeOkabePaeEqn_RW::GetFormulaText() const
{
    return FillFormula("P\xBB" "a\xBB" "e={1\xF7" "2}*K\xBB" "a\xBB" "e*\xA7g*H^2*(1-k\xBBv) = {1\xF7" "2}*(%s)*(%s)*(%s)^2*[1-(%s)] = %s",
                       {F4(m_Kae), Q(m_gamma, UNIT_WEIGHT), Q(m_H, SOIL_DEPTH), F4(m_kv), Q(m_Pae, SOIL_PRESSURE_RESULTANT)});
}

double CSeismicMononobeOkabePaeEqn_RW::Compute()
{
    // kv acts twice: here it scales the weight of the soil, and it has already changed Kae through
    // θ'. With Kae = 0.3333, γ = 120 and H = 10, the force is 2000 for kv = 0 and 1800 for kv =
    // 0.1.
    return m_Pae = 0.5 * m_Kae * m_gamma * std::pow(m_H, 2) * (1 - m_kv);
}

CSeismicMononobeOkabeNetDynamicForceEqn_RW::CSeismicMononobeOkabeNetDynamicForceEqn_RW()
{
    DeclareCells({
        {m_deltaPae, RWV_DELTA_PAE, CELL_PUBLISHED},
        {m_Pae, RWV_PAE, CELL_REQUIRED_INPUT},
        {m_Pa, RWV_PA, CELL_REQUIRED_INPUT},
    });
}

CString CSeismicMononobeOkabeNetDynamicForceEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7" "DP\xBB" "a\xBB" "e=P\xBB" "a\xBB" "e-P\xBB" "a = (%s)-(%s) = %s",
                       {Q(m_Pae, SOIL_PRESSURE_RESULTANT), Q(m_Pa, SOIL_PRESSURE_RESULTANT), Q(m_deltaPae, SOIL_PRESSURE_RESULTANT)});
}

double CSeismicMononobeOkabeNetDynamicForceEqn_RW::Compute()
{
    // Pae already contains the static share, so the static force is taken off to leave the
    // earthquake's part. The difference keeps its sign and is not limited to zero.
    return m_deltaPae = m_Pae - m_Pa;
}

CSeismicMononobeOkabeTopPressureEqn_RW::CSeismicMononobeOkabeTopPressureEqn_RW()
{
    DeclareCells({
        {m_sigma, RWV_SIGMA_E_TOP, CELL_PUBLISHED},
        {m_deltaPae, RWV_DELTA_PAE, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
    });
}

CString CSeismicMononobeOkabeTopPressureEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7s\xBB" "e\xBB_\xBBt\xBBo\xBBp={8\xF7" "5}*{\xA7" "DP\xBB" "a\xBB" "e\xF7H} = {8\xF7" "5}*{(%s)\xF7(%s)} = %s",
                       {Q(m_deltaPae, SOIL_PRESSURE_RESULTANT), Q(m_H, SOIL_DEPTH), Q(m_sigma, SOIL_PRESSURE)});
}

double CSeismicMononobeOkabeTopPressureEqn_RW::Compute()
{
    // The factors 1.6 and 0.4 belong together. Their mean is 1, so the trapezoid over H adds up to
    // ΔPae, and its centroid lies at (0.4 + 2·1.6)/(3·(0.4 + 1.6)) = 0.6 of H above the base. For
    // ΔPae = 1000 and H = 10 the top pressure is 160.
    return m_sigma = 1.6 * m_deltaPae / m_H;
}

CSeismicMononobeOkabeBottomPressureEqn_RW::CSeismicMononobeOkabeBottomPressureEqn_RW()
{
    DeclareCells({
        {m_sigma, RWV_SIGMA_E_BOTTOM, CELL_PUBLISHED},
        {m_deltaPae, RWV_DELTA_PAE, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
    });
}

CString CSeismicMononobeOkabeBottomPressureEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7s\xBB" "e\xBB_\xBB" "b\xBBo\xBBt={2\xF7" "5}*{\xA7" "DP\xBB" "a\xBB" "e\xF7H} = {2\xF7" "5}*{(%s)\xF7(%s)} = %s",
                       {Q(m_deltaPae, SOIL_PRESSURE_RESULTANT), Q(m_H, SOIL_DEPTH), Q(m_sigma, SOIL_PRESSURE)});
}

double CSeismicMononobeOkabeBottomPressureEqn_RW::Compute()
{
    // For ΔPae = 1000 and H = 10 this gives 40; with 160 at the top, the mean of 100 over the
    // height of 10 returns the 1000.
    return m_sigma = 0.4 * m_deltaPae / m_H;
}

CSeismicForceGoverningKaeEqn_RW::CSeismicForceGoverningKaeEqn_RW()
{
    DeclareCells({
        {m_Kae, RWV_KAE, CELL_BOUND | CELL_PUBLISHED},
        {m_theta, RWV_THETA_PRIME, CELL_BOUND},
        {m_phi, RWV_PHI, CELL_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
        {m_beta, RWV_BETA, CELL_INPUT},
        {m_kh, RWV_KH, CELL_INPUT},
        {m_kv, RWV_KV, CELL_INPUT},
    });
}

// The equation not chosen is never calculated: it neither shows nor publishes.
double CSeismicForceGoverningKaeEqn_RW::Compute()
{
    // This must come first: θ' is not assigned in this method, and the operand below reads it from
    // the bound cell that this sub-equation publishes to.
    CalculateSubEquation(m_thetaPrime, true);
    const double s = RootOperand(m_phi, m_delta, m_theta, m_alpha, m_beta);
    CEquation* chosen = m_fullKae;
    // Written as a negated comparison so that an operand that is not a number also takes the
    // zero-root form, along with zero and negative ones. For example, φ = 30°, θ' = 12° and α =
    // 20° leave sin(−2°), so with β = 90° and no δ the operand is negative.
    if (!(s > 0.0)) {
        // The operand gets its own line only in this case, since the zero-root formula does not
        // contain it and the reader would not see why the term vanished. The full formula prints
        // it under its root.
        AddNote(RootOperandText(m_phi, m_delta, m_theta, m_alpha, m_beta, s));
        chosen = m_zeroRootKae;
    }
    CalculateSubEquation(chosen, true);
    if (chosen == m_zeroRootKae)
        AddNote("     (note:  square root operand was \xA7\xA3 0, so term was set to zero)");
    // Whichever form ran, its value goes into the published cell, so the Pae equation need not
    // know which was chosen.
    m_Kae = GetSubEquationValue(chosen);
    return 0.0;
}

CSeismicForceMononobeOkabeEqn_RW::CSeismicForceMononobeOkabeEqn_RW()
{
    DeclareCells({
        {m_Kae, RWV_KAE, CELL_BOUND},
        {m_theta, RWV_THETA_PRIME, CELL_BOUND},
        {m_Pae, RWV_PAE, CELL_BOUND},
        {m_Ka, RWV_KA, CELL_BOUND},
        {m_Pa, RWV_PA, CELL_BOUND},
        {m_deltaPae, RWV_DELTA_PAE, CELL_BOUND},
        {m_alphaP, RWV_ALPHA_P, CELL_BOUND},
        {m_sigmaTop, RWV_SIGMA_E_TOP, CELL_BOUND},
        {m_sigmaBottom, RWV_SIGMA_E_BOTTOM, CELL_BOUND},
        {m_phi, RWV_PHI, CELL_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
        {m_beta, RWV_BETA, CELL_INPUT},
        {m_kh, RWV_KH, CELL_INPUT},
        {m_kv, RWV_KV, CELL_INPUT},
        {m_gamma, RWV_GAMMA, CELL_INPUT},
        {m_H, RWV_H, CELL_INPUT},
    });
}

// Its results travel only through its sub-equations.
double CSeismicForceMononobeOkabeEqn_RW::Compute()
{
    AddNote("Dynamic+static force (Mononobe-Okabe equation)");
    // Kae has to be settled before Pae, which requires it.
    ShowEach({m_governingKae, m_paeEqn});
    AddNote("Static-only force (Coulomb equation)");
    // Coulomb's equation is the matching static case: with kh and kv zero, θ' is zero, Kae becomes
    // Coulomb's Ka and the net dynamic force vanishes. Ka comes before Pa, which depends on it.
    ShowEach({m_coulombKa, m_coulombPa});
    AddNote("Net dynamic force");
    // The net force needs both Pae and Pa, so it can only follow the two stages above. The angle
    // shown beside it is that of the static Coulomb resultant.
    ShowEach({m_netForce, m_coulombAngle});
    // The uniform part of 0.4·ΔPae acts at H/2 and the triangular part of 0.6·ΔPae at 2H/3, which
    // puts the resultant at 0.2H + 0.4H = 0.6H.
    AddNote("To arrive at the pressure distribution illustrated above (used to determine stem moments),");
    AddNote("apply inverted triangular pressure plus a uniform portion to bring resultant to 0.6H");
    // Both pressures read ΔPae, so they come last.
    ShowEach({m_topPressure, m_bottomPressure});
    return 0.0;
}
