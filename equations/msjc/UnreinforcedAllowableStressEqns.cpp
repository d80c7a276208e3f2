#include "equations/msjc/UnreinforcedAllowableStressEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/msjc/MasonrySwitches.h"

C2_2_5_2_cvEqn_MSJC02::C2_2_5_2_cvEqn_MSJC02()
{
    DeclareCells({
        {m_v, MVAR_V_TERM, CELL_BOUND | CELL_PUBLISHED},
        {m_runningBond, MVAR_RUNNING_BOND, CELL_INPUT, kSwitchValues},
        {m_grouted, MVAR_SOLIDLY_GROUTED, CELL_INPUT, kSwitchValues},
        {m_openEnds, MVAR_OPEN_END_UNITS, CELL_INPUT, kSwitchValues},
    });
}

double C2_2_5_2_cvEqn_MSJC02::Compute()
{
    m_v = IsSwitchOn(m_runningBond) && IsSwitchOn(m_grouted) ? 60.0 : 37.0;
    return 0.0;
}

C2_2_3_1BucklingCheckEqn2_11Eqn_MSJC02::C2_2_3_1BucklingCheckEqn2_11Eqn_MSJC02()
{
    DeclareCells({
        {m_pe, MVAR_PE, CELL_BOUND | CELL_PUBLISHED},
        {m_pi, MVAR_PI, CELL_BOUND},
        {m_em, MVAR_EM, CELL_BOUND},
        {m_p, MVAR_P, CELL_REQUIRED_INPUT},
        {m_i, MVAR_I, CELL_INPUT},
        {m_h, MVAR_H, CELL_INPUT},
        {m_e, MVAR_E, CELL_INPUT},
        {m_r, MVAR_R, CELL_INPUT},
        {m_clay, MVAR_CLAY_UNITS, CELL_INPUT},
        {m_fm, MVAR_FPM, CELL_INPUT},
    });
}

double C2_2_3_1BucklingCheckEqn2_11Eqn_MSJC02::Compute()
{
    CalculateSubEquation(m_piEqn, false);
    CalculateSubEquation(m_emEqn, false);
    CalculateSubEquation(m_peEqn, true);
    if (m_pe < 0.0) {
        m_pe = 0.0;
        AddNote("     negative value, take P\xBB" "e as zero");
    }
    const double quarter = 0.25 * m_pe;
    // An infinitely stiff member does not buckle: only P need be finite.
    const bool passed = ConcludeCheck(quarter >= m_p, {m_p});
    SetFormulaText(ComparisonText(Labelled(MVAR_P, m_p), EComparisonSense::AT_MOST, passed,
                                  FillFormula("P\xBB" "e/4 = (%s)/4 = %s", {Q(m_pe, AXIAL_FORCE), Q(quarter, AXIAL_FORCE)})));
    return 0.0;
}

C2_2_3_1CombinedStressCheckEqn_MSJC02::C2_2_3_1CombinedStressCheckEqn_MSJC02()
{
    DeclareCells({
        {m_sum, MVAR_UNITY_SUM, CELL_BOUND | CELL_PUBLISHED},
        {m_limit, MVAR_UNITY_LIMIT, CELL_BOUND | CELL_PUBLISHED},
        {m_faAllow, MVAR_FA_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_fa, MVAR_FA, CELL_BOUND},
        {m_fb, MVAR_FB, CELL_BOUND},
        {m_fbAllow, MVAR_FB_ALLOW, CELL_BOUND},
        {m_h, MVAR_H, CELL_REQUIRED_INPUT},
        {m_r, MVAR_R, CELL_REQUIRED_INPUT},
        {m_p, MVAR_P, CELL_INPUT},
        {m_a, MVAR_A, CELL_INPUT},
        {m_m, MVAR_M, CELL_INPUT},
        {m_sc, MVAR_SC, CELL_INPUT},
        {m_fm, MVAR_FPM, CELL_INPUT},
    });
}

double C2_2_3_1CombinedStressCheckEqn_MSJC02::Compute()
{
    ShowEach({m_faEqn, m_fbEqn});
    const bool lowSlenderness = 99.0 >= m_h / m_r;
    AddNote(SlendernessNote(m_h, m_r));
    ShowEach({lowSlenderness ? m_faLowEqn : m_faHighEqn, m_fbAllowEqn});
    m_sum = m_fa / m_faAllow + m_fb / m_fbAllow;
    m_limit = 1.0;
    const bool passed = ConcludeCheck(IsFirstValueAtMostSecond(*this), {m_sum});
    SetFormulaText(ComparisonText(
        FillFormula("{f\xBB" "a\xF7" "F\xBB" "a}+{f\xBB" "b\xF7" "F\xBB" "b} = {(%s)\xF7(%s)}+{(%s)\xF7(%s)} = %s",
                    {Q(m_fa, STRESS), Q(m_faAllow, STRESS), Q(m_fb, STRESS), Q(m_fbAllow, STRESS), F4(m_sum)}),
        EComparisonSense::AT_MOST, passed, "1"));
    return 0.0;
}

C2_2_3_2FlexuralTensionCheckEqn_MSJC02::C2_2_3_2FlexuralTensionCheckEqn_MSJC02()
{
    DeclareCells({
        {m_fbt, MVAR_FBT, CELL_BOUND | CELL_PUBLISHED},
        {m_ft, MVAR_FT, CELL_BOUND | CELL_PUBLISHED},
        {m_fbtAllow, MVAR_FBT_ALLOW, CELL_REQUIRED_INPUT},
        {m_m, MVAR_M, CELL_INPUT},
        {m_st, MVAR_ST, CELL_INPUT},
        {m_p, MVAR_P, CELL_INPUT},
        {m_a, MVAR_A, CELL_INPUT},
    });
}

