#include "graphics/wall/WallDrawer.h"

#include "graphics/wall/WallDrawingItems.h"
#include "model/project/UserInputsCIP.h"
#include "model/wall/RetWall.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>

namespace {

constexpr COLORREF kNoteWhite = RGB(255, 255, 255);
// The fit's truncations can put a point one device unit before its rectangle's edge.
constexpr int kFitRounding = 1;

// The wall's points that bound the toe's or the heel's view: the toe's runs from its end to the
// stem's face, the heel's from the face to its end.
struct TFootingWindow {
    int xMin;
    int xMax;
    int yMin;
    int yMax;
};

TFootingWindow FootingWindow(bool toe)
{
    using W = CRetWall;
    return toe ? TFootingWindow{W::POINT_TOE_BOTTOM, W::POINT_STEM_TOE_BASE, W::POINT_TOE_BOTTOM, W::POINT_STEM_TOE_BASE}
               : TFootingWindow{W::POINT_STEM_HEEL_BASE, W::POINT_HEEL_BOTTOM, W::POINT_HEEL_BOTTOM, W::POINT_HEEL_TOP};
}

} // namespace

CWallDrawer& GetWallDrawer()
{
    static CWallDrawer drawer;
    return drawer;
}

bool CWallDrawer::ViewHasNoFit(int itemId)
{
    const TDrawingItem* item = FindDrawingItem(itemId);
    return item != nullptr && item->kind == TDrawingItem::kindView && !GetEngine(item->view.engine).IsFitValid();
}

bool CWallDrawer::Holds(TDrawingCondition condition) const
{
    return condition == nullptr || (GetConditions()->*condition)();
}

void CWallDrawer::Draw(CDC* dc, CRect rect, int itemId, INT_PTR param)
{
    if (m_suspendDrawing || GetConditions() == nullptr)
        return;
    Hook(static_cast<DWORD>(param));
    if (GetInputs() == nullptr)
        return;
    const TDrawingItem* item = FindDrawingItem(itemId);
    if (rect.Height() < 0 || rect.Width() < 0) {
        // A view left no room has no fit: its page draws nothing on the one an earlier drawing left.
        if (item != nullptr && item->kind == TDrawingItem::kindView)
            GetEngine(item->view.engine).DiscardFit();
        return;
    }
    UpdateStyles(dc, false);
    if (const CWallDrawerPreferencesProvider* preferences = GetPreferencesProvider())
        SetFonts(preferences->GetEquationFont(), preferences->GetEquationGroupHeaderFont(), m_hookColors[0],
                 m_hookColors[1]);
    if (item != nullptr) {
        switch (item->kind) {
        case TDrawingItem::kindPage: DrawPageParts(dc, rect, itemId, param, *item); break;
        case TDrawingItem::kindView: DrawView(dc, rect, itemId, param, item->view); break;
        case TDrawingItem::kindCalculationList: DrawCalculationList(dc, rect, itemId, param, *item); break;
        case TDrawingItem::kindHookOnly: DrawPage(dc, rect, itemId, param, true); break;
        }
    }
    DrawPage(dc, rect, itemId, param, false);
}

void CWallDrawer::DrawPageParts(CDC* dc, const CRect& rect, int itemId, INT_PTR param, const TDrawingItem& item)
{
    DrawPage(dc, rect, itemId, param, true);
    for (const TPageItem& part : item.parts) {
        if (Holds(part.condition))
            Draw(dc, PartOf(rect, dc, part), part.id, param);
    }
    DrawNote(dc, rect, item);
}

void CWallDrawer::DrawNote(CDC* dc, const CRect& rect, const TDrawingItem& item)
{
    if (item.note == nullptr || !Holds(item.noteCondition))
        return;
    dc->FillSolidRect(rect, kNoteWhite);
    DrawMessage(dc, &rect, item.note, 0);
}

