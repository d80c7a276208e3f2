/*
 * Checks reinforced beams and columns for axial load, moment, cracking, stirrups, beam depth and
 * column proportions. The constructors tie members to cells; the Compute methods run any
 * sub-equations they depend on, conclude the check and write its line. Results leave through the
 * published cells, as the return value is 0.0 throughout. Several tests find their operands by
 * cell position, so the order inside DeclareCells is part of the calculation.
 */
#include "equations/msjc/StrengthMemberEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/msjc/MasonrySwitches.h"

C3_2_4_1_1and3_1_3AxialCheckEqn_MSJC02::C3_2_4_1_1and3_1_3AxialCheckEqn_MSJC02()
    : CAxialStrengthCheckEqn(MVAR_PHI_REINFORCED, "\xA7" "f~r*P\xBBn = (%s)*(%s) = %s")
{
    // The base constructor has already declared its seven cells, and its Compute reads the second
    // to the sixth by position. These five must therefore come after them. They are the section
    // inputs of the two Pn equations, with the steel optional here as it is there.
    DeclareCells({
        {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
        {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
        {m_as, MVAR_AS, CELL_INPUT},
        {m_fy, MVAR_FY, CELL_INPUT},
        {m_ast, MVAR_AST, CELL_INPUT},
    });
}

C3_2_4_1_1and3_1_3FlexureCheckEqn_MSJC02::C3_2_4_1_1and3_1_3FlexureCheckEqn_MSJC02()
{
    // φ and Mn must stay third and fourth and Mu second, because the product and the comparison in
    // Compute pick them by those positions.
    DeclareCells({
        {m_phiMn, MVAR_M_ALLOW, CELL_PUBLISHED},
        {m_mu, MVAR_MU, CELL_PUBLISHED},
        {m_phi, MVAR_PHI_REINFORCED, CELL_BOUND},
        {m_mn, MVAR_MN, CELL_REQUIRED_INPUT},
        {m_m, MVAR_M, CELL_REQUIRED_INPUT},
    });
}

double C3_2_4_1_1and3_1_3FlexureCheckEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_phiEqn, false);
    // Mu has to be filled before the comparison, which reads it from the second cell and not from
    // M.
    m_mu = m_m;
    const double phiMn = ThirdTimesFourthValue(*this);
    const bool passed = ConcludeCheck(IsThirdTimesFourthValueAtLeastSecond(*this), {m_mu, phiMn});
    SetFormulaText(ComparisonText(Labelled(MVAR_MU, m_mu), EComparisonSense::AT_MOST, passed,
                                  FactoredStrengthLine("\xA7" "f~r*M\xBBn = (%s)*(%s) = %s", m_phi, m_mn, MOMENT)));
    m_phiMn = phiMn;
    return 0.0;
}

C3_2_4_1_1and3_1_3FlexureCheckGivenPhiMnEqn_MSJC02::C3_2_4_1_1and3_1_3FlexureCheckGivenPhiMnEqn_MSJC02()
{
    // The comparison uses the second and third cells, Mu and the given φMn. The allowable moment
    // is optional because it takes no part in the verdict.
    DeclareCells({
        {m_mn, MVAR_MN, CELL_PUBLISHED},
        {m_mu, MVAR_MU, CELL_PUBLISHED},
        {m_givenPhiMn, MVAR_PHI_MN, CELL_REQUIRED_INPUT},
        {m_m, MVAR_M, CELL_REQUIRED_INPUT},
        {m_mAllow, MVAR_M_ALLOW, CELL_INPUT},
    });
}

double C3_2_4_1_1and3_1_3FlexureCheckGivenPhiMnEqn_MSJC02::Compute()
{
    m_mu = m_m;
    m_mn = m_mAllow;
    const bool passed = ConcludeCheck(IsSecondValueAtMostThird(*this), {m_mu, m_givenPhiMn});
    SetFormulaText(ComparisonText(Labelled(MVAR_MU, m_mu), EComparisonSense::AT_MOST, passed, Labelled(MVAR_PHI_MN, m_givenPhiMn)));
    return 0.0;
}

C3_2_4_2_2_2FlexuralCrackingCheckEqn_MSJC02::C3_2_4_2_2_2FlexuralCrackingCheckEqn_MSJC02()
{
    DeclareCells({
        {m_limit, MVAR_MCR_LIMIT, CELL_PUBLISHED},
        {m_mcr, MVAR_MCR, CELL_BOUND},
        {m_mn, MVAR_MN, CELL_REQUIRED_INPUT},
        {m_sn, MVAR_SN, CELL_REQUIRED_INPUT},
        {m_fr, MVAR_FR, CELL_REQUIRED_INPUT},
    });
}

