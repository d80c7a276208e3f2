/*
 * Works out the tension development length of a standard hook in stages that share cells: the
 * factors, the basic equation, then the modifiers that shorten the length or raise it to a
 * minimum. The outer classes run these stages in order, one with the excess-steel reduction turned
 * off and another followed by a check against the embedment provided. The ACI 318-19 mode is
 * tested separately in several stages, so a change to its rules may have to be made in more than
 * one of them.
 */
#include "equations/aci318/aci318_14/HookDevelopmentEqns.h"

#include "equations/aci318/ACI19Provisions.h"
#include "equations/aci318/HookLengthSteps.h"
#include "equations/aci318/RootFcLimit.h"

#include <cmath>

C25_4_3_1HookDevelopmentLengthEqnEqn_ACI14::C25_4_3_1HookDevelopmentLengthEqnEqn_ACI14()
{
    // ψo has no shared variable (id -1) and lives only in this equation. Spacing is an optional
    // input because only the ACI 318-19 branch of Compute needs it, and that branch asks for it
    // itself.
    DeclareCells({
        {m_ldh, VAR_LDH, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_psiE, VAR_PSI_E, CELL_REQUIRED_INPUT},
        {m_psiC, VAR_PSI_C, CELL_REQUIRED_INPUT},
        {m_psiR, VAR_PSI_R, CELL_REQUIRED_INPUT},
        {m_psiO, -1, CELL_LOCAL},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_spacing, VAR_S, CELL_INPUT},
    });
}

// The mode when the line is asked for decides its form.
CString C25_4_3_1HookDevelopmentLengthEqnEqn_ACI14::GetFormulaText() const
{
    const bool aci19 = IsACI19Mode();
    const CString psiO = aci19 ? "*\xA7y\xBBo" : "";
    const CString psiOValue = aci19 ? "*(" + F4(m_psiO) + ")" : CString();
    const CString divisor = aci19 ? "55" : "50";
    const CString power = aci19 ? "^1.5" : "";
    // The first three arguments fill the symbolic half and the rest the numeric half, so the
    // divisor and the power are each passed twice. Outside ACI 318-19 mode the ψo and power
    // strings are empty but still take their places; the order must match the placeholders.
    return FillFormula("l\xBB" "d\xBBh=({f\xBBy*\xA7y\xBB" "e*\xA7y\xBB" "c*\xA7y\xBBr%s}\xF7{%s*\xA7l*\xA5" "F'\xBB" "c})*d\xBB" "b%s = [{(%s)*(%s)*(%s)*(%s)%s}\xF7{%s*(%s)*\xA5(%s)}]*(%s)%s = %s",
                       {psiO, divisor, power, Q(m_fy, STRESS), F4(m_psiE), F4(m_psiC), F4(m_psiR), psiOValue, divisor,
                        F4(m_lambda), Q(RootLimitedConcreteStrength(m_fc), STRESS), Q(m_db, BAR_DIAMETER), power,
                        Q(m_ldh, BAR_LENGTH)});
}

CString C25_4_3_1HookDevelopmentLengthEqnEqn_ACI14::GetCodeNote() const
{
    return "This provision changed in the 2014 edition.";
}

// In ACI 318-19 mode ψc and ψr are replaced here, for this equation only (it publishes ldh alone).
double C25_4_3_1HookDevelopmentLengthEqnEqn_ACI14::Compute()
{
    double divisor = 50.0;
    double power = 1.0;
    // A neutral 1.0 lets one product below serve both modes, and clears a factor left by an
    // earlier run in the other mode.
    m_psiO = 1.0;
    if (IsACI19Mode()) {
        RequireInput(m_spacing);
        m_psiO = HookLocationFactor(m_db);
        m_psiC = HookConcreteStrengthFactor(m_fc);
        m_psiR = HookConfinementFactor(m_db, m_spacing);
        divisor = 55.0;
        power = 1.5;
    }
    const double rootFc = std::sqrt(RootLimitedConcreteStrength(*this, m_fc, "25.4.1.4"));
    // With a power of 1.0 the diameter enters unchanged; with 1.5 a 1.41 in bar counts as 1.674
    // and a 0.5 in bar as 0.354. For fy = 60000 psi, f'c = 4000 psi, db = 1 in and all factors
    // 1.0, the divisor 50 gives 18.97 in and 55 gives 17.25 in.
    return m_ldh = std::pow(m_db, power) * (m_fy * m_psiE * m_psiC * m_psiR * m_psiO) / (m_lambda * divisor * rootFc);
}

