#include "analysis/checks/CheckSummaryReportItem.h"

#include "analysis/checks/ExtremeCheckManager.h"
#include "embedded/CheckFailed.h"
#include "embedded/CheckPassed.h"
#include "platform/gdi/BitmapResources.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

constexpr int kColumns = 6;
constexpr double kGroupTitleMargin = 0.05;
constexpr double kMarkSize = 0.1;
constexpr int kMarkAlignment = 4;
constexpr COLORREF kGroupTitleShade = RGB(250, 250, 250);

void RegisterCheckMarks()
{
    static const bool registered =
        RegisterBitmapResource(CCheckSummaryReportItem::kPassedBitmap, kCheckPassedPng) &&
        RegisterBitmapResource(CCheckSummaryReportItem::kFailedBitmap, kCheckFailedPng);
    (void)registered;
}

} // namespace

CCheckSummaryReportItem::CCheckSummaryReportItem()
{
    RegisterCheckMarks();
    m_groupTitle.SetHorizontalMargin(kGroupTitleMargin);
    PlainCells().SetBorderSides(CCellFormat::BORDER_NONE);
    GroupTitleCells().SetBorderSides(CCellFormat::BORDER_ALL);
    GroupTitleCells().SetFillColor(kGroupTitleShade);
}

CCellFormat& CCheckSummaryReportItem::PlainCells()
{
    static CCellFormat format(0);
    return format;
}

CCellFormat& CCheckSummaryReportItem::GroupTitleCells()
{
    static CCellFormat format(0);
    return format;
}

CString CCheckSummaryReportItem::RatioText(double ratio)
{
    if (ratio == DBL_MAX)
        return "?????";
    if (!std::isfinite(ratio))
        return "Infinity";
    CString text;
    text.Format("%0.3lf", ratio);
    return text;
}

void CCheckSummaryReportItem::SetChecks(const CExtremeCheckManager& manager)
{
    RemoveAll();
    const int count = manager.GetGoverningCheckCount();
    if (count == 0) {
        SetSize(1, 1, 0);
        SetCell(1, 1, std::make_unique<CTextCell>("No check results (no loads have been created)", &m_body),
                &PlainCells());
        return;
    }
    std::vector<int> groups;
    for (int i = 0; i < count; ++i) {
        const int group = manager.GetGoverningCheck(i)->groupId;
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    SetSize(static_cast<int>(groups.size()) + count, kColumns, 1);
    SetRowHeights(m_body.GetTextHeight());
    SetColumnWidth(1, 0.15, false);
    SetColumnWidth(2, 0.5, false);
    SetColumnWidth(3, 1.0, false);
    SetColumnWidth(6, 1.5, false);
    const char* const headings[kColumns] = {"", "Ratio", "Check", "Provided", "Required", "Combination"};
    for (int column = 1; column <= kColumns; ++column)
        SetHeaderCell(1, column, std::make_unique<CTextCell>(headings[column - 1], &m_header), &PlainCells());

    int row = 1;
    for (const int group : groups) {
        const auto name = manager.groupNames.find(group);
        CString title;
        title.Format("----- %s -----", name != manager.groupNames.end() ? name->second.GetString() : "");
        SetCell(row, 1, std::make_unique<CTextCell>(title, &m_groupTitle), &GroupTitleCells());
        MergeCells(row, 1, row, kColumns, false);
        ++row;
        for (int i = 0; i < count; ++i) {
            const CExtremeCheck& check = *manager.GetGoverningCheck(i);
            if (check.groupId != group)
                continue;
            const UINT mark = check.passed ? kPassedBitmap : kFailedBitmap;
            SetCell(row, 1, std::make_unique<CBitmapCell>(mark, kMarkAlignment, kMarkSize, kMarkSize), &PlainCells());
            const CString texts[] = {RatioText(check.ratio), check.name, check.capacityDescription,
                                     check.requiredDescription, check.label};
            for (int column = 2; column <= kColumns; ++column)
                SetCell(row, column, std::make_unique<CTextCell>(texts[column - 2], &m_body), &PlainCells());
            ++row;
        }
    }
    // The widths above are the least: every name and value shows whole, clear of the next.
    FitColumnsToCells(kColumnGap);
}
