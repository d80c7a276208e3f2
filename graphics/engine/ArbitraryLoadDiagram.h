#pragma once
// TArbitraryLoadDiagram: a load whose intensity varies along a vertical base line (an earth
// pressure), drawn as arrows at even steps whose lengths follow the intensity, the curve through
// their tails, and labels at both ends and at the largest value.

#include "framework/numerics/FunctionSampling.h"
#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

class CDC;
class CFont;

struct TArbitraryLoadDiagram {
    void SetLabels(const CString& start, const CString& maximum, const CString& end);
    // The base line is the vertical through the second point, from its y (position a) to the
    // first point's y (position b). Nothing when the intensity is nowhere above 0; no label of
    // the largest value when a and b are one.
    void Draw(CDC* dc, const IntensityFunction& intensity, double a, double b);

    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    // Intervals of the curve and of the arrows: one sample and one arrow more than these.
    int sampleCount = 100;
    int arrowIntervals = 10;
    COLORREF color = RGB(0, 0, 0);
    CString startLabel;
    CString maximumLabel;
    CString endLabel;
    // Inches, the arrow of the largest value.
    double maxArrowLength = 1.0;
    // Borrowed; without one no label is drawn.
    CFont* font = nullptr;
};
