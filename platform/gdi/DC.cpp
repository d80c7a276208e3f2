#include "platform/gdi/DC.h"

#include <utility>

CPen CDC::SelectObject(const CPen& pen)
{
    return std::exchange(m_state.pen, pen);
}

CBrush CDC::SelectObject(const CBrush& brush)
{
    return std::exchange(m_state.brush, brush);
}

CFont CDC::SelectObject(const CFont& font)
{
    return std::exchange(m_state.font, font);
}

int CDC::SetBkMode(int mode)
{
    return std::exchange(m_state.bkMode, mode);
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return std::exchange(m_state.textColor, color);
}

CPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(m_state.position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y)
{
    DrawLine(m_state.position, CPoint(x, y));
    m_state.position = CPoint(x, y);
    return TRUE;
}

int CDC::SaveDC()
{
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int savedLevel)
{
    const int level = savedLevel == -1 ? static_cast<int>(m_saved.size()) : savedLevel;
    if (level < 1 || level > static_cast<int>(m_saved.size()))
        return FALSE;
    m_state = m_saved[static_cast<std::size_t>(level - 1)];
    m_saved.resize(static_cast<std::size_t>(level - 1));
    return TRUE;
}
