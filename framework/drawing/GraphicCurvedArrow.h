#pragma once
// CGraphicCurvedArrow: an arrow along a circular arc, its head at the end angle with its base
// on the circle. CGraphicAngleDimension: an arc with a head at each end, radial end ticks and
// a label set beside the middle of the arc. Angles are radians, counter-clockwise on the
// screen from the positive x axis.

#include "framework/drawing/GraphicArrow.h"
#include "framework/drawing/PointEx.h"
#include "platform/mfc/String.h"

#include <numbers>

class CGraphicCurvedArrow : public CGraphicArrowBase {
public:
    explicit CGraphicCurvedArrow(CDC* dc) : CGraphicArrowBase(dc) {}

    void SetAngles(double start, double end);
    // The points of the circle at the start and end angles (swapped when clockwise).
    void GetEndPoints(CPointEx& first, CPointEx& second) const;
    // The arc from the start angle to the end angle (counter-clockwise, or clockwise when set)
    // and the head at the end. A head longer than the circle's diameter is left out.
    void Draw();

    int m_centreX = 0;
    int m_centreY = 0;
    double m_startAngle = 0.0;
    double m_endAngle = std::numbers::pi;
    int m_radius = 100;
    int m_clockwise = 0;

protected:
    CPointEx PointAt(double angle) const;
};

class CGraphicAngleDimension : public CGraphicCurvedArrow {
public:
    explicit CGraphicAngleDimension(CDC* dc);

    // The arc with heads at both ends, the end ticks, and the label beside the arc's middle.
    // The angles are left normalised to [0, 2pi] and the clockwise flag set.
    void Draw();

    int m_startTick = 1;
    int m_endTick = 1;
    CString m_label = "XXX";
    int m_labelOffset = 10;
    int m_useLabelOffset = 0;
    // Borrowed; NULL: the text's own font.
    CFont* m_labelFont = nullptr;
};
