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
    // TRUE when the target knows the item's size (inches) and wrote it.
    virtual bool MeasureItem(int itemId, double* width, double* height, INT_PTR param) = 0;
};

class CRemoteDrawReportItem : public CReportItemImpl {
public:
    // Runs with the item's param just before the drawing is drawn.
    using TBeforeDraw = std::function<void(DWORD param)>;
    // The param of a drawing bound to no load combination.
    static constexpr int kNoParam = -1;

    CRemoteDrawReportItem(CRemoteDrawReportItemTarget* target, int itemId, double defaultWidth, double defaultHeight,
                          int param)
        : m_target(target), m_itemId(itemId), m_defaultWidth(defaultWidth), m_defaultHeight(defaultHeight),
          m_param(param)
    {
    }

    int GetItemId() const { return m_itemId; }
    int GetParam() const { return m_param; }

    BOOL m_fill = FALSE;
    TBeforeDraw m_beforeDraw;

private:
    CRemoteDrawReportItemTarget* m_target;
    int m_itemId;
    double m_defaultWidth;
    double m_defaultHeight;
    int m_param;
};
