#pragma once
// The least wall reinforcement ratios and the largest bar spacings that govern a wall: those of
// chapter 14 where the shear is low, of 11.10.9 where it needs shear reinforcement, or of
// 21.7.2.1 for a special wall above Acv·√f'c; a note says which and why.

#include "equations/aci318/aci318_02/SeismicWallEqns.h"
#include "equations/aci318/aci318_02/WallReinforcementEqns.h"
#include "equations/aci318/aci318_02/WallShearEqns.h"
#include "equations/aci318/aci318_02/WallShearReinforcementEqns.h"
#include "framework/equations/SubEquation.h"

// ρh,min and ρn,min of the wall.
class CWallMinSteelOverallEqn_ACI02 final : public CACI02Equation<236> {
public:
    CWallMinSteelOverallEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_rhoHMin, m_rhoNMin, m_seismicLimit, m_halfPhiVc, m_vuSeismic, m_specialWall, m_vu, m_acv, m_fc, m_phiVc, m_fy,
        m_dbHorz, m_dbVert, m_hw, m_lw, m_rhoH;
    CSubEquation<CConcreteAppliedSeismicShearEchoEqn_ACI02> m_seismicShear;
    CSubEquation<C21_7_2_1ShearLimit21_7_2_1Eqn_ACI02> m_seismicLimitEqn;
    CSubEquation<C21_7_2_1WallMinHorzRhoSeismicEqn_ACI02> m_seismicHorz;
    CSubEquation<C21_7_2_1WallMinVertRhoSeismicEqn_ACI02> m_seismicVert;
    CSubEquation<C11_10_8ShearLimit11_10_8Eqn_ACI02> m_halfPhiVcEqn;
    CSubEquation<C14_3_3WallMinHorzRhoEqn_ACI02> m_wallHorz;
    CSubEquation<C14_3_2WallMinVertRhoEqn_ACI02> m_wallVert;
    CSubEquation<C11_10_9_2WallHorzSteelRhoLimitEqn_ACI02> m_shearHorz;
    CSubEquation<C11_10_9_4Eqn11_32Eqn_ACI02> m_eqn11_32;
    CSubEquation<C11_10_9_4WallVertSteelRho0025LimitEqn_ACI02> m_shearVertFloor;
    CSubEquation<C11_10_9_4WallVertSteelRhoLimitEqn_ACI02> m_shearVert;
};

// s2,max and s1,max of the wall.
class CWallMaxSteelSpacingOverallEqn_ACI02 final : public CACI02Equation<237> {
public:
    CWallMaxSteelSpacingOverallEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_s2Max, m_s1Max, m_halfPhiVc, m_sMax, m_vu, m_phiVc, m_tWall, m_lw, m_h;
    CSubEquation<C11_10_8ShearLimit11_10_8Eqn_ACI02> m_halfPhiVcEqn;
    CSubEquation<C14_3_5MaxWallReinfSpacingEqn_ACI02> m_wallSpacing;
    CSubEquation<C11_10_9_3WallHorzSteelSpacingLimitEqn_ACI02> m_horzSpacing;
    CSubEquation<C11_10_9_5WallVertSteelSpacingLimitEqn_ACI02> m_vertSpacing;
};
