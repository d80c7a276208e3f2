/*
 * Runs the allowable-stress shear of MSJC 2011 as a chain of sub-equations that pass values
 * through declared cells. Fvm and Fvs come first, their sum Fv is then held to its limit, and the
 * stress check compares fv with it or the last equation turns it into a shear per length. The
 * collectors choose which formula is shown and leave their results in cells; what Compute returns
 * is not the stress.
 */
#include "equations/msjc/MSJC11ShearEqns.h"

#include "equations/common/ComparisonLines.h"

#include <cmath>

namespace {

// Three pairs of heading and formula: the upper limit, the lower limit and the line between them.
// The first two formulas take f'm and the limit, the third takes the ratio before them. At a ratio
// of 0.5 the third factor is 2 + 0.5/0.75 = 2.667, and it meets 3 at 0.25 and 2 at 1.0.
const TShearStressLimitWording kFvLimitWording = {
    "Limit of equation 2-26 applies:",
    "3*\xA5" "f'\xBBm = 3*\xA5(%s) = %s",
    "Limit of equation 2-27 applies:",
    "2*\xA5" "f'\xBBm = 2*\xA5(%s) = %s",
    "Limit interpolated between equations 2-26 and 2-27:",
    "[2+{(1.0-M\xF7{V*d})\xF7" "0.75}]*\xA5" "f'\xBBm = [2+{(1.0-(%s))\xF7" "0.75}]*\xA5(%s) = %s",
};

} // namespace

