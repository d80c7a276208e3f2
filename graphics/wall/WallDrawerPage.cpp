/*
 * Hooks the wall's own drawing around the items of a page: DrawPage runs with before set to
 * prepare an item, and with it clear to draw on top. The first pass stores label areas, fixes
 * reference points and fills the graphics engines with outlines, bars, dimensions and labels. The
 * second converts wall points through the fit a view has by then, so its work cannot be moved
 * forward. Label areas and soil band sizes are members that carry values between these steps; the
 * band sizes are renewed on each call, while the areas stay as the last page item to set them left
 * them.
 */
#include "graphics/wall/WallDrawer.h"

#include "framework/drawing/GraphicDimension.h"
#include "graphics/wall/TitleBlock.h"
#include "model/droplists/InputDropListProviders.h"
#include "model/loads/LoadSet.h"
#include "model/project/UserInputsCIP.h"
#include "model/wall/StemPiece.h"
#include "platform/gdi/DC.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr COLORREF kSideDrawingGrey = RGB(240, 240, 240);
// In inches: DrawSideDrawing multiplies it by the vertical resolution, so at 96 dots per inch the
// band is 0.75 * 96 = 72 pixels high.
constexpr double kThumbnailBand = 0.75;
constexpr double kThumbnailLateralSupport = 0.2;
constexpr double kSectionLateralSupport = 0.5;
// These are indices for GetEngine. The hooks here use them directly, whereas AnchorDiagram reads
// the index from the drawing item, so the two have to agree for an item that goes through both,
// such as the toe and heel views.
constexpr int kCrossSectionEngine = 1;
constexpr int kThumbnailEngine = 0;
constexpr int kFirstCurtainEngine = 2;
constexpr int kSecondCurtainEngine = 3;
constexpr int kToeBarsEngine = 38;
constexpr int kHeelBarsEngine = 41;

// A page's part: its offsets from the left and top, each fraction of the width or height
// truncated before it is added; right and bottom as fractions, 1 for the page's own edge.
CRect PagePart(const CRect& page, double left, double top, double right, double bottom)
{
    const double w = page.Width();
    const double h = page.Height();
    // For a page with left 10 and width 105, a fraction of 0.45 gives 47.25, cut to 47, and so 57.
    // Right and bottom edges at 1 bypass this sum and take the page's own edge, so no rounding can
    // leave a strip uncovered.
    const auto across = [&](double fraction) { return page.left + static_cast<int>(fraction * w); };
    const auto down = [&](double fraction) { return page.top + static_cast<int>(fraction * h); };
    return CRect(across(left), down(top), right >= 1.0 ? page.right : across(right),
                 bottom >= 1.0 ? page.bottom : down(bottom));
}

} // namespace

