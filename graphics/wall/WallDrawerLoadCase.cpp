/*
 * Draws the soil, water and loads of the load-case drawings, in two passes over one engine. The
 * pass with before set only queues dimensions and force diagrams on the engine. The other paints
 * directly, converting wall and soil points to device positions, so it counts on the engine's
 * mapping being in place by then. Surcharge, line and strip loads are placed from the surface
 * point that drawing the heel's soil band returns.
 */
#include "graphics/wall/WallDrawer.h"

#include "analysis/forces/ForceCalcs.h"
#include "framework/drawing/GraphicDimension.h"
#include "framework/geometry/Point2D.h"
#include "model/loads/LoadSet.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"
#include "platform/gdi/DC.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLoadCaseEngine = 4;
constexpr double kSoilTextOffset = 0.3;
constexpr double kLoadArrowSize = 0.35;

} // namespace

// Nothing happens without a load set or for an item not listed below. Some items act in one pass
// only: the lateral pressure in the first, the surcharge and seismic drawings in the second.
void CWallDrawer::DrawLoadCaseSection(CDC* dc, int itemId, bool before)
{
    const CLoadSet* loadSet = GetLoadSet();
    if (loadSet == nullptr)
        return;
    CGraphicsEngine& engine = GetEngine(kLoadCaseEngine);
    const auto dimensions = [&](std::initializer_list<int> ids) {
        for (const int id : ids)
            engine.AddDimension(loadSet, id, GetColor(colorDimension), kDimensionTextHeight, GetFont(fontDimension),
                                false, CGraphicDimension::labelAlong);
    };
    using L = CLoadSet;
    switch (itemId) {
    case DRAWING_BACKFILL_SECTION:
        if (before) {
            dimensions({L::DIMENSION_BACKFILL_ABOVE_FOOTING_TOP, L::DIMENSION_BURIAL_DEPTH,
                        L::DIMENSION_BACKFILL_ABOVE_FOOTING_BOTTOM, L::DIMENSION_RETAINED_HEIGHT,
                        L::DIMENSION_STEM_ABOVE_BACKFILL});
        } else {
            const CPoint text = DrawHeelWedge(dc, engine, *loadSet).text;
            DrawBackfillSoilText(dc, text.x, text.y, *loadSet, nullptr);
            DrawToeWedge(dc, engine);
        }
        break;
    case DRAWING_PASSIVE_SECTION:
        if (before) {
            dimensions({L::DIMENSION_BURIAL_DEPTH});
        } else {
            DrawToeWedge(dc, engine);
            const CRetWall& wall = *GetWall();
            CRealPoint toe = wall.GetPoint(CRetWall::POINT_TOE_BOTTOM);
            // A key reaches below the footing, so the text's point drops by its depth, from 0 to
            // -1.5 for a key 1.5 deep, and keeps the toe's x.
            if (wall.m_HasKey)
                toe.y -= wall.m_KeyDepth;
            const CPoint at = engine.WorldToDevice(toe);
            DrawPassiveSoilText(dc, at.x, at.y, *loadSet);
        }
        break;
    case DRAWING_WATER_SECTION:
        if (!loadSet->m_HasWater)
            break;
        if (before) {
            dimensions({L::DIMENSION_WATER_TABLE_DEPTH});
        } else {
            const CPoint at = engine.WorldToDevice(loadSet->GetPoint(L::POINT_WATER_AT_HEEL_END));
            DrawWaterTableSymbol(dc, at.x, at.y);
        }
        break;
    case DRAWING_SURCHARGE_SECTION:
        if (loadSet->m_SurchargeType != SURCHARGE_NONE && !before) {
            CString label = FormatTzqQuantity(TQ_SOIL_PRESSURE, loadSet->m_SurchargePressure);
            // Only a surcharge given as a pressure keeps the pressure label; the other types
            // replace it with the extra depth of backfill.
            if (loadSet->m_SurchargeType != SURCHARGE_PRESSURE)
                label.Format("(additional %s backfill)",
                             FormatTzqQuantity(TQ_SOIL_DEPTH, loadSet->m_SurchargeExtraDepth).GetString());
            const CPoint2D surface = DrawHeelWedge(dc, engine, *loadSet).surface;
            // The far end follows the backfill's slope, an angle in radians, so the load lies
            // along the surface: a band 4 wide at a slope whose tangent is 0.5 ends 2 higher.
            const CPoint2D far(surface.x + m_soilBandWidth,
                               surface.y + m_soilBandWidth * std::tan(loadSet->m_BackfillSlope));
            DrawUniformLoad(dc, engine, surface, far, label);
        }
        break;
    case DRAWING_LATERAL_SECTION:
        // The diagrams come from the force calculations, so without them the drawing shows no
        // pressure.
        if (loadSet->m_HasLateralPressure && before && GetForceCalcs() != nullptr)
            engine.AddForceCollection(&GetForceCalcs()->lateral.stem.diagrams, GetColor(colorForcePressure),
                                      kLoadArrowSize, GetFont(fontForce), PS_SOLID);
        break;
    case DRAWING_LINE_STRIP_SECTION:
        if (loadSet->m_LineStripType == LINE_STRIP_NONE)
            break;
        if (before) {
            dimensions({L::DIMENSION_LINE_STRIP_DEPTH, L::DIMENSION_LINE_STRIP_DISTANCE});
            if (loadSet->m_LineStripType == LINE_STRIP_STRIP)
                dimensions({L::DIMENSION_STRIP_WIDTH});
        } else {
            const CPoint2D surface = DrawHeelWedge(dc, engine, *loadSet).surface;
            // Distance and depth are measured from where the soil meets the stem's back face, not
            // along the slope: from (1, 10), a distance of 3 and a depth of 2 give (4, 8).
            const CPoint2D p(surface.x + loadSet->m_LineStripDistance, surface.y - loadSet->m_LineStripDepth);
            if (loadSet->m_LineStripType == LINE_STRIP_STRIP) {
                DrawUniformLoad(dc, engine, p, CPoint2D(p.x + loadSet->m_StripWidth, p.y),
                                FormatTzqQuantity(TQ_SOIL_PRESSURE, loadSet->m_StripPressure));
            } else {
                CForce2DCollection load;
                // The force is negative because it acts downward, while its label shows the amount
                // as entered.
                load.AddLabelledPointForce(0.0, -loadSet->m_LineForce, p,
                                           FormatTzqQuantity(TQ_SOIL_PRESSURE_RESULTANT, loadSet->m_LineForce), 0);
                engine.DrawForceCollectionNow(dc, &load, GetColor(colorForcePressure), kLoadArrowSize,
                                              GetFont(fontForce), PS_SOLID);
            }
        }
        break;
    case DRAWING_SEISMIC_SECTION:
        if (loadSet->m_HasSeismic && !before) {
            const CPoint text = DrawHeelWedge(dc, engine, *loadSet).text;
            // The soil text gets the address of this height so that the coefficients can start
            // below it; it begins at the soil text's own top.
            int below = text.y;
            DrawBackfillSoilText(dc, text.x, text.y, *loadSet, &below);
            DrawSeismicCoefficientsText(dc, text.x, below, *loadSet);
        }
        break;
    default: break;
    }
}