C25_4_3_2PsiEForHookedBarsEqn_ACI14::C25_4_3_2PsiEForHookedBarsEqn_ACI14()
{
    // The two flag values that Compute has a branch for.
    static constexpr double kUncoatedOrCoated[] = {0.0, 1.0};
    DeclareCells({
        {m_psiE, VAR_PSI_E, CELL_PUBLISHED},
        {m_coated, VAR_EPOXY_COATED, CELL_INPUT, kUncoatedOrCoated},
    });
}

double C25_4_3_2PsiEForHookedBarsEqn_ACI14::Compute()
{
    if (m_coated == 0.0) {
        m_psiE = 1.0;
        SetQualifier("(uncoated hooked bars)");
    } else if (m_coated == 1.0) {
        m_psiE = 1.2;
        SetQualifier("(epoxy-coated hooked bars)");
    }
    // The factor is captured by value, so text built later still shows the number from this run
    // even if the cell has changed since.
    SetFormulaText(CDeferredText([factor = double(m_psiE)] { return "\xA7y\xBB" "e = " + F4(factor); }));
    return 0.0;
}

C25_4_3_2PsiCForHookedBarsEqn_ACI14::C25_4_3_2PsiCForHookedBarsEqn_ACI14()
{
    DeclareCells({
        {m_psiC, VAR_PSI_C, CELL_PUBLISHED},
        {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
        {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
    });
}

CString C25_4_3_2PsiCForHookedBarsEqn_ACI14::GetCodeNote() const
{
    return "psi_c applies to hooked bars only.";
}

// A cover left out counts as none (1.0); the 0.7 is for hooks of No. 11 bars (1.41 in) and
// smaller only.
double C25_4_3_2PsiCForHookedBarsEqn_ACI14::Compute()
{
    // Negative values cannot be real covers, so they serve as markers in the same cells as the
    // measured covers.
    constexpr double kNotStated = -1.0;
    constexpr double kTakenAsMet = -2.0;
    constexpr double kLargestCoverReducedBar = 1.41;
    // The marker -2 is below the 2.5 in limit and needs its own test; a cover of exactly 2.5 in
    // passes.
    const bool sideMet = m_sideCover >= 2.5 || m_sideCover == kTakenAsMet;
    const bool extensionMet = m_extensionCover >= 2.0 || m_extensionCover == kTakenAsMet;
    const bool stated = m_sideCover != kNotStated && m_extensionCover != kNotStated;
    // All conditions must hold together. A 1.0 in bar with 2.5 in side cover and extension cover
    // marked -2 gets 0.7; the same covers on a 1.693 in bar give 1.0, as does 2.4 in of side
    // cover.
    m_psiC = stated && sideMet && extensionMet && m_db <= kLargestCoverReducedBar ? 0.7 : 1.0;
    SetFormulaText(CDeferredText([factor = double(m_psiC)] { return "\xA7y\xBB" "c = " + F4(factor); }));
    SetQualifier("(based on side cover and extension cover)");
    return 0.0;
}

C25_4_3_2PsiRForHookedBarsEqn_ACI14::C25_4_3_2PsiRForHookedBarsEqn_ACI14()
{
    DeclareCells({
        {m_psiR, VAR_PSI_R, CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_INPUT},
        {m_spacing, VAR_S, CELL_INPUT},
    });
}

CString C25_4_3_2PsiRForHookedBarsEqn_ACI14::GetCodeNote() const
{
    return "psi_r applies to hooked bars only.";
}

double C25_4_3_2PsiRForHookedBarsEqn_ACI14::Compute()
{
    // This default stands for compression lengths in either mode and for hooks outside ACI 318-19
    // mode.
    m_psiR = 1.0;
    SetQualifier("(no confining reinforcement)");
    if (m_forHooks && IsACI19Mode()) {
        // Diameter and spacing are demanded only on this branch, so callers that just need the 1.0
        // may leave them out.
        RequireInput(m_db);
        RequireInput(m_spacing);
        // For a 1.0 in bar the spacing limit is 6 in: a spacing of 6 in keeps 1.0, while 5 in
        // brings the larger factor.
        m_psiR = HookConfinementFactor(m_db, m_spacing);
        SetQualifier(m_psiR == 1.0 ? "(no confining reinforcement; s\xA7\xB3" "6d\xBB" "b, bar No. 11 or smaller)"
                                   : "(no confining reinforcement; s<6d\xBB" "b or bar larger than No. 11)");
    }
    SetFormulaText(CDeferredText([factor = double(m_psiR)] { return "\xA7y\xBBr = " + F4(factor); }));
    return 0.0;
}

C25_4_3HookDevelopmentLengthModifiersEqn_ACI14::C25_4_3HookDevelopmentLengthModifiersEqn_ACI14()
{
    DeclareCells({
        {m_ldh, VAR_LDH, CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_ldhUnmodified, VAR_LDH_UNMODIFIED, CELL_REQUIRED_INPUT},
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
    });
}

CString C25_4_3HookDevelopmentLengthModifiersEqn_ACI14::GetDeveloperNote() const
{
    return "The modifiers meant are those not built into the main development equation but enforced outside it.";
}

// ACI 318-19 has no reduction of a hook's length for excess reinforcement.
double C25_4_3HookDevelopmentLengthModifiersEqn_ACI14::Compute()
{
    // Passing 0.0 means not allowed, so in ACI 318-19 mode the caller's flag has no effect.
    const double reductionAllowed = IsACI19Mode() ? 0.0 : static_cast<double>(m_reductionAllowed);
    // The minimums come after the ratio, so the reduction cannot take the length below them. For a
    // 1.0 in bar, 19 in at a ratio of 0.8 becomes 15.2 in, above the 8 in minimum.
    m_ldh = HookLengthAfterExcessSteelAndMinimums(*this, m_ldhUnmodified, m_db, reductionAllowed, m_ratio, "25.4.10");
    return 0.0;
}

C25_4_3HookDevelopmentLengthEqn_ACI14::C25_4_3HookDevelopmentLengthEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareHookInputs();
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
        {m_spacing, VAR_S, CELL_INPUT},
    });
    // Without this the ψr shown in ACI 318-19 mode would stay 1.0 while the hook equation used its
    // own confinement factor.
    m_psiREqn->ForHooks();
}

