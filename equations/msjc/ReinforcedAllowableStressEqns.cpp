#include "equations/msjc/ReinforcedAllowableStressEqns.h"

#include "equations/msjc/MasonrySwitches.h"

C2_3_2_1FsEqn_MSJC02::C2_3_2_1FsEqn_MSJC02()
{
    DeclareCells({{m_fs, MVAR_FS, CELL_BOUND | CELL_PUBLISHED}, {m_fy, MVAR_FY, CELL_REQUIRED_INPUT}});
}

double C2_3_2_1FsEqn_MSJC02::Compute()
{
    const bool grade60 = m_fy >= 60000.0;
    m_fs = grade60 ? 24000.0 : 20000.0;
    SetQualifier(grade60 ? "(Grade 60 reinf)" : "(Grade 40/50 reinf)");
    SetFormulaText(Labelled(MVAR_FS, m_fs));
    return 0.0;
}

C2_3_3_2_1ZeroAstEqn_MSJC02::C2_3_3_2_1ZeroAstEqn_MSJC02()
{
    DeclareCells({
        {m_ast, MVAR_AST, CELL_BOUND | CELL_PUBLISHED},
        {m_astPerLength, MVAR_AST_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_tied, MVAR_BARS_TIED, CELL_INPUT, kSwitchValues},
    });
}

double C2_3_3_2_1ZeroAstEqn_MSJC02::Compute()
{
    if (!IsSwitchOn(m_tied)) {
        m_ast = 0.0;
        m_astPerLength = 0.0;
        SetFormulaText(Labelled(MVAR_AST_PER_LENGTH, m_astPerLength));
        SetQualifier("(bars are not tied)");
    } else {
        m_ast.SetIfUnset(0.0);
        m_astPerLength.SetIfUnset(0.0);
    }
    return 0.0;
}

C2_3_3MomentCapacityFullPerLengthEqn_MSJC02::C2_3_3MomentCapacityFullPerLengthEqn_MSJC02()
{
    DeclareCells({
        {m_mAllow, MVAR_M_ALLOW_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_em, MVAR_EM, CELL_BOUND},
        {m_fs, MVAR_FS, CELL_BOUND},
        {m_fm, MVAR_FM_ALLOW, CELL_BOUND},
        {m_j, MVAR_J, CELL_BOUND},
        {m_mComp, MVAR_M_COMP_PER_LENGTH, CELL_BOUND},
        {m_mTens, MVAR_M_TENS_PER_LENGTH, CELL_BOUND},
        {m_k, MVAR_K, CELL_REQUIRED_INPUT},
        {m_clay, MVAR_CLAY_UNITS, CELL_INPUT},
        {m_fpm, MVAR_FPM, CELL_INPUT},
        {m_fy, MVAR_FY, CELL_INPUT},
        {m_d, MVAR_D, CELL_INPUT},
        {m_as, MVAR_AS_PER_LENGTH, CELL_INPUT},
    });
}

double C2_3_3MomentCapacityFullPerLengthEqn_MSJC02::Compute()
{
    ShowEach({m_emEqn, m_fsEqn, m_fmEqn});
    AddNote("k = " + F4(m_k) + "   (calculated accounting for the presence of any axial force)");
    ShowEach({m_jEqn, m_mCompEqn, m_mTensEqn});
    m_mAllow = m_mTens > m_mComp ? m_mComp : m_mTens;
    AddNote(Labelled(MVAR_M_ALLOW_PER_LENGTH, m_mAllow));
    return 0.0;
}

C2_3_3_2_1AxialCompressionCheckEqn_MSJC02::C2_3_3_2_1AxialCompressionCheckEqn_MSJC02()
{
    DeclareCells({
        {m_pa, MVAR_PA, CELL_BOUND | CELL_PUBLISHED},
        {m_fs, MVAR_FS, CELL_BOUND},
        {m_astPerLength, MVAR_AST_PER_LENGTH, CELL_BOUND},
        {m_p, MVAR_P, CELL_REQUIRED_INPUT},
        {m_h, MVAR_H, CELL_REQUIRED_INPUT},
        {m_r, MVAR_R, CELL_REQUIRED_INPUT},
        {m_tied, MVAR_BARS_TIED, CELL_INPUT, kSwitchValues},
        {m_fy, MVAR_FY, CELL_INPUT},
        {m_fpm, MVAR_FPM, CELL_INPUT},
        {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
        {m_ast, MVAR_AST, CELL_INPUT},
    });
}

double C2_3_3_2_1AxialCompressionCheckEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_fsEqn, true);
    if (!IsSwitchOn(m_tied))
        CalculateSubEquation(m_zeroAstEqn, true);
    AddNote(SlendernessNote(m_h, m_r));
    ShowChosen(IsFifthOverSixthValueAtMost99(*this) ? m_lowEqn : m_highEqn, m_pa);
    const bool passed = ConcludeCheck(IsFirstValueAtLeastFourth(*this), {m_p, m_pa});
    SetFormulaText(ComparisonText(Labelled(MVAR_P, m_p), EComparisonSense::AT_MOST, passed, Labelled(MVAR_PA, m_pa)));
    return 0.0;
}

