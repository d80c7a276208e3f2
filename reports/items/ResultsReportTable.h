#pragma once
// CResultsReportTable: a results table of the reports, filled by its constructor: text and
// heading cells in the table fonts of the graphics preferences of the screen or the printer,
// typeset equation cells in the table font, no cell borders but the rules under named cells,
// no grid, black lines, every column at least as wide as its cells. Rows and columns count
// from 1.

#include "framework/report/ReportTable.h"
#include "framework/report/TextCellFormat.h"
#include "reports/equations/GraphicExpressionFormat.h"

#include <vector>
#include <utility>

class CResultsReportTable : public CReportTable {
public:
    static constexpr COLORREF kFrameColor = RGB(75, 75, 75);

    // The fonts of the printer's preferences when printing, else the screen's.
    explicit CResultsReportTable(bool printing);

protected:
    void SetText(int row, int column, const CString& text);
    void SetHeading(int row, int column, const CString& text);
    // An equation from the row's first column over the whole row.
    void SetEquation(int row, const CString& text);
    // A text over the columns of its row.
    void SetMergedText(int row, int first, int last, const CString& text, bool heading = false);
    // Every cell plain, a rule under each named position that holds a cell, no grid, the
    // columns widened to their cells.
    void Finish(const std::vector<std::pair<int, int>>& ruled = {});
    void Rule(int row, int column);

    CTextCellFormat m_textFormat{0};
    CTextCellFormat m_headingFormat{0};
    CCellFormat m_plainCells{0};
    CCellFormat m_ruleCells{0};
    CGraphicExpressionFormat m_equationFormat;
};

// The value in the quantity's unit, unit shown, at most that many decimals.
CString FormatReportQuantity(UINT quantity, double value, int maxDecimals = 2);
// " > t (OK)" when the factor reaches the required one, else " < t (FAILS)"; t to 2 decimals.
CString FactorVerdict(double factor, double required);
// "Infinite" for +infinity, "?????" for a factor that is not a number, else 3 decimals.
CString FactorText(double factor);
