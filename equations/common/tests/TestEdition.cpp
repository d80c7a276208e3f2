/*
 * Supplies the symbols, formula text and arithmetic of a one-equation test edition. The
 * constructor ties the three cells to their variable ids, and Compute stores the product in m_fs,
 * which GetFormulaText then prints.
 */
#include "equations/common/tests/TestEdition.h"

namespace testedition {

CString TTestEdition::SymbolOf(int variableId)
{
    switch (variableId) {
    case VAR_FS:
        return "f\xBBs";
    case VAR_N:
        return "n";
    case VAR_FB:
        // The literal is split because b is a hex digit and would be read into the \xBB escape.
        return "f\xBB" "b";
    case VAR_CASE:
        return "case";
    case VAR_LD_PROVIDED:
        return "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv";
    case VAR_LD:
        return "l\xBB" "d";
    }
    return "?";
}

CSteelStressEqn_TEST::CSteelStressEqn_TEST()
{
    DeclareCells({
        {m_fs, VAR_FS, CELL_PUBLISHED},
        {m_n, VAR_N, CELL_REQUIRED_INPUT},
        {m_fb, VAR_FB, CELL_REQUIRED_INPUT},
    });
}

CString CSteelStressEqn_TEST::GetFormulaText() const
{
    return FillFormula("f\xBBs=n*f\xBB" "b = (%s)*(%s) = %s",
                       {F4(m_n), Q(m_fb, CMasonryDesnVarDefsQuantities::STRESS), Q(m_fs, CMasonryDesnVarDefsQuantities::STRESS)});
}

double CSteelStressEqn_TEST::Compute()
{
    return m_fs = m_n * m_fb;
}

} // namespace testedition