double C2_2_3_2FlexuralTensionCheckEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_ftEqn, true);
    if (m_ft < 0.0) {
        AddNote("   Negative value indicates compression.....set f\xBBt=0");
        m_ft = 0.0;
    }
    const bool passed = ConcludeCheck(IsSecondValueAtMostThird(*this), {m_ft, m_fbtAllow});
    SetFormulaText(
        ComparisonText(Labelled(MVAR_FT, m_ft), EComparisonSense::AT_MOST, passed, Labelled(MVAR_FBT_ALLOW, m_fbtAllow)));
    m_fbt = m_ft;
    return 0.0;
}

C2_2_3_2FlexuralTensionCheckForShearWallEqn_MSJC02::C2_2_3_2FlexuralTensionCheckForShearWallEqn_MSJC02()
{
    DeclareCells({
        {m_fbtAllow, MVAR_FBT_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_fbt, MVAR_FBT, CELL_BOUND | CELL_PUBLISHED},
        {m_ft, MVAR_FT, CELL_BOUND},
        {m_m, MVAR_M, CELL_INPUT},
        {m_st, MVAR_ST, CELL_INPUT},
        {m_p, MVAR_P, CELL_INPUT},
        {m_a, MVAR_A, CELL_INPUT},
    });
}

double C2_2_3_2FlexuralTensionCheckForShearWallEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_ftEqn, true);
    const bool passed = ConcludeCheck(0.0 >= m_ft, {m_ft});
    SetFormulaText(ComparisonText(Labelled(MVAR_FT, m_ft), EComparisonSense::AT_MOST, passed, "0"));
    AddNote("(no flexural tension allowed from in-plane moments)");
    m_fbtAllow = 0.0;
    m_fbt = m_ft;
    return 0.0;
}

C2_2_4AxialTensionCheckEqn_MSJC02::C2_2_4AxialTensionCheckEqn_MSJC02()
{
    DeclareCells({{m_allowed, MVAR_AXIAL_TENSION_ALLOWED, CELL_BOUND | CELL_PUBLISHED}, {m_t, MVAR_T_TENSION, CELL_REQUIRED_INPUT}});
}

double C2_2_4AxialTensionCheckEqn_MSJC02::Compute()
{
    const bool passed = ConcludeCheck(IsSecondValueAtMostZero(*this), {m_t});
    SetFormulaText(ComparisonText(Labelled(MVAR_T_TENSION, m_t), EComparisonSense::AT_MOST, passed, "0"));
    SetQualifier("(no axial tension allowed)");
    m_allowed = m_t == 0.0 ? 1e-07 : 0.0;
    return 0.0;
}

C2_2_5InPlaneShearCheckEqn_MSJC02::C2_2_5InPlaneShearCheckEqn_MSJC02()
{
    DeclareCells({
        {m_fvAllow, MVAR_FV_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_fv, MVAR_FV, CELL_BOUND},
        {m_v, MVAR_V_TERM, CELL_BOUND},
        {m_fm, MVAR_FPM, CELL_REQUIRED_INPUT},
        {m_nv, MVAR_NV, CELL_INPUT},
        {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
        {m_runningBond, MVAR_RUNNING_BOND, CELL_INPUT},
        {m_grouted, MVAR_SOLIDLY_GROUTED, CELL_INPUT},
        {m_openEnds, MVAR_OPEN_END_UNITS, CELL_INPUT},
        {m_shear, MVAR_V, CELL_INPUT},
    });
}

double C2_2_5InPlaneShearCheckEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_vEqn, false);
    CalculateSubEquation(m_fvEqn, true);
    const double rootLimit = 1.5 * std::sqrt(static_cast<double>(m_fm));
    const double frictionLimit = m_v + 0.45 * (m_nv / m_an);
    AddNote(FillFormula("1.5*\xA5" "f'\xBBm = 1.5*\xA5(%s) = %s", {Q(m_fm, STRESS), Q(rootLimit, STRESS)}));
    AddNote(FillFormula("v+0.45*(N\xBBv/A\xBBn) = (%s)+0.45*[(%s)/(%s)] = %s",
                        {Q(m_v, STRESS), Q(m_nv, AXIAL_FORCE), Q(m_an, AREA), Q(frictionLimit, STRESS)}));
    if (frictionLimit >= rootLimit)
        m_fvAllow = 120.0 >= rootLimit ? rootLimit : 120.0;
    else
        m_fvAllow = 120.0 >= frictionLimit ? frictionLimit : 120.0;
    const bool groutedOpenEnds = IsSwitchOn(m_grouted) && IsSwitchOn(m_openEnds);
    if (!IsSwitchOn(m_runningBond) && !groutedOpenEnds && m_fvAllow > 15.0) {
        m_fvAllow = 15.0;
        AddNote("F\xBBv limited to 15 psi (other than running bond, other than grouted open end units)");
    }
    AddNote(Labelled(MVAR_FV_ALLOW, m_fvAllow));
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_fv, m_fvAllow});
    SetFormulaText(
        ComparisonText(Labelled(MVAR_FV, m_fv), EComparisonSense::AT_MOST, passed, Labelled(MVAR_FV_ALLOW, m_fvAllow)));
    return 0.0;
}
