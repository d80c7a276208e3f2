/*
 * Computes the length a reinforcing bar needs to develop, straight or hooked, and checks it, or
 * the class B lap, against the length provided. The classes nest: a check runs a length as a
 * sub-equation, and that length runs its own factors and basic forms. Results travel up largely
 * through cells that share a VAR_ identifier, so a parent must run the sub-equation before it
 * reads the cell. Parents also declare inputs they never read, because the steps beneath them need
 * those values. Lengths are in inches, and limits given in millimetres are converted before they
 * are compared.
 */
#include "equations/csa/CSA04DevelopmentEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/csa/DevelopmentFlags.h"
#include "equations/csa/HookFactors.h"

#include <cmath>

C12_0dcsCalculationEqn_CSA04::C12_0dcsCalculationEqn_CSA04()
{
    DeclareCells({
        {m_dcs, VAR_DCS, CELL_PUBLISHED},
        {m_cover, VAR_COVER, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_spacing, VAR_S, CELL_REQUIRED_INPUT},
    });
}

// Equal distances take two thirds of the spacing.
double C12_0dcsCalculationEqn_CSA04::Compute()
{
    // With cover 2 and db 1 the centre lies at 2.5. A spacing of 6 gives 4.0 for two thirds, so
    // dcs is 2.5; a spacing of 3 gives 2.0, which then governs.
    const double toCentre = m_cover + 0.5 * m_db;
    const double twoThirdsSpacing = 2.0 * m_spacing / 3.0;
    m_dcs = twoThirdsSpacing > toCentre ? toCentre : twoThirdsSpacing;
    SetFormulaText("d\xBB" "c\xBBs = " + Q(m_dcs, BAR_SPACING));
    // Both candidates are noted, whichever governs, so the reader can see why dcs took its value.
    AddNote(FillFormula("cover+d\xBB" "b/2 = (%s)+(%s)/2 = %s", {Q(m_cover, COVER), Q(m_db, BAR_DIAMETER), Q(toCentre, COVER)}));
    AddNote(FillFormula("{2/3}*s = {2/3}*(%s) = %s", {Q(m_spacing, BAR_SPACING), Q(twoThirdsSpacing, BAR_SPACING)}));
    return m_dcs;
}

// ldRoles is the one role that differs between derived classes: the length equations also publish
// ld, while the checks only bind it.
template <int Id>
CStraightDevelopmentCellsEqn_CSA04<Id>::CStraightDevelopmentCellsEqn_CSA04(unsigned ldRoles)
{
    this->DeclareCells({
        {m_ld, VAR_LD, ldRoles},
        {m_k1, VAR_PSI_T, CELL_BOUND},
        {m_k2, VAR_PSI_E, CELL_BOUND},
        {m_k3, VAR_LAMBDA, CELL_BOUND},
        {m_k4, VAR_PSI_S, CELL_BOUND},
        {m_dcs, VAR_DCS, CELL_BOUND},
        {m_ktr, VAR_KTR, CELL_BOUND},
        {m_db, VAR_DB, CELL_INPUT},
        {m_castBelow, VAR_CAST_BELOW_DEPTH, CELL_INPUT},
        {m_horizontal, VAR_HORIZONTAL_BARS, CELL_INPUT, kNoOrYes},
        {m_cover, VAR_COVER, CELL_INPUT},
        {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
        {m_epoxy, VAR_EPOXY_COATED, CELL_INPUT, kNoOrYes},
        {m_hooked, VAR_HOOKED, CELL_INPUT, kNoOrYes},
        {m_spacing, VAR_S, CELL_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_ab, VAR_AB, CELL_INPUT},
    });
}

// The constructor body is visible only here, yet the inline constructor of 6075 in the header
// calls it from other files. These instantiations give the linker its definition; a new identifier
// derived from this base needs a line too.
template class CStraightDevelopmentCellsEqn_CSA04<6069>;
template class CStraightDevelopmentCellsEqn_CSA04<6070>;
template class CStraightDevelopmentCellsEqn_CSA04<6071>;
template class CStraightDevelopmentCellsEqn_CSA04<6072>;
template class CStraightDevelopmentCellsEqn_CSA04<6075>;
template class CStraightDevelopmentCellsEqn_CSA04<6084>;

// dcs + Ktr of exactly 2.5·db takes the normal form. A length that is not finite is not raised.
double C12_2StraightDevelopmentLengthEqn_CSA04::Compute()
{
    // These six come first because they fill the cells read below: dcs and Ktr choose the form,
    // and the k factors enter its length.
    ShowEach({m_k1Eqn, m_k2Eqn, m_k3Eqn, m_k4Eqn, m_dcsEqn, m_ktrEqn});
    const double coverTerm = m_dcs + m_ktr;
    CEquation* form = m_normal;
    // Ktr is fixed at 0, so dcs alone decides. For db 1 the limit is 2.5: dcs 3 takes the limited
    // form, dcs 2 the normal one.
    if (coverTerm > 2.5 * m_db) {
        AddNote(FillFormula("d\xBB" "c\xBBs+K\xBBt\xBBr = (%s)+(%s) = %s", {Q(m_dcs, BAR_SPACING), F4(m_ktr), F4(coverTerm)}));
        form = m_limited;
    }
    CalculateSubEquation(form, true);
    TakeValue(m_ld, *form);
    // The cells hold inches, so the limit becomes 300 / 25.4 = 11.81. A computed ld of 10 is
    // raised to 11.81 and the note says so.
    const double least = MillimetresInInches(300.0);
    if (m_ld < least) {
        AddNote("300 mm minimum controls");
        m_ld = least;
    }
    return 0.0;
}

C12_5_2HookedDevelopmentLengthBasicEqn_CSA04::C12_5_2HookedDevelopmentLengthBasicEqn_CSA04()
{
    DeclareCells({
        {m_lhb, VAR_LHB, CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
    });
}

CString C12_5_2HookedDevelopmentLengthBasicEqn_CSA04::GetFormulaText() const
{
    // Prints f'c after the same FcForRootAtMost8MPa step that Compute uses, so the figures shown
    // reproduce the result.
    return FillFormula("l\xBBh\xBB" "b={100*d\xBB" "b\xF7sqrt(f'\xBB" "c~M~P~a)} = {100*(%s)\xF7\xA5((%s))} = %s",
                       {Q(m_db, BAR_DIAMETER), F4(FcForRootAtMost8MPa(m_fcMPa)) + " MPa", Q(m_lhb, BAR_LENGTH)});
}

double C12_5_2HookedDevelopmentLengthBasicEqn_CSA04::Compute()
{
    // The length comes out in the unit of db, while f'c must be in MPa: db 1 in and f'c 25 give
    // 100 / 5 = 20 in.
    return m_lhb = 100.0 * m_db / std::sqrt(FcForRootAtMost8MPa(m_fcMPa));
}

C12_5_1HookedDevelopmentLengthEqn_CSA04::C12_5_1HookedDevelopmentLengthEqn_CSA04()
{
    DeclareCells({
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_PUBLISHED},
        {m_ldh, VAR_LDH, CELL_BOUND | CELL_PUBLISHED},
        {m_lhb, VAR_LHB, CELL_BOUND},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_epoxy, VAR_EPOXY_COATED, CELL_INPUT, kNoOrYes},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
    });
}

