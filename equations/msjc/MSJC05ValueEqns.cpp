#include "equations/msjc/MSJC05ValueEqns.h"

C2_1_10_3DevelopmentLengthEqn_MSJC05::C2_1_10_3DevelopmentLengthEqn_MSJC05()
{
    DeclareCells({
        {m_k, MVAR_K_DEVELOPMENT, CELL_BOUND},
        {m_gamma, MVAR_GAMMA, CELL_BOUND},
        {m_ld, MVAR_LD, CELL_BOUND},
        {m_cover, MVAR_COVER, CELL_REQUIRED_INPUT},
        {m_clear, MVAR_S_CLEAR, CELL_REQUIRED_INPUT},
        {m_db, MVAR_DB, CELL_REQUIRED_INPUT},
        {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
        {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
    });
}

double C2_1_10_3DevelopmentLengthEqn_MSJC05::Compute()
{
    ShowEach({m_kEqn, m_gammaEqn, m_ldEqn});
    return 0.0;
}
