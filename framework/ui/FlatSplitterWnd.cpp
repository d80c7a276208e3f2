/*
 * Frames the panes of a static splitter and divides its length among them whenever it is resized.
 * SetFixedPaneSize only records a size in m_fixedSizes; OnSize reads that map, so a size set later
 * takes effect at the next resize. While the map is empty the base class's layout stands.
 */
#include "framework/ui/FlatSplitterWnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

#include <algorithm>

namespace {

constexpr int kFlatBar = 5;
constexpr int kFlatBorder = 1;
// The size a free row or column gets when none is left to share, and the least any gets.
constexpr int kSmallestPane = 10;

} // namespace

CFlatSplitterWnd::CFlatSplitterWnd()
{
    m_cxSplitter = m_cySplitter = kFlatBar;
    m_cxBorderShare = m_cyBorderShare = 0;
    m_cxSplitterGap = m_cySplitterGap = kFlatBar;
    m_cxBorder = m_cyBorder = kFlatBorder;
}

void CFlatSplitterWnd::SetFixedPaneSize(int index, int pixels)
{
    m_fixedSizes[index] = pixels;
}

void CFlatSplitterWnd::OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect)
{
    if (type != splitBorder) {
        CSplitterWnd::OnDrawSplitter(dc, type, rect);
        return;
    }
    if (!rect.IsRectEmpty())
        dc->Draw3dRect(rect, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
}

void CFlatSplitterWnd::OnSize(UINT type, int cx, int cy)
{
    CSplitterWnd::OnSize(type, cx, cy);
    if (m_fixedSizes.empty())
        return;
    // Equal counts are treated as rows.
    const bool columns = GetColumnCount() > GetRowCount();
    const int count = std::max(GetRowCount(), GetColumnCount());
    int fixedSum = 0;
    int fixedCount = 0;
    for (int i = 0; i < count; ++i) {
        // A size stored for an index past the last pane is not found here, so it takes no space
        // from the others.
        if (const auto found = m_fixedSizes.find(i); found != m_fixedSizes.end()) {
            fixedSum += found->second;
            ++fixedCount;
        }
    }
    CRect client;
    GetClientRect(&client);
    const int length = columns ? client.Width() : client.Height();
    if (fixedSum >= length)
        return;
    // With 400 pixels and three panes, one fixed at 100, the other two get (400 - 100) / 2 = 150
    // each. The test keeps the division from having a zero divisor when all panes are fixed.
    const int share = count > fixedCount ? (length - fixedSum) / (count - fixedCount) : kSmallestPane;
    for (int i = 0; i < count; ++i) {
        const auto found = m_fixedSizes.find(i);
        const int size = found != m_fixedSizes.end() ? found->second : share;
        if (columns)
            SetColumnInfo(i, size, kSmallestPane);
        else
            SetRowInfo(i, size, kSmallestPane);
    }
    // The calls above only store the sizes; this moves the panes.
    RecalcLayout();
}
