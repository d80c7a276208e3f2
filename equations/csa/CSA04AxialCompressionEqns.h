/*
 * Hands the factor, printed formula and steel area id of each resistance equation to a shared base
 * class, and names the two equations between which the chooser decides. The classes add no
 * arithmetic of their own, so they differ only in these constants.
 */
#pragma once
// The greatest factored axial resistance of CSA A23.3-04 10.10.4: Pr,max = 0.85 (spiral) or 0.80
// (tied) × [α1·φc·f'c·(Ag − As) + φs·fy·Ast], and the chooser by the kind of transverse
// reinforcement (299: 0 tied, 1 spiral).

#include "equations/csa/CSA04EquationsBase.h"
#include "equations/csa/ColumnResistanceKinds.h"

class C10_10_4aCompressionCapacitySpiralEqn_CSA04 final
    : public CGreatestAxialResistanceEqn_CSA<CCSA04Equation<6006>> {
public:
    // Nine placeholders take eight factors and the result in a fixed order; a change to the text
    // must keep their number and sequence.
    C10_10_4aCompressionCapacitySpiralEqn_CSA04()
        : CGreatestAxialResistanceEqn_CSA({0.85,
                                           "P\xBBr\xBBm\xBB" "a\xBBx=0.85*[\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c*"
                                           "(A\xBBg-A\xBBs)+\xA7" "f\xBBs*f\xBBy*A\xBBs\xBBt] = "
                                           "0.85*[(%s)*(%s)*(%s)*[(%s)-(%s)]+(%s)*(%s)*(%s)] = %s",
                                           VAR_AST})
    {
    }
};

class C10_10_4bCompressionCapacityTiedEqn_CSA04 final : public CGreatestAxialResistanceEqn_CSA<CCSA04Equation<6007>> {
public:
    C10_10_4bCompressionCapacityTiedEqn_CSA04()
        : CGreatestAxialResistanceEqn_CSA({0.80,
                                           "P\xBBr\xBBm\xBB" "a\xBBx=0.80*[\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c*"
                                           "(A\xBBg-A\xBBs)+\xA7" "f\xBBs*f\xBBy*A\xBBs\xBBt] = "
                                           "0.80*[(%s)*(%s)*(%s)*[(%s)-(%s)]+(%s)*(%s)*(%s)] = %s",
                                           VAR_AST})
    {
    }
};

// The tied equation is the first of the two template arguments and the spiral one the second;
// swapping them would swap the factors 0.80 and 0.85.
class C10_10_4CompressionCapacityEqn_CSA04 final
    : public CGreatestAxialResistanceChooserEqn_CSA<CCSA04Equation<6058>, C10_10_4bCompressionCapacityTiedEqn_CSA04,
                                                    C10_10_4aCompressionCapacitySpiralEqn_CSA04> {
public:
    // Must be the same steel area id as both equations are given.
    C10_10_4CompressionCapacityEqn_CSA04() : CGreatestAxialResistanceChooserEqn_CSA(VAR_AST) {}
};