// Paints the band and returns two points in different units: the surface at the stem in world
// units, and the text's place in device units.
CWallDrawer::THeelWedge CWallDrawer::DrawHeelWedge(CDC* dc, const CGraphicsEngine& engine, const CLoadSet& loadSet)
{
    const CRetWall& wall = *GetWall();
    const double top = wall.m_FootingThickness;
    const double surfaceHeight = top + loadSet.GetBackfillHeightAboveFootingTop();
    // The band stops at the footing's top: with top 1, surface 3 and band depth 4, the lower
    // height is 1, not -1. The inner min keeps the bounds in order when the surface lies below the
    // footing's top, since std::clamp needs its low bound no greater than its high one.
    const double lowerHeight = std::clamp(surfaceHeight - m_soilBandDepth, std::min(top, surfaceHeight), surfaceHeight);
    CPoint2D surface;
    CPoint2D lower;
    wall.GetStemBackFacePointAtHeight(surface, surfaceHeight);
    wall.GetStemBackFacePointAtHeight(lower, lowerHeight);
    DrawSoilBand(dc, engine, surface, lower, m_soilBandWidth, loadSet.m_BackfillSlope, true);
    CPoint text = engine.WorldToDevice(CRealPoint(surface.x, surface.y));
    // The offset is in inches: at 96 pixels per inch, 0.3 gives 28 after truncation. The drop
    // below uses the full band depth, even where the band was cut short at the footing.
    text.x += static_cast<int>(kSoilTextOffset * dc->GetDeviceCaps(LOGPIXELSX));
    text.y += engine.ToDeviceLength(m_soilBandDepth);
    return {surface, text};
}

void CWallDrawer::DrawUniformLoad(CDC* dc, CGraphicsEngine& engine, const CPoint2D& from, const CPoint2D& to,
                                  const CString& label)
{
    CForce2DCollection load;
    // Both ends get the same nominal intensity of 1.0, so the load's drawn size says nothing of
    // its amount; only the label does.
    load.AddLineForce(1.0, 1.0, from, to, label, label, 0.0, 0, nullptr);
    engine.DrawForceCollectionNow(dc, &load, GetColor(colorForcePressure), kLoadArrowSize, GetFont(fontForce),
                                  PS_SOLID);
}

void CWallDrawer::DrawToeWedge(CDC* dc, const CGraphicsEngine& engine)
{
    const CRetWall& wall = *GetWall();
    CPoint2D surface;
    CPoint2D lower;
    // The burial depth serves as a height above the footing's bottom: with 2 and a band depth of
    // 0.5, the band runs from 2 down to 1.5. Its surface is level, hence the slope of 0.
    wall.GetStemFrontFacePointAtHeight(surface, wall.m_BurialDepth);
    wall.GetStemFrontFacePointAtHeight(lower, wall.m_BurialDepth - m_soilBandDepth);
    DrawSoilBand(dc, engine, surface, lower, m_soilBandWidth, 0.0, false);
}
