#include "equations/aci318/aci318_08/WallReinforcementEqns.h"

C14_3_4TwoCurtainCheckEqn_ACI08::C14_3_4TwoCurtainCheckEqn_ACI08()
{
    DeclareCells({
        {m_required, VAR_LAYERS_REQUIRED, CELL_BOUND | CELL_PUBLISHED},
        {m_provided, VAR_CURTAINS_PROVIDED, CELL_REQUIRED_INPUT},
        {m_tWall, VAR_T_WALL, CELL_REQUIRED_INPUT},
    });
}

// A thickness that is not a number asks for one curtain and fails the check.
double C14_3_4TwoCurtainCheckEqn_ACI08::Compute()
{
    const bool thick = m_tWall > 10.0;
    m_required = thick ? 2.0 : 1.0;
    SetFormulaText(thick ? "Wall thickness is greater than 10 inches; 2 curtains required."
                         : "Wall thickness not greater than 10 inches; 1 curtain required.");
    ConcludeCheck(m_provided >= m_required, {m_provided, m_tWall});
    return 0.0;
}
