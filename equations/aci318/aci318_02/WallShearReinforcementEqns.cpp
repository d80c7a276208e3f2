/*
 * Works out the shear reinforcement ratios of a wall, their least values and the largest bar
 * spacings. Each ratio has two forms, by spacing and by whole section, which share one cell id so
 * that the checks in the header serve either form. The least vertical ratio is built from two
 * candidates, eqn (11-32) and a fixed floor, which a third equation compares and then caps at the
 * horizontal ratio.
 */
#include "equations/aci318/aci318_02/WallShearReinforcementEqns.h"

#include <algorithm>

namespace {

// The least ratio of horizontal shear reinforcement and the floor of the vertical (11.10.9).
constexpr double kLeastShearRatio = 0.0025;

} // namespace

C11_10_9_2WallHorzSteelRhoEqn_ACI02::C11_10_9_2WallHorzSteelRhoEqn_ACI02()
    : CWallSteelRatioEqn({VAR_RHO_H, VAR_AV_HORZ, VAR_S2,
                          "\xA7r\xBBh={A\xBBv\xBB_\xBBh\xBBo\xBBr\xBBz~s\xF7{s\xBB" "2*t\xBBw\xBB" "a\xBBl\xBBl}} = {(%s)\xF7{(%s)*(%s)}} = %s"})
{
}

C11_10_9_2WallHorzSteelRho2Eqn_ACI02::C11_10_9_2WallHorzSteelRho2Eqn_ACI02()
    : CQuotientEqn({VAR_RHO_H, VAR_AV_HORZ_SECTION, VAR_AG_VERT_SECTION,
                    "\xA7r\xBBh=A\xBBv\xBB_\xBBh\xBBo\xBBr\xBBz/A\xBBv\xBB" "e\xBBr\xBBt\xBB_\xBBs\xBB" "e\xBB" "c\xBBt = (%s)/(%s) = %s",
                    BAR_AREA, AREA, kBareNumber})
{
}

C11_10_9_4WallVertSteelRhoEqn_ACI02::C11_10_9_4WallVertSteelRhoEqn_ACI02()
    : CWallSteelRatioEqn({VAR_RHO_N, VAR_AV_VERT, VAR_S1,
                          "\xA7r\xBBn={A\xBBv\xBB_\xBBv\xBB" "e\xBBr\xBBt~s\xF7{s\xBB" "1*t\xBBw\xBB" "a\xBBl\xBBl}} = {(%s)\xF7{(%s)*(%s)}} = %s"})
{
}

C11_10_9_4WallVertSteelRho2Eqn_ACI02::C11_10_9_4WallVertSteelRho2Eqn_ACI02()
    : CQuotientEqn({VAR_RHO_N, VAR_AV_VERT_SECTION, VAR_AG_HORZ_SECTION,
                    "\xA7r\xBBn=A\xBBv\xBB_\xBBv\xBB" "e\xBBr\xBBt/A\xBBh\xBBo\xBBr\xBBz\xBB_\xBBs\xBB" "e\xBB" "c\xBBt = (%s)/(%s) = %s",
                    BAR_AREA, AREA, kBareNumber})
{
}

C11_10_9_4Eqn11_32Eqn_ACI02::C11_10_9_4Eqn11_32Eqn_ACI02()
{
    DeclareCells({
        {m_rhoNMin, VAR_RHO_N_MIN, CELL_PUBLISHED},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_rhoH, VAR_RHO_H, CELL_REQUIRED_INPUT},
    });
}

CString C11_10_9_4Eqn11_32Eqn_ACI02::GetFormulaText() const
{
    return FillFormula("\xA7r\xBBn\xBB_\xBBm\xBBi\xBBn=0.0025+0.5*(2.5-{h\xBBw\xF7l\xBBw})*(\xA7r\xBBh-0.0025) = "
                       "0.0025+0.5*[2.5-{(%s)\xF7(%s)}]*[(%s)-0.0025] = %s",
                       {Q(m_hw, MEMBER_LENGTH), Q(m_lw, MEMBER_LENGTH), F4(m_rhoH), F4(m_rhoNMin)});
}

double C11_10_9_4Eqn11_32Eqn_ACI02::Compute()
{
    // With hw/lw = 1.5 and ρh = 0.0045 the result is 0.0025 + 0.5·1.0·0.0020 = 0.0035. For ρh
    // above 0.0025, a wall with hw/lw over 2.5 falls below 0.0025 and one under 0.5 rises above
    // ρh; neither is corrected here, because the governing equation applies the floor and the cap.
    // lw must not be zero.
    return m_rhoNMin = kLeastShearRatio + 0.5 * (2.5 - m_hw / m_lw) * (m_rhoH - kLeastShearRatio);
}

