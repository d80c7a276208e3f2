#include "equations/aci318/aci318_08/SpecialWallEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

#include <algorithm>
#include <cmath>

C21_6_4_3cSBEsoEqn_ACI08::C21_6_4_3cSBEsoEqn_ACI08()
{
    DeclareCells({
        {m_so, VAR_SO, CELL_PUBLISHED},
        {m_hx, VAR_HX_LEGS, CELL_REQUIRED_INPUT},
    });
}

CString C21_6_4_3cSBEsoEqn_ACI08::GetFormulaText() const
{
    return FillFormula("s\xBBo=4+({14-h\xBBx}\xF7" "3) = 4+[{14-(%s)}\xF7" "3] = %s", {Q(m_hx, BAR_SPACING), Q(m_so, BAR_SPACING)});
}

double C21_6_4_3cSBEsoEqn_ACI08::Compute()
{
    return m_so = std::clamp(4.0 + (14.0 - m_hx) / 3.0, 4.0, 6.0);
}

C21_9_4_1WallMaxShearCapacityCh21Eqn_ACI08::C21_9_4_1WallMaxShearCapacityCh21Eqn_ACI08()
{
    DeclareCells({
        {m_limit, VAR_VN_MAX, CELL_PUBLISHED},
        {m_acv, VAR_ACV, CELL_REQUIRED_INPUT},
        {m_alphaC, VAR_ALPHA_C, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_rhoT, VAR_RHO_T, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
    });
}

CString C21_9_4_1WallMaxShearCapacityCh21Eqn_ACI08::GetFormulaText() const
{
    return FillFormula("V\xBBn\xBB_\xBBm\xBB" "a\xBBx=A\xBB" "c\xBBv*(\xA7" "a\xBB" "c*\xA7l*\xA5" "F'\xBB" "c+\xA7r\xBBt*f\xBBy) = "
                       "(%s)*[(%s)*(%s)*\xA5(%s)+(%s)*(%s)] = %s",
                       {Q(m_acv, AREA), F4(m_alphaC), F4(m_lambda), Q(m_fc, STRESS), F4(m_rhoT), Q(m_fy, STRESS), Q(m_limit, SHEAR_FORCE)});
}

double C21_9_4_1WallMaxShearCapacityCh21Eqn_ACI08::Compute()
{
    return m_limit = m_acv * (m_alphaC * m_lambda * std::sqrt(m_fc) + m_rhoT * m_fy);
}

C21_9_2_2TwoCurtainCheckEqn_ACI08::C21_9_2_2TwoCurtainCheckEqn_ACI08()
{
    DeclareCells({
        {m_required, VAR_CURTAINS_REQUIRED, CELL_BOUND | CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_vu, VAR_VU, CELL_INPUT},
        {m_provided, VAR_CURTAINS_PROVIDED, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT},
    });
}

// Outside a special wall nothing is shown and nothing decided. The note keeps the plain "<="
// of the product; a value that is not a number makes the check not calculable.
double C21_9_2_2TwoCurtainCheckEqn_ACI08::Compute()
{
    if (m_specialWall == 0.0) {
        m_required = 0.0;
        return 0.0;
    }
    for (const CGuardedDouble* input : {&m_vu, &m_provided, &m_acv, &m_fc})
        RequireInput(*input);
    CalculateSubEquation(m_lambdaEqn, true);
    const double limit = (m_acv + m_acv) * m_lambda * std::sqrt(m_fc);
    const bool twoRequired = IsTwoCurtainsRequired(*this);
    AddNote("V\xBBu = " + Q(m_vu, SHEAR_FORCE) + (twoRequired ? "    >    " : "    <=    ") +
            FillFormula("2*A\xBB" "c\xBBv*\xA7l*\xA5" "F'\xBB" "c = 2*(%s)*(%s)*\xA5(%s) = %s",
                        {Q(m_acv, AREA), F4(m_lambda), Q(m_fc, STRESS), Q(limit, SHEAR_FORCE)}));
    SetFormulaText(twoRequired ? "(two curtains required per 21.9.2.2)" : "(two curtains not required per 21.9.2.2)");
    m_required = twoRequired ? 2.0 : 1.0;
    ConcludeCheck(IsFourthValueAtLeastFirst(*this), {m_provided, m_required, m_vu, limit});
    return 0.0;
}

C21_9_6_4cSBEMaxTieSpacingEqn_ACI08::C21_9_6_4cSBEMaxTieSpacingEqn_ACI08()
{
    DeclareCells({
        {m_sMax, VAR_S_TIE_MAX, CELL_PUBLISHED},
        {m_leastDimension, VAR_LEAST_DIMENSION, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_so, VAR_SO, CELL_REQUIRED_INPUT},
    });
}

// A third of the least dimension wins only where it is strictly the least, 6·db wins over an
// equal so, and so every other tie.
double C21_9_6_4cSBEMaxTieSpacingEqn_ACI08::Compute()
{
    const double third = m_leastDimension / 3.0;
    const double sixDb = 6.0 * m_db;
    if (sixDb > third && m_so > third) {
        m_sMax = third;
        SetQualifier("(1/3 least dimension, controlled over 6d\xBB" "b and s\xBBo)");
    } else if (m_so > sixDb) {
        m_sMax = sixDb;
        SetQualifier("(6d\xBB" "b, controlled over 1/3 least dimension and s\xBBo)");
    } else {
        m_sMax = m_so;
        SetQualifier("(s\xBBo, controlled over 1/3 least dimension and 6d\xBB" "b)");
    }
    SetFormulaText("s\xBBt\xBBi\xBB" "e\xBB_\xBBm\xBB" "a\xBBx = " + Q(m_sMax, BAR_SPACING));
    return m_sMax;
}

C21_9_6_5aMaxTransverseSpacingEqn_ACI08::C21_9_6_5aMaxTransverseSpacingEqn_ACI08()
{
    DeclareCells({
        {m_sMax, VAR_ST_MAX, CELL_PUBLISHED},
        {m_s, VAR_ST, CELL_REQUIRED_INPUT},
    });
}

double C21_9_6_5aMaxTransverseSpacingEqn_ACI08::Compute()
{
    m_sMax = 8.0;
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_s});
    SetFormulaText(ComparisonText("s~t = " + Q(m_s, BAR_SPACING), EComparisonSense::AT_MOST, passed,
                                  "s~t\xBBm\xBB" "a\xBBx = " + Q(m_sMax, BAR_SPACING)));
    return 0.0;
}

