#include "equations/aci318/HookLengthSteps.h"

#include "equations/aci318/ACI14FormulaSteps.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/util/Numbers.h"
#include "model/units/TzqQuantityManager.h"

namespace {

CString HookLengthText(double ldh)
{
    return "l\xBB" "d\xBBh = " +
           FormatOperand(ldh, *GetConcDesnVarDefsQuantities()->GetQuantityOfRole(CConcDesnVarDefsQuantities::BAR_LENGTH));
}

} // namespace

double HookLengthAfterExcessSteelAndMinimums(CEquation& equation, double ldh, double db, double reductionAllowed,
                                             double ratio, const char* clause)
{
    if (reductionAllowed != 0.0 && ratio < 1.0) {
        ldh *= ratio;
        equation.AddNote(CDeferredText([ratio, clause, ldh] {
            return FormatString("Factoring l\xBB" "d\xBBh by the excess reinforcement ratio (%s) per %s:  %s",
                                FormatString("%0.4lf", ratio).GetString(), clause, HookLengthText(ldh).GetString());
        }));
    }
    TFormulaStep eightDb = EightBarDiameters(db);
    const bool eightDbControls = eightDb.value > ldh && eightDb.value > 6.0;
    equation.AddNote(eightDbControls ? std::move(eightDb.line)
                                     : std::move(eightDb.line).Append("    (minimum limit, does not control)"));
    if (eightDbControls) {
        equation.AddNote("8d\xBB" "b minimum controls");
        return eightDb.value;
    }
    if (ldh < 6.0) {
        equation.AddNote("6 inch minimum controls");
        return 6.0;
    }
    return ldh;
}