// A length that is not finite is not raised.
double C12_5_1HookedDevelopmentLengthEqn_CSA04::Compute()
{
    // Fills m_lhb, which the product below reads; the modifiers scale this basic length.
    CalculateSubEquation(m_basic, true);
    // Each Apply call may change the running factor and add a line of text, so the heading is
    // shown only if some line was added.
    THookModifiers modifiers;
    modifiers.ApplyYieldStrength(m_fy);
    modifiers.ApplyBarSize(m_db);
    modifiers.ApplyCoating(m_epoxy != 0.0);
    if (!modifiers.lines.empty()) {
        AddNote("Modifiers applied:");
        for (const CString& line : modifiers.lines)
            AddNote(line);
    }
    // The minimum is applied after the factors, so a reduction cannot take ldh below it. For db 1
    // in, 8·db = 8 in governs over 150 mm = 5.91 in.
    const THookLeastLength length = HookLengthAtLeast(m_lhb * modifiers.factor, m_db);
    if (length.note != nullptr)
        AddNote(length.note);
    m_ldh = length.length;
    SetFormulaText("l\xBB" "d\xBBh = " + Q(m_ldh, BAR_LENGTH));
    return 0.0;
}

C12_5HookedDevelopmentCheckEqn_CSA04::C12_5HookedDevelopmentCheckEqn_CSA04()
{
    // fy, the coating flag and f'c are not used by this check itself; they are fetched for the
    // length equation it runs.
    DeclareCells({
        {m_db, VAR_DB, CELL_INPUT},
        {m_ldh, VAR_LDH, CELL_BOUND},
        {m_lhb, VAR_LHB, CELL_BOUND},
        {m_provided, VAR_LDH_PROVIDED, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_epoxy, VAR_EPOXY_COATED, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
    });
}

double C12_5HookedDevelopmentCheckEqn_CSA04::Compute()
{
    CalculateSubEquation(m_length, true);
    // Equality passes: 14 provided against 14 needed is enough.
    const bool passed = ConcludeCheck(m_provided >= m_ldh, {m_provided, m_ldh});
    SetFormulaText(ComparisonText("l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = " + Q(m_provided, BAR_LENGTH),
                                  EComparisonSense::AT_LEAST, passed, "l\xBB" "d\xBBh = " + Q(m_ldh, BAR_LENGTH)));
    return 0.0;
}

C12StraightDevelopmentCheckEqn_CSA04::C12StraightDevelopmentCheckEqn_CSA04()
    : CStraightDevelopmentCellsEqn_CSA04(CELL_BOUND)
{
    // Adds to the cells already declared by the base constructor, which supply the inputs of the
    // length.
    DeclareCells({{m_provided, VAR_LD_PROVIDED, CELL_REQUIRED_INPUT}});
}

double C12StraightDevelopmentCheckEqn_CSA04::Compute()
{
    CalculateSubEquation(m_length, true);
    const bool passed = ConcludeCheck(m_provided >= m_ld, {m_provided, m_ld});
    SetFormulaText(ComparisonText("l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = " + Q(m_provided, BAR_LENGTH),
                                  EComparisonSense::AT_LEAST, passed, "l\xBB" "d = " + Q(m_ld, BAR_LENGTH)));
    return 0.0;
}

template <int Id, class TStraight, class THooked>
CStraightOrHookedEqn_CSA04<Id, TStraight, THooked>::CStraightOrHookedEqn_CSA04()
    : CStraightDevelopmentCellsEqn_CSA04<Id>(CELL_BOUND | CELL_PUBLISHED)
{
    this->DeclareCells({
        {m_ldh, VAR_LDH, CELL_BOUND},
        {m_lhb, VAR_LHB, CELL_BOUND},
        {m_fy, VAR_FY, CELL_INPUT},
    });
}

template <int Id, class TStraight, class THooked>
double CStraightOrHookedEqn_CSA04<Id, TStraight, THooked>::Compute()
{
    // Any nonzero flag counts as hooked. The straight rule works on VAR_LD itself, so this branch
    // needs no copy.
    if (this->m_hooked == 0.0) {
        this->CalculateSubEquation(m_straightRule, true);
    } else {
        this->CalculateSubEquation(m_hookedRule, true);
        // The hooked rule leaves its result in VAR_LDH. Copying it to VAR_LD lets a reader of ld
        // find the governing length for either kind of bar.
        this->TakeValue(this->m_ld, m_ldh);
    }
    return 0.0;
}

template class CStraightOrHookedEqn_CSA04<6069, C12StraightDevelopmentCheckEqn_CSA04, C12_5HookedDevelopmentCheckEqn_CSA04>;
template class CStraightOrHookedEqn_CSA04<6071, C12_2StraightDevelopmentLengthEqn_CSA04,
                                          C12_5_1HookedDevelopmentLengthEqn_CSA04>;

C12DevelopmentCheckEqn_CSA04::C12DevelopmentCheckEqn_CSA04()
{
    // Neither length is read here; the inherited Compute runs one of the two checks, and that
    // check needs its own provided length.
    DeclareCells({
        {m_providedStraight, VAR_LD_PROVIDED, CELL_INPUT},
        {m_providedHooked, VAR_LDH_PROVIDED, CELL_INPUT},
    });
}

C12DevelopmentCheckPerLengthEqn_CSA04::C12DevelopmentCheckPerLengthEqn_CSA04()
    : CStraightDevelopmentCellsEqn_CSA04(CELL_BOUND)
{
    DeclareCells({
        {m_mr, VAR_PHI_MN, CELL_BOUND | CELL_PUBLISHED},
        {m_ldh, VAR_LDH, CELL_BOUND},
        {m_lhb, VAR_LHB, CELL_BOUND},
        {m_mrPerLength, VAR_PHI_MN_PER_LENGTH, CELL_INPUT},
        {m_providedStraight, VAR_LD_PROVIDED, CELL_INPUT},
        {m_providedHooked, VAR_LDH_PROVIDED, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
    });
}

double C12DevelopmentCheckPerLengthEqn_CSA04::Compute()
{
    // The development check does not use this moment. It is copied so that the per-length value is
    // published under VAR_PHI_MN.
    TakeValue(m_mr, m_mrPerLength);
    CalculateSubEquation(m_check, true);
    return 0.0;
}

C12_15_1TensionLapSpliceLengthCheckEqn_CSA04::C12_15_1TensionLapSpliceLengthCheckEqn_CSA04()
    : CStraightDevelopmentCellsEqn_CSA04(CELL_BOUND)
{
    DeclareCells({
        {m_lap, VAR_L_LAP, CELL_BOUND},
        {m_provided, VAR_L_LAP_PROVIDED, CELL_REQUIRED_INPUT},
    });
}

double C12_15_1TensionLapSpliceLengthCheckEqn_CSA04::Compute()
{
    // Order matters: the class B lap is based on the development length, so that length must be
    // worked out first.
    ShowEach({m_development, m_classB});
    const bool passed = ConcludeCheck(m_provided >= m_lap, {m_provided, m_lap});
    SetFormulaText(ComparisonText("l\xBBl\xBB" "a\xBBp\xBB_\xBBp\xBBr\xBBo\xBBv = " + Q(m_provided, BAR_LENGTH),
                                  EComparisonSense::AT_LEAST, passed, "l\xBBl\xBB" "a\xBBp = " + Q(m_lap, BAR_LENGTH)));
    return 0.0;
}