double C3_2_4_2_2_2FlexuralCrackingCheckEqn_MSJC02::Compute()
{
    // Mcr is a bound cell filled by this sub-equation from Sn and fr, so it has to run before the
    // limit is formed.
    CalculateSubEquation(m_mcrEqn, true);
    // An Mcr of 10 gives a limit of 13, so an Mn of 12 fails and one of 14 passes.
    const double limit = 1.3 * m_mcr;
    const bool passed = ConcludeCheck(m_mn >= limit, {m_mn, limit});
    // The line puts the limit on the left and Mn on the right, hence AT_MOST although the test
    // above is written as Mn at least the limit.
    SetFormulaText(ComparisonText(FillFormula("1.3*M\xBB" "c\xBBr = 1.3*(%s) = %s", {Q(m_mcr, MOMENT), Q(limit, MOMENT)}),
                                  EComparisonSense::AT_MOST, passed, Labelled(MVAR_MN, m_mn)));
    m_limit = limit;
    return 0.0;
}

C3_2_4_2_3cMinStirrupAreaEqn_MSJC02::C3_2_4_2_3cMinStirrupAreaEqn_MSJC02()
{
    DeclareCells({
        {m_minimum, MVAR_AV_MIN_STIRRUP_PER_LENGTH, CELL_PUBLISHED},
        {m_shownProvided, MVAR_AV_PROV_CHECKED_PER_LENGTH, CELL_PUBLISHED},
        {m_dv, MVAR_DV, CELL_BOUND},
        {m_b, MVAR_B, CELL_REQUIRED_INPUT},
        {m_provided, MVAR_AV_PROV_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_d, MVAR_D_TOTAL, CELL_REQUIRED_INPUT},
    });
}

double C3_2_4_2_3cMinStirrupAreaEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_dvEqn, false);
    // The provided area is published again under an identifier of its own, beside the minimum it
    // was checked against.
    m_shownProvided = m_provided;
    // dv cancels, so a b of 8 gives 0.0056 for any ordinary nonzero dv. The expression keeps the
    // form of the line written below, which shows dv both times.
    const double minimum = 0.0007 * m_b * m_dv / m_dv;
    const bool passed = ConcludeCheck(m_provided >= minimum, {m_provided, minimum});
    SetFormulaText(ComparisonText(Labelled(MVAR_AV_PROV_PER_LENGTH, m_provided), EComparisonSense::AT_LEAST, passed,
                                  FillFormula("{{0.0007*b*d\xBBv}\xF7" "d\xBBv} = {{0.0007*(%s)*(%s)}\xF7(%s)} = %s",
                                              {Q(m_b, SECTION_DIMENSION), Q(m_dv, SECTION_DIMENSION), Q(m_dv, SECTION_DIMENSION),
                                               Q(minimum, BAR_AREA_PER_LENGTH)})));
    m_minimum = minimum;
    return 0.0;
}

C3_2_4_2_3dFirstStirrupLocationEqn_MSJC02::C3_2_4_2_3dFirstStirrupLocationEqn_MSJC02()
{
    DeclareCells({
        {m_limit, MVAR_FIRST_STIRRUP_LIMIT, CELL_PUBLISHED},
        {m_dv, MVAR_DV, CELL_BOUND},
        {m_offset, MVAR_STIRRUP_OFFSET, CELL_REQUIRED_INPUT},
        {m_d, MVAR_D_TOTAL, CELL_REQUIRED_INPUT},
    });
}

double C3_2_4_2_3dFirstStirrupLocationEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_dvEqn, false);
    // A dv of 40 puts the first stirrup at most 10 from the support; an offset of exactly 10
    // passes.
    const double limit = 0.25 * m_dv;
    const bool passed = ConcludeCheck(limit >= m_offset, {m_offset, limit});
    SetFormulaText(ComparisonText(Labelled(MVAR_STIRRUP_OFFSET, m_offset), EComparisonSense::AT_MOST, passed,
                                  FillFormula("d\xBBv/4 = (%s)/4 = %s", {Q(m_dv, SECTION_DIMENSION), Q(limit, BAR_SPACING)})));
    m_limit = limit;
    return 0.0;
}

C3_2_4_2_3eStirrupMaxSpacingEqn_MSJC02::C3_2_4_2_3eStirrupMaxSpacingEqn_MSJC02()
{
    DeclareCells({
        {m_sRequired, MVAR_S_REQUIRED, CELL_PUBLISHED},
        {m_dv, MVAR_DV, CELL_BOUND},
        {m_s, MVAR_S, CELL_REQUIRED_INPUT},
        {m_d, MVAR_D_TOTAL, CELL_REQUIRED_INPUT},
    });
}