// Without a wall neither pass does anything, which is why the methods called from here use
// *GetWall() without a test of their own. An item with no case in the switch can still have been
// prepared: the pressure diagrams, for example, are merely anchored.
void CWallDrawer::DrawPage(CDC* dc, CRect rect, int itemId, INT_PTR param, bool before)
{
    const CRetWall* wall = GetWall();
    if (wall == nullptr)
        return;
    // Set before the switch and in both passes, because CrossSectionSoilBands reads them while the
    // section is prepared and again while it is finished. A footing 8 wide and a wall 10 high give
    // a width of 4 and a depth of 0.5.
    m_soilBandWidth = 0.5 * wall->GetFootingWidth();
    m_soilBandDepth = 0.05 * wall->GetTotalHeight();
    m_hookColors[0] = GetColor(colorEquations);
    m_hookColors[1] = GetColor(colorEquationHeaders);
    if (before) {
        // The areas have to be stored before the page's views are drawn, as the section's labels
        // are placed in them.
        SetPageRects(itemId, rect);
        AnchorDiagram(itemId);
        DrawResultTable(dc, rect, itemId);
    } else if (ViewHasNoFit(itemId)) {
        // What a view's hook draws after it stands on the view's fit.
        return;
    }
    switch (itemId) {
    case DRAWING_THUMBNAIL:
        if (before)
            AddStemSectionOutlines(GetEngine(kThumbnailEngine), true, true);
        else
            DrawLateralSupportSymbol(dc, GetEngine(kThumbnailEngine), kThumbnailLateralSupport);
        break;
    // Both passes do something here: the first paints the background and the thumbnail, the second
    // the title block.
    case DRAWING_SIDE_PANE: DrawSideDrawing(dc, rect, before); break;
    case DRAWING_SECTION:
        if (before)
            PrepareCrossSection(dc);
        else
            FinishCrossSection(dc);
        break;
    case DRAWING_ELEVATION:
        if (before)
            PrepareElevation(kFirstCurtainEngine, false);
        break;
    case DRAWING_SECOND_CURTAIN_ELEVATION:
        if (before)
            PrepareElevation(kSecondCurtainEngine, true);
        break;
    case DRAWING_BACKFILL_SECTION:
    case DRAWING_PASSIVE_SECTION:
    case DRAWING_WATER_SECTION:
    case DRAWING_SURCHARGE_SECTION:
    case DRAWING_LATERAL_SECTION:
    case DRAWING_LINE_STRIP_SECTION:
    case DRAWING_SEISMIC_SECTION: DrawLoadCaseSection(dc, itemId, before); break;
    case DRAWING_CONTRIBUTING_FORCE:
    case DRAWING_CONTRIBUTING_FORCES:
    case DRAWING_STEM_MOMENT_DIAGRAM:
    case DRAWING_STEM_SHEAR_DIAGRAM:
    case DRAWING_STEM_MOMENT_CHECK_POINTS:
    case DRAWING_STEM_MOMENT_CAPACITY_PLOT:
    case DRAWING_STEM_SHEAR_CHECK_POINTS:
    case DRAWING_STEM_SHEAR_CAPACITY_PLOT:
    case DRAWING_LINE_STYLE_LEGEND:
    case DRAWING_STEM_EXTREME_VALUES:
    case DRAWING_CONTRIBUTING_FORCES_HEADING:
    case DRAWING_TOE_SHEAR_NOTE:
        // These items are drawn entirely in the first pass, and they are the ones that use param.
        if (before)
            DrawStemForceItem(dc, rect, itemId, param);
        break;
    case DRAWING_BACKFILL_HEEL_PLANE_RESULTANT:
    case DRAWING_BACKFILL_STEM_RESULTANT:
    case DRAWING_PASSIVE_PRESSURE:
    case DRAWING_PASSIVE_RESULTANT:
    case DRAWING_LINE_STRIP_FULL_HEIGHT_RESULTANT:
    case DRAWING_LINE_STRIP_STEM_RESULTANT:
    case DRAWING_SEISMIC_HEEL_PLANE_RESULTANT:
    case DRAWING_SEISMIC_STEM_RESULTANT:
    case DRAWING_BEARING_RESULTANT: DrawResultOverlay(dc, itemId, before); break;
    case DRAWING_TOE_UNFACTORED_LOADS:
    case DRAWING_TOE_FACTORED_LOADS:
    case DRAWING_HEEL_UNFACTORED_LOADS:
    case DRAWING_HEEL_FACTORED_LOADS:
        // The loads come from the selected strength results, so nothing is drawn while there is no
        // selection.
        if (!before && GetSelectedStrengthResults() != nullptr)
            DrawFootingLoads(dc, rect, itemId, *GetSelectedStrengthResults());
        break;
    case DRAWING_STEM_FLEXURAL_CAPACITY:
    case DRAWING_STEM_SHEAR_CAPACITY:
        if (!before && GetSelectedStrengthResults() != nullptr)
            DrawCheckHeightLines(dc, itemId, *GetSelectedStrengthResults());
        break;
    case DRAWING_TOE_VIEW:
    case DRAWING_HEEL_VIEW:
        if (!before)
            DrawFootingBarCallout(dc, GetEngine(itemId == DRAWING_TOE_VIEW ? kToeBarsEngine : kHeelBarsEngine),
                                  itemId == DRAWING_TOE_VIEW);
        break;
    default: break;
    }
}

