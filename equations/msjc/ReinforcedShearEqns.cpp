/*
 * Checks the shear stress of a reinforced masonry section against its allowable value, and sizes
 * and spaces the shear steel behind it. Each class binds its values to cells in its constructor,
 * and Compute then runs sub-equations that exchange values through those cells, so a sub-equation
 * has to run after those that fill its inputs. Allowable stresses come out of their equation
 * unlimited and are cut to the limit here, before any comparison or capacity uses them. The
 * section check and the capacity per length both first decide whether the provided steel suffices,
 * since that selects the equation and the limit.
 */
#include "equations/msjc/ReinforcedShearEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/msjc/MasonrySwitches.h"

namespace {

// The upper limits of Fv of eqns 2-20, 2-23 and 2-25 (their qualifiers name them) and 2-22.
constexpr double kFlexuralMasonryLimit = 50.0;
constexpr double kFlexuralSteelLimit = 150.0;
// These two meet the sliding limits used for M/(V*d) up to 1: at a ratio of 1, 120-45 = 75 and
// 80-45 = 35, so the limit doesn't jump where the equation changes.
constexpr double kShearWallSteelLimit = 75.0;
constexpr double kShearWallMasonryLimit = 35.0;

// "Av,prov = ...  ≥  Av = ..." of the shear checks; the provided steel suffices when it holds.
CString ProvidedShearSteelLine(const CString& provided, const CString& required, bool sufficient)
{
    return ComparisonText(provided, EComparisonSense::AT_LEAST, sufficient, required);
}

// Fv held to the limit of the equation that gave it; the equation keeps its own value shown.
void HoldToFvLimit(CEquation& check, CGuardedDouble& fvAllow, double limit)
{
    // Strictly greater, so a value exactly at the limit gets no note: with a limit of 50, f'm =
    // 2500 gives 50 and stays as it is, while f'm = 3600 gives 60 and is cut to 50.
    if (fvAllow > limit) {
        fvAllow = limit;
        check.AddNote("(limit on F\xBBv controls)");
    }
}

} // namespace

C2_3_5_1_2ShearCheckEqn_MSJC02::C2_3_5_1_2ShearCheckEqn_MSJC02()
{
    // The order of the cells matters: the comparisons by position in Compute take Fv as first, fv
    // as second, Av as third and Av,prov as fifth. Insert or move a row and they compare other
    // values.
    DeclareCells({
        {m_fvAllow, MVAR_FV_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_fv, MVAR_FV, CELL_BOUND | CELL_PUBLISHED},
        {m_av, MVAR_AV, CELL_BOUND},
        {m_fs, MVAR_FS, CELL_BOUND},
        {m_avProvided, MVAR_AV_PROVIDED, CELL_INPUT},
        {m_m, MVAR_M, CELL_INPUT},
        {m_v, MVAR_V, CELL_REQUIRED_INPUT},
        {m_d, MVAR_D, CELL_INPUT},
        {m_reinforced, MVAR_SHEAR_REINF_CONSIDERED, CELL_INPUT, kSwitchValues},
        {m_shearWall, MVAR_SHEAR_WALL, CELL_INPUT, kSwitchValues},
        {m_b, MVAR_B, CELL_INPUT},
        {m_s, MVAR_S, CELL_INPUT},
        {m_fpm, MVAR_FPM, CELL_INPUT},
        {m_fy, MVAR_FY, CELL_INPUT},
    });
}

