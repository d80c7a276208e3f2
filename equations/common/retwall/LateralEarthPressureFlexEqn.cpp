/*
 * Works out the lateral pressure at the top and bottom of one soil layer, allowing for the water
 * table and the weight of soil above. Compute() first settles which γ and φ apply, then lets the
 * selected theory's handler set σh and return its coefficient, and finally has AddOverburden()
 * turn that coefficient into an extra uniform pressure. The order is binding, since each stage
 * reads members set by the one before. Notes on the soil and theory, and the coefficient's own
 * line, appear on the first pass alone, while the pressure lines are shown on each pass.
 */
#include "equations/common/retwall/LateralEarthPressureFlexEqn.h"

#include "equations/common/retwall/EarthPressureTheory.h"
#include "framework/util/Numbers.h"

#include <algorithm>
#include <climits>

CLateralEarthPressureFlexEqn_RW::CLateralEarthPressureFlexEqn_RW()
{
    // The theory is the one required input. The water-table flag and the theory also carry the
    // list of values they are matched against.
    DeclareCells({
        {m_zc, RWV_ZC, CELL_BOUND | CELL_PUBLISHED},
        {m_gammaDry, RWV_GAMMA_DRY, CELL_BOUND | CELL_PUBLISHED},
        {m_Ka, RWV_KA, CELL_BOUND | CELL_PUBLISHED},
        {m_Kp, RWV_KP, CELL_BOUND | CELL_PUBLISHED},
        {m_sigmaP, RWV_SIGMA_P, CELL_BOUND | CELL_PUBLISHED},
        {m_Pa, RWV_PA, CELL_BOUND | CELL_PUBLISHED},
        {m_Ko, RWV_KO, CELL_BOUND | CELL_PUBLISHED},
        {m_sigmaH, RWV_SIGMA_H, CELL_BOUND | CELL_PUBLISHED},
        {m_alphaP, RWV_ALPHA_P, CELL_BOUND | CELL_PUBLISHED},
        {m_sigmaTop, RWV_SIGMA_TOP, CELL_BOUND | CELL_PUBLISHED},
        {m_K, RWV_K, CELL_BOUND | CELL_PUBLISHED},
        {m_sigmaBottom, RWV_SIGMA_BOTTOM, CELL_BOUND | CELL_PUBLISHED},
        {m_sigmaA, RWV_SIGMA_A, CELL_BOUND | CELL_PUBLISHED},
        {m_Pp, RWV_PP, CELL_BOUND},
        {m_gammaEff, RWV_GAMMA_EFF, CELL_BOUND},
        {m_qob, RWV_Q_OVERBURDEN, CELL_BOUND},
        {m_phi, RWV_PHI, CELL_INPUT},
        {m_belowWater, RWV_BELOW_WATER, CELL_INPUT, kWaterTableFlags},
        {m_phiSat, RWV_PHI_SAT, CELL_INPUT},
        {m_pass, RWV_PASS, CELL_INPUT},
        {m_layer, RWV_LAYER, CELL_INPUT},
        {m_theory, RWV_THEORY, CELL_REQUIRED_INPUT, kEarthPressureTheories},
        {m_alpha, RWV_ALPHA, CELL_INPUT},
        {m_noTensionCrack, RWV_NO_TENSION_CRACK, CELL_INPUT},
        {m_gammaFluid, RWV_GAMMA_FLUID, CELL_INPUT},
        {m_gammaSat, RWV_GAMMA_SAT, CELL_INPUT},
        {m_gammaW, RWV_GAMMA_W, CELL_INPUT},
        {m_H, RWV_H, CELL_INPUT},
        {m_c, RWV_C, CELL_INPUT},
        {m_beta, RWV_BETA, CELL_INPUT},
        {m_delta, RWV_DELTA, CELL_INPUT},
        {m_HAbove, RWV_H_ABOVE, CELL_INPUT},
        {m_gammaAbove, RWV_GAMMA_ABOVE, CELL_INPUT},
        {m_gamma, RWV_GAMMA, CELL_INPUT},
    });
}

