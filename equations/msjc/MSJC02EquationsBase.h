#pragma once
// The MSJC 2002 edition: CMSJC02EquationsBase is the base every class of the edition reaches.
// CMSJC02Equation<Id> gives what the classes share: identifier, title from the factory table,
// formula on one line, the masonry-design quantities and the masonry symbols of the variables,
// and a variable's value shown as its table says (Shown, Labelled).

#include "equations/common/ComparisonLines.h"
#include "equations/common/EditionEquation.h"
#include "equations/common/MasonryVariables.h"
#include "model/units/TzqQuantityManager.h"

class CMSJC02EquationsBase : public CEquation {};

struct TMSJC02Edition {
    using TBase = CMSJC02EquationsBase;
    using TFace = CMasonryDesnVarDefsQuantities;
    static TFace* Quantities() { return GetMasonryDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return MasonryVariableSymbol(variableId); }
};

template <int Id>
class CMSJC02Equation : public CEditionEquation<TMSJC02Edition, Id> {
public:
    using enum CMasonryDesnVarDefsQuantities::ERole;

protected:
    // The value of a variable as texts show it: in its role's quantity, else a bare number.
    CString Shown(int variableId, double value) const
    {
        const int shown = MasonryVariableShown(variableId);
        return shown < CMasonryDesnVarDefsQuantities::ROLE_COUNT
                   ? this->Q(value, static_cast<CMasonryDesnVarDefsQuantities::ERole>(shown))
                   : this->F4(value);
    }
    // "symbol = value"
    CString Labelled(int variableId, double value) const
    {
        return MasonryVariableSymbol(variableId) + " = " + Shown(variableId, value);
    }
    // The slenderness note of the axial checks: "h/r = (h)/(r) = h/r", at most 99 or above it.
    CString SlendernessNote(double h, double r) const
    {
        const double ratio = h / r;
        return ComparisonText(FillFormula("h/r = (%s)/(%s) = %s", {this->Q(h, MEMBER_LENGTH), this->Q(r, SECTION_DIMENSION),
                                                                  this->F4(ratio)}),
                              EComparisonSense::AT_MOST, 99.0 >= ratio, "99");
    }
    // A design strength from its factor and nominal value: the formula "φ*X = (%s)*(%s) = %s"
    // filled with φ, X and φ·X in the quantity of the role.
    CString FactoredStrengthLine(const char* formula, double phi, double nominal, CMasonryDesnVarDefsQuantities::ERole role) const
    {
        return FillFormula(formula, {this->F4(phi), this->Q(nominal, role), this->Q(phi * nominal, role)});
    }
    // The largest spacing of shear steel, the lesser of half the depth and 48 in, with the
    // notes of both; the formula "d/2 = (%s)/2 = %s" names the depth.
    double HalfDepthOr48Inches(const char* halfFormula, double depth)
    {
        const double half = 0.5 * depth;
        this->AddNote(ComparisonText(FillFormula(halfFormula, {this->Q(depth, SECTION_DIMENSION), this->F4(half)}),
                                     EComparisonSense::AT_MOST, 48.0 >= half, "48"));
        const double limit = 48.0 >= half ? half : 48.0;
        this->AddNote(Labelled(MVAR_S_REQUIRED, limit));
        return limit;
    }
};
