#pragma once
// CZvtDrawingManager: the base of the objects that draw numbered drawing items into a
// rectangle of any device, for a window or a report page, with the layout and message helpers
// those drawings share.

#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

class CDC;
class CWnd;

class CZvtDrawingManager {
public:
    // The item id that means no drawing.
    static constexpr int kNoDrawing = 15151;

    virtual ~CZvtDrawingManager() = default;

    // Draws the item into the rectangle (device units of the device). param is the item's
    // own: a record's address for the report's drawings bound to a load combination.
    virtual void Draw(CDC* dc, CRect rect, int itemId, INT_PTR param) = 0;
    // An empty hook for derived managers.
    virtual void Hook(DWORD) {}
    // The report view's print job or preview begins and ends. A report's drawings may change
    // what a derived manager draws from meanwhile; it puts that back at the end.
    virtual void BeginPrintJob() {}
    virtual void EndPrintJob() {}

    // Draw, except for kNoDrawing.
    void DrawRemoteItem(CDC* dc, CRect rect, int itemId, INT_PTR param);
    // A rectangle inside r: each edge is its inch value from r's left (left, right) or top (top,
    // bottom) when that value is above 0, else its fraction of r's width or height.
    static CRect CalcSubRect(const CRect* r, CDC* dc, double leftInches, double topInches, double rightInches,
                             double bottomInches, double leftFraction, double topFraction, double rightFraction,
                             double bottomFraction);
    // A short message centred and word-wrapped in the menu font, half an inch in from the sides
    // and (0.25 n + 0.5) inch from top and bottom of the rectangle, or, without one, of the
    // window's client area on screen. The device's font is put back.
    void DrawMessage(CDC* dc, const CRect* rect, const CString& text, int n);

    // The window drawn into; NULL when none.
    CWnd* m_window = nullptr;
    // While set, derived managers draw nothing.
    BYTE m_suspendDrawing = 0;
    // Set by the report view while it prepares printing, so that drawings measure as printed.
    BYTE m_preparingPrint = 0;
};
