#include "graphics/wall/WallDrawer.h"

#include "graphics/wall/TitleBlock.h"
#include "model/droplists/InputDropListProviders.h"
#include "model/loads/LoadSet.h"
#include "model/project/UserInputsCIP.h"
#include "platform/gdi/DC.h"

#include <algorithm>

namespace {

constexpr COLORREF kSideDrawingGrey = RGB(240, 240, 240);
constexpr double kThumbnailBand = 0.75;
constexpr double kThumbnailLateralSupport = 0.2;
constexpr double kSectionLateralSupport = 0.5;
constexpr int kCrossSectionEngine = 1;
constexpr int kThumbnailEngine = 0;

// A page's part: its offsets from the left and top, each fraction of the width or height
// truncated before it is added; right and bottom as fractions, 1 for the page's own edge.
CRect PagePart(const CRect& page, double left, double top, double right, double bottom)
{
    const double w = page.Width();
    const double h = page.Height();
    const auto across = [&](double fraction) { return page.left + static_cast<int>(fraction * w); };
    const auto down = [&](double fraction) { return page.top + static_cast<int>(fraction * h); };
    return CRect(across(left), down(top), right >= 1.0 ? page.right : across(right),
                 bottom >= 1.0 ? page.bottom : down(bottom));
}

} // namespace

void CWallDrawer::DrawPage(CDC* dc, CRect rect, int itemId, INT_PTR param, bool before)
{
    const CRetWall* wall = GetWall();
    if (wall == nullptr)
        return;
    m_soilBandWidth = 0.5 * wall->GetFootingWidth();
    m_soilBandDepth = 0.05 * wall->GetTotalHeight();
    m_hookColors[0] = GetColor(colorEquations);
    m_hookColors[1] = GetColor(colorEquationHeaders);
    if (before) {
        SetPageRects(itemId, rect);
        DrawResultTable(dc, rect, itemId);
    }
    switch (itemId) {
    case 2:
        if (!before)
            DrawLateralSupportSymbol(dc, GetEngine(kThumbnailEngine), kThumbnailLateralSupport);
        break;
    case 3: DrawSideDrawing(dc, rect, before); break;
    case 40:
        if (before)
            PrepareCrossSection(dc);
        else
            FinishCrossSection(dc);
        break;
    default: break;
    }
}

void CWallDrawer::SetPageRects(int itemId, const CRect& page)
{
    switch (itemId) {
    case 4:
        m_stemLabelArea = PagePart(page, 0.45, 0.4, 0.7, 0.8);
        m_footingLabelArea = PagePart(page, 0.25, 0.85, 1.0, 1.0);
        break;
    case 6:
        m_stemLabelArea = PagePart(page, 0.7, 0.2, 1.0, 0.8);
        m_footingLabelArea = PagePart(page, 0.7, 0.5, 1.0, 1.0);
        break;
    case 7: {
        const double f = GetConditions()->HasTwoCurtainsSingleStem() ? 0.4 : 0.1;
        m_stemLabelArea = PagePart(page, f, 0.2, 1.0, 0.8);
        m_footingLabelArea = PagePart(page, f, 0.5, 1.0, 1.0);
        break;
    }
    case 26:
        m_stemLabelArea = PagePart(page, 0.6, 0.45, 1.0, 0.8);
        m_footingLabelArea = PagePart(page, 0.35, 0.95, 1.0, 1.0);
        m_materialsArea = PagePart(page, 0.0, 0.05, 1.0, 1.0);
        break;
    case 27:
        m_stemLabelArea = PagePart(page, 0.4, 0.4, 0.7, 0.8);
        m_footingLabelArea = PagePart(page, 0.35, 0.75, 1.0, 1.0);
        m_materialsArea = PagePart(page, 0.35, 0.05, 1.0, 1.0);
        break;
    default: break;
    }
}

void CWallDrawer::DrawSideDrawing(CDC* dc, const CRect& rect, bool before)
{
    CRect band = rect;
    band.bottom = std::min(rect.bottom, rect.top + static_cast<int>(kThumbnailBand * dc->GetDeviceCaps(LOGPIXELSY)));
    if (before) {
        dc->FillSolidRect(rect, kSideDrawingGrey);
        Draw(dc, band, 2, 0);
        return;
    }
    const CRect rest(rect.left, band.bottom, rect.right, rect.bottom);
    const CUserInputsCIP* inputs = GetInputs();
    DrawTitleBlock(dc, rest, "Retaining Wall Design", inputs->m_ProjectInfo.m_Title,
                   GetBuildingCodeText(inputs->m_Criteria.m_BuildingCode), "");
}

void CWallDrawer::PrepareCrossSection(CDC* dc)
{
    CGraphicsEngine& engine = GetEngine(kCrossSectionEngine);
    engine.m_fixedReferencePoint = GetWall()->GetPoint(CRetWall::POINT_STEM_AXIS_IN_FOOTING);
    engine.m_useFixedReferencePoint = true;
    if (dc->IsPrinting())
        DrawMaterialsText(dc, m_materialsArea);
}

void CWallDrawer::FinishCrossSection(CDC* dc)
{
    const CRetWall& wall = *GetWall();
    const CGraphicsEngine& engine = GetEngine(kCrossSectionEngine);
    if (GetInputs()->m_Criteria.m_RestrainedAgainstSliding)
        DrawNoSlideMark(dc, engine);

    const double thickness = wall.m_FootingThickness;
    const double toeDepth = std::clamp(wall.m_BurialDepth - thickness, 0.0, m_soilBandDepth);
    CPoint2D toeSurface;
    CPoint2D toeLower;
    wall.GetStemFrontFacePointAtHeight(toeSurface, wall.m_BurialDepth);
    wall.GetStemFrontFacePointAtHeight(toeLower, wall.m_BurialDepth - toeDepth);
    DrawSoilBand(dc, engine, toeSurface, toeLower, m_soilBandWidth, 0.0, false);

    const double surface = thickness + GetInputs()->GetGreatestBackfillHeight();
    CPoint2D heelSurface;
    CPoint2D heelLower;
    wall.GetStemBackFacePointAtHeight(heelSurface, surface);
    wall.GetStemBackFacePointAtHeight(heelLower, surface - 0.3 * m_soilBandDepth);
    DrawSoilBand(dc, engine, heelSurface, heelLower, 0.3 * m_soilBandWidth, GetInputs()->GetFirstLoadSetBackfillSlope(),
                 true);

    DrawLateralSupportSymbol(dc, engine, kSectionLateralSupport);
}
