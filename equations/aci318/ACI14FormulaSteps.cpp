#include "equations/aci318/ACI14FormulaSteps.h"

#include "framework/equations/FormulaText.h"
#include "model/units/TzqQuantityManager.h"

#include <cmath>
#include <utility>

namespace {

using ERole = CConcDesnVarDefsQuantities::ERole;
using enum CConcDesnVarDefsQuantities::ERole;

CString Q(double value, ERole role)
{
    return FormatOperand(value, *GetConcDesnVarDefsQuantities()->GetQuantityOfRole(role));
}

CString F4(double value)
{
    return FormatOperand(value);
}

// The line is worded when it is shown, from the values given.
template <class TBuild>
TFormulaStep Step(double value, TBuild build)
{
    return {value, CDeferredText(std::move(build))};
}

} // namespace

TFormulaStep MomentShearRatioLessHalfLength(double mu, double vu, double lw)
{
    const double value = mu / vu - 0.5 * lw;
    return Step(value, [=] {
        return FillFormula("{M\xBBu~c\xF7V\xBBu~c}-{l\xBBw\xF7" "2} = {(%s)\xF7(%s)}-{(%s)\xF7" "2} = %s",
                           {Q(mu, MOMENT), Q(vu, SHEAR_FORCE), Q(lw, MEMBER_LENGTH), Q(value, MEMBER_LENGTH)});
    });
}

TFormulaStep HalfPhiVc(double phi, double vc)
{
    const double value = 0.5 * phi * vc;
    return Step(value, [=] {
        return FillFormula("0.5*\xA7" "f~v*V\xBB" "c = 0.5*(%s)*(%s) = %s",
                           {F4(phi), Q(vc, SHEAR_FORCE), Q(value, SHEAR_FORCE)});
    });
}

TFormulaStep LeastVerticalRatio(double hw, double lw, double rhoT)
{
    const double value = 0.0025 + 0.5 * (2.5 - hw / lw) * (rhoT - 0.0025);
    return Step(value, [=] {
        return FillFormula("0.0025+0.5*(2.5-{h\xBBw\xF7l\xBBw})*(\xA7r\xBBt-0.0025) = "
                           "0.0025+0.5*[2.5-{(%s)\xF7(%s)}]*[(%s)-0.0025] = %s",
                           {Q(hw, MEMBER_LENGTH), Q(lw, MEMBER_LENGTH), F4(rhoT), F4(value)});
    });
}

TFormulaStep ThreeTimesWallThickness(double thickness)
{
    const double value = 3.0 * thickness;
    return Step(value, [=] {
        return FillFormula("3*h~_~t~w~a~l~l = 3*(%s) = %s",
                           {Q(thickness, SECTION_WIDTH), Q(value, SECTION_WIDTH)});
    });
}

TFormulaStep WallLengthOverThree(double lw)
{
    const double value = lw / 3.0;
    return Step(value, [=] {
        return FillFormula("l\xBBw/3 = (%s)/3 = %s",
                           {Q(lw, MEMBER_LENGTH), Q(value, MEMBER_LENGTH)});
    });
}

TFormulaStep WallLengthOverFive(double lw)
{
    const double value = lw / 5.0;
    return Step(value, [=] {
        return FillFormula("l\xBBw/5 = (%s)/5 = %s",
                           {Q(lw, MEMBER_LENGTH), Q(value, MEMBER_LENGTH)});
    });
}

TFormulaStep UnsupportedHeightOverSixteen(double hu)
{
    const double value = 0.0625 * hu;
    return Step(value, [=] {
        return FillFormula("h\xBBu\xF7" "16 = (%s)\xF7" "16 = %s",
                           {Q(hu, MEMBER_LENGTH), Q(value, MEMBER_LENGTH)});
    });
}

TFormulaStep AshFirstTerm(double ag, double ach, double fc, double fyt, double s, double bc)
{
    const double value = 0.3 * (ag / ach - 1.0) * (fc / fyt) * s * bc;
    return Step(value, [=] {
        return FillFormula("0.3*({A\xBBg\xF7" "A\xBB" "c\xBBh}-1)*{F'\xBB" "c\xF7" "f\xBBy\xBBt}*s*b\xBB" "c = "
                           "0.3*[{(%s)\xF7(%s)}-1]*{(%s)\xF7(%s)}*(%s)*(%s) = %s",
                           {Q(ag, AREA), Q(ach, AREA), Q(fc, STRESS), Q(fyt, STRESS), Q(s, BAR_SPACING),
                            Q(bc, SECTION_WIDTH), F4(value)});
    });
}