double C25_4_3HookDevelopmentLengthEqn_ACI14::Compute()
{
    CalculateSubEquation(m_psiEEqn, true);
    // Still calculated when hidden, because the hook equation lists ψc as a required input even in
    // the mode where it replaces the value.
    CalculateSubEquation(m_psiCEqn, !IsACI19Mode());
    // The equation comes last of the three because it requires ψr and λ.
    ShowEach({m_psiREqn, m_lambdaEqn, m_equation});
    // The equation and the modifiers both publish ldh. The basic length is saved here, before the
    // modifiers overwrite it, and is also the input they start from.
    TakeValue(m_ldhUnmodified, m_ldh);
    CalculateSubEquation(m_modifiers, true);
    return 0.0;
}

C25_4_3HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14::
    C25_4_3HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND);
    // Bound, not inputs, because m_disable fills them in place of the caller.
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
    });
    DeclareHookInputs();
    DeclareCells({{m_spacing, VAR_S, CELL_INPUT}});
}

CString C25_4_3HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14::GetDeveloperNote() const
{
    return "Wraps the regular development length so that the caller need not supply the excess-reinforcement variables.";
}

double C25_4_3HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14::Compute()
{
    // Has to come before m_hooked, which takes the reduction cells as inputs; it is run without
    // being displayed.
    CalculateSubEquation(m_disable, false);
    CalculateSubEquation(m_hooked, true);
    return 0.0;
}

C25_4_3HookDevelopmentCalcAndCheckEqn_ACI14::C25_4_3HookDevelopmentCalcAndCheckEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND);
    DeclareHookInputs();
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
        {m_provided, VAR_LDH_PROVIDED, CELL_INPUT},
        {m_spacing, VAR_S, CELL_INPUT},
    });
}

double C25_4_3HookDevelopmentCalcAndCheckEqn_ACI14::Compute()
{
    // The order matters: the check compares the provided embedment with the ldh that m_hooked
    // leaves after its modifiers.
    ShowEach({m_hooked, m_check});
    return 0.0;
}
