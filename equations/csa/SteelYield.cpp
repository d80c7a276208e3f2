/*
 * Gives the c/d limit for yielding of the tension steel and the texts that report the outcome; the
 * decision itself is the caller's, passed in as a flag.
 */
#include "equations/csa/SteelYield.h"

#include "equations/common/ComparisonLines.h"
#include "framework/equations/FormulaText.h"

double YieldingCOverDLimit(double fyMPa)
{
    // fy = 400 MPa gives 700/1100 = 0.636; a higher fy lowers the limit.
    return 700.0 / (700.0 + fyMPa);
}

CString CoverDAgainstYieldLimitText(const CString& c, const CString& d, double cOverD, double fyMPa, bool yields)
{
    return ComparisonText(FillFormula("c/d = (%s)/(%s) = %s", {c, d, FormatOperand(cOverD)}), EComparisonSense::AT_MOST,
                          yields,
                          FillFormula("{700\xF7{700+f\xBBy~M~P~a}} = {700\xF7{700+(%s)}} = %s",
                                      {FormatOperand(fyMPa) + " MPa", FormatOperand(YieldingCOverDLimit(fyMPa))}));
}

CString RebarYieldText(bool yields, const CString& cSC)
{
    if (yields)
        return "Rebar yields";
    return "Rebar does not yield, capacity calculated via strain compatibility (actual c~s~c = " + cSC + ")";
}