TFormulaStep AshSecondTerm(double fc, double fyt, double s, double bc)
{
    const double value = 0.09 * (fc / fyt) * s * bc;
    return Step(value, [=] {
        return FillFormula("0.09*{F'\xBB" "c\xF7" "f\xBBy\xBBt}*s*b\xBB" "c = 0.09*{(%s)\xF7(%s)}*(%s)*(%s) = %s",
                           {Q(fc, STRESS), Q(fyt, STRESS), Q(s, BAR_SPACING), Q(bc, SECTION_WIDTH), F4(value)});
    });
}

TFormulaStep TwoThirdsBoundaryThickness(double thickness)
{
    const double value = 2.0 / 3.0 * thickness;
    return Step(value, [=] {
        return FillFormula("(2/3)*t\xBB" "B\xBB" "E = (2/3)*(%s) = %s",
                           {Q(thickness, SECTION_WIDTH), Q(value, SECTION_WIDTH)});
    });
}

TFormulaStep BearingWithAreaRatio(double a2, double a1, double fc, double ag)
{
    const double value = std::sqrt(a2 / a1) * 0.85 * fc * ag;
    return Step(value, [=] {
        return FillFormula("\xA5{A\xBB" "2/A\xBB" "1}*(0.85*F'\xBB" "c*A\xBBg) = \xA5{(%s)/(%s)}*[0.85*(%s)*(%s)] = %s",
                           {Q(a2, AREA), Q(a1, AREA), Q(fc, STRESS), Q(ag, AREA), Q(value, AXIAL_FORCE)});
    });
}

TFormulaStep BearingTwiceLoadedArea(double fc, double a1)
{
    const double value = 2.0 * (0.85 * fc * a1);
    return Step(value, [=] {
        return FillFormula("2*(0.85*F'\xBB" "c*A\xBB" "1) = 2*[0.85*(%s)*(%s)] = %s",
                           {Q(fc, STRESS), Q(a1, AREA), Q(value, AXIAL_FORCE)});
    });
}

TFormulaStep ShrinkageRatioForFy(double fy)
{
    const double value = 108.0 / fy;
    return Step(value, [=] {
        return FillFormula("{{0.0018*(60000)}\xF7" "f\xBBy} = {{0.0018*(60000)}\xF7(%s)} = %s",
                           {Q(fy, STRESS), F4(value)});
    });
}

TFormulaStep FiveTimesThickness(double h)
{
    const double value = 5.0 * h;
    return Step(value, [=] {
        return FillFormula("5*h = 5*(%s) = %s",
                           {Q(h, DEPTH), Q(value, BAR_SPACING)});
    });
}

TFormulaStep ExcessReinforcementRatio(double muPerLength, double phiMnPerLength)
{
    const double value = muPerLength / phiMnPerLength;
    return Step(value, [=] {
        return FillFormula("{M\xBBu~p~l\xF7\xA7" "fM\xBBn~p~l} = {(%s)\xF7(%s)} = %s",
                           {Q(muPerLength, MOMENT_PER_LENGTH), Q(phiMnPerLength, MOMENT_PER_LENGTH), F4(value)});
    });
}

TFormulaStep ConfinementTerm(double cb, double ktr, double db)
{
    const double value = (ktr + cb) / db;
    return Step(value, [=] {
        return FillFormula("{c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b = {(%s)+(%s)}\xF7(%s) = %s",
                           {Q(cb, COVER), F4(ktr), Q(db, BAR_DIAMETER), F4(value)});
    });
}

TFormulaStep HalfSpacing(double s)
{
    const double value = 0.5 * s;
    return Step(value, [=] {
        return FillFormula("s/2 = (%s)/2 = %s",
                           {Q(s, BAR_SPACING), Q(value, BAR_SPACING)});
    });
}

TFormulaStep CoverToBarCentre(double cover, double db)
{
    const double value = 0.5 * db + cover;
    return Step(value, [=] {
        return FillFormula("cover+d\xBB" "b/2 = (%s)+(%s)/2 = %s",
                           {Q(cover, COVER), Q(db, BAR_DIAMETER), Q(value, COVER)});
    });
}

TFormulaStep EightBarDiameters(double db)
{
    const double value = 8.0 * db;
    return Step(value, [=] {
        return FillFormula("8*d\xBB" "b = 8*(%s) = %s",
                           {Q(db, BAR_DIAMETER), Q(value, BAR_LENGTH)});
    });
}

TFormulaStep TwoHundredDOverFy(double d, double fy)
{
    const double value = 200.0 * d / fy;
    return Step(value, [=] {
        return FillFormula("200*d/f\xBBy = 200*(%s)/(%s) = %s",
                           {Q(d, DEPTH), Q(fy, STRESS), Q(value, BAR_AREA_PER_LENGTH)});
    });
}

double MomentOverFourShear(double mu, double vu)
{
    return mu / (4.0 * vu);
}

double ShrinkageSteelForFy(double fy, double ag)
{
    return 108.0 / fy * ag;
}
