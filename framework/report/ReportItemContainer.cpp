/*
 * Lays out child items along one axis, stacked or side by side, and answers for them as a single
 * item. A width comes in through SetContentWidth, which passes it down to stacked children;
 * measuring, fitting and drawing then read the children's sizes, so the width has to be set first.
 * FitPiece cuts a stacked container into runs of children, and ChildrenOf turns such a run back
 * into children for measuring and drawing. GetChildExtent supplies the lengths that all three of
 * these steps add up.
 */
#include "framework/report/ReportItemContainer.h"

#include "framework/drawing/DeviceGeometry.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cassert>

CReportItemContainer::~CReportItemContainer()
{
    // Done by hand because the vector's own destructor leaves the order in which its elements go
    // unspecified.
    RemoveAllChildren();
}

void CReportItemContainer::AddItem(std::unique_ptr<CReportItem> item, int tag)
{
    assert(item != nullptr && "a container's child is never null");
    CContainedItemDescriptor child;
    child.item = item.get();
    child.tag = tag;
    // Ownership passes to a pointer that lets the child go through Release instead of a plain
    // delete.
    child.owned.reset(item.release());
    m_children.push_back(std::move(child));
}

// The descriptor's owning pointer stays empty, so dropping the child later leaves the item itself
// alone.
void CReportItemContainer::AddBorrowedItem(CReportItem& item, int tag)
{
    CContainedItemDescriptor child;
    child.flags = CContainedItemDescriptor::kNotOwned;
    child.item = &item;
    child.tag = tag;
    m_children.push_back(std::move(child));
}

void CReportItemContainer::RemoveAllChildren()
{
    while (!m_children.empty())
        m_children.pop_back();
}

void CReportItemContainer::SetSpacing(double spacing)
{
    // A NaN fails this comparison too and leaves the spacing as it was.
    if (spacing >= 0.0)
        m_spacing = spacing;
}

// The run is clipped to the children that exist: with 5 children, piece 2 to 9 gives 2 to 5, and a
// run past the end gives an empty list. The pointers lead into m_children, so adding or removing a
// child invalidates them.
std::vector<CReportItemContainer::CContainedItemDescriptor*> CReportItemContainer::ChildrenOf(DWORD piece)
{
    const int count = GetItemCount();
    const int first = piece == 0 ? 1 : std::max(FirstUnitOf(piece), 1);
    const int last = piece == 0 ? count : std::min(LastUnitOf(piece), count);
    std::vector<CContainedItemDescriptor*> children;
    for (int i = first; i <= last; ++i)
        children.push_back(&m_children[i - 1]);
    return children;
}

double CReportItemContainer::GetChildExtent(CReportItem& child)
{
    if (sideBySide)
        return child.GetSize(0).width;
    double height = 0.0;
    // A height of the child's own wins over its measured one. It is asked for at m_contentWidth,
    // which stays 0 until SetContentWidth has run.
    if (!child.GetFixedHeight(m_contentWidth, height))
        height = child.GetSize(0).height;
    return height + 2.0 * child.GetVerticalGap();
}

double CReportItemContainer::SpacingTotal(std::size_t children) const
{
    // Three children with a spacing of 0.1 take 4 * 0.1 = 0.4; no children take nothing.
    return children == 0 ? 0.0 : static_cast<double>(children + 1) * m_spacing;
}

TSizeInches CReportItemContainer::MeasureContent(DWORD piece)
{
    const std::vector<CContainedItemDescriptor*> children = ChildrenOf(piece);
    double along = 0.0;
    double across = 0.0;
    for (CContainedItemDescriptor* child : children) {
        const TSizeInches childSize = child->item->GetSize(0);
        along += GetChildExtent(*child->item);
        across = std::max(across, (sideBySide ? childSize.height : childSize.width) + 2.0 * m_spacing);
    }
    along += SpacingTotal(children.size());
    if (sideBySide)
        return {along, across};
    return {across, along};
}

void CReportItemContainer::SetContentWidth(double width)
{
    // Children may measure otherwise at another width.
    if (width != m_contentWidth)
        ForgetSize();
    m_contentWidth = width;
    if (sideBySide)
        return;
    // The width they are drawn in: the spacing is kept clear on both sides.
    for (CContainedItemDescriptor& child : m_children)
        child.item->SetWidth(width - 2.0 * m_spacing);
}

