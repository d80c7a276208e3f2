#include "analysis/results/GenericLoadCaseResultsReportItem.h"

#include "analysis/results/GenericResultsContainer.h"
#include "framework/report/LabeledValuesReportItem.h"
#include "framework/report/ReportTable.h"
#include "platform/gdi/DC.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kValueGroups = 4;
constexpr double kRowNameWidth = 1.5;
constexpr COLORREF kHeadingShade = RGB(225, 231, 255);

int CeilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

} // namespace

CGenericLoadCaseResultsReportItem::CGenericLoadCaseResultsReportItem()
{
    m_values.SetTextFlags(DT_RIGHT);
    // A heading wider than its column wraps at its blanks; the values keep their lines.
    m_headings.SetTextFlags(DT_RIGHT | DT_WORDBREAK);
    PlainCells().SetBorderSides(CCellFormat::BORDER_NONE);
    ShadedCells().SetBorderSides(CCellFormat::BORDER_NONE);
    ShadedCells().SetFillColor(kHeadingShade);
}

CCellFormat& CGenericLoadCaseResultsReportItem::PlainCells()
{
    static CCellFormat format(0);
    return format;
}

CCellFormat& CGenericLoadCaseResultsReportItem::ShadedCells()
{
    static CCellFormat format(0);
    return format;
}

void CGenericLoadCaseResultsReportItem::SetHeaderFont(const CLogFont& font)
{
    m_values.SetFont(font);
    m_rowNames.SetFont(font);
}

void CGenericLoadCaseResultsReportItem::SetTextFont(const CLogFont& font)
{
    CLogFont narrow(font);
    narrow.SetFaceName("Arial Narrow");
    narrow.lfUnderline = 0;
    m_headings.SetFont(narrow);
    m_loadCombinationHeading.SetFont(narrow);
}

void CGenericLoadCaseResultsReportItem::SetResults(const CGenericResultsContainer& results)
{
    if (results.GetValueProvider() != nullptr)
        AddValueSection(results);
    if (!results.GetCombinationColumns().empty())
        AddCombinationTables(results);
}

std::vector<int> CGenericLoadCaseResultsReportItem::SplitColumns(int columns)
{
    std::vector<int> split;
    if (columns <= 0)
        return split;
    const int tables = CeilDiv(columns, kMaxColumnsPerTable);
    const int each = CeilDiv(columns, tables);
    for (int left = columns; left > 0; left -= each)
        split.push_back(std::min(each, left));
    return split;
}

CString CGenericLoadCaseResultsReportItem::RowName(const CString& loadCaseName)
{
    static const char kPrefix[] = "Load Combination:";
    CString name = loadCaseName;
    if (name.Left(sizeof kPrefix - 1) == kPrefix)
        name = name.Mid(sizeof kPrefix - 1);
    name.Replace("       Combination:", ":");
    name.Trim();
    return name;
}

void CGenericLoadCaseResultsReportItem::AddValueSection(const CGenericResultsContainer& results)
{
    auto section = std::make_unique<CReportItemContainer>();
    section->sideBySide = true;
    section->keepTogether = true;
    const std::vector<TResultColumn>& columns = results.GetValueColumns();
    const int perGroup = CeilDiv(static_cast<int>(columns.size()), kValueGroups);
    for (int group = 0; group < kValueGroups; ++group) {
        CLabeledValuesReportItem::TPairs pairs;
        for (int i = group * perGroup; i < (group + 1) * perGroup && i < static_cast<int>(columns.size()); ++i) {
            CString value;
            results.GetValueProvider()->GetDisplayValue(value, columns[i].id);
            CString text;
            text.Format("%s %s", value.GetString(), columns[i].unit.GetString());
            pairs.emplace_back(columns[i].text, text);
        }
        section->AddItem(
            std::make_unique<CLabeledValuesReportItem>(pairs, &m_values.GetFont(), &m_values.GetFont(), false));
    }
    AddItem(std::move(section));
}

void CGenericLoadCaseResultsReportItem::AddCombinationTables(const CGenericResultsContainer& results)
{
    int first = 0;
    for (const int columns : SplitColumns(static_cast<int>(results.GetCombinationColumns().size()))) {
        AddItem(MakeTable(results, first, columns));
        first += columns;
    }
}

std::unique_ptr<CReportTable> CGenericLoadCaseResultsReportItem::MakeTable(const CGenericResultsContainer& results,
                                                                          int firstColumn, int columns) const
{
    auto table = std::make_unique<CReportTable>();
    const auto& rows = results.GetRows();
    if (rows.empty()) {
        table->SetSize(1, 1, 0);
        table->SetCell(1, 1, std::make_unique<CTextCell>("No results to display", &m_values), &PlainCells());
        return table;
    }
    table->SetSize(static_cast<int>(rows.size()), columns + 1, 2);
    // Whole inches only, so every usual font leaves the rows to fit their cells.
    table->SetRowHeights(std::floor(m_values.GetTextHeight() * 0.95));
    table->SetColumnWidth(1, kRowNameWidth, true);
    table->SetHeaderCell(1, 1, std::make_unique<CTextCell>("Load Combination", &m_loadCombinationHeading),
                         &ShadedCells());
    table->SetHeaderCell(2, 1, std::make_unique<CTextCell>(" ", &m_loadCombinationHeading), &ShadedCells());
    for (int j = 1; j <= columns; ++j) {
        const TResultColumn& column = results.GetCombinationColumns()[firstColumn + j - 1];
        CString unit;
        if (!column.unit.IsEmpty())
            unit.Format("(%s)", column.unit.GetString());
        table->SetHeaderCell(1, j + 1, std::make_unique<CTextCell>(column.text, &m_headings), &ShadedCells());
        table->SetHeaderCell(2, j + 1, std::make_unique<CTextCell>(unit, &m_headings), &ShadedCells());
    }
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const ILoadCaseDisplayResultsProvider& row = *rows[r - 1];
        CString name;
        row.GetLoadCaseName(name);
        table->SetCell(r, 1, std::make_unique<CTextCell>(RowName(name), &m_rowNames), &PlainCells());
        for (int j = 1; j <= columns; ++j) {
            CString value;
            row.GetDisplayValue(value, results.GetCombinationColumns()[firstColumn + j - 1].id);
            table->SetCell(r, j + 1, std::make_unique<CTextCell>(value, &m_values), &PlainCells());
        }
    }
    table->FitColumnsToCells();
    return table;
}