double CLateralEarthPressureFlexEqn_RW::Compute()
{
    // σtop and σbottom are not in this list because AddOverburden() sets both on each run.
    for (CGuardedDouble* result : {&m_K, &m_Ka, &m_Kp, &m_Ko, &m_sigmaP, &m_sigmaH, &m_sigmaA, &m_Pa, &m_zc, &m_alphaP})
        *result = 0.0;
    m_gammaEff.SetIfUnset(0.0);
    m_gammaDry.SetIfUnset(0.0);
    // γ is saved before the submerged calculation replaces it with γeff, because the equivalent
    // fluid needs the unsubmerged weight later. With γ = 120, γsat = 125 and γw = 62.4, γdry stays
    // 120 while γ becomes 62.6.
    m_gammaDry = m_gamma;
    if (m_belowWater == 1.0) {
        CalculateSubEquation(m_submergedGamma, true);
        // From here on the handlers see the saturated friction angle under the ordinary φ, so they
        // need no water-table case for it.
        m_phi = m_phiSat;
    }
    if (IsFirstPass())
        NoteLayerSoil();

    using TShow = double (CLateralEarthPressureFlexEqn_RW::*)();
    // Indexed like the other theory tables, but these handlers return the coefficient for the
    // overburden to use.
    static constexpr TShow kShowByTheory[] = {
        &CLateralEarthPressureFlexEqn_RW::ShowRankineActive, &CLateralEarthPressureFlexEqn_RW::ShowRankinePassive,
        &CLateralEarthPressureFlexEqn_RW::ShowCoulombActive, &CLateralEarthPressureFlexEqn_RW::ShowCoulombPassive,
        &CLateralEarthPressureFlexEqn_RW::ShowAtRest,        &CLateralEarthPressureFlexEqn_RW::ShowEquivalentFluid,
    };
    // A theory that selects none has no coefficient: the overburden adds nothing then.
    double coefficient = 0.0;
    const int theory = EarthPressureTheoryOf(m_theory);
    if (theory >= 0) {
        if (IsFirstPass())
            AddNote(kEarthPressureTheoryNotes[theory]);
        coefficient = (this->*kShowByTheory[theory])();
    }
    // Has to follow the handler, whose σh is the starting value for the bottom pressure.
    AddOverburden(coefficient);
    return 0.0;
}

// Runs after γ and φ have been replaced, so below the water table it prints the submerged values.
// Above it, a layer numbered 1 or less gets no note, and 2.7 is noted as layer 2.
void CLateralEarthPressureFlexEqn_RW::NoteLayerSoil()
{
    if (m_belowWater == 1.0) {
        AddNote("\xA7" "f = " + Q(m_phi, FRICTION_ANGLE) + "(\xA7" "f\xBBs\xBB" "a\xBBt)");
        AddNote("\xA7g = " + Q(m_gamma, UNIT_WEIGHT) + "(\xA7g\xBB" "e\xBB" "f\xBB" "f)");
    } else if (m_layer > 1.0) {
        // The layer number is cut to a whole number; one too large for an int stays in range.
        const int layer = static_cast<int>(std::min(static_cast<double>(m_layer), static_cast<double>(INT_MAX)));
        AddNote(FormatString("\xA7" "f = \xA7" "f\xBB%d", layer));
        AddNote(FormatString("\xA7g = \xA7g\xBB%d", layer));
    }
}

double CLateralEarthPressureFlexEqn_RW::Coefficient(CEquation* coefficient)
{
    // On a repeated pass the value is still fetched, but the coefficient is not calculated for
    // display again.
    if (IsFirstPass())
        CalculateSubEquation(coefficient, true);
    return GetSubEquationValue(coefficient);
}

double CLateralEarthPressureFlexEqn_RW::ShowRankineActive()
{
    m_Ka = Coefficient(m_alpha == 0.0 ? static_cast<CEquation*>(m_rankineKaNoSlope) : m_rankineKaWithSlope);
    ShowEach({m_rankineSigmaA});
    // The depth zc is shown unless the flag is set; the pressure and angle do not depend on this
    // branch.
    if (m_noTensionCrack == 0.0)
        ShowEach({m_rankineZc});
    ShowEach({m_rankineAngle});
    m_sigmaA = GetSubEquationValue(m_rankineSigmaA);
    m_sigmaH = m_sigmaA;
    m_alphaP = GetSubEquationValue(m_rankineAngle);
    // Returned for the overburden term; m_K is filled in only if there is an overburden.
    return m_Ka;
}