void CWallDrawer::DrawView(CDC* dc, const CRect& rect, int itemId, INT_PTR param, const TViewSpec& view)
{
    if (view.needsWallWeights && GetProvider(providerWallWeights) == nullptr)
        return;
    const CRect engineRect =
        view.inner ? CalcSubRect(&rect, dc, 0.0, 0.0, 0.0, 0.0, 0.0, 0.1, 1.0, 0.9) : rect;
    CGraphicsEngine& engine = GetEngine(view.engine);
    FillEngine(view.engine, 0.0);
    const bool footing = view.cut == ECutView::toe || view.cut == ECutView::heel;
    CRect fitRect = footing ? FitFootingView(dc, engine, engineRect, view) : engineRect;
    // The bearing drawings' arrows and texts hang under the footing, beyond the margin.
    if (view.clearsBearingTexts)
        fitRect.bottom -= std::max(0, MeasureBearingDepth(dc) + kFitRounding -
                                          TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * view.margin));
    engine.SetDrawRect(fitRect, view.margin);
    int second = -1;
    if (view.second == ESecondEngine::loadSet && GetProvider(providerLoadSet) != nullptr)
        second = 7;
    if (view.second == ESecondEngine::soilWeights && GetProvider(providerSoilWeights) != nullptr)
        second = 34;
    if (second >= 0) {
        // Drawn on the first engine's fit, so that the soil lies where it lies against the wall.
        FillEngine(second, 0.0);
        GetEngine(second).SetDrawRect(fitRect, view.margin);
        GetEngine(second).m_master = &engine;
    }
    // The cut views set their window before the hook, so that it sees this draw's fit.
    AddCutoffViews(dc, engine, engineRect, fitRect, view);
    DrawPage(dc, rect, itemId, param, true);
    engine.Draw(dc, fitRect, view.margin);
    if (second >= 0)
        GetEngine(second).Draw(dc, fitRect, view.margin);
}

CRect CWallDrawer::FitFootingView(CDC* dc, CGraphicsEngine& engine, const CRect& rect, const TViewSpec& view)
{
    // Fitted clear of what stands beyond the footing's ends.
    const bool toe = view.cut == ECutView::toe;
    const int margin = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * view.margin);
    const auto fit = [&](bool shortThickness) {
        const TFootingTextRoom room = MeasureFootingTexts(dc, toe, shortThickness);
        CRect fitRect = rect;
        fitRect.left += std::max(0, room.left + kFitRounding - margin);
        fitRect.right -= std::max(0, room.right + kFitRounding - margin);
        return fitRect;
    };
    CRect fitRect = fit(false);
    SetFootingWindow(engine, toe);
    const CRetWall* wall = GetWall();
    CPoint top;
    CPoint bottom;
    const auto preview = [&] {
        return engine.PreviewDevicePoint(dc, fitRect, view.margin,
                                         wall->GetPoint(toe ? CRetWall::POINT_TOE_TOP : CRetWall::POINT_HEEL_TOP), top) &&
               engine.PreviewDevicePoint(
                   dc, fitRect, view.margin, wall->GetPoint(toe ? CRetWall::POINT_TOE_BOTTOM : CRetWall::POINT_HEEL_BOTTOM),
                   bottom);
    };
    bool previewed = preview();
    // Whether the toe's thickness dimension comes out short depends on that fit; a short one
    // reaches further out, and the toe is fitted again for it, which keeps it short.
    if (toe && previewed && ThicknessDimensionShort(dc, bottom.y - top.y)) {
        fitRect = fit(true);
        previewed = preview();
    }
    return previewed ? FitFootingRows(dc, rect, fitRect, view.margin, toe, top.y, bottom.y) : fitRect;
}

CRect CWallDrawer::FitFootingRows(CDC* dc, const CRect& rect, const CRect& fitRect, double margin, bool toe, int top,
                                  int bottom)
{
    // The rows may reach up to the heading, in the band its page keeps over the view, and down
    // to the view's foot; a footing fitted where they would not is fitted between them.
    const int pixelsPerInch = dc->GetDeviceCaps(LOGPIXELSY);
    const CRect page(rect.left, rect.top - TruncToDeviceUnits(pixelsPerInch * kFootingHeadingBand), rect.right,
                     rect.bottom);
    const TFootingRowsRoom rows = MeasureFootingRows(dc, toe, bottom - top, page);
    const int highest = page.top + rows.heading;
    if (top - rows.above >= highest + kFitRounding && bottom + rows.below <= rect.bottom - kFitRounding)
        return fitRect;
    const int inches = TruncToDeviceUnits(pixelsPerInch * margin);
    CRect fitted = fitRect;
    fitted.top = std::max(fitted.top, highest + rows.above + kFitRounding - inches);
    fitted.bottom = std::min(fitted.bottom, rect.bottom - rows.below - kFitRounding + inches);
    return fitted;
}

