#pragma once
// The intermediate steps that ACI 318-14 equations show as lines of their own: each step
// computes its value from the values given and keeps them for the line that shows them, worded
// when it is shown, so the line can never disagree with the value. Values in internal units
// (in, lb, psi); operands are shown in the concrete-design quantities or as bare numbers with
// 4 decimals, "INF" where not finite.

#include "framework/equations/DeferredText.h"

struct TFormulaStep {
    double value;
    CDeferredText line;
};

// Mu/Vu − lw/2 at the critical section of a wall (11.5.4.6e).
TFormulaStep MomentShearRatioLessHalfLength(double mu, double vu, double lw);
// 0.5·φv·Vc, the shear that needs no minimum wall reinforcement (11.6).
TFormulaStep HalfPhiVc(double phi, double vc);
// 0.0025 + 0.5·(2.5 − hw/lw)·(ρt − 0.0025), the least vertical ratio (11.6.2).
TFormulaStep LeastVerticalRatio(double hw, double lw, double rhoT);
// 3·h of the wall, lw/3 and lw/5: the spacing limits of 11.7.
TFormulaStep ThreeTimesWallThickness(double thickness);
TFormulaStep WallLengthOverThree(double lw);
TFormulaStep WallLengthOverFive(double lw);
// hu/16, the least compression-zone width (18.10.6.4c).
TFormulaStep UnsupportedHeightOverSixteen(double hu);
// The two expressions of Ash (18.10.6.4f): 0.3·(Ag/Ach − 1)·(f'c/fyt)·s·bc and 0.09·(f'c/fyt)·s·bc.
TFormulaStep AshFirstTerm(double ag, double ach, double fc, double fyt, double s, double bc);
TFormulaStep AshSecondTerm(double fc, double fyt, double s, double bc);
// (2/3)·tBE, the largest hx in a special boundary element.
TFormulaStep TwoThirdsBoundaryThickness(double thickness);
// The concrete bearing strengths of 22.8.3.2: √(A2/A1)·0.85·f'c·Ag and 2·(0.85·f'c·A1).
TFormulaStep BearingWithAreaRatio(double a2, double a1, double fc, double ag);
TFormulaStep BearingTwiceLoadedArea(double fc, double a1);
// 0.0018·60000/fy, the shrinkage and temperature ratio (24.4.3.2).
TFormulaStep ShrinkageRatioForFy(double fy);
// 5·h, the largest shrinkage and temperature spacing (24.4.3.3).
TFormulaStep FiveTimesThickness(double h);
// Mu/φMn per length, the excess reinforcement ratio (25.4.10).
TFormulaStep ExcessReinforcementRatio(double muPerLength, double phiMnPerLength);
// (cb + Ktr)/db, the confinement term of 25.4.2.3.
TFormulaStep ConfinementTerm(double cb, double ktr, double db);
// s/2 and cover + db/2, the candidates of cb.
TFormulaStep HalfSpacing(double s);
TFormulaStep CoverToBarCentre(double cover, double db);
// 8·db, the least hooked development length.
TFormulaStep EightBarDiameters(double db);
// 200·d/fy, the least flexural steel per length (9.6.1.2).
TFormulaStep TwoHundredDOverFy(double d, double fy);

// Mu/(4·Vu), a candidate of the vertical boundary-element extent (18.10.6.2b).
double MomentOverFourShear(double mu, double vu);
// (0.0018·60000/fy)·Ag, the least steel of 7.6.1.1.
double ShrinkageSteelForFy(double fy, double ag);