double C3_2_4_2_3eStirrupMaxSpacingEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_dvEqn, false);
    // The limit goes straight into its cell because the test on the next line reads it from there
    // as the first value. A dv of 40 gives 20; from a dv of 96 upward the 48 in cap governs.
    m_sRequired = HalfDepthOr48Inches("d\xBBv/2 = (%s)/2 = %s", m_dv);
    const bool passed = ConcludeCheck(IsThirdValueAtMostFirst(*this), {m_s, m_sRequired});
    SetFormulaText(
        ComparisonText(Labelled(MVAR_S, m_s), EComparisonSense::AT_MOST, passed, Labelled(MVAR_S_REQUIRED, m_sRequired)));
    return 0.0;
}

C3_2_4_2_3StirrupDetailsEqn_MSJC02::C3_2_4_2_3StirrupDetailsEqn_MSJC02()
{
    // The bound cells mirror what the three checks and their dv equations produce. The dimensions
    // are optional at this level, although the separate checks require them, because none of them
    // is needed when stirrups are not required.
    DeclareCells({
        {m_minimum, MVAR_AV_MIN_STIRRUP_PER_LENGTH, CELL_BOUND},
        {m_shownProvided, MVAR_AV_PROV_CHECKED_PER_LENGTH, CELL_BOUND},
        {m_firstLimit, MVAR_FIRST_STIRRUP_LIMIT, CELL_BOUND},
        {m_sRequired, MVAR_S_REQUIRED, CELL_BOUND},
        {m_dv, MVAR_DV, CELL_BOUND},
        {m_required, MVAR_STIRRUPS_REQUIRED, CELL_INPUT, kSwitchValues},
        {m_b, MVAR_B, CELL_INPUT},
        {m_provided, MVAR_AV_PROV_PER_LENGTH, CELL_INPUT},
        {m_d, MVAR_D_TOTAL, CELL_INPUT},
        {m_offset, MVAR_STIRRUP_OFFSET, CELL_INPUT},
        {m_s, MVAR_S, CELL_INPUT},
    });
}

double C3_2_4_2_3StirrupDetailsEqn_MSJC02::Compute()
{
    // With the switch off only the note is written and none of the three checks runs. With it on
    // they are shown in the order area, first stirrup, spacing, and each works out dv for itself.
    if (!IsSwitchOn(m_required))
        AddNote("Shear capacity from masonry alone exceeds factored shear, so stirrups are not required.");
    else
        ShowEach({m_areaEqn, m_firstStirrupEqn, m_spacingEqn});
    return 0.0;
}

C3_2_4_2_5bMinBeamDepthEqn_MSJC02::C3_2_4_2_5bMinBeamDepthEqn_MSJC02()
{
    DeclareCells({
        {m_depth, MVAR_DEPTH, CELL_PUBLISHED},
        {m_minimum, MVAR_DEPTH_MIN, CELL_PUBLISHED},
        {m_d, MVAR_D_TOTAL, CELL_REQUIRED_INPUT},
    });
}

double C3_2_4_2_5bMinBeamDepthEqn_MSJC02::Compute()
{
    // Both cells must be set before the test, which compares the first with the second. A depth of
    // 7.625 fails and one of exactly 8 passes.
    m_depth = m_d;
    m_minimum = 8.0;
    const bool passed = ConcludeCheck(IsFirstValueAtLeastSecond(*this), {m_depth});
    SetFormulaText(
        ComparisonText(Labelled(MVAR_DEPTH, m_depth), EComparisonSense::AT_LEAST, passed, Labelled(MVAR_DEPTH_MIN, m_minimum)));
    return 0.0;
}

C3_2_4_4_4cMaxColumnDepthWidthRatioEqn_MSJC02::C3_2_4_4_4cMaxColumnDepthWidthRatioEqn_MSJC02()
{
    DeclareCells({
        {m_ratio, MVAR_DEPTH_WIDTH_RATIO, CELL_PUBLISHED},
        {m_limit, MVAR_DEPTH_WIDTH_RATIO_LIMIT, CELL_PUBLISHED},
        {m_d, MVAR_D_TOTAL, CELL_REQUIRED_INPUT},
        {m_b, MVAR_B, CELL_REQUIRED_INPUT},
    });
}

double C3_2_4_4_4cMaxColumnDepthWidthRatioEqn_MSJC02::Compute()
{
    // The third cell over the fourth is dT/b, so these two inputs must keep their places. A dT of
    // 24 with a b of 8 gives 3.0, which still passes.
    const double ratio = ThirdOverFourthValue(*this);
    const bool passed = ConcludeCheck(3.0 >= ratio, {ratio});
    SetFormulaText(ComparisonText(FillFormula("d\xBBT/b = (%s)/(%s) = %s", {Q(m_d, SECTION_DIMENSION), Q(m_b, SECTION_DIMENSION), F4(ratio)}),
                                  EComparisonSense::AT_MOST, passed, "3.0"));
    m_ratio = ratio;
    // The limit of 3 also stands in the test and, as text, in the written line; the three have to
    // change together.
    m_limit = 3.0;
    return 0.0;
}