C11_10_9_2WallHorzSteelRhoLimitEqn_ACI02::C11_10_9_2WallHorzSteelRhoLimitEqn_ACI02()
    : CFixedValueEqn({VAR_RHO_H_MIN, kLeastShearRatio, "\xA7r\xBBh\xBB_\xBBm\xBBi\xBBn = %s", ""})
{
}

C11_10_9_4WallVertSteelRho0025LimitEqn_ACI02::C11_10_9_4WallVertSteelRho0025LimitEqn_ACI02()
    : CFixedValueEqn({VAR_RHO_N_MIN, kLeastShearRatio, "\xA7r\xBBn\xBB_\xBBm\xBBi\xBBn = %s", ""})
{
}

// The template's members are defined in this source file, so they are instantiated for the two
// spacing classes below; a class derived elsewhere would need its own instantiation here. The
// limit is copied, but its label and qualifier remain pointers, so they must outlive the equation,
// as string literals do.
template <int Id>
CWallShearBarSpacingLimitEqn<Id>::CWallShearBarSpacingLimitEqn(const TLimit& limit) : m_limit(limit)
{
    this->DeclareCells({
        {m_sMax, limit.sMaxId, CELL_BOUND | CELL_PUBLISHED},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_h, VAR_H, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
double CWallShearBarSpacingLimitEqn<Id>::Compute()
{
    // For lw = 60 and h = 8, the divisor 5 gives the least of 12, 24 and 18, so 12 in; the divisor
    // 3 gives the least of 20, 24 and 18, so 18 in.
    m_sMax = std::min({m_lw / m_limit.lengthDivisor, 3.0 * m_h, 18.0});
    this->SetFormulaText(m_limit.label + this->Q(m_sMax, this->BAR_SPACING));
    this->SetQualifier(m_limit.qualifier);
    return m_sMax;
}

C11_10_9_3WallHorzSteelSpacingLimitEqn_ACI02::C11_10_9_3WallHorzSteelSpacingLimitEqn_ACI02()
    : CWallShearBarSpacingLimitEqn({VAR_S2_MAX, 5.0, "s\xBB" "2\xBBm\xBB" "a\xBBx = ", "(lesser of l\xBBw/5, 3h, 18 inches)"})
{
}

C11_10_9_5WallVertSteelSpacingLimitEqn_ACI02::C11_10_9_5WallVertSteelSpacingLimitEqn_ACI02()
    : CWallShearBarSpacingLimitEqn({VAR_S1_MAX, 3.0, "s\xBB" "1\xBBm\xBB" "a\xBBx = ", "(lesser of l\xBBw/3, 3h, 18 inches)"})
{
}

// The governing value is published too, after the two candidates that its sub-equations publish,
// so that what the group keeps is the minimum this equation shows.
C11_10_9_4WallVertSteelRhoLimitEqn_ACI02::C11_10_9_4WallVertSteelRhoLimitEqn_ACI02()
{
    // Compute does not read hw and lw itself; they are the inputs of eqn (11-32).
    DeclareCells({
        {m_rhoNMin, VAR_RHO_N_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_rhoH, VAR_RHO_H, CELL_REQUIRED_INPUT},
    });
}

// A tie between (a) and (b), or an (a) that is not a number, takes (b).
double C11_10_9_4WallVertSteelRhoLimitEqn_ACI02::Compute()
{
    // Both candidates use the id VAR_RHO_N_MIN, so one cell could not hold the two for comparison;
    // their values are taken into locals instead.
    const double byEquation = GetSubEquationValue(m_eqn11_32);
    const double floor = GetSubEquationValue(m_floor);
    m_rhoNMin = byEquation > floor ? byEquation : floor;
    // The cap must follow the floor. With ρh = 0.0020 and hw/lw = 1.5, eqn (11-32) gives 0.00225,
    // the floor raises it to 0.0025 and the cap brings it down to 0.0020; in the reverse order the
    // floor would win.
    if (m_rhoNMin > m_rhoH)
        TakeValue(m_rhoNMin, m_rhoH);
    SetFormulaText("\xA7r\xBBn\xBB_\xBBm\xBBi\xBBn = " + F4(m_rhoNMin));
    SetQualifier("(greater of (a) & (b), but no greater than \xA7r\xBBh)");
    return m_rhoNMin;
}
