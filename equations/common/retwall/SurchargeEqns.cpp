/*
 * Works out the lateral pressure of a uniform surcharge as a coefficient times q. The simple
 * products each state one formula, and the composite picks among them by the backfill's theory: it
 * settles q first, then the coefficient, then the product that uses both. Its results leave
 * through the declared cells, not through the return value of Compute.
 */
#include "equations/common/retwall/SurchargeEqns.h"

#include "equations/common/retwall/EarthPressureTheory.h"

namespace {

// A passive theory cannot give a surcharge pressure.
constexpr double kActiveTheories[] = {RANKINE_ACTIVE, COULOMB_ACTIVE, AT_REST, EQUIVALENT_FLUID};
// σh of a refused theory: twelve nines, as the analysis expects it.
constexpr double kRefusedPressure = 999999999999.0;

} // namespace

// The result comes first among the variables but last among the quantities, which follow the order
// of the %s marks: first factor, second factor, result.
CSurchargeqFromAddlDepthEqn_RW::CSurchargeqFromAddlDepthEqn_RW()
    : CProductEqn({RWV_Q_FROM_DEPTH, RWV_GAMMA, RWV_H_SURCHARGE, "q~c~a~l~c~d=\xA7g*H\xBBs\xBBu\xBBr = (%s)*(%s) = %s",
                   UNIT_WEIGHT, SOIL_DEPTH, SOIL_PRESSURE})
{
}

CAtRestSurchargePressureEqn_RW::CAtRestSurchargePressureEqn_RW()
    : CProductEqn({RWV_SIGMA_SURCHARGE, RWV_KO, RWV_Q, "\xA7s\xBBs\xBBu\xBBr=K\xBBo*q = (%s)*(%s) = %s", kBareNumber,
                   SOIL_PRESSURE, SOIL_PRESSURE})
{
}

// The literal is broken before the a because a hex escape takes in every hex digit after it;
// unbroken, the a would become part of the escape.
CRankineSurchargePressureEqn_RW::CRankineSurchargePressureEqn_RW()
    : CProductEqn({RWV_SIGMA_SURCHARGE, RWV_KA, RWV_Q, "\xA7s\xBBs\xBBu\xBBr=K\xBB" "a*q = (%s)*(%s) = %s", kBareNumber,
                   SOIL_PRESSURE, SOIL_PRESSURE})
{
}

CCoulombSurchargePressureEqn_RW::CCoulombSurchargePressureEqn_RW()
    : CProductEqn({RWV_SIGMA_SURCHARGE, RWV_KA, RWV_Q, "\xA7s\xBBs\xBBu\xBBr=K\xBB" "a*q = (%s)*(%s) = %s", kBareNumber,
                   SOIL_PRESSURE, SOIL_PRESSURE})
{
}

CEFPSurchargePressureEqn_RW::CEFPSurchargePressureEqn_RW()
    : CProductEqn({RWV_SIGMA_SURCHARGE, RWV_K, RWV_Q, "\xA7s\xBBs\xBBu\xBBr=K*q = (%s)*(%s) = %s", kBareNumber,
                   SOIL_PRESSURE, SOIL_PRESSURE})
{
}

CLateralSurchargePressureEqn_RW::CLateralSurchargePressureEqn_RW()
{
    DeclareCells({
        {m_Ka, RWV_KA, CELL_BOUND | CELL_PUBLISHED},
        {m_Ko, RWV_KO, CELL_BOUND | CELL_PUBLISHED},
        {m_sigmaSurcharge, RWV_SIGMA_SURCHARGE, CELL_BOUND | CELL_PUBLISHED},
        {m_sigmaH, RWV_SIGMA_H, CELL_BOUND | CELL_PUBLISHED},
        {m_alphaP, RWV_ALPHA_P, CELL_BOUND | CELL_PUBLISHED},
        {m_qFromDepth, RWV_Q_FROM_DEPTH, CELL_BOUND},
        {m_K, RWV_K, CELL_BOUND},
        {m_q, RWV_Q, CELL_INPUT},
        {m_fromDepth, RWV_SURCHARGE_FROM_DEPTH, CELL_INPUT},
        {m_theory, RWV_THEORY, CELL_REQUIRED_INPUT, kActiveTheories},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
        {m_phi, RWV_PHI, CELL_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
        {m_beta, RWV_BETA, CELL_INPUT},
        {m_gamma, RWV_GAMMA, CELL_INPUT},
        {m_HSurcharge, RWV_H_SURCHARGE, CELL_INPUT},
        {m_gammaFluid, RWV_GAMMA_FLUID, CELL_INPUT},
    });
}

double CLateralSurchargePressureEqn_RW::Compute()
{
    // Ka and Ko are both published, so the one that the chosen theory does not set goes out as 0.
    m_Ka = 0.0;
    m_Ko = 0.0;
    m_sigmaSurcharge = 0.0;
    // Any flag but 0.0 replaces the given q by γ·Hsur, for instance 120·2 = 240. This has to come
    // before the theory is handled, since each surcharge product multiplies by q.
    if (!(m_fromDepth == 0.0)) {
        CalculateSubEquation(m_qFromDepthEqn, true);
        m_q = m_qFromDepth;
    }
    const int theory = EarthPressureTheoryOf(m_theory);
    if (theory == RANKINE_PASSIVE || theory == COULOMB_PASSIVE) {
        AddNote("Error: Can't use a passive earth pressure theory in this situation");
        // The surcharge cell keeps its 0 here; only σh carries the marker value.
        m_sigmaH = kRefusedPressure;
    } else if (theory >= 0) {
        AddNote(kEarthPressureTheoryNotes[theory]);
        // The argument is evaluated first, so the coefficient is in place before the returned
        // equation is shown and its value taken.
        ShowChosen(WorkOutCoefficient(theory), m_sigmaSurcharge);
        // A negative theory code enters neither branch, which also keeps it from being used as an
        // index into the notes.
        m_sigmaH = m_sigmaSurcharge;
    }
    m_alphaP = 0.0;
    return 0.0;
}

CEquation* CLateralSurchargePressureEqn_RW::WorkOutCoefficient(int theory)
{
    switch (theory) {
    case RANKINE_ACTIVE: {
        // At α = 0 both formulas agree: φ = 30° gives (1 − 0.5)/(1 + 0.5) = 1/3 either way. The
        // choice decides which formula appears. The cast gives the two unrelated pointer types a
        // common one.
        CEquation* const coefficient = m_alpha == 0.0 ? static_cast<CEquation*>(m_rankineKaNoSlope) : m_rankineKaWithSlope;
        CalculateSubEquation(coefficient, true);
        m_Ka = GetSubEquationValue(coefficient);
        return m_rankineSurcharge;
    }
    case COULOMB_ACTIVE:
        m_Ka = GetSubEquationValue(m_coulombKa);
        return m_coulombSurcharge;
    case AT_REST:
        m_Ko = GetSubEquationValue(m_atRestKo);
        return m_atRestSurcharge;
    // Only the equivalent fluid arrives here, as Compute has already turned away the passive
    // theories and negative codes.
    default:
        ShowEach({m_fluidK});
        return m_fluidSurcharge;
    }
}
