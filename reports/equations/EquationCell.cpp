/*
 * Passes drawing and measuring on to a typeset equation after readying the fonts of a format;
 * SetFormat gives the cell and its equation the same format pointer.
 */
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
    // Zero stays the answer for an equation without lines.
    double width = 0.0;
    double height = 0.0;
    MeasureOnScreen(width, height);
    return height;
}

double CEquationCell::GetWidth()
{
    double width = 0.0;
    double height = 0.0;
    MeasureOnScreen(width, height);
    return width;
}

void CEquationCell::MeasureOnScreen(double& width, double& height)
{
    // Without a screen DC the fonts stay as they are and the equation is still measured.
    if (const std::unique_ptr<CDC> screen = OpenScreenDC())
        m_format->PrepareFonts(screen.get());
    m_equation.GetSize(width, height);
}
