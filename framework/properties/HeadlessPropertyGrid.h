#pragma once
// A grid without a window, for tests and for running pages without a screen: its look is set
// through its public fields, it records what it was asked to repaint, and Paint lays out and
// draws the shown top-level items one below the other as the grid does.

#include "framework/core/Observer.h"
#include "framework/properties/HeadlessPropertyEditorHost.h"
#include "framework/properties/PropertyGrid.h"
#include "framework/util/IntArray.h"
#include "platform/gdi/ImageList.h"

#include <vector>

class CPropertyProvider2;

// Observes the items it shows, so that its end can release the items that outlive it.
class CHeadlessPropertyGrid : public CPropertyGrid, public CObserver {
public:
    CHeadlessPropertyGrid();
    ~CHeadlessPropertyGrid() override;

    const CFont& GetFont() const override { return m_font; }
    const CFont& GetGroupFont() const override { return m_groupFont; }
    COLORREF GetGroupColor1() const override { return m_groupColor1; }
    COLORREF GetGroupColor2() const override { return m_groupColor2; }
    COLORREF GetGroupTitleColor() const override { return m_groupTitleColor; }
    COLORREF GetGroupBackColor() const override { return m_groupBackColor; }
    BOOL HasHeaderLines() const override { return m_headerLines; }
    COLORREF GetHeaderLineColor() const override { return m_headerLineColor; }
    BOOL CanCollapseGroups() const override { return m_collapsible; }
    int GetGroupIconSize() const override;
    int GetIndent() const override { return m_indent; }
    int GetRowGap() const override { return m_rowGap; }
    CPoint GetScrollPosition() const override { return m_scroll; }
    CRect GetClientRect() const override { return m_client; }
    void InvalidateItemRect(const CRect& rect) override { m_invalidated.push_back(rect); }
    void Invalidate() override { ++m_invalidateAllCount; }
    void UpdateScrollSizes() override { ++m_scrollUpdateCount; }
    BOOL IsItemHidden(const CPropertyItem2* item) const override;
    void DrawExpandGlyph(CDC* dc, BOOL collapsed, int x, int y) override;
    void DrawGroupIcon(CDC* dc, int index, int x, int y) override;
    void SetIBeamCursor() override { ++m_iBeamCount; }
    CPropertyEditorHost& GetEditorHost() override { return m_host; }

    CHeadlessPropertyEditorHost& Host() { return m_host; }
    // Shows the page's items: the grid becomes the owner of each and of its children.
    void Show(const CPropertyProvider2& page);
    void AddItem(CPropertyItem2* item);
    // Draws the shown items inside the margin, each row below the last plus the row gap, with
    // the value column at the split ratio of the client width.
    void Paint(CDC* dc);

    CFont m_font;
    CFont m_groupFont;
    COLORREF m_groupColor1 = RGB(204, 236, 255);
    COLORREF m_groupColor2 = RGB(204, 236, 255);
    COLORREF m_groupTitleColor = RGB(0, 0, 128);
    COLORREF m_groupBackColor = RGB(230, 230, 255);
    BOOL m_headerLines = FALSE;
    COLORREF m_headerLineColor = RGB(0, 0, 255);
    BOOL m_collapsible = TRUE;
    CImageList m_glyphs{119, CSize(16, 16)};
    CImageList m_groupIcons;
    int m_indent = 15;
    int m_rowGap = 4;
    int m_margin = 5;
    double m_splitRatio = 0.6;
    CPoint m_scroll;
    CRect m_client{0, 0, 400, 300};
    CIntArray m_hiddenIds;

    std::vector<CRect> m_invalidated;
    int m_invalidateAllCount = 0;
    int m_scrollUpdateCount = 0;
    int m_iBeamCount = 0;

private:
    CHeadlessPropertyEditorHost m_host;
    std::vector<CPropertyItem2*> m_items;
};
