#pragma once
// The reinforcement of a wall by ACI 318-08: two curtains above 10 in (14.3.4), and the least
// ratios and greatest spacings of the wall by chapter 14, 11.9.9 or 21.9.2.1, as ACI 318-02 has
// them under the clauses of 2008.

#include "equations/aci318/aci318_02/WallOverallSteelEqns.h"
#include "equations/aci318/aci318_08/ACI08EquationsBase.h"

// Walls thicker than 10 in need two curtains (14.3.4); the curtains provided against them.
class C14_3_4TwoCurtainCheckEqn_ACI08 final : public CACI08Equation<2036> {
public:
    C14_3_4TwoCurtainCheckEqn_ACI08();
    double Compute() override;

private:
    CGuardedDouble m_required, m_provided, m_tWall;
};

// The clauses that ACI 318-08 names in the notes.
inline constexpr TWallSteelClauses kACI08WallSteelClauses = {"11.9.8", "21.9.2.1"};

// ρh,min and ρn,min of the wall.
class CWallMinSteelOverallEqn_ACI08 final : public CWallMinSteelOverallEqn<CACI08Equation<2045>> {
public:
    CWallMinSteelOverallEqn_ACI08() : CWallMinSteelOverallEqn(kACI08WallSteelClauses) {}
};

// s2,max and s1,max of the wall.
class CWallMaxSteelSpacingOverallEqn_ACI08 final : public CWallMaxSteelSpacingOverallEqn<CACI08Equation<2046>> {
public:
    CWallMaxSteelSpacingOverallEqn_ACI08() : CWallMaxSteelSpacingOverallEqn(kACI08WallSteelClauses) {}
};
