/*
 * Computes at-rest coefficients, lateral soil pressures, effective unit weights and overburden
 * pressure for retaining walls. Each constructor ties members to variable identifiers and marks
 * them as results or inputs; Compute then stores its result in a member, and the formula texts
 * read the same members, so they show a result only once Compute has run. Shared identifiers link
 * the equations: RWV_KO is published by the two coefficient equations and required by the at-rest
 * pressure.
 */
#include "equations/common/retwall/AtRestAndFluidEqns.h"

#include <cmath>

CAtRestKoNormallyConsolidatedSoilEqn_RW::CAtRestKoNormallyConsolidatedSoilEqn_RW()
{
    DeclareCells({{m_Ko, RWV_KO, CELL_PUBLISHED}, {m_phi, RWV_PHI, CELL_REQUIRED_INPUT}});
}

CString CAtRestKoNormallyConsolidatedSoilEqn_RW::GetFormulaText() const
{
    // The literal is split before the f because a hexadecimal escape takes in every hex digit that
    // follows; unsplit, the f would become part of the escape.
    return FillFormula("K\xBBo=1-sin(\xA7" "f) = 1-sin ((%s)) = %s", {Q(m_phi, FRICTION_ANGLE), F4(m_Ko)});
}

double CAtRestKoNormallyConsolidatedSoilEqn_RW::Compute()
{
    // std::sin takes radians, so m_phi must be in radians: 30 degrees is 0.5236 and gives 1 - 0.5
    // = 0.5. The assignment stores the result and also returns it.
    return m_Ko = 1 - std::sin(m_phi);
}

CAtRestKoNormallyConsolidatedClayEqn_RW::CAtRestKoNormallyConsolidatedClayEqn_RW()
{
    DeclareCells({{m_Ko, RWV_KO, CELL_PUBLISHED}, {m_phi, RWV_PHI, CELL_REQUIRED_INPUT}});
}

CString CAtRestKoNormallyConsolidatedClayEqn_RW::GetFormulaText() const
{
    return FillFormula("K\xBBo=0.95-sin(\xA7" "f) = 0.95-sin ((%s)) = %s", {Q(m_phi, FRICTION_ANGLE), F4(m_Ko)});
}

double CAtRestKoNormallyConsolidatedClayEqn_RW::Compute()
{
    // Lower than the soil equation by 0.05 at every angle, so 30 degrees gives 0.45.
    return m_Ko = 0.95 - std::sin(m_phi);
}

CAtRestSigma_hEqn_RW::CAtRestSigma_hEqn_RW()
{
    DeclareCells({
        {m_sigmaH, RWV_SIGMA_H, CELL_PUBLISHED},
        {m_Ko, RWV_KO, CELL_REQUIRED_INPUT},
        {m_gamma, RWV_GAMMA, CELL_REQUIRED_INPUT},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
    });
}

CString CAtRestSigma_hEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7s\xBBh=K\xBBo*\xA7g*H = (%s)*(%s)*(%s) = %s",
                       {F4(m_Ko), Q(m_gamma, UNIT_WEIGHT), Q(m_H, SOIL_DEPTH), Q(m_sigmaH, SOIL_PRESSURE)});
}

double CAtRestSigma_hEqn_RW::Compute()
{
    // The pressure grows linearly with depth: Ko 0.5, gamma 120 and H 10 give 600. Nothing is
    // converted here, so the inputs must be in matching units.
    return m_sigmaH = m_Ko * m_gamma * m_H;
}

// Needs no Ko, because the fluid unit weight already stands for the coefficient times the soil's
// unit weight.
CEFPSigma_hEqn_RW::CEFPSigma_hEqn_RW()
{
    DeclareCells({
        {m_sigmaH, RWV_SIGMA_H, CELL_PUBLISHED},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
        {m_gammaFluid, RWV_GAMMA_FLUID, CELL_REQUIRED_INPUT},
    });
}

CString CEFPSigma_hEqn_RW::GetFormulaText() const
{
    // The splits come where an escape is followed by a letter from a to f; letters such as l, u
    // and i are not hex digits and need none.
    return FillFormula("\xA7s\xBBh=H*\xA7g\xBB" "f\xBBl\xBBu\xBBi\xBB" "d = (%s)*(%s) = %s",
                       {Q(m_H, SOIL_DEPTH), Q(m_gammaFluid, UNIT_WEIGHT), Q(m_sigmaH, SOIL_PRESSURE)});
}

double CEFPSigma_hEqn_RW::Compute()
{
    return m_sigmaH = m_H * m_gammaFluid;
}

CEFPSigma_hSaturatedEqn_RW::CEFPSigma_hSaturatedEqn_RW()
{
    DeclareCells({
        {m_sigmaH, RWV_SIGMA_H, CELL_PUBLISHED},
        {m_H, RWV_H, CELL_REQUIRED_INPUT},
        {m_gammaFluid, RWV_GAMMA_FLUID, CELL_REQUIRED_INPUT},
        {m_gammaEff, RWV_GAMMA_EFF, CELL_REQUIRED_INPUT},
        {m_gammaDry, RWV_GAMMA_DRY, CELL_REQUIRED_INPUT},
    });
}

CString CEFPSigma_hSaturatedEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7s\xBBh=H*\xA7g\xBB" "f\xBBl\xBBu\xBBi\xBB" "d*{\xA7g\xBB" "e\xBB" "f\xBB" "f\xF7\xA7g\xBB"
                       "d\xBBr\xBBy} = (%s)*(%s)*{(%s)\xF7(%s)} = %s",
                       {Q(m_H, SOIL_DEPTH), Q(m_gammaFluid, UNIT_WEIGHT), Q(m_gammaEff, UNIT_WEIGHT),
                        Q(m_gammaDry, UNIT_WEIGHT), Q(m_sigmaH, SOIL_PRESSURE)});
}

