#pragma once
// CGraphicDimension: a linear dimension between two points: two arrows, end ticks and a
// label. A long dimension has its arrows inside with the label in a gap between them along
// the line; a short one has its arrows outside pointing in and its label beside the line, clear
// of its ticks, or at one of the places the label position names.

#include "framework/drawing/GraphicArrow.h"
#include "framework/drawing/PointEx.h"
#include "platform/mfc/String.h"

class CGraphicDimension : public CGraphicArrow {
public:
    // Where the label of a dimension with its arrows outside goes: along the line; centred half
    // a tick from the middle toward the first or the second point; at the second arrow's tail
    // (its left edge there) or centred on the first arrow's tail; or along the line beyond the
    // first arrow's tail, clear of what passes between the arrows.
    enum ELabelPosition {
        labelAlong = 0, labelTowardFirst = 1, labelTowardSecond = 2, labelAtSecondTail = 3, labelAtFirstTail = 4,
        labelBeyondFirstTail = 5
    };

    explicit CGraphicDimension(CDC* dc);

    void SetPoints(int x1, int y1, int x2, int y2);
    // Nothing without a device, without a label font or between equal points.
    void Draw();
    // The box its label covered in the last Draw; empty when it drew none.
    const CRect& GetLabelBox() const { return m_labelBox; }
    // The box Draw would give its label where it is not moved, without drawing; empty where
    // Draw draws nothing.
    CRect MeasureLabelBox();
    // Device units the label is moved from its place: a moved label is joined to the middle
    // of the line by a leader, and the arrows run whole, with no gap left for it.
    CSize m_labelShift = CSize(0, 0);

    CString m_label = "Label";
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 100;
    int m_y2 = 100;
    int m_tickAtFirst = 1;
    int m_tickAtSecond = 1;
    // Borrowed.
    CFont* m_labelFont = nullptr;
    int m_labelAnchor = 4;
    // The label of a dimension with its arrows outside, at position 0, stands level beside it.
    int m_horizontalLabel = 0;
    // 1: arrows outside whatever the length.
    int m_arrowsOutside = 0;
    // 1: a short steep line's label stands level on its left, from its upper end down, rather
    // than turned on its right.
    int m_levelLabelOnLeft = 0;
    int m_labelPosition = labelAlong;

private:
    struct TLayout {
        CPointEx first, second;       // the points, each an arrow's tip
        CPointEx firstTail, secondTail;
        CPointEx middle;
        double angle = 0.0;
        CSize labelSize;
        bool arrowsOutside = false;
        bool labelOutside = false;
    };

    // Where and how the label is written: level by an anchor at a point, or turned along the
    // line with its box's corner at the point; and the box it covers.
    struct TLabelPlace {
        bool turned = false;
        CPoint at;
        int anchor = 0;
        CRect box;
    };

    // The points, the arrows' tails and the label's size, the turned font selected; false where
    // nothing is drawn.
    bool Lay(TLayout& layout);
    TLabelPlace PlaceLabel(const TLayout& layout);
    TLabelPlace PlaceLevelLabel(const TLayout& layout);
    // The label written at its place moved by the shift, its leader first.
    void WriteLabel(const TLayout& layout, const TLabelPlace& place);

    CRect m_labelBox;
};
