/*
 * Adds λ, and for the overall strength the cells of ρt, to what the shared wall shear equations
 * declare, and writes the note on Mu.
 */
#include "equations/aci318/aci318_08/WallShearEqns.h"

C11_9_6Eqn11_28Eqn_ACI08::C11_9_6Eqn11_28Eqn_ACI08()
{
    DeclareCells({{m_lambda, VAR_LAMBDA, CELL_INPUT}});
}

double C11_9_6Eqn11_28MuNoteEqn_ACI08::Compute()
{
    // The line is text alone, so 0.0 is returned and no cell is written.
    SetFormulaText("Note:  M\xBBu in eqn 11-28 is at critical section per ACI 11.9.7");
    return 0.0;
}

C11_9_6WallConcreteShearCapacityEqn_ACI08::C11_9_6WallConcreteShearCapacityEqn_ACI08()
    : CWallConcreteShearEqn("(lesser of 11-27 and 11-28)")
{
    DeclareCells({{m_lambda, VAR_LAMBDA, CELL_INPUT}});
}

CWallShearCapacityOverallEqn_ACI08::CWallShearCapacityOverallEqn_ACI08()
{
    DeclareCells({
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_rhoT, VAR_RHO_T, CELL_BOUND},
        {m_asTrans, VAR_AS_TRANS, CELL_INPUT},
        {m_agTrans, VAR_AG_TRANS, CELL_INPUT},
    });
}
