/*
 * Shows property items without a window, taking its look from public fields. AddItem makes the
 * grid both owner and observer of an item, Paint lays the items out and draws them, and the
 * destructor uses the observed subjects to clear the owner pointers. The grid does not own the
 * items' memory.
 */
#include "framework/properties/HeadlessPropertyGrid.h"

#include "framework/properties/PropertyItem2.h"
#include "framework/properties/PropertyLayout.h"
#include "framework/properties/PropertyProvider2.h"

#include <algorithm>

namespace {

CFont MakeFont(const char* face, LONG height, LONG weight)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    logFont.SetFaceName(face);
    return CFont(logFont);
}

} // namespace

CHeadlessPropertyGrid::CHeadlessPropertyGrid() : m_font(MakeFont("Tahoma", 16, FW_NORMAL)), m_groupFont(MakeFont("Verdana", 15, FW_BOLD)) {}

int CHeadlessPropertyGrid::GetGroupIconSize() const
{
    return m_groupIcons.IsEmpty() ? 0 : m_groupIcons.GetImageSize().cx;
}

BOOL CHeadlessPropertyGrid::IsItemHidden(const CPropertyItem2* item) const
{
    return std::find(m_hiddenIds.begin(), m_hiddenIds.end(), item->m_id) != m_hiddenIds.end();
}

void CHeadlessPropertyGrid::DrawExpandGlyph(CDC* dc, BOOL collapsed, int x, int y)
{
    // Image 1 is the collapsed glyph, image 0 the expanded one.
    m_glyphs.Draw(dc, collapsed ? 1 : 0, CPoint(x, y));
}

void CHeadlessPropertyGrid::DrawGroupIcon(CDC* dc, int index, int x, int y)
{
    m_groupIcons.Draw(dc, index, CPoint(x, y));
}

void CHeadlessPropertyGrid::Show(const CPropertyProvider2& page)
{
    for (int i = 0; i < page.GetItemCount(); ++i)
        AddItem(page.GetItem(i));
}

CHeadlessPropertyGrid::~CHeadlessPropertyGrid()
{
    // Items may outlive the grid, and a stale m_owner would be followed by their next edit or
    // click. The cast holds because AddItem attaches the grid only to property items.
    for (int i = 0; i < GetSubjectCount(); ++i)
        static_cast<CPropertyItem2*>(GetSubject(i))->m_owner = nullptr;
}

void CHeadlessPropertyGrid::AddItem(CPropertyItem2* item)
{
    m_items.push_back(item);
    item->m_owner = this;
    item->Attach(this);
    // Direct children get the same owner and observer, but do not join m_items, which holds the
    // top-level items for layout.
    for (int i = 0; i < item->GetChildCount(); ++i) {
        item->GetChild(i)->m_owner = this;
        item->GetChild(i)->Attach(this);
    }
}

void CHeadlessPropertyGrid::Paint(CDC* dc)
{
    const TPropertyLayout layout = LayOutPropertyItems(dc, m_items, *this, m_client, m_margin, m_splitRatio);
    for (const TPropertyRow& row : layout.rows) {
        // Stored before Draw, so the item already has its current row while drawing.
        row.item->m_rowRect = row.rect;
        row.item->Draw(dc, row.rect, layout.splitX);
    }
}
