#pragma once
// Whether the tension steel yields (10.5.2 of both CSA editions): c/d at most 700/(700 + fy),
// fy in MPa, with the comparison line and the sentences the yield classes show.

#include "platform/mfc/String.h"

// 700/(700 + fy), fy in MPa
double YieldingCOverDLimit(double fyMPa);
// c/d = (c)/(d) = ratio, the sign as `yields` says, then the limit worked from fy in MPa.
CString CoverDAgainstYieldLimitText(const CString& c, const CString& d, double cOverD, double fyMPa, bool yields);
// "Rebar yields", or the sentence naming the neutral-axis depth of strain compatibility.
CString RebarYieldText(bool yields, const CString& cSC);
