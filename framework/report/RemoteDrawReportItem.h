#pragma once
// A report item that shows a drawing: a drawing target draws its item into the item's
// rectangle on whatever device the report draws on.

#include "framework/report/ReportItem.h"
#include "platform/mfc/PointSizeRect.h"

#include <functional>

class CDC;

class CRemoteDrawReportItemTarget {
public:
    virtual ~CRemoteDrawReportItemTarget() = default;
    // param is the item's own, pointer-sized: a record's address for some drawings.
    virtual void DrawItem(int itemId, CDC* dc, CRect rect, INT_PTR param) = 0;
    // TRUE when the target knows the item's size (inches) and wrote it. The width comes in as
    // the room the item is given across (0: any), for an item that fills what it is given.
    virtual bool MeasureItem(int itemId, double* width, double* height, INT_PTR param) = 0;
};

// Asks its target for the drawing's size and draws nothing itself; an item without a target
// has its default size and draws nothing.
class CRemoteDrawReportItem : public CReportItemImpl {
public:
    // Runs with the item's param just before the drawing is drawn.
    using TBeforeDraw = std::function<void(INT_PTR param)>;
    // The param of a drawing bound to no load combination.
    static constexpr INT_PTR kNoParam = -1;

    CRemoteDrawReportItem(CRemoteDrawReportItemTarget* target, int itemId, double defaultWidth, double defaultHeight,
                          INT_PTR param)
        : m_target(target), m_itemId(itemId), m_defaultWidth(defaultWidth), m_defaultHeight(defaultHeight),
          m_param(param)
    {
    }

    int GetItemId() const { return m_itemId; }
    INT_PTR GetParam() const { return m_param; }
    void SetParam(INT_PTR param) { m_param = param; }
    double GetDefaultWidth() const { return m_defaultWidth; }
    double GetDefaultHeight() const { return m_defaultHeight; }

    // The target's size of the drawing, a filling drawing's in the width it is given; else the
    // default size.
    TSizeInches MeasureContent(DWORD piece) override;
    void SetContentWidth(double width) override;
    // Centred at its measured size (never enlarged) unless it fills the rectangle; the
    // callback runs first.
    void DrawContent(CDC* dc, CRect rect, DWORD piece) override;

    BOOL m_fill = FALSE;
    TBeforeDraw m_beforeDraw;

private:
    CRemoteDrawReportItemTarget* m_target;
    int m_itemId;
    double m_defaultWidth;
    double m_defaultHeight;
    INT_PTR m_param;
    // The width it was last given (inches; 0: none).
    double m_room = 0.0;
};
