#pragma once
// A group of rows under a header band with its title, an optional icon and, where the grid
// lets groups collapse, an expand glyph that opens and closes it. The group does not own its
// children.

#include "framework/properties/PropertyItem2.h"
#include "platform/mfc/Array.h"

class CPropertyItemGroup2 : public CPropertyItem2 {
public:
    explicit CPropertyItemGroup2(const CString& title) : CPropertyItem2(title) {}

    int Measure(CDC* dc, int width, int splitX) override;
    void Draw(CDC* dc, const CRect& row, int splitX) override;
    // A click on the expand glyph opens or closes the group; no edit starts.
    BOOL OnLButtonDown(UINT flags, int x, int y) override;
    int GetChildCount() const override { return static_cast<int>(m_children.GetSize()); }
    CPropertyItem2* GetChild(int index) const override;
    BOOL IsExpanded() const override { return !m_collapsed; }

    // The first direct child with the id; NULL when none has it.
    virtual CPropertyItem2* FindItemById(int id) const;

    void AddItem(CPropertyItem2* item) { m_children.Add(item); }
    void InsertItem(int index, CPropertyItem2* item) { m_children.InsertAt(index, item); }

    const CRect& GetGlyphRect() const { return m_glyphRect; }

    int m_childIndent = 8;
    int m_iconIndex = -1;            // no icon
    double m_childSplitRatio = -1.0; // > 0: the children's value column starts at that share of their row
    BYTE m_collapsed = 0;

private:
    int GetHeaderHeight(CDC* dc) const;
    // Collapsed, and the grid lets groups collapse.
    bool IsShownCollapsed() const;
    bool IsChildShown(const CPropertyItem2* child) const;
    void DrawHeader(CDC* dc, const CRect& header);
    void DrawChildren(CDC* dc, const CRect& row, int top, int splitX);

    CArray<CPropertyItem2*, CPropertyItem2*> m_children;
    CRect m_glyphRect;
};
