/*
 * Checks that a bar runs far enough past the point of need by comparing the extension provided
 * with dv·cot θ. The inner equation does the whole check and publishes the required length; the
 * outer one only runs it as a sub-equation and adds no calculation of its own.
 */
#include "equations/csa/CSA04BarExtensionEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/csa/DevelopmentFlags.h"
#include "framework/util/Numbers.h"

#include <cmath>
#include <limits>

C11_3_9_1FlexuralBarExtensionPastNeedEqn_CSA04::C11_3_9_1FlexuralBarExtensionPastNeedEqn_CSA04()
{
    DeclareCells({
        {m_required, VAR_L_EXT_REQUIRED, CELL_PUBLISHED},
        {m_extension, VAR_L_EXT, CELL_INPUT},
        {m_dv, VAR_DV, CELL_INPUT},
        {m_theta, VAR_THETA, CELL_INPUT},
        {m_notNeeded, VAR_CUTOFF_CHECK_NOT_NEEDED, CELL_INPUT, kNoOrYes},
    });
}

// θ must be above 0 (a cotangent of 0 would ask for an extension no bar can meet): else the
// required extension is undefined and the equation not calculable.
double C11_3_9_1FlexuralBarExtensionPastNeedEqn_CSA04::Compute()
{
    // This exit comes before the inputs are required, so a missing dv, θ or extension does not
    // matter when the bars are not needed. The required extension is then 0 and the check passes.
    if (m_notNeeded != 0.0) {
        AddNote("No need to check cutoff bar extension. Cutoff bars are not required for flexure");
        m_required = 0.0;
        ConcludeCheck(true, {});
        return 0.0;
    }
    for (const CGuardedDouble* input : {&m_extension, &m_dv, &m_theta})
        RequireInput(*input);
    // At 45° the cotangent is 1 and the required extension equals dv; a flatter 30° asks for about
    // 1.73·dv.
    const double required = m_theta > 0.0 ? m_dv * Cotangent(m_theta) : std::numeric_limits<double>::quiet_NaN();
    m_required = required;
    // A required extension that is not a number makes this comparison false, so the check does not
    // pass.
    const bool passed = ConcludeCheck(m_extension >= required, {m_extension, required});
    SetFormulaText(ComparisonText("l\xBB" "e\xBBx\xBBt = " + Q(m_extension, BAR_LENGTH), EComparisonSense::AT_LEAST, passed,
                                  FillFormula("d\xBBv*cot(\xA7q) = (%s)*cot ((%s)) = %s",
                                              {Q(m_dv, DEPTH), F4(m_theta), F4(required)})));
    return std::isnan(required) ? required : 0.0;
}

C12_10_3CutoffExtensionCheckEqn_CSA04::C12_10_3CutoffExtensionCheckEqn_CSA04()
{
    DeclareCells({
        {m_required, VAR_L_EXT_REQUIRED, CELL_BOUND},
        {m_extension, VAR_L_EXT, CELL_INPUT},
        {m_dv, VAR_DV, CELL_INPUT},
        {m_theta, VAR_THETA, CELL_INPUT},
        {m_notNeeded, VAR_CUTOFF_CHECK_NOT_NEEDED, CELL_INPUT},
    });
}

double C12_10_3CutoffExtensionCheckEqn_CSA04::Compute()
{
    CalculateSubEquation(m_extensionEqn, true);
    return 0.0;
}