double C2_3_5_1_2ShearCheckEqn_MSJC02::Compute()
{
    // Fs has to be known before the Av equation, which divides by it.
    CalculateSubEquation(m_fsEqn, false);
    // Leaves before M/(V*d) is formed, which would divide by zero. The check passes with both
    // stresses set to 0, so an Fv of 0 here is not a capacity.
    if (m_v == 0.0) {
        SetFormulaText("There is zero applied shear force in this load case");
        m_fv = 0.0;
        m_fvAllow = 0.0;
        ConcludeCheck(true, {});
        return 0.0;
    }
    CalculateSubEquation(m_fvEqn, true);
    // Stays true both when shear steel isn't considered and when it falls short; insufficient
    // steel earns no partial credit.
    bool masonryAlone = true;
    if (IsSwitchOn(m_reinforced)) {
        // Demanded only on this path, which is why its cell is not declared as a required input.
        RequireInput(m_avProvided);
        CalculateSubEquation(m_avEqn, true);
        const bool sufficient = IsFifthValueAtLeastThird(*this);
        AddNote(ProvidedShearSteelLine(Labelled(MVAR_AV_PROVIDED, m_avProvided), Labelled(MVAR_AV, m_av), sufficient));
        if (sufficient) {
            masonryAlone = false;
            AddNote("Provided shear reinf. is sufficient - masonry stresses must still satisfy 2.3.5.2.3");
            if (!IsSwitchOn(m_shearWall)) {
                ShowChosen(m_fv23Eqn, m_fvAllow);
                HoldToFvLimit(*this, m_fvAllow, kFlexuralSteelLimit);
            } else {
                ShearWallStress(m_fv24Eqn, {120.0, "120-45*[M/(V*d)] = 120-45*[(%s)/[(%s)*(%s)]] = %s"}, m_fv25Eqn,
                                kShearWallSteelLimit);
            }
        } else {
            AddNote("Provided shear reinf. not enough - masonry must resist all shear via 2.3.5.2.2");
        }
    }
    if (masonryAlone) {
        if (!IsSwitchOn(m_shearWall)) {
            ShowChosen(m_fv20Eqn, m_fvAllow);
            HoldToFvLimit(*this, m_fvAllow, kFlexuralMasonryLimit);
        } else {
            ShearWallStress(m_fv21Eqn, {80.0, "80-45*[M/(V*d)] = 80-45*[(%s)/[(%s)*(%s)]] = %s"}, m_fv22Eqn,
                            kShearWallMasonryLimit);
        }
    }
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_fv, m_fvAllow});
    SetFormulaText(
        ComparisonText(Labelled(MVAR_FV, m_fv), EComparisonSense::AT_MOST, passed, Labelled(MVAR_FV_ALLOW, m_fvAllow)));
    return 0.0;
}

// Relies on Compute having already dealt with V = 0. It leaves the chosen, limited stress in
// m_fvAllow for the final comparison.
void C2_3_5_1_2ShearCheckEqn_MSJC02::ShearWallStress(CEquation* lowRatio, const TShearSpanLimit& lowRatioLimit,
                                                    CEquation* highRatio, double highRatioLimit)
{
    // Only shear walls need the moment, so it is demanded here and not in the cell table.
    RequireInput(m_m);
    const double ratio = m_m / (m_v * m_d);
    const CString m = Q(m_m, MOMENT), v = Q(m_v, SHEAR_FORCE), d = Q(m_d, SECTION_DIMENSION);
    // A ratio of exactly 1 takes the low-ratio equation.
    const bool lowShearSpan = 1.0 >= ratio;
    AddNote(ComparisonText(FillFormula("{M\xF7{V*d}} = {(%s)\xF7{(%s)*(%s)}} = %s", {m, v, d, F4(ratio)}),
                           EComparisonSense::AT_MOST, lowShearSpan, "1"));
    if (lowShearSpan) {
        ShowChosen(lowRatio, m_fvAllow);
        // The limit falls as the ratio grows: with base 120, M/(V*d) = 0.5 gives 120-22.5 = 97.5;
        // with base 80 it gives 57.5.
        const double limit = lowRatioLimit.base - 45.0 * ratio;
        AddNote(FillFormula(lowRatioLimit.formula, {m, v, d, F4(limit)}));
        HoldToFvLimit(*this, m_fvAllow, limit);
        return;
    }
    ShowChosen(highRatio, m_fvAllow);
    HoldToFvLimit(*this, m_fvAllow, highRatioLimit);
}

