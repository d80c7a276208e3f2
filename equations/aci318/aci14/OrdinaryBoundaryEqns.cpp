#include "equations/aci318/aci14/OrdinaryBoundaryEqns.h"

#include "equations/aci318/ACI19Provisions.h"
#include "equations/common/ACI19Mode.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

#include <cmath>
#include <limits>

namespace {

// A ratio that is not finite (no boundary area, no yield strength) is not calculable.
double FiniteOrUndefined(double value)
{
    return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

C18_10_6_5aWallBoundaryRhoEqn_ACI14::C18_10_6_5aWallBoundaryRhoEqn_ACI14()
{
    DeclareCells({
        {m_rho, VAR_RHO_WB, CELL_PUBLISHED},
        {m_bars, VAR_N_BARS, CELL_REQUIRED_INPUT},
        {m_barArea, VAR_AB, CELL_REQUIRED_INPUT},
        {m_boundaryArea, VAR_AWB, CELL_REQUIRED_INPUT},
    });
}

CString C18_10_6_5aWallBoundaryRhoEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7r\xBBw\xBB" "b={n\xBB" "b\xBB" "a\xBBr\xBBs*A\xBB" "b}\xF7" "A\xBBw\xBB" "b = {(%s)*(%s)}\xF7(%s) = %s",
                       {F4(m_bars), Q(m_barArea, BAR_AREA), Q(m_boundaryArea, AREA), F4(m_rho)});
}

double C18_10_6_5aWallBoundaryRhoEqn_ACI14::Compute()
{
    m_rho = m_bars * m_barArea / m_boundaryArea;
    return FiniteOrUndefined(m_rho);
}

C18_10_6_5aWallBoundaryRhoLimitEqn_ACI14::C18_10_6_5aWallBoundaryRhoLimitEqn_ACI14()
{
    DeclareCells({
        {m_limit, VAR_RHO_WB_LIMIT, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
    });
}

CString C18_10_6_5aWallBoundaryRhoLimitEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7r\xBBw\xBB" "b\xBB_\xBBl\xBBi\xBBm\xBBi\xBBt=400/f\xBBy = 400/(%s) = %s", {Q(m_fy, STRESS), F4(m_limit)});
}

double C18_10_6_5aWallBoundaryRhoLimitEqn_ACI14::Compute()
{
    m_limit = 400.0 / m_fy;
    return FiniteOrUndefined(m_limit);
}

// The quotation marks inside the first two lines are the product's own.
double COrdinaryBoundaryElementDefinitionNEHRPEqn_ACI14::Compute()
{
    AddNote("The regions of special detailing discussed in 18.10.6.5 \"where special boundary");
    AddNote("elements are not required\" are not given a name by the ACI code, but following");
    AddNote("a convention from NEHRP documents this software will generally refer to these");
    AddNote("areas as Ordinary Boundary Elements (OBEs).");
    return 0.0;
}

C18_10_6_5aMaxTransverseSpacingEqn_ACI14::C18_10_6_5aMaxTransverseSpacingEqn_ACI14()
{
    DeclareCells({
        {m_sMax, VAR_ST_MAX, CELL_PUBLISHED},
        {m_s, VAR_ST, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_height, VAR_SECTION_HEIGHT, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_mu, VAR_MU, CELL_INPUT},
        {m_vu, VAR_VU, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
    });
}

// Within: the section lies below the controlling vertical extent (strictly).
double C18_10_6_5aMaxTransverseSpacingEqn_ACI14::Compute()
{
    CalculateSubEquation(m_extent, true);
    const bool within = m_extent->GetValue() > m_height;
    if (IsACI19ModeForACI14()) {
        RequireInput(m_fy);
        AddNote(within ? "OBEs are detailed within this distance from the wall base; Table 18.10.6.5b will be interpreted accordingly."
                       : "OBEs are not detailed within this distance from the wall base; Table 18.10.6.5b will be interpreted accordingly.");
        const TSpacingLimit limit =
            BoundaryTransverseSpacingLimit(m_fy, m_db, *GetConcDesnVarDefsQuantities()->GetBarDiameterQuantity(), within);
        AddNote(limit.text);
        m_sMax = limit.limit;
    } else if (within) {
        AddNote("OBEs are detailed within this distance from the wall base, hence the 6 in. and 6d\xBB" "b limits apply.");
        const bool barsGovern = IsSixTimesThirdAtMostSix(*this);
        AddNote(ComparisonText(FillFormula("6*d\xBB" "b = 6*(%s) = %s", {Q(m_db, BAR_DIAMETER), Q(6.0 * m_db, BAR_SPACING)}),
                               EComparisonSense::AT_MOST, barsGovern, "6"));
        m_sMax = barsGovern ? 6.0 * m_db : 6.0;
    } else {
        AddNote("OBEs are not detailed within this distance from the wall base, hence the 8 in. and 8d\xBB" "b limits apply.");
        const bool barsGovern = IsEightDbAtMostEightInches(*this);
        AddNote(EightDbVersusEightInchesText(*this, barsGovern));
        m_sMax = barsGovern ? 8.0 * m_db : 8.0;
    }
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_sMax, m_s});
    SetFormulaText(SbeTransverseSpacingCheckText(*this, passed));
    return 0.0;
}

C18_10_6_5bHorzReinfTerminationEqn_ACI14::C18_10_6_5bHorzReinfTerminationEqn_ACI14()
{
    DeclareCells({
        {m_restricted, VAR_HOOKS_REQUIRED, CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_vuSeismic, VAR_VU_SEISMIC, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_hooked, VAR_WEB_BARS_HOOKED, CELL_INPUT},
    });
}

// Only a hooked flag of exactly 1 counts as hooked.
double C18_10_6_5bHorzReinfTerminationEqn_ACI14::Compute()
{
    CalculateSubEquation(m_lambdaEqn, false);
    CalculateSubEquation(m_seismicShear, true);
    const double limit = m_lambda * m_acv * std::sqrt(m_fc);
    const bool restricted = IsVuAtLeastLambdaAcvRootFc(*this);
    AddNote(ComparisonText("V\xBBu~s = " + Q(m_vuSeismic, SHEAR_FORCE), EComparisonSense::AT_LEAST, restricted,
                           FillFormula("A\xBB" "c\xBBv*\xA7l*\xA5" "F'\xBB" "c = (%s)*(%s)*\xA5(%s) = %s",
                                       {Q(m_acv, AREA), F4(m_lambda), Q(m_fc, STRESS), Q(limit, SHEAR_FORCE)})));
    if (!restricted) {
        AddNote("Horizontal reinforcement termination restrictions do not apply");
        m_restricted = 0.0;
        ConcludeCheck(true, {m_vuSeismic, limit});
        return 0.0;
    }
    m_restricted = 1.0;
    RequireInput(m_hooked);
    ConcludeCheck(m_hooked == 1.0, {m_vuSeismic, limit});
    SetFormulaText(m_hooked == 1.0 ? "Horizontal bars terminate via hook (U stirrups also allowed)."
                                   : "Horizontal bars do not terminate in hooks or U stirrups.");
    return 0.0;
}
