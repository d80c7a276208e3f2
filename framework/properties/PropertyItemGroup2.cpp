/*
 * Stacks child rows under a header band and lets the user fold them away. Measure and Draw use the
 * same collapse and visibility checks and must go on doing so, or the height reserved would no
 * longer fit the rows drawn. Drawing records the glyph's place and each shown child's row for
 * later mouse handling. The private helpers use m_owner untested, so Measure, Draw and
 * OnLButtonDown test it first.
 */
#include "framework/properties/PropertyItemGroup2.h"

#include "framework/properties/PropertyGrid.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"
#include "platform/gdi/LogFont.h"

#include <algorithm>

CPropertyItem2* CPropertyItemGroup2::GetChild(int index) const
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return m_children[index];
}

CPropertyItem2* CPropertyItemGroup2::FindItemById(int id) const
{
    // Ids start as -1, so a search for -1 gives the first child that was never given one.
    const auto found = std::find_if(m_children.begin(), m_children.end(), [id](const CPropertyItem2* child) { return child->m_id == id; });
    return found != m_children.end() ? *found : nullptr;
}

int CPropertyItemGroup2::GetHeaderHeight(CDC* dc) const
{
    const int fontHeight = GetFontHeight(&m_owner->GetGroupFont(), dc);
    // With a 14-pixel font and 16-pixel icons the header is 16 high, or 14 when this group has no
    // icon.
    return m_iconIndex >= 0 ? std::max(fontHeight, m_owner->GetGroupIconSize()) : fontHeight;
}

bool CPropertyItemGroup2::IsShownCollapsed() const
{
    // m_collapsed can be set in a grid that does not let groups collapse; the rows are then shown
    // all the same.
    return m_collapsed && m_owner->CanCollapseGroups();
}

bool CPropertyItemGroup2::IsChildShown(const CPropertyItem2* child) const
{
    return !child->IsHiddenByMasters() && !m_owner->IsItemHidden(child);
}

int CPropertyItemGroup2::Measure(CDC* dc, int width, int splitX)
{
    if (m_owner == nullptr)
        return 0;
    int height = GetHeaderHeight(dc);
    if (IsShownCollapsed())
        return height;
    for (CPropertyItem2* child : m_children) {
        // Every shown child brings a gap, the last one too: a header of 18 and two rows of 20 with
        // a gap of 2 make 62.
        if (IsChildShown(child))
            height += child->Measure(dc, width - m_childIndent, splitX) + m_owner->GetRowGap();
    }
    return height;
}

void CPropertyItemGroup2::Draw(CDC* dc, const CRect& row, int splitX)
{
    if (m_owner == nullptr)
        return;
    const CRect header(row.left, row.top, row.right, row.top + GetHeaderHeight(dc));
    DrawHeader(dc, header);
    if (IsShownCollapsed()) {
        // An empty rectangle contains no point, so ShownLabelOrValueAt finds no text on folded
        // rows although their m_valueRect keeps its old place.
        for (CPropertyItem2* child : m_children)
            child->m_rowRect.SetRectEmpty();
        return;
    }
    dc->FillSolidRect(CRect(row.left, header.bottom, row.right, row.bottom), m_owner->GetGroupBackColor());
    DrawChildren(dc, row, header.bottom, splitX);
}

void CPropertyItemGroup2::DrawHeader(CDC* dc, const CRect& header)
{
    CSavedDC saved(dc);
    FillVerticalGradient(dc, header, m_owner->GetGroupColor1(), m_owner->GetGroupColor2());
    int titleLeft = header.left;
    if (m_owner->HasHeaderLines()) {
        dc->SelectObject(CPen(PS_SOLID, 1, m_owner->GetHeaderLineColor()));
        dc->MoveTo(header.left, header.top);
        dc->LineTo(header.right, header.top);
        titleLeft += 2;
    }
    if (m_iconIndex >= 0) {
        m_owner->DrawGroupIcon(dc, m_iconIndex, header.left, header.top);
        titleLeft += m_owner->GetGroupIconSize() + 4;
    }
    dc->SelectObject(m_owner->GetGroupFont());
    dc->SetTextColor(m_owner->GetGroupTitleColor());
    dc->SetBkMode(TRANSPARENT);
    CRect titleRect(titleLeft, header.top, header.right, header.bottom);
    dc->DrawText(m_label, titleRect, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    if (!m_owner->CanCollapseGroups())
        return;
    // The glyph's square is as wide as the header is high: a header 18 high that ends at x 300
    // gives 282 to 300.
    m_glyphRect = CRect(header.right - header.Height(), header.top, header.right, header.bottom);
    m_owner->DrawExpandGlyph(dc, m_collapsed, m_glyphRect.left, m_glyphRect.top);
}

void CPropertyItemGroup2::DrawChildren(CDC* dc, const CRect& row, int top, int splitX)
{
    const int width = row.Width() - m_childIndent;
    int y = top;
    for (CPropertyItem2* child : m_children) {
        if (!IsChildShown(child))
            continue;
        const int left = row.left + m_childIndent + (child->m_indented ? m_owner->GetIndent() : 0);
        const int height = child->Measure(dc, width, splitX);
        // A child's own ratio goes before the group's; when neither is above 0, the child gets the
        // split passed in.
        const double ratio = child->m_splitRatio > 0.0 ? child->m_splitRatio : m_childSplitRatio;
        const int childSplit = ratio > 0.0 ? static_cast<int>((row.right - left) * ratio) : splitX;
        child->m_rowRect = CRect(left, y, row.right, y + height);
        child->Draw(dc, child->m_rowRect, childSplit);
        y += height + m_owner->GetRowGap();
    }
}

BOOL CPropertyItemGroup2::OnLButtonDown(UINT flags, int x, int y)
{
    if (m_owner == nullptr || !m_owner->CanCollapseGroups() || !m_glyphRect.PtInRect(CPoint(x, y)))
        return FALSE;
    m_collapsed = !m_collapsed;
    // Opening or closing changes the height Measure returns, so the scroll sizes are renewed
    // before the repaint.
    m_owner->UpdateScrollSizes();
    m_owner->Invalidate();
    return FALSE;
}
