/*
 * Supplies small stateless calculations for concrete strength, steel strain, hook factors and bar
 * spacing, each worked out from its arguments alone. For the strength reduction factor, yield
 * strain and the section's net tensile strain are found first and then passed to one
 * interpolation. Grade-dependent values go through a shared class number that indexes both the
 * factor list and the spacing table, so their order must stay in step.
 */
#include "equations/aci318/ACI19Provisions.h"

#include "equations/aci318/FlexurePhi.h"

#include "framework/units/Quantity.h"
#include "framework/util/Numbers.h"

#include <cmath>

namespace {

constexpr double kSteelModulus = 29000000.0;
constexpr double kLargestOrdinaryBar = 1.41; // #11

struct TSpacingRow {
    int multiplier;
    double inches;
};

// Table 18.10.6.5b by grade class: {within the critical distance, elsewhere}.
constexpr TSpacingRow kBoundarySpacing[4][2] = {
    {{6, 6.0}, {8, 8.0}},
    {{6, 6.0}, {8, 8.0}},
    {{5, 6.0}, {6, 6.0}},
    {{4, 6.0}, {6, 6.0}},
};

CString Shown(const CQuantity& quantity, double value)
{
    CString text;
    return quantity.Format(text, value);
}

} // namespace

double Beta1ForConcreteStrength(double fc)
{
    if (fc <= 4000.0)
        return 0.85;
    if (fc >= 8000.0)
        return 0.65;
    // For example, 5000 psi gives 0.85 - 0.05 = 0.80; the line meets both fixed values at its
    // ends.
    return 0.85 - (fc - 4000.0) * 0.05 / 1000.0;
}

double YieldStrainFromFy(double fy)
{
    return fy / kSteelModulus;
}

double PhiFromNetTensileStrain(double yieldStrain, double netTensileStrain)
{
    if (yieldStrain > netTensileStrain)
        return 0.65;
    if (netTensileStrain >= yieldStrain + 0.003)
        return 0.90;
    // Halfway through the 0.003 band this gives 0.65 + 0.125 = 0.775.
    return 0.65 + 0.25 * (netTensileStrain - yieldStrain) / 0.003;
}

double PhiFromSectionStrain(double fy, double fc, double d, double asPerLength)
{
    return PhiFromNetTensileStrain(YieldStrainFromFy(fy), NetTensileStrainOfSection(fy, fc, d, asPerLength));
}

double HookConcreteStrengthFactor(double fc)
{
    // The sloped part reaches 0.4 + 0.6 = 1.0 at 6000 psi, so the factor has no jump there.
    return fc < 6000.0 ? fc / 15000.0 + 0.6 : 1.0;
}

double HookConfinementFactor(double db, double s)
{
    return db <= kLargestOrdinaryBar && s >= 6.0 * db ? 1.0 : 1.6;
}

double HookLocationFactor(double db)
{
    return db <= kLargestOrdinaryBar ? 1.0 : 1.25;
}

int BarGradeClass(double fy)
{
    // The extra 1 psi keeps a nominal 40000 in this class despite slight rounding; the later
    // bounds do likewise.
    if (fy < 40001.0)
        return 0;
    if (fy < 60001.0)
        return 1;
    if (fy < 80001.0)
        return 2;
    return 3;
}

double PsiGradeFactor(double fy)
{
    constexpr double kFactors[] = {1.0, 1.0, 1.15, 1.3};
    return kFactors[BarGradeClass(fy)];
}

TSpacingLimit BoundaryTransverseSpacingLimit(double fy, double db, const CQuantity& dbQuantity, bool nearBase)
{
    const TSpacingRow row = kBoundarySpacing[BarGradeClass(fy)][nearBase ? 0 : 1];
    const double multiple = row.multiplier * db;
    // The literal is split before "b" because a hex escape would otherwise take that letter as
    // another digit.
    const CString dbLine = FormatString("{%d}d\xBB" "b = {%d}(%s) = %s", row.multiplier, row.multiplier,
                                        Shown(dbQuantity, db).GetString(), Shown(dbQuantity, multiple).GetString());
    const CString inches = FormatString("%0.0f in.", row.inches);
    const char* table = "Table 18.10.6.5b";
    // A tie reports the fixed limit: class 1 near the base with db = 1.0 gives 6.0 against 6.0,
    // while db = 0.75 gives 4.5 and the multiple governs.
    if (row.inches <= multiple) {
        return {row.inches, FormatString("%s   ...vert. spacing maximum from %s;  %s limit governs", dbLine.GetString(),
                                         table, inches.GetString())};
    }
    return {multiple, FormatString("%s   ...vert. spacing maximum from %s, governs over %s limit", dbLine.GetString(), table,
                                   inches.GetString())};
}

CString GetWallHeightSymbol(bool aci19)
{
    return aci19 ? "h\xBBw\xBB" "c\xBBs" : "h\xBBw";
}
