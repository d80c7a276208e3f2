#pragma once
// CDrawingItem: one drawn piece of a window (a text, a link, a row of icons, a background, a
// margin, a stack or an overlay). Each item states its size in inches and how it may grow, and
// draws itself into the rectangle its stack gives it on the device at hand.

#include "platform/mfc/PointSizeRect.h"

class CDC;

// How an item may grow along one direction.
enum ESizeMode : int {
    kSizeFixed = 0,
    // The size plus a share of what its stack has left, when no stretching sibling takes it.
    kSizeFlexible = 1,
    kSizeStretching = 2,
};

struct TSizeSpec {
    int widthMode = kSizeFlexible;
    double width = 0.0;
    int heightMode = kSizeFlexible;
    double height = 0.0;
};

// Mouse events given to an item.
enum EDrawingItemEvent : int {
    kItemEntered = 0,
    kItemLeft = 1,
    kItemPressed = 2,
};

// The low word of an item's answer to a mouse event; the high word carries its id.
enum EDrawingItemAnswer : DWORD {
    kAnswerRepaint = 1,
    kAnswerCapture = 2,
    kAnswerNotify = 4,
};

// The answer of a pressed item: notify the owner with the id.
inline DWORD NotifyAnswer(int id)
{
    return (static_cast<DWORD>(id) << 16) + kAnswerNotify;
}

class CDrawingItem {
public:
    CDrawingItem() = default;
    virtual ~CDrawingItem() = default;
    CDrawingItem(const CDrawingItem&) = delete;
    CDrawingItem& operator=(const CDrawingItem&) = delete;

    virtual void Draw(CDC* dc, CRect rect) = 0;
    virtual TSizeSpec GetSizeSpec() { return m_sizeSpec; }
    virtual DWORD OnMouseEvent(int event) { return 0; }
    // The deepest item under the point; rect becomes that item's rectangle where it is known.
    virtual CDrawingItem* HitTest(int x, int y, CRect* rect) { return this; }
    // The system cursor to show over the item.
    virtual int GetCursorId() const;

protected:
    TSizeSpec m_sizeSpec;
};

// (int)(dpi x inches), toward zero, by the device's horizontal or vertical resolution.
int InchesToPixelsX(const CDC* dc, double inches);
int InchesToPixelsY(const CDC* dc, double inches);
