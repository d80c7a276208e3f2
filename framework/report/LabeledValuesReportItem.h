#pragma once
// A two-column table of labels and their values.

#include "framework/report/ReportTable.h"
#include "framework/report/TextCellFormat.h"

#include <utility>
#include <vector>

class CLabeledValuesReportItem : public CReportTable {
public:
    using TPairs = std::vector<std::pair<CString, CString>>;

    // No pairs: an empty table. Shaded fills the label column.
    CLabeledValuesReportItem(const TPairs& pairs, const CLogFont& labelFont, const CLogFont& valueFont, bool shaded);

private:
    CTextCellFormat m_labelFormat{0};
    CTextCellFormat m_valueFormat{0};
    CCellFormat m_labelCells{0};
    CCellFormat m_valueCells{0};
};