void CWallDrawer::SetFootingWindow(CGraphicsEngine& engine, bool toe)
{
    const CRetWall* wall = GetWall();
    const TFootingWindow window = FootingWindow(toe);
    engine.SetExtentsWindow(wall->GetPoint(window.xMin).x, wall->GetPoint(window.xMax).x,
                            wall->GetPoint(window.yMin).y, wall->GetPoint(window.yMax).y);
}

void CWallDrawer::AddCutoffViews(CDC* dc, CGraphicsEngine& engine, const CRect& rect, const CRect& fitRect,
                                 const TViewSpec& view)
{
    using W = CRetWall;
    const CRetWall* wall = GetWall();
    const COLORREF line = GetColor(colorDimension);
    const COLORREF fill = GetColor(colorConcreteFill);
    switch (view.cut) {
    case ECutView::none: break;
    case ECutView::elevation:
        AddCutoffView(engine, wall, rect, W::POINT_ELEVATION_TOP_LEFT, W::POINT_ELEVATION_BOTTOM_RIGHT,
                      W::POINT_ELEVATION_BOTTOM_RIGHT, W::POINT_ELEVATION_TOP_LEFT, W::POINT_ELEVATION_TOP_LEFT,
                      W::POINT_ELEVATION_BOTTOM_LEFT, true, rect.left, line, fill, true);
        AddCutoffView(engine, wall, rect, W::POINT_ELEVATION_TOP_LEFT, W::POINT_ELEVATION_BOTTOM_RIGHT,
                      W::POINT_ELEVATION_BOTTOM_RIGHT, W::POINT_ELEVATION_TOP_LEFT, W::POINT_ELEVATION_BOTTOM_RIGHT,
                      W::POINT_ELEVATION_TOP_RIGHT, true, rect.right, line, fill, true);
        break;
    case ECutView::toe:
    case ECutView::heel: AddFootingCutView(dc, engine, rect, fitRect, view); break;
    case ECutView::stemBase:
        AddCutoffView(engine, wall, rect, W::POINT_STEM_TOE_BASE, W::POINT_STEM_HEEL_BASE, W::POINT_STEM_TOE_BASE,
                      W::POINT_STEM_TOP_HEEL, W::POINT_STEM_HEEL_BASE, W::POINT_STEM_TOE_BASE, false, rect.bottom,
                      line, fill, true);
        break;
    }
}

void CWallDrawer::AddFootingCutView(CDC* dc, CGraphicsEngine& engine, const CRect& rect, const CRect& fitRect,
                                    const TViewSpec& view)
{
    using W = CRetWall;
    const CRetWall* wall = GetWall();
    const bool toe = view.cut == ECutView::toe;
    const int face = toe ? W::POINT_STEM_TOE_BASE : W::POINT_STEM_HEEL_BASE;
    const TFootingWindow window = FootingWindow(toe);
    // The clip and the break line stand at the face where this draw's fit puts it, so that
    // nothing of the wall beyond the cut runs under the texts and reactions there.
    SetFootingWindow(engine, toe);
    CPoint cut;
    if (!engine.PreviewDevicePoint(dc, fitRect, view.margin, wall->GetPoint(face), cut))
        cut.x = toe ? rect.right : rect.left;
    // A clip's right edge is outside it, its left inside: the heel's starts past the stem's face.
    CRect clip = rect;
    (toe ? clip.right : clip.left) = toe ? cut.x : cut.x + 1;
    AddCutoffView(engine, wall, clip, window.xMin, window.xMax, window.yMin, window.yMax, face,
                  toe ? W::POINT_HEEL_BOTTOM : W::POINT_TOE_BOTTOM, true, cut.x, GetColor(colorDimension),
                  GetColor(colorConcreteFill), true);
}

void CWallDrawer::DrawCalculationList(CDC* dc, const CRect& rect, int itemId, INT_PTR param,
                                      const TDrawingItem& item)
{
    DrawPage(dc, rect, itemId, param, true);
    if (Holds(item.listCondition))
        DrawCalculations(dc, rect, GetCalculationSource(itemId), kNoDrawing, 0.01, 0.01, this, param);
    DrawNote(dc, rect, item);
}
