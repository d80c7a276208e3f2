#pragma once
// CGraphicDataPlot: result curves drawn as an x-y chart into a rectangle: a title, a gridded
// background with tick labels and axis titles in the quantities' units (CGrphBknd), areas
// under a curve filled in a tint of its colour, the curves in their series' colours and pen
// styles, point markers and marked special points.

#include "graphics/plot/GrphBknd.h"
#include "platform/gdi/LogFont.h"

#include <map>

class CPlotPointProvider;

class CGraphicDataPlot {
public:
    using TBackgroundStyle = TGraphBackgroundStyle;

    struct TLineFormat {
        COLORREF color = RGB(0, 0, 0);
        int penStyle = PS_SOLID;
    };
    enum EFillMode { fillNone = 0, fillToXAxis = 1, fillToYAxis = 2 };
    // As the filled series: every series.
    static constexpr int kEverySeries = -1;

    CGraphicDataPlot();
    virtual ~CGraphicDataPlot() = default;

    void SetFonts(const CLogFont& title, const CLogFont& axisTitle, const CLogFont& tickLabel);
    // Grid intervals along y and along x.
    void SetDivisions(int horizontal, int vertical);
    void SetLineFormat(int series, COLORREF color, int penStyle);
    // Black and solid for a series without a format.
    COLORREF GetLineColour(int series) const;
    int GetLineStyle(int series) const;
    // Borrowed.
    void SetQuantities(const CQuantity* x, const CQuantity* y);
    void SetDrawYTitle(bool draw) { m_drawYTitle = draw; }
    void SetMarkers(bool markers) { m_markers = markers; }
    void SetTickLabelsOnRight(bool onRight) { m_tickLabelsOnRight = onRight; }
    void SetFillMode(int mode) { m_fillMode = mode; }
    void SetFilledSeries(int series) { m_filledSeries = series; }
    // The plot area of the last Draw.
    void GetPlotRect(CRect* rect) const { *rect = m_plotArea; }

    // Points that are not finite are left out; without a usable range only the background's
    // frame and the title are drawn.
    void Draw(CDC* dc, CRect rect, const CPlotPointProvider* provider);
    // A small circle about the point.
    void DrawMarker(CDC* dc, int x, int y, COLORREF color) const;
    // A cross with a dot at its middle.
    void DrawSpecialPoint(CDC* dc, int x, int y, COLORREF color) const;

    COLORREF m_titleColor = RGB(0, 0, 128);
    COLORREF m_specialPointColor = RGB(200, 0, 0);

private:
    struct TScale {
        double sx = 0.0;
        double sy = 0.0;
        int originX = 0;
        int originY = 0;

        CPoint ToDevice(double x, double y) const;
    };

    void FillStyle(CFont* tickLabelFont, CFont* axisTitleFont);
    CRect PlotAreaIn(const CRect& rect, CDC* dc, int yTitleReach);
    void DrawFills(CDC* dc, const CPlotPointProvider& provider, const TScale& scale, double xMin, double yMin) const;
    void DrawCurves(CDC* dc, const CPlotPointProvider& provider, const TScale& scale) const;
    void DrawTitle(CDC* dc, const CRect& rect, const CString& title);
    // The device points of the curve's finite points.
    std::vector<CPoint> CurvePoints(const CPlotPointProvider& provider, int curve, const TScale& scale) const;

    TBackgroundStyle m_background;
    CLogFont m_titleFont{"Verdana", 12, TRUE, FALSE, FALSE};
    CLogFont m_axisTitleFont;
    CLogFont m_tickLabelFont;
    CRect m_plotArea;
    bool m_drawYTitle = false;
    bool m_markers = false;
    bool m_tickLabelsOnRight = false;
    int m_fillMode = fillNone;
    int m_filledSeries = 0;
    int m_horizontalDivisions = 6;
    int m_verticalDivisions = 6;
    const CQuantity* m_xQuantity = nullptr;
    const CQuantity* m_yQuantity = nullptr;
    std::map<int, TLineFormat> m_lineFormats;
};