C2_3_3_2_1AxialCompressionCheckPerLengthEqn_MSJC02::C2_3_3_2_1AxialCompressionCheckPerLengthEqn_MSJC02()
{
    DeclareCells({
        {m_pa, MVAR_PA_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_fs, MVAR_FS, CELL_BOUND},
        {m_ast, MVAR_AST, CELL_BOUND},
        {m_astPerLength, MVAR_AST_PER_LENGTH, CELL_BOUND},
        {m_p, MVAR_P_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_h, MVAR_H, CELL_REQUIRED_INPUT},
        {m_r, MVAR_R, CELL_REQUIRED_INPUT},
        {m_fy, MVAR_FY, CELL_INPUT},
        {m_tied, MVAR_BARS_TIED, CELL_INPUT, kSwitchValues},
        {m_fpm, MVAR_FPM, CELL_INPUT},
        {m_an, MVAR_AN_PER_LENGTH, CELL_REQUIRED_INPUT},
    });
}

double C2_3_3_2_1AxialCompressionCheckPerLengthEqn_MSJC02::Compute()
{
    ShowEach({m_fsEqn, m_zeroAstEqn});
    if (IsSwitchOn(m_tied))
        AddNote(Labelled(MVAR_AST_PER_LENGTH, m_astPerLength) + "          (no steel counted per length)");
    AddNote(SlendernessNote(m_h, m_r));
    ShowChosen(IsSixthOverSeventhValueAtMost99(*this) ? m_lowEqn : m_highEqn, m_pa);
    const bool passed = ConcludeCheck(IsFifthValueAtMostFirst(*this), {m_p, m_pa});
    SetFormulaText(ComparisonText(Labelled(MVAR_P_PER_LENGTH, m_p), EComparisonSense::AT_MOST, passed,
                                  Labelled(MVAR_PA_PER_LENGTH, m_pa)));
    return 0.0;
}

C2_3_3_2_2and2_3_2_1FlexureCheckEqn_MSJC02::C2_3_3_2_2and2_3_2_1FlexureCheckEqn_MSJC02()
{
    DeclareCells({{m_mAllow, MVAR_M_ALLOW, CELL_REQUIRED_INPUT}, {m_m, MVAR_M, CELL_REQUIRED_INPUT}});
}

double C2_3_3_2_2and2_3_2_1FlexureCheckEqn_MSJC02::Compute()
{
    AddNote(Labelled(MVAR_M_ALLOW, m_mAllow));
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_m, m_mAllow});
    SetFormulaText(ComparisonText(Labelled(MVAR_M, m_m), EComparisonSense::AT_MOST, passed, Labelled(MVAR_M_ALLOW, m_mAllow)));
    return 0.0;
}

C2_3_3_3EffectiveCompressiveWidthEqn_MSJC02::C2_3_3_3EffectiveCompressiveWidthEqn_MSJC02()
{
    DeclareCells({
        {m_bEff, MVAR_B_EFF, CELL_BOUND | CELL_PUBLISHED},
        {m_s, MVAR_S, CELL_INPUT},
        {m_t, MVAR_T_WALL, CELL_INPUT},
        {m_runningBond, MVAR_RUNNING_BOND, CELL_INPUT, kSwitchValues},
        {m_otherBondWidth, MVAR_B_EFF_OTHER_BOND, CELL_INPUT},
    });
}

double C2_3_3_3EffectiveCompressiveWidthEqn_MSJC02::Compute()
{
    if (!IsSwitchOn(m_runningBond)) {
        RequireInput(m_otherBondWidth);
        m_bEff = m_otherBondWidth;
    } else {
        RequireInput(m_s);
        RequireInput(m_t);
        const double sixT = SixTimesThirdValue(*this);
        AddNote(FillFormula("6*t = 6*(%s) = %s", {Q(m_t, SECTION_DIMENSION), Q(sixT, SECTION_DIMENSION)}));
        AddNote(Labelled(MVAR_S, m_s));
        const double lesser = sixT >= m_s ? static_cast<double>(m_s) : sixT;
        if (72.0 >= lesser) {
            m_bEff = lesser;
        } else {
            m_bEff = 72.0;
            SetQualifier("(72 inch limit controlled)");
        }
    }
    SetFormulaText(Labelled(MVAR_B_EFF, m_bEff));
    return 0.0;
}