C2_3_5_1_2ShearCheckPerLengthEqn_MSJC02::C2_3_5_1_2ShearCheckPerLengthEqn_MSJC02()
{
    // Here fv comes before Fv, the reverse of the section check, so Compute asks whether the first
    // value is at most the second.
    DeclareCells({
        {m_fv, MVAR_FV, CELL_BOUND},
        {m_fvAllow, MVAR_FV_ALLOW, CELL_BOUND},
        {m_v, MVAR_V_PER_LENGTH, CELL_INPUT},
        {m_d, MVAR_D, CELL_INPUT},
        {m_fpm, MVAR_FPM, CELL_INPUT},
    });
}

double C2_3_5_1_2ShearCheckPerLengthEqn_MSJC02::Compute()
{
    // Both stresses must be worked out before the limit is applied and the comparison made.
    ShowEach({m_fvEqn, m_fv20Eqn});
    HoldToFvLimit(*this, m_fvAllow, kFlexuralMasonryLimit);
    const bool passed = ConcludeCheck(IsFirstValueAtMostSecond(*this), {m_fv, m_fvAllow});
    SetFormulaText(
        ComparisonText(Labelled(MVAR_FV, m_fv), EComparisonSense::AT_MOST, passed, Labelled(MVAR_FV_ALLOW, m_fvAllow)));
    return 0.0;
}

C2_3_5_3_1ShearReinfSpacingCheckEqn_MSJC02::C2_3_5_3_1ShearReinfSpacingCheckEqn_MSJC02()
{
    // The limit is the first cell and the actual spacing the second, as the comparison by position
    // expects.
    DeclareCells({
        {m_sRequired, MVAR_S_REQUIRED, CELL_BOUND | CELL_PUBLISHED},
        {m_s, MVAR_S, CELL_REQUIRED_INPUT},
        {m_d, MVAR_D, CELL_REQUIRED_INPUT},
    });
}

double C2_3_5_3_1ShearReinfSpacingCheckEqn_MSJC02::Compute()
{
    // A depth of 40 in allows 20 in; from 96 in upward the 48 in cap governs.
    m_sRequired = HalfDepthOr48Inches("d/2 = (%s)/2 = %s", m_d);
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_s, m_sRequired});
    SetFormulaText(
        ComparisonText(Labelled(MVAR_S, m_s), EComparisonSense::AT_MOST, passed, Labelled(MVAR_S_REQUIRED, m_sRequired)));
    return 0.0;
}

C2_3_5_3_2PerpShearReinfAreaCheckEqn_MSJC02::C2_3_5_3_2PerpShearReinfAreaCheckEqn_MSJC02()
{
    // Compute divides the fourth cell by the fifth and compares the third with the second, so this
    // order must hold.
    DeclareCells({
        {m_avPerLength, MVAR_AV_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_required, MVAR_AV_PERP_REQUIRED_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_provided, MVAR_AV_PERP_PROVIDED_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_avProvided, MVAR_AV_PROVIDED, CELL_REQUIRED_INPUT},
        {m_s, MVAR_S, CELL_REQUIRED_INPUT},
    });
}

double C2_3_5_3_2PerpShearReinfAreaCheckEqn_MSJC02::Compute()
{
    m_avPerLength = FourthOverFifthValue(*this);
    // For Av,prov = 0.6 at s = 16, Av per length is 0.0375 and the perpendicular steel must reach
    // 0.0125.
    const double third = m_avPerLength * (1.0 / 3.0);
    AddNote(FillFormula("(1/3)*A\xBBv~p~l = [1/3]*(%s) = %s", {Q(m_avPerLength, BAR_AREA_PER_LENGTH), Q(third, BAR_AREA_PER_LENGTH)}));
    m_required = third;
    const bool passed = ConcludeCheck(IsThirdValueAtLeastSecond(*this), {m_provided, m_required});
    SetFormulaText(ComparisonText(Labelled(MVAR_AV_PERP_PROVIDED_PER_LENGTH, m_provided), EComparisonSense::AT_LEAST, passed,
                                  Labelled(MVAR_AV_PERP_REQUIRED_PER_LENGTH, m_required)));
    return 0.0;
}

