#pragma once
// The least reinforcement of walls (ACI 318-02 14.3): the least vertical and horizontal ratios,
// the horizontal ratio provided with its check, two layers in walls thicker than 10 in, and the
// largest spacing of the wall's bars with the check of the horizontal bars.

#include "equations/aci318/WallRatioKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "framework/equations/SubEquation.h"

// ρh = (As,horz/shorz)/t
class C14_3_3WallActualHorzRhoEqn_ACI02 final : public CRatioWithinSpacingEqn<CACI02Equation<71>> {
public:
    C14_3_3WallActualHorzRhoEqn_ACI02();
};

// ρn,min = 0.0012 for bars No. 5 or less of Grade 60 or more, else 0.0015 (14.3.2)
class C14_3_2WallMinVertRhoEqn_ACI02 final : public CWallMinimumRatioEqn<CACI02Equation<191>> {
public:
    C14_3_2WallMinVertRhoEqn_ACI02();
};

// ρh,min = 0.0020 for bars No. 5 or less of Grade 60 or more, else 0.0025 (14.3.3)
class C14_3_3WallMinHorzRhoEqn_ACI02 final : public CWallMinimumRatioEqn<CACI02Equation<192>> {
public:
    C14_3_3WallMinHorzRhoEqn_ACI02();
};

// ρh provided against ρh,min.
class C14_3_3MinWallHorzRhoCalcAndCheckEqn_ACI02 final : public CACI02Equation<193> {
public:
    C14_3_3MinWallHorzRhoCalcAndCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_rhoH, m_rhoHMin, m_area, m_spacing, m_t, m_fy, m_db;
    CSubEquation<C14_3_3WallActualHorzRhoEqn_ACI02> m_provided;
    CSubEquation<C14_3_3WallMinHorzRhoEqn_ACI02> m_minimum;
};

// A wall thicker than 10 in has two layers of bars (14.3.4).
class C14_3_4TwoCurtainCheckEqn_ACI02 final : public CACI02Equation<194> {
public:
    C14_3_4TwoCurtainCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_tWall, m_layers;
};

// smax = the lesser of 3·twall and 18 in (14.3.5); shows its steps only.
class C14_3_5MaxWallReinfSpacingEqn_ACI02 final : public CACI02Equation<195> {
public:
    C14_3_5MaxWallReinfSpacingEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_sMax, m_tWall;
};

// shorz not more than smax.
class C14_3_5MaxWallHorzReinfSpacingCalcAndCheckEqn_ACI02 final : public CACI02Equation<196> {
public:
    C14_3_5MaxWallHorzReinfSpacingCalcAndCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_sHorzMax, m_sMax, m_sHorz, m_tWall;
    CSubEquation<C14_3_5MaxWallReinfSpacingEqn_ACI02> m_maximum;
};
