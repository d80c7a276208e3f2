#include "equations/msjc/MSJC05CheckEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/msjc/MasonrySwitches.h"

C2_1_10_7_1_1TensionLapSpliceLengthCheckEqn_MSJC05::C2_1_10_7_1_1TensionLapSpliceLengthCheckEqn_MSJC05()
{
    DeclareCells({
        {m_llap, MVAR_LLAP, CELL_PUBLISHED},
        {m_llapProvided, MVAR_LLAP_PROVIDED, CELL_REQUIRED_INPUT},
        {m_db, MVAR_DB, CELL_REQUIRED_INPUT},
        {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
    });
}

double C2_1_10_7_1_1TensionLapSpliceLengthCheckEqn_MSJC05::Compute()
{
    const CString db = Q(m_db, BAR_DIAMETER);
    const double byStress = 0.002 * m_db * m_fy, byDiameter = 40.0 * m_db;
    AddNote("TMS 402 is modified by IBC 2006 2107.5 (similarly IBC 2009 2107.3):");
    AddNote(FillFormula("0.002*d\xBB" "b*f\xBBy = 0.002*(%s)*(%s) = %s", {db, Q(m_fy, STRESS), F4(byStress)}));
    AddNote("(conservatively taking f\xBBs as f\xBBy)");
    AddNote("Limited to minimum values of 12 inches and 40d\xBB" "b");
    AddNote(FillFormula("40*d\xBB" "b = 40*(%s) = %s", {db, F4(byDiameter)}));
    double llap = 12.0;
    if (byDiameter > llap)
        llap = byDiameter;
    if (byStress > llap)
        llap = byStress;
    m_llap = llap;
    AddNote(Labelled(MVAR_LLAP, m_llap));
    const bool passed = ConcludeCheck(m_llapProvided >= m_llap, {m_llapProvided, m_llap});
    SetFormulaText(ComparisonText(Labelled(MVAR_LLAP_PROVIDED, m_llapProvided), EComparisonSense::AT_LEAST, passed,
                                  Labelled(MVAR_LLAP, m_llap)));
    return 0.0;
}

C3_2_2CombinedTensionCheckEqn_MSJC05::C3_2_2CombinedTensionCheckEqn_MSJC05()
{
    DeclareCells({
        {m_limit, MVAR_FBT_ALLOW, CELL_PUBLISHED},
        {m_fbt, MVAR_FBT, CELL_BOUND | CELL_PUBLISHED},
        {m_phi, MVAR_PHI_UNREINFORCED, CELL_BOUND},
        {m_fr, MVAR_FR, CELL_REQUIRED_INPUT},
        {m_m, MVAR_M, CELL_REQUIRED_INPUT},
        {m_st, MVAR_ST, CELL_REQUIRED_INPUT},
        {m_p, MVAR_P, CELL_REQUIRED_INPUT},
        {m_a, MVAR_A, CELL_REQUIRED_INPUT},
    });
}

double C3_2_2CombinedTensionCheckEqn_MSJC05::Compute()
{
    CalculateSubEquation(m_phiEqn, false);
    CalculateSubEquation(m_fbtEqn, true);
    if (m_fbt < 0.0) {
        AddNote("Entire cross section is in compression: f\xBB" "b\xBBt=0");
        m_fbt = 0.0;
    }
    CalculateSubEquation(m_frEqn, true);
    const double limit = m_phi * m_fr;
    const bool passed = ConcludeCheck(limit >= m_fbt, {m_fbt, limit});
    SetFormulaText(ComparisonText(Labelled(MVAR_FBT, m_fbt), EComparisonSense::AT_MOST, passed,
                                  FactoredStrengthLine("\xA7" "f~u*f\xBBr = (%s)*(%s) = %s", m_phi, m_fr, STRESS)));
    m_limit = limit;
    return 0.0;
}

C3_3_3_5MinStrainCheckEqn_MSJC05::C3_3_3_5MinStrainCheckEqn_MSJC05()
{
    DeclareCells({
        {m_strainMin, MVAR_STRAIN_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_vu, MVAR_VU, CELL_PUBLISHED},
        {m_mu, MVAR_MU, CELL_PUBLISHED},
        {m_dv, MVAR_DV, CELL_PUBLISHED},
        {m_r, MVAR_R_FACTOR, CELL_INPUT},
        {m_strain, MVAR_STRAIN, CELL_INPUT},
        {m_m, MVAR_M, CELL_REQUIRED_INPUT},
        {m_v, MVAR_V, CELL_REQUIRED_INPUT},
        {m_d, MVAR_D_TOTAL, CELL_REQUIRED_INPUT},
        {m_intermediateWall, MVAR_INTERMEDIATE_SHEAR_WALL, CELL_INPUT, kSwitchValues},
        {m_outOfPlane, MVAR_WALL_OUT_OF_PLANE, CELL_INPUT},
        {m_specialWall, MVAR_SPECIAL_SHEAR_WALL, CELL_INPUT, kSwitchValues},
        {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
        {m_es, MVAR_ES, CELL_REQUIRED_INPUT},
    });
}

double C3_3_3_5MinStrainCheckEqn_MSJC05::Compute()
{
    m_mu = m_m;
    m_vu = m_v;
    m_dv = m_d;
    AddNote("The analysis below is based on special parameters in MSJC 3.3.3.5.");
    AddNote("It is used to obtain \xA7" "e (strain) and is not a calculation of flexural capacity.");
    const double ratio = m_mu / (m_vu * m_dv);
    const bool highRatio = ratio >= 1.0;
    AddNote(ComparisonText(FillFormula("M\xBBu/{V\xBBu*d\xBBv} = (%s)/{(%s)*(%s)} = %s",
                                       {Q(m_mu, MOMENT), Q(m_vu, SHEAR_FORCE), Q(m_dv, SECTION_DIMENSION), F4(ratio)}),
                           EComparisonSense::AT_LEAST, highRatio, "1.0"));
    const bool inPlane = !IsSwitchOn(m_outOfPlane);
    if (highRatio && inPlane && IsSwitchOn(m_intermediateWall)) {
        ShowChosen(m_intermediateEqn, m_strainMin);
    } else if (highRatio && inPlane && IsSwitchOn(m_specialWall)) {
        ShowChosen(m_specialEqn, m_strainMin);
    } else {
        if (!highRatio)
            RequireInput(m_r);
        if (!highRatio && !(m_r >= 1.5)) {
            SetFormulaText("There is no limit under these conditions");
            m_strainMin = 0.0;
            ConcludeCheck(true, {IfUndefined(ratio)});
            return 0.0;
        }
        if (m_r >= 1.5)
            AddNote(ComparisonText(Labelled(MVAR_R_FACTOR, m_r), EComparisonSense::AT_LEAST, true, "1.5"));
        ShowChosen(m_otherEqn, m_strainMin);
    }
    RequireInput(m_strain);
    const bool passed = ConcludeCheck(m_strain >= m_strainMin, {m_strain, m_strainMin, IfUndefined(ratio)});
    SetFormulaText(ComparisonText(Labelled(MVAR_STRAIN, m_strain), EComparisonSense::AT_LEAST, passed,
                                  Labelled(MVAR_STRAIN_MIN, m_strainMin)));
    return 0.0;
}

C3_3_5_4WallAxialStressLimitEqn_MSJC05::C3_3_5_4WallAxialStressLimitEqn_MSJC05()
{
    DeclareCells({
        {m_fa, MVAR_FA, CELL_PUBLISHED},
        {m_limit, MVAR_FA_ALLOW, CELL_PUBLISHED},
        {m_slendernessLimit, MVAR_H_OVER_T_LIMIT, CELL_PUBLISHED},
        {m_pu, MVAR_PU, CELL_PUBLISHED},
        {m_ag, MVAR_AG, CELL_REQUIRED_INPUT},
        {m_h, MVAR_H, CELL_REQUIRED_INPUT},
        {m_t, MVAR_T_WALL, CELL_REQUIRED_INPUT},
        {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
        {m_p, MVAR_P, CELL_REQUIRED_INPUT},
    });
}

double C3_3_5_4WallAxialStressLimitEqn_MSJC05::Compute()
{
    m_pu = m_p;
    m_fa = m_pu / m_ag;
    const double slenderness = m_h / m_t;
    const bool stocky = slenderness <= 30.0;
    AddNote(ComparisonText(FillFormula("{h\xF7t} = {(%s)\xF7(%s)} = %s", {Q(m_h, MEMBER_LENGTH), Q(m_t, SECTION_DIMENSION), F4(slenderness)}),
                           EComparisonSense::AT_MOST, stocky, "30"));
    m_limit = (stocky ? 0.2 : 0.05) * m_fpm;
    const bool passed = ConcludeCheck(m_limit >= m_fa, {m_fa, m_limit});
    SetFormulaText(ComparisonText(FillFormula("{P\xBBu\xF7" "A\xBBg} = {(%s)\xF7(%s)} = %s", {Q(m_pu, AXIAL_FORCE), Q(m_ag, AREA), Q(m_fa, STRESS)}),
                                  EComparisonSense::AT_MOST, passed,
                                  FillFormula(stocky ? "0.20*f'\xBBm = 0.20*(%s) = %s" : "0.05*f'\xBBm = 0.05*(%s) = %s",
                                              {Q(m_fpm, STRESS), Q(m_limit, STRESS)})));
    m_slendernessLimit = 30.0;
    return 0.0;
}