CString CReportItemContainer::GetTitle(DWORD piece)
{
    // A piece that begins at a later child is marked as a continuation; an empty title stays
    // empty.
    if (piece == 0 || m_title.IsEmpty() || FirstUnitOf(piece) == 1)
        return m_title;
    return m_title + "  (continued)";
}

// Children are taken while the free height stays strictly above what they take; the spacing
// is not counted. A height of -1.0 says that more children remain for the next page.
BOOL CReportItemContainer::FitPiece(DWORD& piece, double& height)
{
    if (sideBySide)
        return CIndivisibleItem::FitPiece(piece, height);
    const double free = height - GetTitleAndPaddingSize().height;
    // The last unit already placed, counted from 1, is also the zero-based index of the next
    // child: after piece 1 to 2, start is 2, the third child.
    const int start = piece == 0 ? 0 : LastUnitOf(piece);
    const int count = GetItemCount();
    if (start >= count) {
        height = 0.0;
        return TRUE;
    }
    double taken = 0.0;
    int next = start;
    while (next < count) {
        const double extent = GetChildExtent(*m_children[next].item);
        // With 5.0 free and three children of 2.0, two are taken, since 5.0 > 6.0 fails; the
        // result is piece 1 to 2 and -1.0. A child exactly as tall as the free height does not
        // fit.
        if (!(free > taken + extent))
            break;
        taken += extent;
        ++next;
    }
    if (next == start) {
        piece = MakeWordPair(static_cast<WORD>(start + 1), static_cast<WORD>(start + 1));
        height = start + 1 < count ? -1.0 : 0.0;
        return FALSE;
    }
    if (next == count) {
        // A container that fits from its first child on is reported as 0, the whole item. As input
        // 0 means a fresh start, so the end has to be read from the height, not from the piece.
        piece = start == 0 ? 0 : MakeWordPair(static_cast<WORD>(start + 1), static_cast<WORD>(count));
        height = taken;
        return TRUE;
    }
    piece = MakeWordPair(static_cast<WORD>(start + 1), static_cast<WORD>(next));
    height = -1.0;
    return TRUE;
}

void CReportItemContainer::DrawContent(CDC* dc, CRect rect, DWORD piece)
{
    if (dc == nullptr || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    // A side-by-side container is not split, so whatever the piece, all its children are drawn.
    DrawChildren(dc, rect, ChildrenOf(sideBySide ? 0 : piece));
}

void CReportItemContainer::DrawChildren(CDC* dc, const CRect& rect,
                                        const std::vector<CContainedItemDescriptor*>& children)
{
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    const int mainResolution = sideBySide ? pixelsPerInch.cx : pixelsPerInch.cy;
    const int crossResolution = sideBySide ? pixelsPerInch.cy : pixelsPerInch.cx;
    if (mainResolution <= 0 || crossResolution <= 0)
        return;
    const double available = static_cast<double>(sideBySide ? rect.Width() : rect.Height()) / mainResolution;
    double total = 0.0;
    for (CContainedItemDescriptor* child : children)
        total += GetChildExtent(*child->item);
    if (!(total > 0.0))
        return;
    // One factor serves all children. Three extents of 2.0 with a spacing of 0.5 in 5.0 inches
    // give (5.0 - 2.0) / 6.0 = 0.5; in 14.0 inches they give 2.0, which is cut to 1.0 unless
    // stretch is set.
    double scale = (available - SpacingTotal(children.size())) / total;
    if (!stretch)
        scale = std::min(scale, 1.0);
    const int spacingMain = TruncToDeviceUnits(mainResolution * m_spacing);
    const int spacingCross = TruncToDeviceUnits(crossResolution * m_spacing);
    int position = sideBySide ? rect.left : rect.top;
    for (CContainedItemDescriptor* child : children) {
        CReportItem& item = *child->item;
        position += spacingMain;
        const TSizeInches size = item.GetSize(0);
        const double extent = sideBySide ? size.width + 2.0 * item.GetHorizontalGap()
                                         : size.height + 2.0 * item.GetVerticalGap();
        const int end = position + TruncToDeviceUnits(extent * mainResolution * scale);
        const CRect band = sideBySide ? CRect(position, rect.top + spacingCross, end, rect.bottom - spacingCross)
                                      : CRect(rect.left + spacingCross, position, rect.right - spacingCross, end);
        position = end;
        item.Draw(dc, band, 0);
        child->drawnPosition = band.top;
    }
}
