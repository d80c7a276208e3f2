#pragma once
// CGrphBknd: the background of an x-y chart: the gridded, framed plot area, the tick labels of
// both axes in their quantities' units, the zero lines and the axis titles; and the rounding of
// an axis range to round tick values (1, 2 or 5 times a power of ten).

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

class CDC;
class CQuantity;

// How a chart's background looks.
struct TGraphBackgroundStyle {
    int drawOuterFrame = 0;
    COLORREF outerFrameColor = RGB(0, 0, 0);
    int outerFrameWidth = 1;
    COLORREF plotFrameColor = RGB(0, 0, 0);
    int plotFrameWidth = 1;
    COLORREF gridColor = RGB(200, 200, 200);
    int gridWidth = 1;
    COLORREF outerFillColor = RGB(255, 255, 255);
    COLORREF plotFillColor = RGB(255, 255, 255);
    // Not 0: a dotted grid.
    int dottedGrid = 1;
    // Borrowed.
    CFont* tickLabelFont = nullptr;
    CFont* axisTitleFont = nullptr;
    bool drawYTitle = false;
};

class CGrphBknd {
public:
    void SetAxisTitles(const CString& x, const CString& y);
    // Grid intervals along y (horizontal lines) and along x (vertical lines); below 1 is 0, and an
    // axis of 0 intervals has no grid lines or tick labels.
    void SetDivisions(int horizontal, int vertical);
    // Borrowed.
    void SetQuantities(const CQuantity* x, const CQuantity* y);
    void SetTickLabelsOnRight(bool onRight) { m_tickLabelsOnRight = onRight; }
    void SetFillBackgrounds(bool fill) { m_fillBackgrounds = fill; }

    // Rounds the ranges (internal units) to round values in the quantities' display units, x by
    // the vertical divisions and y by the horizontal ones, unless they are to stay exact, stores
    // them and hands them back. Nothing without both quantities or with an empty range.
    void SetRange(double& xMin, double& xMax, double& yMin, double& yMax, bool exactY, bool exactX);
    // Nothing without a device, fonts or quantities, or when the plot area is not inside the
    // outer rectangle; only the frames while the range is empty.
    void Draw(CDC* dc, const CRect& plot, const CRect& outer, const TGraphBackgroundStyle& style);

    // Widens the range to multiples of a round step that gives about that many ticks; false, and
    // the range as it was, for fewer than 2 ticks or a range that has no round step.
    static bool NiceRange(double& min, double& max, int ticks);
    // 1, 2, 5 or 10 times the power of ten at or below x: the nearest with rounding, else the
    // next at or above; 0 for a value that is not finite and above 0.
    static double NiceNumber(double x, bool round);

    // How far right of the plot area the y title reaches in that font; 0 without a quantity.
    int YTitleReach(CDC* dc, CFont* axisTitleFont) const;

    const CRect& GetPlotRect() const { return m_plot; }
    double GetXMin() const { return m_xMin; }
    double GetXMax() const { return m_xMax; }
    double GetYMin() const { return m_yMin; }
    double GetYMax() const { return m_yMax; }

private:
    bool HasRange() const;
    void DrawGrid(CDC* dc, const TGraphBackgroundStyle& style) const;
    void DrawFrames(CDC* dc, const CRect& outer, const TGraphBackgroundStyle& style) const;
    void DrawTickLabels(CDC* dc, const CRect& outer, const TGraphBackgroundStyle& style) const;
    void DrawYTickLabels(CDC* dc, const CRect& outer) const;
    void DrawXTickLabels(CDC* dc, const CRect& outer) const;
    static int LabelStep(int divisions, double spacing, int needed);
    void DrawAxisTitles(CDC* dc, const TGraphBackgroundStyle& style) const;
    CString YTitleText() const;
    int YTitleOffset(CDC* dc) const;
    int GridY(int i) const;
    int GridX(int j) const;

    int m_horizontalDivisions = 5;
    int m_verticalDivisions = 5;
    double m_xMin = 0.0;
    double m_xMax = 0.0;
    double m_yMin = 0.0;
    double m_yMax = 0.0;
    CString m_xTitle = "Annual kill";
    CString m_yTitle = "Annual rabies";
    bool m_tickLabelsOnRight = false;
    CRect m_plot;
    bool m_fillBackgrounds = true;
    const CQuantity* m_xQuantity = nullptr;
    const CQuantity* m_yQuantity = nullptr;
};
