#include "equations/aci318/aci318_02/SeismicWallEqns.h"

#include <cmath>
#include <limits>

namespace {

// The least web ratio of a special wall (21.7.2.1).
constexpr double kSeismicWebRatio = 0.0025;

} // namespace

C21_7_2_1ShearLimit21_7_2_1Eqn_ACI02::C21_7_2_1ShearLimit21_7_2_1Eqn_ACI02()
{
    DeclareCells({
        {m_limit, VAR_SEISMIC_SHEAR_LIMIT, CELL_PUBLISHED},
        {m_acv, VAR_ACV, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
    });
}

CString C21_7_2_1ShearLimit21_7_2_1Eqn_ACI02::GetFormulaText() const
{
    return FillFormula("limit_21_7_2_1=A\xBB" "c\xBBv*\xA5" "F'\xBB" "c = (%s)*\xA5(%s) = %s",
                       {Q(m_acv, AREA), Q(m_fc, STRESS), Q(m_limit, SHEAR_FORCE)});
}

double C21_7_2_1ShearLimit21_7_2_1Eqn_ACI02::Compute()
{
    return m_limit = m_acv * std::sqrt(m_fc);
}

C21_7_2_1WallMinVertRhoSeismicEqn_ACI02::C21_7_2_1WallMinVertRhoSeismicEqn_ACI02()
    : CFixedValueEqn({VAR_RHO_N_MIN, kSeismicWebRatio, "\xA7r\xBBn\xBB_\xBBm\xBBi\xBBn = %s", ""})
{
}

C21_7_2_1WallMinHorzRhoSeismicEqn_ACI02::C21_7_2_1WallMinHorzRhoSeismicEqn_ACI02()
    : CFixedValueEqn({VAR_RHO_H_MIN, kSeismicWebRatio, "\xA7r\xBBh\xBB_\xBBm\xBBi\xBBn = %s", ""})
{
}

C21_7_2_2TwoCurtainCheckEqn_ACI02::C21_7_2_2TwoCurtainCheckEqn_ACI02()
{
    DeclareCells({
        {m_required, VAR_CURTAINS_REQUIRED, CELL_BOUND | CELL_PUBLISHED},
        {m_vu, VAR_VU, CELL_INPUT},
        {m_provided, VAR_CURTAINS_PROVIDED, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT},
    });
}

// Outside a special wall nothing is shown and nothing decided. The note keeps the plain "<="
// of the product; a value that is not a number makes the check not calculable.
double C21_7_2_2TwoCurtainCheckEqn_ACI02::Compute()
{
    if (m_specialWall == 0.0) {
        m_required = 0.0;
        return 0.0;
    }
    RequireInput(m_vu);
    RequireInput(m_provided);
    RequireInput(m_acv);
    RequireInput(m_fc);
    const double limit = 2.0 * m_acv * std::sqrt(m_fc);
    const bool twoRequired = m_vu > limit;
    AddNote("V\xBBu = " + Q(m_vu, SHEAR_FORCE) + (twoRequired ? "    >    " : "    <=    ") +
            FillFormula("2*A\xBB" "c\xBBv*\xA5" "F'\xBB" "c = 2*(%s)*\xA5(%s) = %s", {Q(m_acv, AREA), Q(m_fc, STRESS), Q(limit, SHEAR_FORCE)}));
    if (twoRequired) {
        SetFormulaText("(two curtains required per 21.7.2.2)");
        m_required = 2.0;
    } else {
        SetFormulaText("(two curtains not required per 21.7.2.2)");
        m_required = 1.0;
    }
    ConcludeCheck(IsThirdValueAtLeastFirst(*this), {m_provided, m_required, m_vu, limit});
    return 0.0;
}

C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI02::C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI02()
    : CWallShearLimitOfEqn21_7Eqn({VAR_RHO_N, "V\xBBn\xBB_\xBBm\xBB" "a\xBBx=A\xBB" "c\xBBv*(\xA7" "a\xBB" "c*\xA5" "F'\xBB" "c+\xA7r\xBBn*f\xBBy) = "
                                              "(%s)*[(%s)*\xA5(%s)+(%s)*(%s)] = %s"})
{
}

C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI02::C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI02()
{
    DeclareCells({
        {m_alphaC, VAR_ALPHA_C, CELL_BOUND},
        {m_limit, VAR_VN_MAX, CELL_BOUND},
        {m_vn, VAR_VN, CELL_INPUT | CELL_PUBLISHED},
        {m_chapter11, VAR_CHAPTER_11_WITH_SEISMIC, CELL_REQUIRED_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_rhoN, VAR_RHO_N, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
    });
}

// Where only the chapter 21 strength counts Vn is no input: it starts above any limit, and a
// limit that is not finite leaves no strength (the value is then not a number).
double C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI02::Compute()
{
    const bool chapter21Only = m_chapter11 == 0.0 && m_specialWall != 0.0;
    if (chapter21Only)
        m_vn = kNoChapter11Strength;
    else
        RequireInput(m_vn);
    ShowEach({m_alphaCEqn, m_limitEqn});
    CompareWithLimit(m_vn, m_limit, m_specialWall, "21.7.4.1", EOrdinaryWall::SAY_NOT_APPLIED);
    if (chapter21Only && !std::isfinite(m_limit))
        return std::numeric_limits<double>::quiet_NaN();
    return 0.0;
}

C21_7_4_4WallMaxShearCapacityLimitedBy21_7_4_4Eqn_ACI02::C21_7_4_4WallMaxShearCapacityLimitedBy21_7_4_4Eqn_ACI02()
{
    DeclareCells({
        {m_limit, VAR_VN_MAX2, CELL_BOUND},
        {m_vn, VAR_VN, CELL_REQUIRED_INPUT | CELL_PUBLISHED},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
    });
}

double C21_7_4_4WallMaxShearCapacityLimitedBy21_7_4_4Eqn_ACI02::Compute()
{
    CalculateSubEquation(m_limitEqn, true);
    CompareWithLimit(m_vn, m_limit, m_specialWall, "21.7.4.4", EOrdinaryWall::SAY_NOT_APPLIED);
    return 0.0;
}

C21_7_4_3Rho_nvsrho_hcheckEqn_ACI02::C21_7_4_3Rho_nvsrho_hcheckEqn_ACI02()
{
    DeclareCells({
        {m_hw, VAR_HW, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT},
        {m_rhoN, VAR_RHO_N, CELL_INPUT},
        {m_rhoH, VAR_RHO_H, CELL_INPUT},
    });
}

// A ratio that is not a number (no wall length) runs no check.
double C21_7_4_3Rho_nvsrho_hcheckEqn_ACI02::Compute()
{
    if (m_specialWall == 0.0) {
        AddNote("~");
        return 0.0;
    }
    RequireInput(m_hw);
    RequireInput(m_lw);
    const double ratio = m_hw / m_lw;
    AddNote(FillFormula("h\xBBw/l\xBBw = (%s)/(%s) = %s", {Q(m_hw, MEMBER_LENGTH), Q(m_lw, MEMBER_LENGTH), F4(ratio)}));
    if (ratio <= 2.0) {
        CalculateSubEquation(m_check, true);
        SetQualifier("(ACI 21.7.4.3)");
    } else {
        AddNote("h\xBBw/l\xBBw exceeded 2.0, so check of 21.7.4.3 (21.9.4.3 in 08/11) not performed");
    }
    return 0.0;
}

C21_7_5_2WallEffectiveFlangeWidthEqn_ACI02::C21_7_5_2WallEffectiveFlangeWidthEqn_ACI02()
{
    DeclareCells({
        {m_beff, VAR_FLANGE_EXTENSION_COPY, CELL_BOUND | CELL_PUBLISHED},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
    });
}

double C21_7_5_2WallEffectiveFlangeWidthEqn_ACI02::Compute()
{
    const double overhang = 0.25 * m_hw - 0.1 * m_lw;
    if (overhang > m_bw)
        m_beff = m_bw;
    else
        m_beff = overhang;
    SetFormulaText("b\xBB" "e\xBB" "f\xBB" "f = " + Q(m_beff, MEMBER_LENGTH));
    SetQualifier("(h\xBBw/4, but no more than actual b\xBBw)");
    return 0.0;
}
