#pragma once
// What a property item asks of the grid that shows it: the grid's fonts, colours and
// spacing, repainting, and the windows that host its editors. Item rectangles are in the
// grid's content coordinates (client coordinates plus the scroll position).

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/PointSizeRect.h"

class CDC;
class CPropertyEditorHost;
class CPropertyItem2;

class CPropertyGrid {
public:
    virtual ~CPropertyGrid() = default;

    // Labels, values and in-place editors.
    virtual const CFont& GetFont() const = 0;
    // Group titles.
    virtual const CFont& GetGroupFont() const = 0;
    // The vertical gradient of a group's header band.
    virtual COLORREF GetGroupColor1() const = 0;
    virtual COLORREF GetGroupColor2() const = 0;
    virtual COLORREF GetGroupTitleColor() const = 0;
    // Behind the children of an open group.
    virtual COLORREF GetGroupBackColor() const = 0;
    // Whether groups draw a line along the top of their header, and its colour.
    virtual BOOL HasHeaderLines() const = 0;
    virtual COLORREF GetHeaderLineColor() const = 0;
    virtual BOOL CanCollapseGroups() const = 0;
    // The width and height of a group icon; 0 without icons.
    virtual int GetGroupIconSize() const = 0;
    // Added to the left edge of an indented item.
    virtual int GetIndent() const = 0;
    // The space below every row.
    virtual int GetRowGap() const = 0;

    virtual CPoint GetScrollPosition() const = 0;
    virtual CRect GetClientRect() const = 0;

    // Repaints a rectangle given in content coordinates.
    virtual void InvalidateItemRect(const CRect& rect) = 0;
    // Repaints everything.
    virtual void Invalidate() = 0;
    virtual void UpdateScrollSizes() = 0;
    // Hidden by the grid's own lists of item ids.
    virtual BOOL IsItemHidden(const CPropertyItem2* item) const = 0;
    virtual void DrawExpandGlyph(CDC* dc, BOOL collapsed, int x, int y) = 0;
    virtual void DrawGroupIcon(CDC* dc, int index, int x, int y) = 0;
    // Shows the text cursor while the mouse is over an editable text.
    virtual void SetIBeamCursor() = 0;

    // The window that parents the in-place editors and owns the dialogs.
    virtual CPropertyEditorHost& GetEditorHost() = 0;
};
