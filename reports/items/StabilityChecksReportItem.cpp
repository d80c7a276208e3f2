#include "reports/items/StabilityChecksReportItem.h"

#include "framework/drawing/WallDrawerPreferencesProvider.h"
#include "reports/items/StabilityCheckTables.h"

#include <memory>

CStabilityChecksReportItem::CStabilityChecksReportItem(const CStabilityResults* results, bool screen)
    : m_results(results), m_screen(screen)
{
    SetPageBreak(TRUE);
    Build();
}

void CStabilityChecksReportItem::Build()
{
    if (m_results == nullptr)
        return;
    auto inner = std::make_unique<CReportItemContainer>();
    inner->SetPadding(0.0, kPaddingDown);

    auto overturning = std::make_unique<COverturningReportItem>(m_results, m_screen);
    overturning->SetCheckTitle("Overturning Check");
    overturning->Build();
    auto sliding = std::make_unique<CSlidingReportItem>(m_results, m_screen);
    sliding->SetCheckTitle("Sliding Check");
    sliding->Build();
    auto bearing = std::make_unique<CBearingCapacityReportItem>(m_results, m_screen);
    bearing->SetCheckTitle("Bearing Capacity Check");
    auto displacement = std::make_unique<CWallTopDisplacementReportItem>(m_results, m_screen);
    displacement->SetCheckTitle("Wall Top Displacement");
    displacement->Build();

    if (m_screen) {
        const CWallDrawerPreferencesProvider* screen = GetPublishedScreenGraphicsPreferences();
        const CLogFont font = screen != nullptr ? screen->GetStabilityCheckHeaderFont() : CLogFont();
        const COLORREF color = screen != nullptr ? screen->GetEquationHeadersColor() : RGB(0, 0, 0);
        const std::pair<CStabilityReportTableItemBase*, const char*> titles[] = {
            {overturning.get(), "Overturning Check"},
            {sliding.get(), "Sliding Check"},
            {bearing.get(), "Bearing Check"},
            {displacement.get(), "Wall Top Displacement"},
        };
        for (const auto& [table, title] : titles) {
            table->SetTitle(title, &font, TITLE_GROUP_BOX, 0, color);
            table->SetTitleColor(color);
        }
        inner->AddItem(std::move(overturning));
        inner->AddItem(std::move(sliding));
        inner->AddItem(std::move(bearing));
        inner->AddItem(std::move(displacement));
    } else {
        auto row = std::make_unique<CReportItemContainer>();
        row->sideBySide = true;
        row->AddItem(std::move(overturning));
        row->AddItem(std::move(sliding));
        inner->AddItem(std::move(row));
        inner->AddItem(std::move(bearing));
        inner->AddItem(std::move(displacement));
    }
    AddItem(std::move(inner));
}
