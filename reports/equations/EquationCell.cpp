#include "reports/equations/EquationCell.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/ScreenDC.h"
#include "reports/equations/GraphicExpressionFormat.h"

CEquationCell::CEquationCell(CGraphicExpressionFormat* format) : m_format(&GetDefaultExpressionFormat())
{
    SetFormat(format);
}

void CEquationCell::SetFormat(CGraphicExpressionFormat* format)
{
    if (format == nullptr)
        return;
    m_format = format;
    m_equation.SetFormat(format);
}

void CEquationCell::Draw(CDC* dc, const CRect& content)
{
    m_format->PrepareFonts(dc);
    m_equation.Draw(dc, content);
}

double CEquationCell::GetHeight()
{
    if (const std::unique_ptr<CDC> screen = OpenScreenDC())
        m_format->PrepareFonts(screen.get());
    double width = 0.0;
    double height = 0.0;
    m_equation.GetSize(width, height);
    return height;
}
