#pragma once
// Prints a results container: its value columns as four lists of labelled values side by
// side, and its per-combination columns as tables of at most ten columns, one row per
// combination: each column at least as wide as its values and its headings' words, a heading
// wrapped at its blanks where the table's width leaves its column narrower.

#include "framework/report/ReportItemContainer.h"
#include "framework/report/TextCellFormat.h"

#include <memory>
#include <vector>

class CCellFormat;
class CGenericResultsContainer;
class CReportTable;

class CGenericLoadCaseResultsReportItem : public CReportItemContainer {
public:
    static constexpr int kMaxColumnsPerTable = 10;

    CGenericLoadCaseResultsReportItem();

    // Values and row names.
    void SetHeaderFont(const CLogFont& font);
    // Column headings and the "Load Combination" heading, in the narrow face.
    void SetTextFont(const CLogFont& font);
    void SetResults(const CGenericResultsContainer& results);

    // The column count of each table for n columns.
    static std::vector<int> SplitColumns(int columns);
    // The row name as printed.
    static CString RowName(const CString& loadCaseName);

    // The body cells and the heading cells of every such item.
    static CCellFormat& PlainCells();
    static CCellFormat& ShadedCells();

private:
    void AddValueSection(const CGenericResultsContainer& results);
    void AddCombinationTables(const CGenericResultsContainer& results);
    std::unique_ptr<CReportTable> MakeTable(const CGenericResultsContainer& results, int firstColumn,
                                            int columns) const;

    CTextCellFormat m_values{1};
    CTextCellFormat m_headings{2};
    CTextCellFormat m_rowNames{3};
    CTextCellFormat m_loadCombinationHeading{4};
    int m_maxColumns = kMaxColumnsPerTable;
};
