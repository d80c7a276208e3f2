#pragma once
// The ACI 318-19 rules that the ACI 318-14 equations apply in ACI 318-19 mode. Stresses in
// psi, lengths in inches.

#include "platform/mfc/String.h"

class CQuantity;

// β1 of Table 22.2.2.4.3: 0.85 up to 4000 psi, 0.65 from 8000 psi, straight between.
double Beta1ForConcreteStrength(double fc);
// εy = fy / Es with Es = 29,000,000 psi.
double YieldStrainFromFy(double fy);
// φ of Table 21.2.2 from the net tensile strain: 0.65 compression-controlled (εt below εy),
// 0.90 tension-controlled (εt at least εy + 0.003), straight between.
double PhiFromNetTensileStrain(double yieldStrain, double netTensileStrain);
// φ of a rectangular section per unit length of wall from its tension steel per length.
double PhiFromSectionStrain(double fy, double fc, double d, double asPerLength);

// Factors of the hooked-bar development length (25.4.3.2).
double HookConcreteStrengthFactor(double fc);    // ψc
double HookConfinementFactor(double db, double s); // ψr
double HookLocationFactor(double db);            // ψo

// The reinforcement grade: 0 (Grade 40), 1 (60), 2 (80), 3 (100).
int BarGradeClass(double fy);
// ψg of Table 25.4.2.5: 1.0 up to Grade 60, 1.15 for Grade 80, 1.3 for Grade 100.
double PsiGradeFactor(double fy);

struct TSpacingLimit {
    double limit;
    CString text; // the line that shows which limit governs
};
// The vertical spacing limit of Table 18.10.6.5b, a multiple of db or a fixed limit, whichever
// is less; db is shown in the given quantity. nearBase: within the critical distance above
// the wall base.
TSpacingLimit BoundaryTransverseSpacingLimit(double fy, double db, const CQuantity& dbQuantity, bool nearBase);

// The wall height's symbol: "h»w»c»s" under ACI 318-19, else "h»w".
CString GetWallHeightSymbol(bool aci19);
