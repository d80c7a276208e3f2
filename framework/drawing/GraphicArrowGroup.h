#pragma once
// CGraphicArrowGroup: a row of evenly spaced arrows between a head line and a tail line, the
// picture of a pressure or a distributed load. CGraphicDistributedLoad: a row whose arrow
// lengths follow the load's two end values, with labels at its ends or one at its middle.

#include "framework/drawing/GraphicArrow.h"
#include "platform/mfc/String.h"

#include <climits>

class CGraphicArrowGroup : public CGraphicArrow {
public:
    static constexpr int kUnset = -INT_MAX;

    explicit CGraphicArrowGroup(CDC* dc) : CGraphicArrow(dc) {}

    void SetHeadLine(int x3, int y3, int x4, int y4);
    // Both arrow lengths; the tail line is computed again.
    void SetLengths(int start, int end);
    // With a device: the end of the larger value gets the length in inches, the other its
    // share by the ratio of the values (negative for a value of the other sign); both get the
    // whole length when both values are 0.
    void SetLengthsFromValues(double first, double second, double inches);
    // The head line's direction, clockwise from straight up on the screen.
    double GetHeadLineAngle() const;
    // The tail line, unless set explicitly: each end of the head line moved by its length a
    // quarter turn clockwise from the head line's direction (plus the angle offset).
    void ComputeTails();
    // The arrows from the head line's start to its end (none where an arrow has no length),
    // then the tail line and, when asked, the head line.
    void Draw();

    int m_x1 = kUnset;
    int m_y1 = kUnset;
    int m_x2 = kUnset;
    int m_y2 = kUnset;
    int m_x3 = 0;
    int m_y3 = 0;
    int m_x4 = 0;
    int m_y4 = 0;
    int m_explicitTails = 0;
    // 1: the arrow count; 0: as many as the spacing gives.
    int m_fixedCount = 1;
    // Intervals: one arrow more than this.
    int m_arrowCount = 8;
    int m_spacing = 20;
    int m_startLength = 100;
    int m_endLength = 100;
    double m_angleOffset = 0.0;
    int m_drawHeadLine = 0;
    // 1: the arrows point from the head line to the tail line.
    int m_reversed = 0;

private:
    int IntervalCount() const;
};

class CGraphicDistributedLoad : public CGraphicArrowGroup {
public:
    explicit CGraphicDistributedLoad(CDC* dc) : CGraphicArrowGroup(dc) {}

    void SetValues(double start, double end) { m_startValue = start, m_endValue = end; }
    void SetLabels(const CString& first, const CString& second) { m_firstLabel = first, m_secondLabel = second; }
    // The labels, then the arrows; nothing when the start value is negative and the end value
    // positive.
    void Draw();

    double m_startValue = 0.0;
    double m_endValue = 0.0;
    CString m_firstLabel = "Label1";
    CString m_secondLabel = "Label2";
    int m_singleLabel = 0;
    int m_labelFontHeight = 20;
    // 0 or 1: which end's label stands on which side.
    int m_labelSide = 0;
    // The longer end arrow, inches.
    double m_maxLength = 1.0;
    int m_labelOnHeadLine = 0;
    // Device units each end's label stands further out along the head line, away from the
    // other end, clear of what is drawn by that end.
    int m_firstLabelGap = 0;
    int m_secondLabelGap = 0;
    // Device units from the head line each end's label stands at least, along its arrow past a
    // shorter one's tail, clear of what hangs by that end.
    int m_firstLabelDepth = 0;
    int m_secondLabelDepth = 0;
    // Borrowed.
    CFont* m_labelFont = nullptr;

private:
    void DrawSingleLabel();
    void DrawEndLabels();
};
