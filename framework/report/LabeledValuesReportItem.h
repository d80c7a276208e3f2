#pragma once
// A two-column table of labels and their values, under a header row when it has a header
// text. Its cells have no borders; a shaded table fills its label cells (and header).

#include "framework/report/ReportTable.h"
#include "framework/report/TextCellFormat.h"

#include <utility>
#include <vector>

class CLabeledValuesReportItem : public CReportTable {
public:
    using TPairs = std::vector<std::pair<CString, CString>>;
    static constexpr COLORREF kLabelShade = RGB(225, 230, 255);

    // A NULL font keeps the default text font.
    CLabeledValuesReportItem(const TPairs& pairs, const CLogFont* textFont, const CLogFont* headerFont, bool shaded);

    // The font, and its height as the format's text height; NULL is ignored.
    void SetTextFont(const CLogFont* font);
    void SetHeaderFont(const CLogFont* font);
    // Takes effect at the next SetValues.
    void SetHeaderText(const CString& text) { m_headerText = text; }
    // The table anew: a row a pair, both columns 0.75 in; no pairs leaves it empty.
    void SetValues(const TPairs& pairs);

private:
    CString m_headerText;
    CTextCellFormat m_textFormat{0};
    CTextCellFormat m_headerFormat{0};
    CCellFormat m_labelCells{1};
    CCellFormat m_valueCells{1};
};