C21_9_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI08::C21_9_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI08()
{
    DeclareCells({
        {m_detailingRequired, VAR_BOUNDARY_DETAILING_REQUIRED, CELL_BOUND | CELL_PUBLISHED},
        {m_rho, VAR_RHO_WB, CELL_BOUND},
        {m_rhoLimit, VAR_RHO_WB_LIMIT, CELL_BOUND},
        {m_sMax, VAR_ST_MAX, CELL_BOUND},
        {m_hxMax, VAR_HX_MAX, CELL_BOUND},
        {m_lengthMin, VAR_L_BE_MIN, CELL_BOUND},
        {m_hooksRequired, VAR_HOOKS_REQUIRED, CELL_BOUND},
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_st, VAR_ST, CELL_INPUT},
        {m_bars, VAR_N_BARS, CELL_INPUT},
        {m_barArea, VAR_AB, CELL_INPUT},
        {m_boundaryArea, VAR_AWB, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_hx, VAR_HX_LEGS, CELL_INPUT},
        {m_c, VAR_C_NA, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_length, VAR_L_BE, CELL_INPUT},
        {m_vuSeismic, VAR_VU_SEISMIC, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_hooked, VAR_WEB_BARS_HOOKED, CELL_INPUT},
    });
}

// The ratio's comparison decides; a ratio that is not a number leaves the detailing required.
double C21_9_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI08::Compute()
{
    AddNote("21.9.6.5(a):");
    ShowEach({m_rhoEqn, m_rhoLimitEqn});
    const bool withinLimit = IsSecondValueAtMostThird(*this);
    AddNote(ComparisonText("\xA7r\xBBw\xBB" "b = " + F4(m_rho), EComparisonSense::AT_MOST, withinLimit,
                           "\xA7r\xBBw\xBB" "b\xBB_\xBBl\xBBi\xBBm\xBBi\xBBt = " + F4(m_rhoLimit)));
    if (withinLimit) {
        AddNote("Therefore 21.6.4.2 and 21.9.6.4(a) need not be satisfied");
        m_detailingRequired = 0.0;
    } else {
        AddNote("Therefore 21.6.4.2 and 21.9.6.4(a) must be satisfied, along with 8 in. max spacing.");
        m_detailingRequired = 1.0;
        AddNote("s~t = " + Q(m_st, BAR_SPACING) + "    (longitudinal spacing of transverse reinforcement at the boundary)");
        CalculateSubEquation(m_spacing, true);
        AddNote("21.6.4.2:");
        ShowEach({m_tieType, m_tieSpacing});
        AddNote("21.9.6.4(a):");
        ShowEach({m_lengthMinEqn, m_lengthCheck});
    }
    AddNote("21.9.6.5(b):");
    CalculateSubEquation(m_termination, true);
    return 0.0;
}

C21_9_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI08::C21_9_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI08()
    : CSpecialWallShearLimitEqn("21.9.4.1")
{
    DeclareCells({{m_lambda, VAR_LAMBDA, CELL_INPUT}});
}