double CEFPSigma_hSaturatedEqn_RW::Compute()
{
    // The ratio reduces the fluid weight for submerged soil: H 10, fluid 45, effective 60 and dry
    // 100 give 10 * 45 * 0.6 = 270. The dry unit weight is a divisor and must not be zero.
    return m_sigmaH = m_H * m_gammaFluid * (m_gammaEff / m_gammaDry);
}

CEFPBackCalculatedKEqn_RW::CEFPBackCalculatedKEqn_RW()
{
    DeclareCells({
        {m_K, RWV_K, CELL_PUBLISHED},
        {m_gammaFluid, RWV_GAMMA_FLUID, CELL_REQUIRED_INPUT},
        {m_gamma, RWV_GAMMA, CELL_REQUIRED_INPUT},
    });
}

CString CEFPBackCalculatedKEqn_RW::GetFormulaText() const
{
    return FillFormula("K={\xA7g\xBB" "f\xBBl\xBBu\xBBi\xBB" "d\xF7\xA7g} = {(%s)\xF7(%s)} = %s",
                       {Q(m_gammaFluid, UNIT_WEIGHT), Q(m_gamma, UNIT_WEIGHT), F4(m_K)});
}

double CEFPBackCalculatedKEqn_RW::Compute()
{
    // Turns the equivalent fluid weight back into a coefficient: 45 / 120 = 0.375. The soil's unit
    // weight must not be zero.
    return m_K = m_gammaFluid / m_gamma;
}

CGamma_effEqn_RW::CGamma_effEqn_RW()
{
    DeclareCells({
        {m_gammaEff, RWV_GAMMA_EFF, CELL_PUBLISHED},
        {m_gammaSat, RWV_GAMMA_SAT, CELL_REQUIRED_INPUT},
        {m_gammaW, RWV_GAMMA_W, CELL_REQUIRED_INPUT},
    });
}

CString CGamma_effEqn_RW::GetFormulaText() const
{
    return FillFormula("\xA7g\xBB" "e\xBB" "f\xBB" "f=\xA7g\xBBs\xBB" "a\xBBt-\xA7g\xBBw = (%s)-(%s) = %s",
                       {Q(m_gammaSat, UNIT_WEIGHT), Q(m_gammaW, UNIT_WEIGHT), Q(m_gammaEff, UNIT_WEIGHT)});
}

double CGamma_effEqn_RW::Compute()
{
    // The water's unit weight is taken off for buoyancy, so 125 - 62.4 leaves 62.6.
    return m_gammaEff = m_gammaSat - m_gammaW;
}

// A missing flag is a layer above the water table.
CGammaFromGamma_effEqn_RW::CGammaFromGamma_effEqn_RW()
{
    // The weights are plain inputs rather than required ones, since a layer above the water table
    // is calculated without them.
    DeclareCells({
        {m_gamma, RWV_GAMMA, CELL_BOUND | CELL_PUBLISHED},
        {m_belowWater, RWV_BELOW_WATER, CELL_INPUT, kWaterTableFlags},
        {m_gammaSat, RWV_GAMMA_SAT, CELL_INPUT},
        {m_gammaW, RWV_GAMMA_W, CELL_INPUT},
        {m_gammaEff, RWV_GAMMA_EFF, CELL_INPUT},
    });
}

double CGammaFromGamma_effEqn_RW::Compute()
{
    if (m_belowWater != 0.0) {
        // The order matters: the next line copies m_gammaEff, so the sub-equation must have run by
        // then.
        CalculateSubEquation(m_effective, true);
        m_gamma = m_gammaEff;
    } else {
        // Clears the effective weight, so that a value from an earlier calculation does not stay
        // behind for a layer above the water.
        m_gammaEff = 0.0;
    }
    // Leaves a unit weight that is already there, and supplies zero only where there is none.
    m_gamma.SetIfUnset(0.0);
    // The result is delivered in m_gamma; the returned zero is the same for both branches and is
    // not the unit weight.
    return 0.0;
}

// A missing layer above is none.
COverburdenPressureEqn_RW::COverburdenPressureEqn_RW()
{
    DeclareCells({
        {m_qob, RWV_Q_OVERBURDEN, CELL_PUBLISHED},
        {m_HAbove, RWV_H_ABOVE, CELL_INPUT},
        {m_gammaAbove, RWV_GAMMA_ABOVE, CELL_INPUT},
    });
}

CString COverburdenPressureEqn_RW::GetFormulaText() const
{
    return FillFormula("q\xBBo\xBB" "b=H\xBB" "a\xBB" "b\xBBo\xBBv\xBB" "e*\xA7g\xBB" "a\xBB" "b\xBBo\xBBv\xBB" "e = (%s)*(%s) = %s",
                       {Q(m_HAbove, SOIL_DEPTH), Q(m_gammaAbove, UNIT_WEIGHT), Q(m_qob, SOIL_PRESSURE)});
}

CString COverburdenPressureEqn_RW::GetQualifier() const
{
    return "(overburden pressure from layer above)";
}

double COverburdenPressureEqn_RW::Compute()
{
    // A layer above of height 4 and unit weight 110 gives 440, and a height of zero gives no
    // overburden.
    return m_qob = m_HAbove * m_gammaAbove;
}