// Ties the engine of an item's view to one point of the wall, chosen by the kind of diagram.
// Pressure and resultant diagrams use the same point as PrepareCrossSection. Items outside the
// switch, those not found and those whose view has a negative engine index leave the engines
// untouched.
void CWallDrawer::AnchorDiagram(int itemId)
{
    using W = CRetWall;
    int point = -1;
    switch (itemId) {
    case DRAWING_BACKFILL_HEEL_PLANE_PRESSURE:
    case DRAWING_BACKFILL_HEEL_PLANE_RESULTANT:
    case DRAWING_BACKFILL_STEM_PRESSURE:
    case DRAWING_BACKFILL_STEM_RESULTANT:
    case DRAWING_WATER_HEEL_PLANE_PRESSURE:
    case DRAWING_WATER_HEEL_PLANE_RESULTANT:
    case DRAWING_WATER_STEM_PRESSURE:
    case DRAWING_WATER_STEM_RESULTANT:
    case DRAWING_SURCHARGE_HEEL_PLANE_PRESSURE:
    case DRAWING_SURCHARGE_HEEL_PLANE_RESULTANT:
    case DRAWING_SURCHARGE_STEM_PRESSURE:
    case DRAWING_SURCHARGE_STEM_RESULTANT:
    case DRAWING_LINE_STRIP_FULL_HEIGHT_PRESSURE:
    case DRAWING_LINE_STRIP_FULL_HEIGHT_RESULTANT:
    case DRAWING_LINE_STRIP_STEM_PRESSURE:
    case DRAWING_LINE_STRIP_STEM_RESULTANT:
    case DRAWING_SEISMIC_HEEL_PLANE_PRESSURE:
    case DRAWING_SEISMIC_HEEL_PLANE_RESULTANT:
    case DRAWING_SEISMIC_STEM_PRESSURE:
    case DRAWING_SEISMIC_STEM_RESULTANT:
        point = W::POINT_STEM_AXIS_IN_FOOTING;
        break;
    case DRAWING_TOE_VIEW: point = W::POINT_TOE_MIDDLE; break;
    case DRAWING_HEEL_VIEW: point = W::POINT_HEEL_MIDDLE; break;
    case DRAWING_STEM_FORCES_VIEW:
    case DRAWING_STEM_BARS_VIEW: point = W::POINT_STEM_MIDDLE; break;
    default: return;
    }
    const TDrawingItem* item = FindDrawingItem(itemId);
    if (item == nullptr || item->view.engine < 0)
        return;
    CGraphicsEngine& engine = GetEngine(item->view.engine);
    engine.m_fixedReferencePoint = GetWall()->GetPoint(point);
    engine.m_useFixedReferencePoint = true;
    // The two stem views get the outlines of the stem's sections here, since DrawPage's switch has
    // no case for them.
    if (itemId == DRAWING_STEM_FORCES_VIEW || itemId == DRAWING_STEM_BARS_VIEW)
        AddStemSectionOutlines(engine, false, false);
}

