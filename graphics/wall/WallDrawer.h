#pragma once
// CWallDrawer: the one object that draws every picture of the wall. A window or a report item
// gives it an item number, a rectangle and a device; it refreshes its colours and fonts for the
// device, and draws the item: a page of other items, a view of its engines, a calculation list,
// or what the item hook alone draws, calling the hook before and after.

#include "graphics/wall/WallDrawer_.h"
#include "graphics/wall/WallDrawingItems.h"

class CWallDrawer : public CWallDrawer_ {
public:
    // Nothing before a drawing context or while drawing is suspended; nothing without the
    // inputs' criteria and wall or for a rectangle of negative width or height. Ids outside 0 to
    // 127 reach only the final hook.
    void Draw(CDC* dc, CRect rect, int itemId, INT_PTR param) override;
    // The hand-made parts of the items: before the drawer's own drawing the tables of the
    // results; it keeps the hook colours those of the equations.
    void DrawPage(CDC* dc, CRect rect, int itemId, INT_PTR param, bool before) override;
    // The stem joints' force transfer of the strength results, titled on the screen only;
    // nothing without strength results or without a joint table.
    void DrawStemForceTransferTable(CDC* dc, const CRect& rect, const CStrengthResults* results);

private:
    void DrawPageParts(CDC* dc, const CRect& rect, int itemId, INT_PTR param, const TDrawingItem& item);
    void DrawView(CDC* dc, const CRect& rect, int itemId, INT_PTR param, const TViewSpec& view);
    void DrawCalculationList(CDC* dc, const CRect& rect, int itemId, INT_PTR param, const TDrawingItem& item);
    void DrawNote(CDC* dc, const CRect& rect, const TDrawingItem& item);
    void AddCutoffViews(CGraphicsEngine& engine, const CRect& rect, const TViewSpec& view);
    bool Holds(TDrawingCondition condition) const;
    // Items 17, 18, 44, 45, 91 and 127: a report item of the results made, drawn whole into the
    // rectangle and dropped, or nothing when its results are missing.
    void DrawResultTable(CDC* dc, const CRect& rect, int itemId);

};

// The program's drawer.
CWallDrawer& GetWallDrawer();
