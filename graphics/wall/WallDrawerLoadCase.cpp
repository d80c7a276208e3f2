#include "graphics/wall/WallDrawer.h"

#include "framework/geometry/Point2D.h"
#include "model/loads/LoadSet.h"
#include "model/wall/RetWall.h"
#include "platform/gdi/DC.h"

#include <algorithm>

namespace {

constexpr int kLoadCaseEngine = 4;
constexpr double kSoilTextOffset = 0.3;

} // namespace

void CWallDrawer::DrawLoadCaseSection(CDC* dc, int itemId, bool before)
{
    const CLoadSet* loadSet = GetLoadSet();
    if (loadSet == nullptr)
        return;
    CGraphicsEngine& engine = GetEngine(kLoadCaseEngine);
    const auto dimensions = [&](std::initializer_list<int> ids) {
        for (const int id : ids)
            engine.AddDimension(loadSet, id, GetColor(colorDimension), kDimensionTextHeight, GetFont(fontDimension),
                                false, false);
    };
    using L = CLoadSet;
    switch (itemId) {
    case 46:
        if (before) {
            dimensions({L::DIMENSION_BACKFILL_ABOVE_FOOTING_TOP, L::DIMENSION_BURIAL_DEPTH,
                        L::DIMENSION_BACKFILL_ABOVE_FOOTING_BOTTOM, L::DIMENSION_RETAINED_HEIGHT,
                        L::DIMENSION_STEM_ABOVE_BACKFILL});
        } else {
            const CPoint text = DrawHeelWedge(dc, engine, *loadSet);
            DrawBackfillSoilText(dc, text.x, text.y, *loadSet, nullptr);
            DrawToeWedge(dc, engine);
        }
        break;
    case 54:
        if (before) {
            dimensions({L::DIMENSION_BURIAL_DEPTH});
        } else {
            DrawToeWedge(dc, engine);
            const CRetWall& wall = *GetWall();
            CRealPoint toe = wall.GetPoint(CRetWall::POINT_TOE_BOTTOM);
            if (wall.m_HasKey)
                toe.y -= wall.m_KeyDepth;
            const CPoint at = engine.WorldToDevice(toe);
            DrawPassiveSoilText(dc, at.x, at.y, *loadSet);
        }
        break;
    case 58:
        if (!loadSet->m_HasWater)
            break;
        if (before) {
            dimensions({L::DIMENSION_WATER_TABLE_DEPTH});
        } else {
            const CPoint at = engine.WorldToDevice(loadSet->GetPoint(L::POINT_WATER_AT_HEEL_END));
            DrawWaterTableSymbol(dc, at.x, at.y);
        }
        break;
    case 81:
        if (loadSet->m_HasSeismic && !before) {
            const CPoint text = DrawHeelWedge(dc, engine, *loadSet);
            int below = text.y;
            DrawBackfillSoilText(dc, text.x, text.y, *loadSet, &below);
            DrawSeismicCoefficientsText(dc, text.x, below, *loadSet);
        }
        break;
    default: break;
    }
}

CPoint CWallDrawer::DrawHeelWedge(CDC* dc, const CGraphicsEngine& engine, const CLoadSet& loadSet)
{
    const CRetWall& wall = *GetWall();
    const double top = wall.m_FootingThickness;
    const double surfaceHeight = top + loadSet.GetBackfillHeightAboveFootingTop();
    const double lowerHeight = std::clamp(surfaceHeight - m_soilBandDepth, std::min(top, surfaceHeight), surfaceHeight);
    CPoint2D surface;
    CPoint2D lower;
    wall.GetStemBackFacePointAtHeight(surface, surfaceHeight);
    wall.GetStemBackFacePointAtHeight(lower, lowerHeight);
    DrawSoilBand(dc, engine, surface, lower, m_soilBandWidth, loadSet.m_BackfillSlope, true);
    CPoint text = engine.WorldToDevice(CRealPoint(surface.x, surface.y));
    text.x += static_cast<int>(kSoilTextOffset * dc->GetDeviceCaps(LOGPIXELSX));
    text.y += engine.ToDeviceLength(m_soilBandDepth);
    return text;
}

void CWallDrawer::DrawToeWedge(CDC* dc, const CGraphicsEngine& engine)
{
    const CRetWall& wall = *GetWall();
    CPoint2D surface;
    CPoint2D lower;
    wall.GetStemFrontFacePointAtHeight(surface, wall.m_BurialDepth);
    wall.GetStemFrontFacePointAtHeight(lower, wall.m_BurialDepth - m_soilBandDepth);
    DrawSoilBand(dc, engine, surface, lower, m_soilBandWidth, 0.0, false);
}
