/*
 * Stacks the shown items from the top of the inner area downwards, each as high as it measures
 * itself for its width.
 */
#include "framework/properties/PropertyLayout.h"

#include "framework/properties/PropertyItem2.h"

bool IsPropertyItemShown(const CPropertyItem2* item, const CPropertyGrid& grid)
{
    return item != nullptr && !item->IsHiddenByMasters() && !grid.IsItemHidden(item);
}

TPropertyLayout LayOutPropertyItems(CDC* dc, std::span<CPropertyItem2* const> items, const CPropertyGrid& grid,
                                    const CRect& client, int margin, double splitRatio)
{
    TPropertyLayout layout;
    layout.splitX = static_cast<int>(client.Width() * splitRatio);
    CRect inner = client;
    inner.DeflateRect(margin, margin);
    const int gap = grid.GetRowGap();
    int y = inner.top;
    for (CPropertyItem2* item : items) {
        if (!IsPropertyItemShown(item, grid))
            continue;
        const int left = inner.left + (item->m_indented ? grid.GetIndent() : 0);
        const int height = item->Measure(dc, inner.right - left, layout.splitX);
        layout.rows.push_back({item, CRect(left, y, inner.right, y + height)});
        y += height + gap;
    }
    // Each row added a gap, so one is taken off. Two rows of 20 with gap 4 and margin 5 give 48 +
    // 10 - 4 = 54.
    layout.contentHeight = y - inner.top + 2 * margin - gap;
    return layout;
}