C2_3_6_1ShearFvmEqn_MSJC11::C2_3_6_1ShearFvmEqn_MSJC11()
{
    DeclareCells({
        {m_fvm, MVAR_FVM_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_m, MVAR_M, CELL_REQUIRED_INPUT},
        {m_v, MVAR_V, CELL_REQUIRED_INPUT},
        {m_d, MVAR_D, CELL_REQUIRED_INPUT},
        {m_specialWall, MVAR_SPECIAL_SHEAR_WALL, CELL_INPUT, kSwitchValues},
        {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
        {m_p, MVAR_P, CELL_INPUT},
        {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
    });
}

double C2_3_6_1ShearFvmEqn_MSJC11::Compute()
{
    // The absolute value serves the choice of form only; the full equations work out M/(V·d) again
    // from the cells. At exactly +1.0 the full form is chosen, and both forms give the same
    // factor, 4.0 − 1.75 = 2.25.
    const double ratio = std::fabs(m_m / (m_v * m_d));
    const bool limited = ratio > 1.0;
    if (IsSwitchOn(m_specialWall)) {
        AddNote("Use equation 2-29 for specially reinforced masonry shear wall:");
        ShowChosen(limited ? m_specialLimitedEqn : m_specialFullEqn, m_fvm);
    } else {
        ShowChosen(limited ? m_limitedEqn : m_fullEqn, m_fvm);
    }
    if (limited)
        AddNote("   with term M/Vd limited to 1.0");
    // A zero V·d makes the ratio infinite or NaN. The limited form picked for an infinite ratio
    // reads neither V nor d and would still give a number, so the ratio itself has to be tested
    // here.
    return UndefinedUnlessFinite(ratio);
}

C2_3_6_1_5ShearFvsEqn_MSJC11::C2_3_6_1_5ShearFvsEqn_MSJC11()
{
    // d, An and s are not marked as required, because without shear reinforcement eqn 2-30 is not
    // run.
    DeclareCells({
        {m_fvs, MVAR_FVS_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_fs, MVAR_FS, CELL_BOUND},
        {m_avProv, MVAR_AV_PROV, CELL_INPUT},
        {m_d, MVAR_D, CELL_INPUT},
        {m_an, MVAR_AN, CELL_INPUT},
        {m_s, MVAR_S, CELL_INPUT},
        {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
    });
}

double C2_3_6_1_5ShearFvsEqn_MSJC11::Compute()
{
    // Fs must be worked out before eqn 2-30, which reads it from its cell.
    CalculateSubEquation(m_fsEqn, false);
    // Setting zero directly avoids the division by An·s.
    if (m_avProv == 0.0) {
        m_fvs = 0.0;
        AddNote(Labelled(MVAR_FVS_ALLOW, m_fvs) + "     ...no shear reinforcement");
    } else {
        ShowChosen(m_fvsEqn, m_fvs);
    }
    return 0.0;
}

C2_3_6_1_2ShearFvEqn_MSJC11::C2_3_6_1_2ShearFvEqn_MSJC11()
{
    DeclareCells({
        {m_fv, MVAR_FV_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_m, MVAR_M, CELL_REQUIRED_INPUT},
        {m_v, MVAR_V, CELL_REQUIRED_INPUT},
        {m_d, MVAR_D, CELL_REQUIRED_INPUT},
        {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
        {m_fvm, MVAR_FVM_ALLOW, CELL_REQUIRED_INPUT},
        {m_fvs, MVAR_FVS_ALLOW, CELL_REQUIRED_INPUT},
    });
}

double C2_3_6_1_2ShearFvEqn_MSJC11::Compute()
{
    // The sum has to be in m_fv before the limit is applied to it. With f'm 1600 and a ratio of
    // 1.0 the limit is 2·40 = 80, so a sum of 90 is held to 80 and a sum of 70 stays.
    ShowChosen(m_sumEqn, m_fv);
    const double ratio = m_m / (m_v * m_d);
    const CString ratioText = FillFormula("{M\xF7{V*d}} = {(%s)\xF7{(%s)*(%s)}} = %s",
                                          {Shown(MVAR_M, m_m), Shown(MVAR_V, m_v), Shown(MVAR_D, m_d), F4(ratio)});
    HoldToShearStressLimit(m_fv, ratio, ratioText, m_fpm, kFvLimitWording);
    return UndefinedUnlessFinite(ratio);
}

C2_3_6_1ShearStressCheckEqn_MSJC11::C2_3_6_1ShearStressCheckEqn_MSJC11()
{
    DeclareCells({
        {m_fvAllow, MVAR_FV_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_fvm, MVAR_FVM_ALLOW, CELL_BOUND},
        {m_fvs, MVAR_FVS_ALLOW, CELL_BOUND},
        {m_fs, MVAR_FS, CELL_BOUND},
        {m_fv, MVAR_FV, CELL_REQUIRED_INPUT},
        {m_m, MVAR_M, CELL_INPUT},
        {m_v, MVAR_V, CELL_INPUT},
        {m_d, MVAR_D, CELL_INPUT},
        {m_fpm, MVAR_FPM, CELL_INPUT},
        {m_specialWall, MVAR_SPECIAL_SHEAR_WALL, CELL_INPUT, kSwitchValues},
        {m_p, MVAR_P, CELL_INPUT},
        {m_an, MVAR_AN, CELL_INPUT},
        {m_avProv, MVAR_AV_PROV, CELL_INPUT},
        {m_s, MVAR_S, CELL_INPUT},
        {m_fy, MVAR_FY, CELL_INPUT},
    });
}

double C2_3_6_1ShearStressCheckEqn_MSJC11::Compute()
{
    // No stress means no V, and M/(V·d) would then be undefined, so the sub-equations are skipped.
    // Fv is set to 0 here and is no real allowable stress in this case.
    if (m_fv == 0.0) {
        SetFormulaText("There is zero applied shear force in this load case");
        m_fvAllow = 0.0;
        ConcludeCheck(true, {});
        return 0.0;
    }
    // The order matters: the third equation needs the Fvm and Fvs that the first two leave in the
    // cells.
    ShowEach({m_fvmEqn, m_fvsEqn, m_fvAllowEqn});
    // Equality passes. The verdict is taken first because the comparison text below is worded by
    // it.
    const bool passed = ConcludeCheck(m_fvAllow >= m_fv, {m_fv, m_fvAllow});
    SetFormulaText(ComparisonText(Labelled(MVAR_FV, m_fv), EComparisonSense::AT_MOST, passed, Labelled(MVAR_FV_ALLOW, m_fvAllow)));
    return 0.0;
}

C2_3_6_1AllowableShearStressCheckEqn_MSJC11::C2_3_6_1AllowableShearStressCheckEqn_MSJC11()
{
    DeclareCells({
        {m_fvm, MVAR_FVM_ALLOW, CELL_BOUND},
        {m_fvs, MVAR_FVS_ALLOW, CELL_BOUND},
        {m_fs, MVAR_FS, CELL_BOUND},
        {m_fvAllow, MVAR_FV_ALLOW, CELL_BOUND},
        {m_vAllow, MVAR_V_ALLOW_PER_LENGTH, CELL_BOUND},
        {m_m, MVAR_M, CELL_INPUT},
        {m_v, MVAR_V, CELL_INPUT},
        {m_d, MVAR_D, CELL_INPUT},
        {m_specialWall, MVAR_SPECIAL_SHEAR_WALL, CELL_INPUT, kSwitchValues},
        {m_fpm, MVAR_FPM, CELL_INPUT},
        {m_p, MVAR_P, CELL_INPUT},
        {m_an, MVAR_AN, CELL_INPUT},
        {m_avProv, MVAR_AV_PROV, CELL_INPUT},
        {m_s, MVAR_S, CELL_INPUT},
        {m_fy, MVAR_FY, CELL_INPUT},
    });
}

// Each step reads what the steps before it left in the cells, and Vallow,pl comes last because it
// needs the limited Fv. Nothing is compared, so there is no early exit for zero shear: V must be
// other than zero for M/(V·d) to be finite.
double C2_3_6_1AllowableShearStressCheckEqn_MSJC11::Compute()
{
    ShowEach({m_fvmEqn, m_fvsEqn, m_fvAllowEqn, m_vAllowEqn});
    return 0.0;
}
