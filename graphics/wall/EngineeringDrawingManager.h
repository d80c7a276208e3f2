#pragma once
// CEngineeringDrawingManager: the drawing manager of the engineering drawings: the style record
// its graphics engines share, the fonts and colours of the calculation lists, and the helpers
// that narrow an engine to one region of the wall and draw a calculation list.

#include "framework/drawing/ZvtDrawingManager.h"
#include "graphics/engine/DrawingStyle.h"
#include "platform/gdi/LogFont.h"

class CDisplayGroupedEquationCollection;
class CGraphicsEngine;
class CGraphicsEntityProvider;
class CRemoteDrawReportItemTarget;

class CEngineeringDrawingManager : public CZvtDrawingManager {
public:
    void SetFonts(const CLogFont& equationFont, const CLogFont& headerFont, COLORREF equationColor,
                  COLORREF headerColor);
    // The style's fonts (borrowed) and its sizes for the device: arrows 0.05 in when printing,
    // else 0.1 in; a dimension text gap of 0.1 in; break lines 0.15 by 0.1 in, 0.1 in past each end.
    void SetStyleSizes(CDC* dc, CFont* dimensionFont, CFont* labelFont);
    // Narrows the engine to the window of the provider's points (x from xMinPoint to xMaxPoint,
    // y from yMinPoint to yMaxPoint), clips it to the rectangle and adds a break line across the
    // two cut points at the limit (device units).
    void AddCutoffView(CGraphicsEngine& engine, const CGraphicsEntityProvider* provider, const CRect& clip,
                       int xMinPoint, int xMaxPoint, int yMinPoint, int yMaxPoint, int cutPointA, int cutPointB,
                       bool vertical, int limit, COLORREF lineColor, COLORREF fillColor, bool filled);
    // The source as a calculation item in the rectangle, in the equation fonts and colours, its
    // lines split to the rectangle's width and, on paper, its fonts made smaller until it fits;
    // nothing without a source.
    virtual void DrawCalculations(CDC* dc, const CRect& rect, const CDisplayGroupedEquationCollection* source,
                                  int itemId, double width, double height, CRemoteDrawReportItemTarget* target,
                                  INT_PTR param);

    const TDrawingStyle& GetStyle() const { return m_style; }
    const CLogFont& GetEquationFont() const { return m_equationFont; }
    const CLogFont& GetEquationHeaderFont() const { return m_equationHeaderFont; }
    COLORREF GetEquationColor() const { return m_equationColor; }
    COLORREF GetEquationHeaderColor() const { return m_equationHeaderColor; }

protected:
    TDrawingStyle m_style;

private:
    CLogFont m_equationFont;
    CLogFont m_equationHeaderFont;
    COLORREF m_equationColor = RGB(255, 0, 0);
    COLORREF m_equationHeaderColor = RGB(255, 0, 0);
};