// Stores where labels may go, as fractions of the page. Other items leave the areas alone, so a
// view drawn later still finds those of its page. The materials area is set by the two detail
// pages alone and otherwise keeps its earlier value.
void CWallDrawer::SetPageRects(int itemId, const CRect& page)
{
    switch (itemId) {
    case DRAWING_FOOTING_AND_STEM_PAGE:
        m_stemLabelArea = PagePart(page, 0.45, 0.4, 0.7, 0.8);
        m_footingLabelArea = PagePart(page, 0.25, 0.85, 1.0, 1.0);
        break;
    case DRAWING_SECTION_PAGE:
        m_stemLabelArea = PagePart(page, 0.7, 0.2, 1.0, 0.8);
        m_footingLabelArea = PagePart(page, 0.7, 0.5, 1.0, 1.0);
        break;
    case DRAWING_ELEVATION_PAGE: {
        // With two curtains on a single stem the labels start further right: on a page 1000 wide
        // at 400 instead of 100.
        const double f = GetConditions()->HasTwoCurtainsSingleStem() ? 0.4 : 0.1;
        m_stemLabelArea = PagePart(page, f, 0.2, 1.0, 0.8);
        m_footingLabelArea = PagePart(page, f, 0.5, 1.0, 1.0);
        break;
    }
    case DRAWING_FULL_PAGE_DETAIL:
        m_stemLabelArea = PagePart(page, 0.6, 0.45, 1.0, 0.8);
        m_footingLabelArea = PagePart(page, 0.35, 0.95, 1.0, 1.0);
        m_materialsArea = PagePart(page, 0.0, 0.05, 1.0, 1.0);
        break;
    case DRAWING_REPORT_DESIGN_DETAIL:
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
    // A pane lower than the band is taken up by the thumbnail, and the rectangle left for the
    // title block then has no height.
    band.bottom = std::min(rect.bottom, rect.top + static_cast<int>(kThumbnailBand * dc->GetDeviceCaps(LOGPIXELSY)));
    if (before) {
        // The fill covers the whole pane, so it has to come before the thumbnail.
        dc->FillSolidRect(rect, kSideDrawingGrey);
        Draw(dc, band, DRAWING_THUMBNAIL, 0);
        return;
    }
    const CRect rest(rect.left, band.bottom, rect.right, rect.bottom);
    const CUserInputsCIP* inputs = GetInputs();
    DrawTitleBlock(dc, rest, "Retaining Wall Design", inputs->m_ProjectInfo.m_Title,
                   GetBuildingCodeText(inputs->m_Criteria.m_BuildingCode), "");
}

// Fills the section's engine in an order that matters: shapes and dimensions first, then the boxes
// and lines that labels must avoid, which are found by previewing where wall points will land on
// the device. The stem's bar labels are added last.
void CWallDrawer::PrepareCrossSection(CDC* dc)
{
    using W = CRetWall;
    const CRetWall& wall = *GetWall();
    CGraphicsEngine& engine = GetEngine(kCrossSectionEngine);
    engine.m_fixedReferencePoint = wall.GetPoint(W::POINT_STEM_AXIS_IN_FOOTING);
    engine.m_useFixedReferencePoint = true;
    // A wall of several sections takes its outline, bars and dimensions from its stem pieces; a
    // single stem takes them from the wall itself. The horizontal bar dots come from the wall in
    // both cases.
    if (wall.IsMultiSection()) {
        AddSectionOutlines(engine, CStemPiece::ENTITY_SECTION_OUTLINE, false, false);
        for (int i = 0; i < wall.GetStemSectionCount(); ++i) {
            // An entry may be null and is then passed over, as in PrepareElevation and
            // RegisterClickableSections.
            const CStemPiece* piece = wall.m_StemSections[i];
            if (piece == nullptr)
                continue;
            engine.AddLineSet(piece, CStemPiece::ENTITY_BARS, GetColor(colorRebarSide), PS_SOLID, nullptr);
            for (const int dimension : {CStemPiece::ENTITY_HEIGHT_DIMENSION, CStemPiece::ENTITY_THICKNESS_DIMENSION})
                engine.AddDimension(piece, dimension, GetColor(colorDimension), kDimensionTextHeight,
                                    GetFont(fontDimension), false, CGraphicDimension::labelAlong);
        }
        engine.AddPointSet(&wall, W::ENTITY_HORIZONTAL_BAR_DOTS, GetColor(colorRebarEnd), CGraphicsEngine::kSameAsFill);
    } else {
        engine.AddClosedOutline(&wall, W::OUTLINE_SINGLE_STEM, GetColor(colorConcreteOutline), PS_SOLID, 1, true,
                                GetColor(colorConcreteFill), kSectionHatch);
        for (const int bars : {W::ENTITY_MAIN_BARS, W::ENTITY_SECOND_CURTAIN_BARS})
            engine.AddLineSet(&wall, bars, GetColor(colorRebarSide), PS_SOLID, nullptr);
        for (const int dots : {W::ENTITY_HORIZONTAL_BAR_DOTS, W::ENTITY_SECOND_HORIZONTAL_BAR_DOTS})
            engine.AddPointSet(&wall, dots, GetColor(colorRebarEnd), CGraphicsEngine::kSameAsFill);
        if (const CLoadSet* tallest = GetInputs()->FindLoadSetWithGreatestBackfillHeight())
            engine.AddDimension(tallest, CLoadSet::DIMENSION_STEM_ABOVE_BACKFILL, GetColor(colorDimension),
                                kDimensionTextHeight, GetFont(fontDimension), false, CGraphicDimension::labelAlong);
    }
    PlaceHeelThicknessLabel(dc, engine);
    // The dimensions' labels keep clear of what is drawn over the section after them: the
    // footing bars' labels and leaders, and the soil's bands.
    CGraphicsEngine footingLabels;
    // This engine is a scratch copy for measuring: it yields the labels' boxes and leader lines
    // but is not drawn here. FinishCrossSection draws the real labels.
    AddFootingBarLabels(footingLabels, engine);
    engine.m_textsToKeepClearOf = footingLabels.GetLeaderLabelBoxes(dc);
    const auto preview = [&](const CRealPoint& point) {
        CPoint device;
        engine.PreviewDevicePoint(dc, engine.GetDrawRect(), engine.GetMargin(), point, device);
        return device;
    };
    engine.m_linesToKeepClearOf = footingLabels.GetLeaderLines(dc, preview);
    for (const TSoilBand& band : CrossSectionSoilBands()) {
        const CPoint surface = preview(CRealPoint(band.surface.x, band.surface.y));
        const CPoint lower = preview(CRealPoint(band.lower.x, band.lower.y));
        const double out = band.heelSide ? band.width : -band.width;
        // The band's outer end at the surface: away from the stem by the band's width, to the
        // right at the heel and to the left at the toe, and up with the slope. With a width of 1.2
        // and a slope whose tangent is 0.25 it lies 0.3 higher. The slope is an angle in radians,
        // as std::tan expects.
        const CPoint far = preview(CRealPoint(band.surface.x + out, band.surface.y + band.width * std::tan(band.slope)));
        // Starts as an empty box at the surface point and grows over the other two, so it comes
        // out normalized whichever way the band runs on the device.
        CRect box(surface, surface);
        for (const CPoint& corner : {lower, far}) {
            box.left = std::min(box.left, corner.x);
            box.top = std::min(box.top, corner.y);
            box.right = std::max(box.right, corner.x);
            box.bottom = std::max(box.bottom, corner.y);
        }
        engine.m_textsToKeepClearOf.push_back(box);
    }
    AddStemBarLabels(engine, false, true, true, true);
    if (dc->IsPrinting())
        DrawMaterialsText(dc, m_materialsArea);
}

// Moves the heel thickness label beyond the dimension's first tail when the footing labels start
// too low. Device y grows downwards: with the label area's top at 400, rows 20 high and the heel's
// top at 405, the first row's middle is at 410, below the heel's top, and the label moves.
void CWallDrawer::PlaceHeelThicknessLabel(CDC* dc, CGraphicsEngine& section)
{
    using W = CRetWall;
    CPoint heelTop;
    const bool levelLeaders =
        section.PreviewDevicePoint(dc, section.GetDrawRect(), section.GetMargin(), GetWall()->GetPoint(W::POINT_HEEL_TOP),
                                   heelTop) &&
        FootingBarLabelsArea().top + FootingBarLabelRowHeight() / 2 > heelTop.y;
    if (levelLeaders)
        section.SetDimensionLabelPosition(GetWall(), W::DIMENSION_HEEL_THICKNESS, CGraphicDimension::labelBeyondFirstTail);
}

// Draws over the finished section, with the engine's fit now settled. The soil bands are computed
// afresh by the same method that PrepareCrossSection used for its keep-clear boxes, so a change to
// that method moves both together.
void CWallDrawer::FinishCrossSection(CDC* dc)
{
    const CGraphicsEngine& engine = GetEngine(kCrossSectionEngine);
    if (GetInputs()->m_Criteria.m_RestrainedAgainstSliding)
        DrawNoSlideMark(dc, engine);

    for (const TSoilBand& band : CrossSectionSoilBands())
        DrawSoilBand(dc, engine, band.surface, band.lower, band.width, band.slope, band.heelSide);

    DrawLateralSupportSymbol(dc, engine, kSectionLateralSupport);
    DrawFootingBarLabels(dc, m_footingLabelArea, GetEngine(kCrossSectionEngine));
    RegisterClickableSections(dc, engine);
}

// Describes the soil at the toe and at the heel in wall units, with heights measured from the
// footing's bottom. It relies on the band sizes that DrawPage sets.
std::array<CWallDrawer::TSoilBand, 2> CWallDrawer::CrossSectionSoilBands() const
{
    const CRetWall& wall = *GetWall();
    const double thickness = wall.m_FootingThickness;
    // The toe's band stops at the footing's top. With a thickness of 1.5 and a band depth of 0.5,
    // a burial depth of 3 gives 0.5, one of 1.7 gives 0.2, and one of 1 gives 0, so that surface
    // and lower coincide.
    const double toeDepth = std::clamp(wall.m_BurialDepth - thickness, 0.0, m_soilBandDepth);
    TSoilBand toe;
    wall.GetStemFrontFacePointAtHeight(toe.surface, wall.m_BurialDepth);
    wall.GetStemFrontFacePointAtHeight(toe.lower, wall.m_BurialDepth - toeDepth);
    toe.width = m_soilBandWidth;
    const double surface = thickness + GetInputs()->GetGreatestBackfillHeight();
    TSoilBand heel;
    wall.GetStemBackFacePointAtHeight(heel.surface, surface);
    // The heel's band is smaller, 0.3 of the shared sizes: 1.2 wide and 0.15 deep where those are
    // 4 and 0.5.
    wall.GetStemBackFacePointAtHeight(heel.lower, surface - 0.3 * m_soilBandDepth);
    heel.width = 0.3 * m_soilBandWidth;
    // The slope is the first load set's, while the height above is the greatest backfill height,
    // so the two may come from different load sets.
    heel.slope = GetInputs()->GetFirstLoadSetBackfillSlope();
    heel.heelSide = true;
    return {toe, heel};
}

void CWallDrawer::PrepareElevation(int engineIndex, bool secondCurtain)
{
    using W = CRetWall;
    const CRetWall& wall = *GetWall();
    CGraphicsEngine& engine = GetEngine(engineIndex);
    // Outlines and bars are added here just for the first elevation of a wall with several
    // sections; in the other cases this method adds nothing but labels.
    if (!secondCurtain && wall.IsMultiSection()) {
        AddSectionOutlines(engine, CStemPiece::ENTITY_ELEVATION_OUTLINE, false, false);
        engine.AddLineSet(&wall, W::ENTITY_ELEVATION_HORIZONTAL_BARS, GetColor(colorRebarSide2), PS_SOLID, nullptr);
        for (int i = 0; i < wall.GetStemSectionCount(); ++i)
            if (const CStemPiece* piece = wall.m_StemSections[i])
                engine.AddLineSet(piece, CStemPiece::ENTITY_ELEVATION_BARS, GetColor(colorRebarSide), PS_SOLID, nullptr);
    }
    // Exactly one of the last two flags is set, so an elevation labels one curtain, whereas the
    // cross section sets both.
    AddStemBarLabels(engine, true, false, !secondCurtain, secondCurtain);
}
