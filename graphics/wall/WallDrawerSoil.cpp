/*
 * Draws the soil beside the wall and the text lines that describe it. DrawSoilBand turns world
 * points into device points through the engine and paints the hatched wedge, the surface line and
 * the slope angle. The text methods pick their lines from a load set's analysis type, or its
 * seismic coefficients, and hand them to DrawSoilLines, which stacks them downwards. A caller that
 * wants to go on below the text passes a pointer for the next y.
 */
#include "graphics/wall/WallDrawer.h"

#include "framework/drawing/GraphicCurvedArrow.h"
#include "framework/drawing/GraphicText.h"
#include "framework/geometry/Point2D.h"
#include "model/loads/LoadSet.h"
#include "model/units/TzqQuantityManager.h"
#include "platform/gdi/DC.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kSoilTextIndent = 0.125;

// Symbol-font gamma and phi, and the lowered run of "EFP".
const CString kGamma = CString(CGraphicText::kSymbolMarker) + "g";
const CString kPhi = CString(CGraphicText::kSymbolMarker) + "f";
const CString kEquivalentFluid = kGamma + CGraphicText::kLoweredMarker + "E" + CGraphicText::kLoweredMarker + "F" +
                                 CGraphicText::kLoweredMarker + "P";

CString Line(const CString& symbol, ETTzqQuantity quantity, double value)
{
    return symbol + " = " + FormatTzqQuantity(quantity, value);
}

} // namespace

// Slope is in radians, as std::tan takes it, and lifts the far end of the surface: with w = 200
// and slope = 0.1 the rise is 20, so on the heel side far is (a.x + 200, a.y - 20). The toe side
// runs the same way towards smaller x.
void CWallDrawer::DrawSoilBand(CDC* dc, const CGraphicsEngine& engine, const CPoint2D& surface, const CPoint2D& lower,
                               double width, double slope, bool heelSide)
{
    const CPoint a = engine.WorldToDevice(CRealPoint(surface.x, surface.y));
    const CPoint b = engine.WorldToDevice(CRealPoint(lower.x, lower.y));
    const int w = engine.ToDeviceLength(width);
    if (w <= 0)
        return;
    const int rise = static_cast<int>(w * std::tan(slope));
    const int side = heelSide ? 1 : -1;
    const CPoint far(a.x + side * w, a.y - rise);
    const CPoint faceTop(a.x + side, a.y);
    const CPoint faceBottom(b.x + side, b.y);
    CSavedDC saved(dc);
    // If both points fall on one device point there is no area to hatch, and just the surface line
    // is drawn.
    if (faceBottom != faceTop) {
        const CPoint wedge[] = {far, faceTop, faceBottom};
        dc->SetPolyFillMode(WINDING);
        // The null pen keeps the wedge without an outline, so its slanting lower edge shows as the
        // end of the hatch and not as a line.
        dc->SelectObject(CPen(PS_NULL, 0, 0));
        dc->SelectObject(CBrush(HS_DIAGCROSS, GetColor(colorBackfill)));
        dc->Polygon(wedge, 3);
    }
    dc->SelectObject(CPen(PS_SOLID, 1, GetColor(colorBackfill)));
    dc->MoveTo(faceTop);
    dc->LineTo(far);
    if (heelSide && slope != 0.0) {
        CGraphicAngleDimension angle(dc);
        angle.m_centreX = a.x;
        angle.m_centreY = a.y;
        angle.m_radius = w / 2;
        angle.SetAngles(0.0, slope);
        angle.m_color = GetColor(colorDimension);
        angle.m_labelFont = GetFont(fontDimension);
        angle.m_label = FormatTzqQuantity(TQ_BACKFILL_SLOPE_ANGLE, slope);
        angle.Draw();
    }
}

void CWallDrawer::DrawSoilLines(CDC* dc, int x, int y, const std::vector<CString>& lines, int* below)
{
    CSavedDC saved(dc);
    for (const CString& line : lines) {
        CGraphicText text(line, dc, GetFont(fontAnnotation));
        text.m_textColor = GetColor(colorBackfill);
        text.m_anchor = CGraphicText::anchorTopLeft;
        text.DrawAt(x, y);
        y += text.GetHeight();
    }
    // After the last line y is the first free position: from y = 100, three lines of height 14
    // give 142. An empty list gives y back unchanged.
    if (below != nullptr)
        *below = y;
}

// Unit weight is listed for each method. Equivalent fluid adds its density and leaves out phi;
// Rankine active has phi and cohesion; other methods have phi alone.
void CWallDrawer::DrawBackfillSoilText(CDC* dc, int x, int y, const CLoadSet& loadSet, int* below)
{
    const int method = loadSet.m_BackfillAnalysisType;
    std::vector<CString> lines = {Line(kGamma, TQ_SOIL_UNIT_WEIGHT, loadSet.m_BackfillUnitWeight)};
    if (method != BACKFILL_EQUIV_FLUID)
        lines.push_back(Line(kPhi, TQ_FRICTION_ANGLE, loadSet.m_BackfillPhi));
    if (method == BACKFILL_RANKINE_ACTIVE)
        lines.push_back(Line("c", TQ_COHESION, loadSet.m_BackfillCohesion));
    if (method == BACKFILL_EQUIV_FLUID)
        lines.push_back(Line(kEquivalentFluid, TQ_SOIL_UNIT_WEIGHT, loadSet.m_BackfillEquivFluidDensity));
    DrawSoilLines(dc, x + static_cast<int>(kSoilTextIndent * dc->GetDeviceCaps(LOGPIXELSX)), y, lines, below);
}

// Neglected passive pressure replaces the soil values by one note. Unlike the backfill text, these
// lines start at x without an indent.
void CWallDrawer::DrawPassiveSoilText(CDC* dc, int x, int y, const CLoadSet& loadSet)
{
    const int method = loadSet.m_PassiveAnalysisType;
    std::vector<CString> lines;
    if (method == PASSIVE_NEGLECT) {
        lines.push_back("(passive pressure @ toe neglected)");
    } else {
        lines.push_back(Line(kGamma, TQ_SOIL_UNIT_WEIGHT, loadSet.m_PassiveUnitWeight));
        if (method != PASSIVE_EQUIV_FLUID)
            lines.push_back(Line(kPhi, TQ_FRICTION_ANGLE, loadSet.m_PassivePhi));
        if (method == PASSIVE_RANKINE)
            lines.push_back(Line("c", TQ_COHESION, loadSet.m_PassiveCohesion));
        if (method == PASSIVE_EQUIV_FLUID)
            lines.push_back(Line(kEquivalentFluid, TQ_SOIL_UNIT_WEIGHT, loadSet.m_PassiveEquivFluidDensity));
    }
    DrawSoilLines(dc, x, y, lines, nullptr);
}

void CWallDrawer::DrawSeismicCoefficientsText(CDC* dc, int x, int y, const CLoadSet& loadSet)
{
    CString horizontal;
    horizontal.Format("K%ch = %0.2lf", CGraphicText::kLoweredMarker, loadSet.m_Kh);
    CString vertical;
    vertical.Format("K%cv = %0.2lf", CGraphicText::kLoweredMarker, loadSet.m_Kv);
    DrawSoilLines(dc, x + static_cast<int>(kSoilTextIndent * dc->GetDeviceCaps(LOGPIXELSX)), y, {horizontal, vertical},
                  nullptr);
}
