#pragma once
// The items that hold others: a border of empty margins around one item, an overlay of items
// drawn in one rectangle, and a stack that lays its children out along one direction at draw
// time, sharing what is left over among the ones that may grow. Null children are skipped;
// a child is deleted with its holder only where its owned flag says so.

#include "app/controls/DrawingItem.h"

#include <memory>
#include <vector>

class CBorderDrawingItem : public CDrawingItem {
public:
    // Margins in inches.
    CBorderDrawingItem(CDrawingItem* inner, double horizontalMargin, double verticalMargin, bool ownsInner);

    void Draw(CDC* dc, CRect rect) override;
    TSizeSpec GetSizeSpec() override;
    CDrawingItem* HitTest(int x, int y, CRect* rect) override;

private:
    CDrawingItem* m_inner;
    std::unique_ptr<CDrawingItem> m_ownedInner;
    double m_horizontalMargin;
    double m_verticalMargin;
    CRect m_innerRect;
};

// A child of an overlay or a stack, with the rectangle of the last layout.
struct TDrawingItemChild {
    CDrawingItem* item = nullptr;
    bool owned = false;
    CRect rect;
};

// Holds the children and deletes the owned ones.
class CCompositeDrawingItem : public CDrawingItem {
public:
    // A null item is ignored.
    void AddItem(CDrawingItem* item, bool owned);
    const std::vector<TDrawingItemChild>& GetChildren() const { return m_children; }

protected:
    std::vector<TDrawingItemChild> m_children;

private:
    std::vector<std::unique_ptr<CDrawingItem>> m_owned;
};

class COverlayDrawingItem : public CCompositeDrawingItem {
public:
    void Draw(CDC* dc, CRect rect) override;
    // Per direction the smallest mode (from stretching) and the largest size of the children.
    TSizeSpec GetSizeSpec() override;
    // Only the topmost (last) child is asked.
    CDrawingItem* HitTest(int x, int y, CRect* rect) override;
};

class CSeriesDrawingItem : public CCompositeDrawingItem {
public:
    CSeriesDrawingItem(bool vertical, bool centred) : m_vertical(vertical), m_centred(centred) {}

    // Nothing is clipped: children that do not fit run past the rectangle.
    void Draw(CDC* dc, CRect rect) override;
    TSizeSpec GetSizeSpec() override;
    CDrawingItem* HitTest(int x, int y, CRect* rect) override;

private:
    struct TMeasure {
        double alongSum = 0.0;
        double acrossMax = 0.0;
        int alongModes[3] = {};
        int acrossModes[3] = {};
    };

    TMeasure Measure();

    bool m_vertical;
    bool m_centred;
};
