#include "equations/msjc/StrengthUnreinforcedEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/msjc/MasonrySwitches.h"

C3_3_2CombinedCompressionCheckEqn_MSJC02::C3_3_2CombinedCompressionCheckEqn_MSJC02()
{
    DeclareCells({
        {m_fa, MVAR_FA, CELL_BOUND | CELL_PUBLISHED},
        {m_fm, MVAR_FM, CELL_PUBLISHED},
        {m_fb, MVAR_FB, CELL_BOUND},
        {m_fmAllow, MVAR_FM_ALLOW, CELL_BOUND},
        {m_phi, MVAR_PHI_UNREINFORCED, CELL_BOUND},
        {m_pu, MVAR_PU, CELL_BOUND},
        {m_mu, MVAR_MU, CELL_BOUND},
        {m_h, MVAR_H, CELL_INPUT},
        {m_r, MVAR_R, CELL_INPUT},
        {m_amplify, MVAR_AMPLIFY_AXIAL_STRESS, CELL_INPUT, kSwitchValues},
        {m_a, MVAR_A, CELL_REQUIRED_INPUT},
        {m_sc, MVAR_SC, CELL_REQUIRED_INPUT},
        {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
        {m_p, MVAR_P, CELL_REQUIRED_INPUT},
        {m_m, MVAR_M, CELL_REQUIRED_INPUT},
    });
}

double C3_3_2CombinedCompressionCheckEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_phiEqn, false);
    CalculateSubEquation(m_puEqn, false);
    CalculateSubEquation(m_muEqn, false);
    CalculateSubEquation(m_faEqn, true);
    if (IsSwitchOn(m_amplify))
        AmplifyAxialStress();
    CalculateSubEquation(m_fbEqn, true);
    m_fm = m_fa + m_fb;
    AddNote(FillFormula("f\xBB" "a+f\xBB" "b = (%s)+(%s) = %s", {Q(m_fa, STRESS), Q(m_fb, STRESS), Q(m_fm, STRESS)}));
    CalculateSubEquation(m_fmAllowEqn, true);
    const double limit = m_fmAllow * m_phi;
    const bool passed = ConcludeCheck(limit >= m_fm, {m_fm, limit});
    SetFormulaText(ComparisonText(Labelled(MVAR_FM, m_fm), EComparisonSense::AT_MOST, passed,
                                  FactoredStrengthLine("\xA7" "f~u*F\xBBm = (%s)*(%s) = %s", m_phi, m_fmAllow, STRESS)));
    return 0.0;
}

void C3_3_2CombinedCompressionCheckEqn_MSJC02::AmplifyAxialStress()
{
    RequireInput(m_h);
    RequireInput(m_r);
    AddNote("Option selected to amplify axial stress due to slenderness");
    AddNote(SlendernessNote(m_h, m_r));
    const CString h = Q(m_h, MEMBER_LENGTH), r = Q(m_r, SECTION_DIMENSION);
    double factor = 0.0;
    if (99.0 >= m_h / m_r) {
        factor = 1.0 - std::pow(m_h / (140.0 * m_r), 2.0);
        AddNote(FillFormula("1-(h\xF7{140*r})^2 = 1-[(%s)\xF7{140*(%s)}]^2 = %s", {h, r, F4(factor)}));
    } else {
        factor = std::pow(70.0 * m_r / m_h, 2.0);
        AddNote(FillFormula("({70*r}\xF7h)^2 = [{70*(%s)}\xF7(%s)]^2 = %s", {r, h, F4(factor)}));
    }
    // A factor of 0 or less, or one that is not a number, leaves fa as it is.
    if (factor > 0.0)
        m_fa = m_fa / factor;
    AddNote(Labelled(MVAR_FA, m_fa));
}

C3_3_2CombinedTensionCheckEqn_MSJC02::C3_3_2CombinedTensionCheckEqn_MSJC02()
{
    DeclareCells({
        {m_fbt, MVAR_FBT, CELL_BOUND | CELL_PUBLISHED},
        {m_limit, MVAR_FBT_ALLOW, CELL_PUBLISHED},
        {m_phi, MVAR_PHI_UNREINFORCED, CELL_BOUND},
        {m_fr, MVAR_FR, CELL_INPUT},
        {m_frFromTable, MVAR_FR_FROM_TABLE, CELL_INPUT, kSwitchValues},
        {m_m, MVAR_M, CELL_REQUIRED_INPUT},
        {m_st, MVAR_ST, CELL_REQUIRED_INPUT},
        {m_p, MVAR_P, CELL_REQUIRED_INPUT},
        {m_a, MVAR_A, CELL_REQUIRED_INPUT},
    });
}

double C3_3_2CombinedTensionCheckEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_phiEqn, false);
    CalculateSubEquation(m_fbtEqn, true);
    if (m_fbt < 0.0) {
        AddNote("Entire cross section is in compression: f\xBB" "b\xBBt=0");
        m_fbt = 0.0;
    }
    if (!IsSwitchOn(m_frFromTable)) {
        m_fr = 250.0;
        AddNote(Labelled(MVAR_FR, m_fr));
    } else {
        CalculateSubEquation(m_frEqn, true);
    }
    const double limit = ThirdTimesFourthValue(*this);
    const bool passed = ConcludeCheck(limit >= m_fbt, {m_fbt, limit});
    SetFormulaText(ComparisonText(Labelled(MVAR_FBT, m_fbt), EComparisonSense::AT_MOST, passed,
                                  FactoredStrengthLine("\xA7" "f~u*f\xBBr = (%s)*(%s) = %s", m_phi, m_fr, STRESS)));
    m_limit = limit;
    return 0.0;
}

C3_3_3CompressionCheckEqn_MSJC02::C3_3_3CompressionCheckEqn_MSJC02()
    : CAxialStrengthCheckEqn(MVAR_PHI_UNREINFORCED, "\xA7" "f~u*P\xBBn = (%s)*(%s) = %s")
{
    DeclareCells({{m_an, MVAR_AN, CELL_REQUIRED_INPUT}, {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT}});
}
