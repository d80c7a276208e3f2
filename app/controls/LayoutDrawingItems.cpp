/*
 * Lays out nested items, draws them and finds the one under a point. Sizes come up the tree in
 * inches through GetSizeSpec; rectangles go down it in pixels through Draw, and the border and the
 * series keep what they handed out. HitTest reads those kept rectangles, so it follows the last
 * draw and needs one first. It answers the deepest item that takes the point, or the holder itself
 * where no child does.
 */
#include "app/controls/LayoutDrawingItems.h"

#include "platform/gdi/DC.h"

#include <algorithm>

namespace {

// A mode serves as an index into the three counters of TMeasure, so one outside the range must not
// be counted. Such a child still adds its size but gets no share of the space left over.
bool IsCountedMode(int mode)
{
    return mode >= kSizeFixed && mode <= kSizeStretching;
}

} // namespace

CBorderDrawingItem::CBorderDrawingItem(CDrawingItem* inner, double horizontalMargin, double verticalMargin, bool ownsInner)
    : m_inner(inner), m_ownedInner(ownsInner ? inner : nullptr), m_horizontalMargin(horizontalMargin), m_verticalMargin(verticalMargin)
{
}

TSizeSpec CBorderDrawingItem::GetSizeSpec()
{
    // The modes are the inner item's; the margin counts on both sides, so 0.5 inch inside margins
    // of 0.125 makes 0.75.
    TSizeSpec spec = m_inner != nullptr ? m_inner->GetSizeSpec() : TSizeSpec{};
    spec.width += 2 * m_horizontalMargin;
    spec.height += 2 * m_verticalMargin;
    return spec;
}

void CBorderDrawingItem::Draw(CDC* dc, CRect rect)
{
    if (m_inner == nullptr)
        return;
    const int dx = InchesToPixelsX(dc, m_horizontalMargin);
    const int dy = InchesToPixelsY(dc, m_verticalMargin);
    // Kept for HitTest, which has no device context to convert the margins with.
    m_innerRect = CRect(rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy);
    m_inner->Draw(dc, m_innerRect);
}

CDrawingItem* CBorderDrawingItem::HitTest(int x, int y, CRect* rect)
{
    // A point in the margin belongs to the border. The caller's rectangle then stays as it is, and
    // a series has already set it to the border's own.
    if (m_inner == nullptr || !m_innerRect.PtInRect(CPoint(x, y)))
        return this;
    *rect = m_innerRect;
    return m_inner->HitTest(x, y, rect);
}

void CCompositeDrawingItem::AddItem(CDrawingItem* item, bool owned)
{
    if (item == nullptr)
        return;
    // The order of adding is the order of drawing and of layout. m_children holds plain pointers;
    // deleting is left to m_owned, so an item handed over as owned must not be owned elsewhere.
    m_children.push_back({item, owned, CRect()});
    if (owned)
        m_owned.emplace_back(item);
}

TSizeSpec COverlayDrawingItem::GetSizeSpec()
{
    // Starts from the largest mode and lowers it: a fixed child beside a flexible one makes the
    // overlay fixed. Without children it stretches at size zero.
    TSizeSpec spec{kSizeStretching, 0.0, kSizeStretching, 0.0};
    for (const TDrawingItemChild& child : m_children) {
        if (child.item == nullptr)
            continue;
        const TSizeSpec own = child.item->GetSizeSpec();
        spec.widthMode = std::min(spec.widthMode, own.widthMode);
        spec.heightMode = std::min(spec.heightMode, own.heightMode);
        spec.width = std::max(spec.width, own.width);
        spec.height = std::max(spec.height, own.height);
    }
    return spec;
}

void COverlayDrawingItem::Draw(CDC* dc, CRect rect)
{
    for (const TDrawingItemChild& child : m_children) {
        if (child.item != nullptr)
            child.item->Draw(dc, rect);
    }
}

CDrawingItem* COverlayDrawingItem::HitTest(int x, int y, CRect* rect)
{
    if (m_children.empty() || m_children.back().item == nullptr)
        return this;
    // The overlay keeps no rectangle of its children, so the one handed on is empty.
    *rect = m_children.back().rect;
    return m_children.back().item->HitTest(x, y, rect);
}