// The coefficient is worked out before the pressure on the repeated pass too, so that the
// pressure never uses the coefficient's reset 0.0.
double CLateralEarthPressureFlexEqn_RW::ShowRankinePassive()
{
    m_Kp = Coefficient(m_rankineKp);
    ShowEach({m_rankineSigmaP});
    m_sigmaP = GetSubEquationValue(m_rankineSigmaP);
    m_sigmaH = m_sigmaP;
    m_alphaP = 0.0;
    return m_Kp;
}

double CLateralEarthPressureFlexEqn_RW::ShowCoulombActive()
{
    m_Ka = Coefficient(m_coulombKa);
    // Ka is not in this list, as Coefficient() has already dealt with it and listing it would show
    // it on repeated passes too.
    ShowEach({m_coulombSigmaA, m_coulombPa, m_coulombPaAngle});
    m_sigmaA = GetSubEquationValue(m_coulombSigmaA);
    m_sigmaH = m_sigmaA;
    m_Pa = GetSubEquationValue(m_coulombPa);
    m_alphaP = GetSubEquationValue(m_coulombPaAngle);
    return m_Ka;
}

// The passive resultant travels under the active one's variable too.
double CLateralEarthPressureFlexEqn_RW::ShowCoulombPassive()
{
    m_Kp = Coefficient(m_coulombKp);
    ShowEach({m_coulombSigmaP, m_coulombPp, m_coulombPpAngle});
    m_sigmaP = GetSubEquationValue(m_coulombSigmaP);
    m_sigmaH = m_sigmaP;
    m_Pa = GetSubEquationValue(m_coulombPp);
    m_alphaP = GetSubEquationValue(m_coulombPpAngle);
    return m_Kp;
}

double CLateralEarthPressureFlexEqn_RW::ShowAtRest()
{
    m_Ko = Coefficient(m_atRestKo);
    ShowEach({m_atRestSigmaH});
    m_sigmaH = GetSubEquationValue(m_atRestSigmaH);
    m_alphaP = 0.0;
    return m_Ko;
}

// The γeff line shows a second time under a submerged layer, as the analysis's report has it.
double CLateralEarthPressureFlexEqn_RW::ShowEquivalentFluid()
{
    // Below the water table the fluid pressure is scaled by γeff/γdry: H = 10, γfluid = 35, γeff =
    // 62.6 and γdry = 120 give 350·0.5217 = 182.6 instead of 350.
    CEquation* const pressure = m_belowWater != 0.0 ? static_cast<CEquation*>(m_fluidSigmaHSaturated) : m_fluidSigmaH;
    if (m_belowWater != 0.0)
        ShowEach({m_effectiveGamma});
    ShowEach({pressure});
    m_sigmaH = GetSubEquationValue(pressure);
    m_alphaP = 0.0;
    // The implied coefficient uses the dry weight even for a submerged layer: 35/120 = 0.2917. A
    // γdry of zero or less would make the division meaningless, so the overburden then counts in
    // full, with 1.0.
    return m_gammaDry > 0.0 ? m_gammaFluid / m_gammaDry : 1.0;
}

void CLateralEarthPressureFlexEqn_RW::AddOverburden(double coefficient)
{
    // Without overburden the pressure is a triangle, zero at the top and σh at the bottom.
    m_sigmaTop = 0.0;
    m_sigmaBottom = m_sigmaH;
    m_qob = GetSubEquationValue(m_overburden);
    // Written as a negation so that a NaN also returns here, as zero and negative values do. K
    // then keeps the 0.0 from the reset, and no overburden line is shown.
    if (!(m_qob > 0.0))
        return;
    CalculateSubEquation(m_overburden, true);
    m_K = coefficient;
    // The overburden acts equally over the whole layer, so the same term is added at both ends.
    // With 5 of soil above at 110, qob = 550; a coefficient of 1/3 gives 183.3, so σh = 400
    // becomes 183.3 at the top and 583.3 at the bottom.
    const double term = m_qob * coefficient;
    AddNote(FillFormula("K*q\xBBo\xBB" "b = (%s)*(%s) = %s", {F4(coefficient), Q(m_qob, SOIL_PRESSURE), Q(term, SOIL_PRESSURE)}));
    m_sigmaTop = m_sigmaTop + term;
    m_sigmaBottom = m_sigmaBottom + term;
    AddNote("\xA7s\xBBt\xBBo\xBBp = " + Q(m_sigmaTop, SOIL_PRESSURE));
    AddNote("\xA7s\xBB" "b\xBBo\xBBt\xBBt\xBBo\xBBm = " + Q(m_sigmaBottom, SOIL_PRESSURE));
}
