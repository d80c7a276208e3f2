#pragma once
// A report table cell that shows a typeset equation.

#include "framework/report/TableCell.h"
#include "reports/equations/GraphicEquation.h"

class CGraphicExpressionFormat;

class CEquationCell : public CTableCell {
public:
    // The format is not owned; NULL keeps the default format of typeset equations.
    explicit CEquationCell(CGraphicExpressionFormat* format);

    // Builds the equation from its formula text; false when a line could not be built.
    bool SetEquationText(const CString& text) { return m_equation.SetEquation(text); }
    // NULL is ignored.
    void SetFormat(CGraphicExpressionFormat* format);
    CGraphicEquation& GetEquation() { return m_equation; }

    void Draw(CDC* dc, const CRect& content) override;
    // The equation's height measured on the screen.
    double GetHeight() override;
    // Its widest line measured on the screen.
    double GetWidth() override;

private:
    // Inches; untouched without lines.
    void MeasureOnScreen(double& width, double& height);

    CGraphicEquation m_equation;
    CGraphicExpressionFormat* m_format;
};
