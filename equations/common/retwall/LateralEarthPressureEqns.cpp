/*
 * Works out a soil's lateral pressure by running the sub-equations of the one theory that
 * RWV_THEORY selects. Both Compute() methods turn that value into an index, use it to pick a
 * handler from a table of member pointers, and return 0.0, because the results travel in the
 * cells. A handler shows its sub-equations and copies their values into the members, always
 * including σh and αP. The full calculation clears its results first and shows the coefficient
 * before the pressure that uses it; the additional one clears nothing and, except for Rankine
 * active, sets its coefficient last.
 */
#include "equations/common/retwall/LateralEarthPressureEqns.h"

#include "equations/common/retwall/EarthPressureTheory.h"

CLateralEarthPressureEqn_RW::CLateralEarthPressureEqn_RW()
{
    // The theory alone is required, since the other inputs depend on it: the equivalent fluid
    // needs H and γfluid, for instance, but no φ. Pp is bound without being published.
    DeclareCells({
        {m_K, RWV_K, CELL_BOUND | CELL_PUBLISHED},
        {m_zc, RWV_ZC, CELL_BOUND | CELL_PUBLISHED},
        {m_Ka, RWV_KA, CELL_BOUND | CELL_PUBLISHED},
        {m_sigmaA, RWV_SIGMA_A, CELL_BOUND | CELL_PUBLISHED},
        {m_Kp, RWV_KP, CELL_BOUND | CELL_PUBLISHED},
        {m_sigmaP, RWV_SIGMA_P, CELL_BOUND | CELL_PUBLISHED},
        {m_Pa, RWV_PA, CELL_BOUND | CELL_PUBLISHED},
        {m_Ko, RWV_KO, CELL_BOUND | CELL_PUBLISHED},
        {m_sigmaH, RWV_SIGMA_H, CELL_BOUND | CELL_PUBLISHED},
        {m_alphaP, RWV_ALPHA_P, CELL_BOUND | CELL_PUBLISHED},
        {m_Pp, RWV_PP, CELL_BOUND},
        {m_theory, RWV_THEORY, CELL_REQUIRED_INPUT, kEarthPressureTheories},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
        {m_phi, RWV_PHI, CELL_INPUT},
        {m_gamma, RWV_GAMMA, CELL_INPUT},
        {m_H, RWV_H, CELL_INPUT},
        {m_c, RWV_C, CELL_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
        {m_beta, RWV_BETA, CELL_INPUT},
        {m_gammaFluid, RWV_GAMMA_FLUID, CELL_INPUT},
    });
}

double CLateralEarthPressureEqn_RW::Compute()
{
    // Clearing comes before the choice of theory so that values from an earlier run cannot
    // survive: after an at-rest run Ka, Kp and Pa read 0.0. A handler then overwrites the results
    // its theory has.
    for (CGuardedDouble* result : {&m_K, &m_Ka, &m_Kp, &m_Ko, &m_sigmaA, &m_sigmaP, &m_sigmaH, &m_Pa, &m_zc, &m_alphaP})
        *result = 0.0;
    using TShow = void (CLateralEarthPressureEqn_RW::*)();
    // The order must match kEarthPressureTheories and the notes, as one index serves all three. A
    // new theory needs an entry at the same position in each, and in the tables of the other
    // equations that dispatch this way.
    static constexpr TShow kShowByTheory[] = {
        &CLateralEarthPressureEqn_RW::ShowRankineActive,  &CLateralEarthPressureEqn_RW::ShowRankinePassive,
        &CLateralEarthPressureEqn_RW::ShowCoulombActive,  &CLateralEarthPressureEqn_RW::ShowCoulombPassive,
        &CLateralEarthPressureEqn_RW::ShowAtRest,         &CLateralEarthPressureEqn_RW::ShowEquivalentFluid,
    };
    // The comparison is exact: 2.0 gives index 2, Coulomb active, while 2.5 gives −1.
    const int theory = EarthPressureTheoryOf(m_theory);
    // Returning here keeps −1 from being used as an array index and leaves the results at 0.0,
    // with no note added.
    if (theory < 0)
        return 0.0;
    AddNote(kEarthPressureTheoryNotes[theory]);
    (this->*kShowByTheory[theory])();
    return 0.0;
}

void CLateralEarthPressureEqn_RW::ShowRankineActive()
{
    // The two sub-equations have different types, so one arm is cast to CEquation* to give the
    // conditional a common type. Only a slope of exactly 0.0 takes the shorter formula.
    CEquation* const coefficient = m_alpha == 0.0 ? static_cast<CEquation*>(m_rankineKaNoSlope) : m_rankineKaWithSlope;
    // The coefficient goes first because m_Ka has just been reset to 0.0 and the pressure depends
    // on it.
    CalculateSubEquation(coefficient, true);
    m_Ka = GetSubEquationValue(coefficient);
    ShowEach({m_rankineSigmaA, m_rankineAngle});
    m_sigmaA = GetSubEquationValue(m_rankineSigmaA);
    // All six handlers set σh, so the pressure can be read from one variable whatever the theory.
    m_sigmaH = m_sigmaA;
    m_alphaP = GetSubEquationValue(m_rankineAngle);
}

void CLateralEarthPressureEqn_RW::ShowRankinePassive()
{
    ShowEach({m_rankineKp, m_rankineSigmaP});
    m_Kp = GetSubEquationValue(m_rankineKp);
    m_sigmaP = GetSubEquationValue(m_rankineSigmaP);
    m_sigmaH = m_sigmaP;
    m_alphaP = 0.0;
}

void CLateralEarthPressureEqn_RW::ShowCoulombActive()
{
    // Ka leads the list because both the pressure and the resultant declare it as a required
    // input; the angle depends on β and δ alone.
    ShowEach({m_coulombKa, m_coulombSigmaA, m_coulombPa, m_coulombPaAngle});
    m_Ka = GetSubEquationValue(m_coulombKa);
    m_sigmaA = GetSubEquationValue(m_coulombSigmaA);
    m_sigmaH = m_sigmaA;
    m_Pa = GetSubEquationValue(m_coulombPa);
    m_alphaP = GetSubEquationValue(m_coulombPaAngle);
}

// The passive resultant travels under the active one's variable too.
void CLateralEarthPressureEqn_RW::ShowCoulombPassive()
{
    ShowEach({m_coulombKp, m_coulombSigmaP, m_coulombPp, m_coulombPpAngle});
    m_Kp = GetSubEquationValue(m_coulombKp);
    m_sigmaP = GetSubEquationValue(m_coulombSigmaP);
    m_sigmaH = m_sigmaP;
    m_Pa = GetSubEquationValue(m_coulombPp);
    m_alphaP = GetSubEquationValue(m_coulombPpAngle);
}

void CLateralEarthPressureEqn_RW::ShowAtRest()
{
    // Ko here is 1 − sin φ, not the clay variant that starts from 0.95: φ = 30° gives 0.5.
    ShowEach({m_atRestKo, m_atRestSigmaH});
    m_Ko = GetSubEquationValue(m_atRestKo);
    m_sigmaH = GetSubEquationValue(m_atRestSigmaH);
    m_alphaP = 0.0;
}

void CLateralEarthPressureEqn_RW::ShowEquivalentFluid()
{
    // The fluid's unit weight already includes the soil's coefficient, so none is worked out: H =
    // 10 and γfluid = 35 give σh = 350.
    ShowEach({m_fluidSigmaH});
    m_sigmaH = GetSubEquationValue(m_fluidSigmaH);
    m_alphaP = 0.0;
}

CLateralEarthPressureAddlCalcEqn_RW::CLateralEarthPressureAddlCalcEqn_RW()
{
    // Unlike in the full calculation, the coefficients, σa, σp and Pa are plain inputs here; σh
    // and αP are the published results.
    DeclareCells({
        {m_sigmaH, RWV_SIGMA_H, CELL_BOUND | CELL_PUBLISHED},
        {m_alphaP, RWV_ALPHA_P, CELL_BOUND | CELL_PUBLISHED},
        {m_Pp, RWV_PP, CELL_BOUND},
        {m_theory, RWV_THEORY, CELL_REQUIRED_INPUT, kEarthPressureTheories},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
        {m_phi, RWV_PHI, CELL_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
        {m_beta, RWV_BETA, CELL_INPUT},
        {m_gamma, RWV_GAMMA, CELL_INPUT},
        {m_H, RWV_H, CELL_INPUT},
        {m_c, RWV_C, CELL_INPUT},
        {m_gammaFluid, RWV_GAMMA_FLUID, CELL_INPUT},
        {m_Kp, RWV_KP, CELL_INPUT},
        {m_sigmaP, RWV_SIGMA_P, CELL_INPUT},
        {m_Pa, RWV_PA, CELL_INPUT},
        {m_Ko, RWV_KO, CELL_INPUT},
        {m_Ka, RWV_KA, CELL_INPUT},
        {m_sigmaA, RWV_SIGMA_A, CELL_INPUT},
    });
}

// Nothing is reset: a theory that selects none leaves σh and αP as they were given.
double CLateralEarthPressureAddlCalcEqn_RW::Compute()
{
    using TShow = void (CLateralEarthPressureAddlCalcEqn_RW::*)();
    // Same order as the full calculation's table, for the same index.
    static constexpr TShow kShowByTheory[] = {
        &CLateralEarthPressureAddlCalcEqn_RW::ShowRankineActive, &CLateralEarthPressureAddlCalcEqn_RW::ShowRankinePassive,
        &CLateralEarthPressureAddlCalcEqn_RW::ShowCoulombActive, &CLateralEarthPressureAddlCalcEqn_RW::ShowCoulombPassive,
        &CLateralEarthPressureAddlCalcEqn_RW::ShowAtRest,        &CLateralEarthPressureAddlCalcEqn_RW::ShowEquivalentFluid,
    };
    const int theory = EarthPressureTheoryOf(m_theory);
    // No theory note is added here, and an index of −1 skips the call.
    if (theory >= 0)
        (this->*kShowByTheory[theory])();
    return 0.0;
}

// Only Rankine active works out its coefficient first; the other theories show their lines
// with the coefficient given, and work theirs out afterwards.
void CLateralEarthPressureAddlCalcEqn_RW::ShowRankineActive()
{
    // The coefficient's value is fetched without a call to show its line; it has to be in place
    // before the pressure is shown.
    m_Ka = GetSubEquationValue(m_alpha == 0.0 ? static_cast<CEquation*>(m_rankineKaNoSlope) : m_rankineKaWithSlope);
    ShowEach({m_rankineSigmaA, m_rankineAngle});
    m_sigmaA = GetSubEquationValue(m_rankineSigmaA);
    m_sigmaH = m_sigmaA;
    m_alphaP = GetSubEquationValue(m_rankineAngle);
}

void CLateralEarthPressureAddlCalcEqn_RW::ShowRankinePassive()
{
    ShowEach({m_rankineSigmaP});
    m_Kp = GetSubEquationValue(m_rankineKp);
    m_sigmaP = GetSubEquationValue(m_rankineSigmaP);
    m_sigmaH = m_sigmaP;
    m_alphaP = 0.0;
}

void CLateralEarthPressureAddlCalcEqn_RW::ShowCoulombActive()
{
    // These lines come before m_Ka is assigned, so that they show the coefficient given. With 0.4
    // given and φ = 30°, δ = α = 0 and β = 90°, they are shown with 0.4, and m_Ka then becomes
    // 0.3333. Moving the assignment up would lose the given value.
    ShowEach({m_coulombSigmaA, m_coulombPa, m_coulombPaAngle});
    m_Ka = GetSubEquationValue(m_coulombKa);
    m_sigmaA = GetSubEquationValue(m_coulombSigmaA);
    m_sigmaH = m_sigmaA;
    m_Pa = GetSubEquationValue(m_coulombPa);
    m_alphaP = GetSubEquationValue(m_coulombPaAngle);
}

void CLateralEarthPressureAddlCalcEqn_RW::ShowCoulombPassive()
{
    // The order is the same as in the active case: lines with the given Kp first, then the Kp
    // worked out from the angles.
    ShowEach({m_coulombSigmaP, m_coulombPp, m_coulombPpAngle});
    m_Kp = GetSubEquationValue(m_coulombKp);
    m_sigmaP = GetSubEquationValue(m_coulombSigmaP);
    m_sigmaH = m_sigmaP;
    m_Pa = GetSubEquationValue(m_coulombPp);
    m_alphaP = GetSubEquationValue(m_coulombPpAngle);
}

void CLateralEarthPressureAddlCalcEqn_RW::ShowAtRest()
{
    // Ko is left out of the shown lines and set afterwards.
    ShowEach({m_atRestSigmaH});
    m_Ko = GetSubEquationValue(m_atRestKo);
    m_sigmaH = GetSubEquationValue(m_atRestSigmaH);
    m_alphaP = 0.0;
}

void CLateralEarthPressureAddlCalcEqn_RW::ShowEquivalentFluid()
{
    ShowEach({m_fluidSigmaH});
    m_sigmaH = GetSubEquationValue(m_fluidSigmaH);
    m_alphaP = 0.0;
}