C2_3_5_3_2PerpShearReinfSpacingCheckEqn_MSJC02::C2_3_5_3_2PerpShearReinfSpacingCheckEqn_MSJC02()
{
    DeclareCells({{m_sRequired, MVAR_S_PERP_REQUIRED, CELL_BOUND | CELL_PUBLISHED}, {m_s, MVAR_S_PERP, CELL_REQUIRED_INPUT}});
}

double C2_3_5_3_2PerpShearReinfSpacingCheckEqn_MSJC02::Compute()
{
    // A fixed limit that depends on no input; it is stored in a cell so that the comparison and
    // the printed line read the same value.
    m_sRequired = 96.0;
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_s});
    SetFormulaText(ComparisonText(Labelled(MVAR_S_PERP, m_s), EComparisonSense::AT_MOST, passed,
                                  Labelled(MVAR_S_PERP_REQUIRED, m_sRequired)));
    return 0.0;
}

C2_3_5ShearCapacityFullPerLengthEqn_MSJC02::C2_3_5ShearCapacityFullPerLengthEqn_MSJC02()
{
    // Av must stay third and Av,prov fifth for the sufficiency test. There is no shear wall
    // switch, so only the flexural equations are used.
    DeclareCells({
        {m_fvAllow, MVAR_FV_ALLOW, CELL_BOUND | CELL_PUBLISHED},
        {m_vAllow, MVAR_V_ALLOW_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_av, MVAR_AV, CELL_BOUND},
        {m_fs, MVAR_FS, CELL_BOUND},
        {m_avProvided, MVAR_AV_PROVIDED, CELL_INPUT},
        {m_reinforced, MVAR_SHEAR_REINF_CONSIDERED, CELL_INPUT, kSwitchValues},
        {m_d, MVAR_D, CELL_REQUIRED_INPUT},
        {m_v, MVAR_V, CELL_INPUT},
        {m_s, MVAR_S, CELL_INPUT},
        {m_fpm, MVAR_FPM, CELL_INPUT},
        {m_fy, MVAR_FY, CELL_INPUT},
    });
}

// V serves only to find the required steel, not the capacity itself. With V = 0 the required Av is
// 0, so any provided area from 0 up counts as sufficient.
double C2_3_5ShearCapacityFullPerLengthEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_fsEqn, false);
    bool steelSuffices = false;
    if (IsSwitchOn(m_reinforced)) {
        RequireInput(m_avProvided);
        CalculateSubEquation(m_avEqn, true);
        steelSuffices = IsFifthValueAtLeastThird(*this);
        AddNote(ProvidedShearSteelLine(Labelled(MVAR_AV_PROVIDED, m_avProvided), Labelled(MVAR_AV, m_av), steelSuffices));
        AddNote(steelSuffices ? "Provided shear reinf. is sufficient.  Masonry stresses must still satisfy 2.3.5.2.3"
                              : "Provided shear reinf. not enough.  Masonry must resist all shear via 2.3.5.2.2");
    }
    // The equation and the limit below must be picked by the same flag, or Fv would be held to the
    // limit of the other equation.
    ShowChosen(steelSuffices ? m_fv23Eqn : m_fv20Eqn, m_fvAllow);
    HoldToFvLimit(*this, m_fvAllow, steelSuffices ? kFlexuralSteelLimit : kFlexuralMasonryLimit);
    // Uses Fv after the limit: f'm = 3600 without steel gives 60, held to 50, so d = 40 yields
    // 2000 and not 2400.
    m_vAllow = m_fvAllow * m_d;
    AddNote(Labelled(MVAR_V_ALLOW_PER_LENGTH, m_vAllow));
    return 0.0;
}
