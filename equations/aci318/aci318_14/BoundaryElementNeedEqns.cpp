/*
 * Decides whether a wall needs special boundary elements. The umbrella equation first tests the
 * aspect ratio; a slender wall goes on to show c, find c_limit and compare the two, while a squat
 * one is closed at once as not needing them. c_limit comes from one of two forms chosen by the
 * drift ratio, and the order matters because the comparison reads the limit that the earlier step
 * leaves in its variable. The code edition mode changes symbols and notes, not the numbers.
 */
#include "equations/aci318/aci318_14/BoundaryElementNeedEqns.h"

#include "equations/aci318/ACI19Provisions.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

#include <cmath>
#include <limits>

namespace {

// The flag: special boundary elements provided (1.0) or not (0.0).
constexpr double kSbeNotProvidedOrProvided[] = {0.0, 1.0};

} // namespace

C18_10_6_2acCheckEqnRegularEqn_ACI14::C18_10_6_2acCheckEqnRegularEqn_ACI14()
{
    // Both δu and hw are required here although the limited form uses neither, because the choice
    // between the forms rests on their quotient.
    DeclareCells({
        {m_cLimit, VAR_C_LIMIT, CELL_PUBLISHED},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_deltaU, VAR_DELTA_U, CELL_REQUIRED_INPUT},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
    });
}

CString C18_10_6_2acCheckEqnRegularEqn_ACI14::GetFormulaText() const
{
    // The height symbol is looked up at each call, so the text follows the edition mode in force
    // when it is asked for.
    return FillFormula("c\xBBl\xBBi\xBBm\xBBi\xBBt={l\xBBw\xF7{600*(1.5*\xA7" "d\xBBu/%s)}} = {(%s)\xF7{600*[1.5*(%s)/(%s)]}} = %s",
                       {GetWallHeightSymbol(IsACI19Mode()), Q(m_lw, MEMBER_LENGTH), Q(m_deltaU, SECTION_WIDTH),
                        Q(m_hw, MEMBER_LENGTH), Q(m_cLimit, SECTION_WIDTH)});
}

CString C18_10_6_2acCheckEqnRegularEqn_ACI14::GetCodeNote() const
{
    return "The factor 1.5 on du/hw came in with this form of the expression.";
}

C18_10_6_2acCheckEqnLimitedEqn_ACI14::C18_10_6_2acCheckEqnLimitedEqn_ACI14()
{
    // lw is the sole input, as the drift ratio is fixed: lw = 240 gives 240/4.5 = 53.3.
    DeclareCells({
        {m_cLimit, VAR_C_LIMIT, CELL_PUBLISHED},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
    });
}

CString C18_10_6_2acCheckEqnLimitedEqn_ACI14::GetFormulaText() const
{
    return FillFormula("c\xBBl\xBBi\xBBm\xBBi\xBBt={l\xBBw\xF7{600*(1.5*0.005)}} = {(%s)\xF7{600*[1.5*0.005]}} = %s",
                       {Q(m_lw, MEMBER_LENGTH), Q(m_cLimit, SECTION_WIDTH)});
}

CString C18_10_6_2acCheckEqnLimitedEqn_ACI14::GetCodeNote() const
{
    return "1.5*0.005 stands where the constant 0.007 stood before.";
}

