#include "equations/aci318/aci318_05/SeismicWallEqns.h"

double C21_7_2_3cDevelopmentLengthMultiplierEqn_ACI05::Compute()
{
    AddNote("Note:  Multiply by 1.25 where yielding is likely to occur (ACI-05 21.7.2.3c)");
    return 0.0;
}

C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI05::C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI05()
    : CWallShearLimitOfEqn21_7Eqn({VAR_RHO_T, "V\xBBn\xBB_\xBBm\xBB" "a\xBBx=A\xBB" "c\xBBv*(\xA7" "a\xBB" "c*\xA5" "F'\xBB" "c+\xA7r\xBBt*f\xBBy) = "
                                              "(%s)*[(%s)*\xA5(%s)+(%s)*(%s)] = %s"})
{
}

CWallShearCapacityOverallEqn_ACI05::CWallShearCapacityOverallEqn_ACI05()
{
    DeclareCells({
        {m_rhoT, VAR_RHO_T, CELL_BOUND},
        {m_asTrans, VAR_AS_TRANS, CELL_INPUT},
        {m_agTrans, VAR_AG_TRANS, CELL_INPUT},
    });
}
