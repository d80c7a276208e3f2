#pragma once
// The report table of the governing checks: per check group a title row, then one row per
// check with its pass or fail mark, ratio, name, provided and required values and the load
// combination that governs, each column at least as wide as what it holds.

#include "framework/report/ReportTable.h"
#include "framework/report/TextCellFormat.h"

class CExtremeCheckManager;

class CCheckSummaryReportItem : public CReportTable {
public:
    // The pass and fail marks, 48 x 48 pixels; registered by the first table made.
    static constexpr UINT kPassedBitmap = 510;
    static constexpr UINT kFailedBitmap = 511;
    // Kept clear after the widest text of a column.
    static constexpr double kColumnGap = 0.1;

    CCheckSummaryReportItem();

    // Body, header and group-title fonts.
    void SetFont1(const CLogFont& font) { m_body.SetFont(font); }
    void SetFont2(const CLogFont& font) { m_header.SetFont(font); }
    void SetFont3(const CLogFont& font) { m_groupTitle.SetFont(font); }
    // Replaces the whole table; nothing of the manager is kept.
    void SetChecks(const CExtremeCheckManager& manager);

    // "?????" for a value that cannot be calculated, "Infinity", else three decimals.
    static CString RatioText(double ratio);

    // Of every check summary table.
    static CCellFormat& PlainCells();
    static CCellFormat& GroupTitleCells();

private:
    CTextCellFormat m_body{0};
    CTextCellFormat m_header{0};
    CTextCellFormat m_groupTitle{1};
};