// Nothing is cached: the children are asked anew on each call, so a nested series is measured
// again at each level above it.
CSeriesDrawingItem::TMeasure CSeriesDrawingItem::Measure()
{
    TMeasure measure;
    for (const TDrawingItemChild& child : m_children) {
        if (child.item == nullptr)
            continue;
        const TSizeSpec spec = child.item->GetSizeSpec();
        const int alongMode = m_vertical ? spec.heightMode : spec.widthMode;
        const int acrossMode = m_vertical ? spec.widthMode : spec.heightMode;
        measure.alongSum += m_vertical ? spec.height : spec.width;
        measure.acrossMax = std::max(measure.acrossMax, m_vertical ? spec.width : spec.height);
        if (IsCountedMode(alongMode))
            ++measure.alongModes[alongMode];
        if (IsCountedMode(acrossMode))
            ++measure.acrossModes[acrossMode];
    }
    return measure;
}

TSizeSpec CSeriesDrawingItem::GetSizeSpec()
{
    const TMeasure measure = Measure();
    // Along the direction one growing child lets the whole series grow, with stretching before
    // flexible.
    const int alongMode = measure.alongModes[kSizeStretching] > 0 ? kSizeStretching
        : measure.alongModes[kSizeFlexible] > 0                   ? kSizeFlexible
                                                                  : kSizeFixed;
    // Across it fixed comes before flexible, so the series keeps to the size of its largest child
    // unless one stretches.
    const int acrossMode = measure.acrossModes[kSizeStretching] > 0 ? kSizeStretching
        : measure.acrossModes[kSizeFixed] > 0                       ? kSizeFixed
                                                                    : kSizeFlexible;
    if (m_vertical)
        return {acrossMode, measure.acrossMax, alongMode, measure.alongSum};
    return {alongMode, measure.alongSum, acrossMode, measure.acrossMax};
}

void CSeriesDrawingItem::Draw(CDC* dc, CRect rect)
{
    const TMeasure measure = Measure();
    const int alongDpi = dc->GetDeviceCaps(m_vertical ? LOGPIXELSY : LOGPIXELSX);
    const int acrossDpi = dc->GetDeviceCaps(m_vertical ? LOGPIXELSX : LOGPIXELSY);
    const int available = m_vertical ? rect.Height() : rect.Width();
    const int availableAcross = m_vertical ? rect.Width() : rect.Height();
    // Negative when the children need more than there is; the shares below then shrink the growing
    // children instead.
    const int leftOver = available - static_cast<int>(alongDpi * measure.alongSum);
    int share2 = 0;
    int share1 = 0;
    // Flexible children grow only where none stretches. The division drops the remainder: 205
    // pixels for two children give 102 each and leave one pixel empty at the end.
    if (measure.alongModes[kSizeStretching] > 0)
        share2 = leftOver / measure.alongModes[kSizeStretching];
    else if (measure.alongModes[kSizeFlexible] > 0)
        share1 = leftOver / measure.alongModes[kSizeFlexible];

    int position = m_vertical ? rect.top : rect.left;
    const int acrossStart = m_vertical ? rect.left : rect.top;
    for (TDrawingItemChild& child : m_children) {
        if (child.item == nullptr)
            continue;
        const TSizeSpec spec = child.item->GetSizeSpec();
        const int alongMode = m_vertical ? spec.heightMode : spec.widthMode;
        const int acrossMode = m_vertical ? spec.widthMode : spec.heightMode;
        int along = static_cast<int>(alongDpi * (m_vertical ? spec.height : spec.width));
        if (alongMode == kSizeStretching)
            along += share2;
        else if (alongMode == kSizeFlexible)
            along += share1;
        int acrossFrom = acrossStart;
        int across = availableAcross;
        // Flexible and stretching children fill the rectangle across; a fixed one keeps its size,
        // at the start or centred: 24 of 100 pixels begin at (100 - 24) / 2 = 38.
        if (acrossMode == kSizeFixed) {
            across = static_cast<int>(acrossDpi * (m_vertical ? spec.width : spec.height));
            if (m_centred)
                acrossFrom += (availableAcross - across) / 2;
        }
        child.rect = m_vertical ? CRect(acrossFrom, position, acrossFrom + across, position + along)
                                : CRect(position, acrossFrom, position + along, acrossFrom + across);
        child.item->Draw(dc, child.rect);
        position += along;
    }
}

CDrawingItem* CSeriesDrawingItem::HitTest(int x, int y, CRect* rect)
{
    for (const TDrawingItemChild& child : m_children) {
        // PtInRect leaves out the right and bottom edges, so of two neighbours that share an edge
        // the later one takes the point on it.
        if (child.item != nullptr && child.rect.PtInRect(CPoint(x, y))) {
            *rect = child.rect;
            return child.item->HitTest(x, y, rect);
        }
    }
    return this;
}
