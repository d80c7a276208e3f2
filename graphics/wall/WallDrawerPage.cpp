#include "graphics/wall/WallDrawer.h"

void CWallDrawer::DrawPage(CDC* dc, CRect rect, int itemId, INT_PTR param, bool before)
{
    if (GetWall() == nullptr)
        return;
    m_hookColors[0] = GetColor(colorEquations);
    m_hookColors[1] = GetColor(colorEquationHeaders);
    if (before)
        DrawResultTable(dc, rect, itemId);
}