C18_10_6_2acCheckEqnEqn_ACI14::C18_10_6_2acCheckEqnEqn_ACI14()
{
    // The choosing equation and both forms use the same variable for the limit, so its readers
    // need not know which form ran.
    DeclareCells({
        {m_cLimit, VAR_C_LIMIT, CELL_BOUND | CELL_PUBLISHED},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
        {m_deltaU, VAR_DELTA_U, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
    });
}

CString C18_10_6_2acCheckEqnEqn_ACI14::GetCodeNote() const
{
    return "The floor of du/hw was 0.007 before it became 0.005.";
}

// A wall of no height takes the limited form.
double C18_10_6_2acCheckEqnEqn_ACI14::Compute()
{
    // The zero test avoids a division by zero; a drift of 0.0 lies below the floor.
    const double drift = m_hw != 0.0 ? m_deltaU / m_hw : 0.0;
    // With lw = 240 and hw = 1200, δu = 3 gives 0.0025 and the limited form, 53.3; δu = 12 gives
    // 0.01 and the regular form, 240/9 = 26.7. At 0.005 the regular form runs and both agree. The
    // cast gives the two branches of the conditional a common type.
    ShowChosen(0.005 > drift ? static_cast<CEquation*>(m_limited) : m_regular, m_cLimit);
    if (IsACI19Mode())
        AddNote("      (Equation 18.10.6.2a, rearranged to solve for c   \xA7\xAE   c\xBBl\xBBi\xBBm\xBBi\xBBt)");
    return 0.0;
}

C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14::C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14()
{
    DeclareCells({
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
    });
}

// Built when asked, so that the wall height's symbol follows the mode.
CString C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14::GetFormulaText() const
{
    // Before the calculation there are no values to show, so the text stays empty.
    if (!IsCalculated())
        return CString();
    const double ratio = m_hw / m_lw;
    const CString left = FillFormula("%s\xF7l\xBBw = (%s)\xF7(%s) = %s",
                                     {GetWallHeightSymbol(IsACI19Mode()), Q(m_hw, MEMBER_LENGTH), Q(m_lw, MEMBER_LENGTH), F4(ratio)});
    // The finiteness test comes first, so an infinite ratio from a zero lw is not shown as meeting
    // 2.0.
    return ComparisonText(left, EComparisonSense::AT_LEAST, std::isfinite(ratio) && IsFirstOverSecondAtLeast2(*this), "2.0");
}

CString C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14::GetDeveloperNote() const
{
    return "Both 18.10.6.2 and 18.10.6.3 start from this test, so it stands alone for both to use.";
}

double C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14::Compute()
{
    if (!std::isfinite(m_hw / m_lw))
        return std::numeric_limits<double>::quiet_NaN();
    // Callers compare this with 1.0 exactly, so the two literals must stay as they are.
    return IsFirstOverSecondAtLeast2(*this) ? 1.0 : 0.0;
}

// c_limit not finite (no drift, no wall length) decides nothing: the check fails.
C18_10_6_2aSBECheckPerCEqn_ACI14::C18_10_6_2aSBECheckPerCEqn_ACI14() : CSBENeedCheckEqn(kSbeNotProvidedOrProvided) {}

C18_10_6_2NeedforSBEsEqn_ACI14::C18_10_6_2NeedforSBEsEqn_ACI14()
{
    // Height and length are required because the aspect ratio is tested for each wall; c, δu and
    // the provided flag are plain inputs, so a squat wall can be settled without them.
    DeclareCells({
        {m_required, VAR_SBE_REQUIRED, CELL_BOUND | CELL_PUBLISHED},
        {m_cLimit, VAR_C_LIMIT, CELL_BOUND},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_c, VAR_C_NA, CELL_INPUT},
        {m_deltaU, VAR_DELTA_U, CELL_INPUT},
        {m_provided, VAR_SBE_PROVIDED, CELL_INPUT, kSbeNotProvidedOrProvided},
    });
}

// The check's flags stay on the comparison of c with c_limit where that runs.
double C18_10_6_2NeedforSBEsEqn_ACI14::Compute()
{
    CalculateSubEquation(m_aspectRatio, true);
    if (m_aspectRatio->GetValue() == 1.0) {
        // The limit must run before the check, which needs c_limit. No verdict is concluded here,
        // as doing so would replace the one from the comparison.
        ShowEach({m_echo, m_limit, m_check});
        return 0.0;
    }
    SetFormulaText("\xA7\\ Special boundary elements are not required");
    // The comparison does not run on this path, so the flag must be cleared here. For example, hw
    // = 400 and lw = 240 give 1.67, below 2.0.
    m_required = 0.0;
    ConcludeCheck(true, {});
    return 0.0;
}
