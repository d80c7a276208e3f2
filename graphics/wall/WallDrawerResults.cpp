#include "graphics/wall/WallDrawer.h"

#include "analysis/results/ForceCalcs.h"
#include "framework/geometry/Point2D.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "graphics/wall/RemoteDrawWindowProvider.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"
#include "model/wall/StemPiece.h"
#include "platform/gdi/DC.h"

#include <cmath>

namespace {

constexpr int kBackfillResultantEngine = 9;
constexpr int kBearingEngine = 36;
constexpr double kLeastResultant = 1e-8;
constexpr double kResultantArrowSize = 0.35;

CPoint2D At(const CRealPoint& point)
{
    return CPoint2D(point.x, point.y);
}

} // namespace

void CWallDrawer::DrawResultOverlay(CDC* dc, int itemId)
{
    CForceCalcs* forces = GetForceCalcs();
    if (forces == nullptr)
        return;
    const CRetWall& wall = *GetWall();
    if (itemId == 48) {
        CBackfillPressure::CLayeredPlace& place = forces->backfill.heelPlane;
        const CGraphicsEngine& engine = GetEngine(kBackfillResultantEngine);
        if (place.resultant.GetMagnitude() > kLeastResultant) {
            CForce2DCollection components;
            components.ownsForces = FALSE;
            // A part without force would be an arrow of nothing.
            for (CPointForce2D* part : {&place.components.horizontal, &place.components.vertical})
                if (part->GetMagnitude() > kLeastResultant)
                    components.Add(part);
            GetEngine(kBackfillResultantEngine)
                .DrawForceCollectionNow(dc, &components, GetColor(colorForcePressure), kResultantArrowSize,
                                        GetFont(fontForce), PS_SOLID);
        }
        const CPoint2D heel = At(wall.GetPoint(CRetWall::POINT_HEEL_BOTTOM));
        engine.DrawDimensionNow(dc, heel, place.resultant.location,
                                FormatTzqQuantity(TQ_WALL_HEIGHT, place.resultant.location.y - heel.y),
                                GetFont(fontDimension), GetColor(colorDimension), 0, 0);
        return;
    }
    if (itemId == 90) {
        const CGraphicsEngine& engine = GetEngine(kBearingEngine);
        const CPoint2D resultant = forces->bearing.bearingResultant.location;
        const CPoint2D toe = At(wall.GetPoint(CRetWall::POINT_TOE_TOP));
        engine.DrawDimensionNow(dc, toe, CPoint2D(resultant.x, 0.0), FormatTzqQuantity(TQ_FOOTING_WIDTH, resultant.x),
                                GetFont(fontDimension), GetColor(colorDimension), 0, 0);
        const double centre = wall.GetPoint(CRetWall::POINT_TOE_BOTTOM).x + wall.GetFootingWidth() / 2.0;
        const CPoint2D a(std::min(centre, resultant.x), toe.y);
        const CPoint2D b(std::max(centre, resultant.x), toe.y);
        engine.DrawDimensionNow(dc, a, b, "e = " + FormatTzqQuantity(TQ_FORCE_ECCENTRICITY, std::abs(centre - resultant.x)),
                                GetFont(fontDimension), GetColor(colorDimension), 0,
                                dc->GetDeviceCaps(LOGPIXELSX));
    }
}

void CWallDrawer::RegisterClickableSections(CDC* dc, const CGraphicsEngine& engine)
{
    const CRetWall& wall = *GetWall();
    const CRemoteDrawWindowProvider* provider = GetRemoteDrawWindowProvider();
    if (!wall.IsMultiSection() || dc->IsPrinting() || provider == nullptr)
        return;
    CRemoteDrawingWnd* window = provider->GetCurrentRemoteDrawingWindow();
    if (window == nullptr)
        return;
    for (int i = 0; i < wall.GetStemSectionCount(); ++i) {
        const CStemPiece* piece = wall.m_StemSections[i];
        TArrayRealPoints outline;
        if (piece == nullptr || !piece->GetOutline(CStemPiece::ENTITY_SECTION_OUTLINE, outline) || outline.GetSize() < 3)
            continue;
        const CPoint first = engine.WorldToDevice(outline[0]);
        const CPoint third = engine.WorldToDevice(outline[2]);
        CRect rect(first, third);
        rect.NormalizeRect();
        window->AddClickableRect(i, rect);
    }
}
