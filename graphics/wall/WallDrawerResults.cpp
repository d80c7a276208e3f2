/*
 * Draws the force results over the wall's diagrams: resultant arrows split into components, height
 * dimensions beside the wall, and the bearing resultant's position and eccentricity under the
 * footing. DrawResultOverlay picks the force and its reference height for an item and leaves the
 * drawing to the helpers. Most of this happens after the view has its fit, because the helpers mix
 * wall coordinates with offsets in device pixels. Distances given in inches are turned into pixels
 * through the device's resolution, so the layout keeps its size on screen and printer.
 * RegisterClickableSections uses the same fit to make the stem's sections clickable.
 */
#include "graphics/wall/WallDrawer.h"

#include "analysis/forces/ForceCalcs.h"
#include "framework/drawing/GraphicText.h"
#include "framework/geometry/Point2D.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "graphics/wall/RemoteDrawWindowProvider.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"
#include "model/wall/StemPiece.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A force of this magnitude or less counts as none, which keeps rounding residue from being drawn
// as an arrow.
constexpr double kLeastResultant = 1e-8;
// In inches, as EccentricityDimensionDrop multiplies it by the resolution to leave room for the
// arrow.
constexpr double kResultantArrowSize = 0.35;
constexpr double kDimensionOffset = 0.1;
// Inches between a dimension's label drawn apart from it and what stands next to it (the
// footing, the resultant's arrow and label, the dimension's ticks), and under item 90's
// eccentricity line.
constexpr double kLabelGap = 0.05;

CPoint2D At(const CRealPoint& point)
{
    return CPoint2D(point.x, point.y);
}

} // namespace

// Does nothing in either pass without force results or without a view engine for the item. The
// lower end of a height is the footing's bottom for the heel plane, line strip and passive
// resultants, and the footing's top for the backfill and seismic resultants on the stem.
void CWallDrawer::DrawResultOverlay(CDC* dc, int itemId, bool before)
{
    CForceCalcs* forces = GetForceCalcs();
    if (forces == nullptr)
        return;
    const CRetWall& wall = *GetWall();
    const CPoint2D toeTop = At(wall.GetPoint(CRetWall::POINT_TOE_TOP));
    const CPoint2D toeBottom = At(wall.GetPoint(CRetWall::POINT_TOE_BOTTOM));
    const double footingTop = toeTop.y;
    const TDrawingItem* item = FindDrawingItem(itemId);
    if (item == nullptr || item->view.engine < 0)
        return;
    CGraphicsEngine& engine = GetEngine(item->view.engine);
    using P = EHeightPlace;
    switch (itemId) {
    case DRAWING_BACKFILL_HEEL_PLANE_RESULTANT:
        if (!before) {
            CBackfillPressure::CLayeredPlace& place = forces->backfill.heelPlane;
            // The threshold guards the arrows alone; the height dimension is drawn even for a zero
            // resultant. The seismic case differs and drops both.
            if (place.resultant.GetMagnitude() > kLeastResultant)
                DrawComponents(dc, engine, place.components);
            DrawHeightDimension(dc, engine, P::onHeelPlane, toeBottom.y, place.resultant.location.y);
        }
        break;
    case DRAWING_BACKFILL_STEM_RESULTANT: {
        CBackfillPressure::CLayeredPlace& place = forces->backfill.stem;
        if (before) {
            // The engine is handed a pointer to this collection and draws it after this pass, so
            // it has to be a member and not a local. It is emptied first, or parts from an earlier
            // drawing would stay in it.
            m_resultantParts.RemoveAll(FALSE);
            if (place.resultant.GetMagnitude() > kLeastResultant) {
                // The parts are members of the force results, so the collection must not delete
                // them.
                m_resultantParts.ownsForces = FALSE;
                for (CPointForce2D* part : {&place.components.horizontal, &place.components.vertical})
                    if (part->GetMagnitude() > kLeastResultant)
                        m_resultantParts.Add(part);
                engine.AddForceCollection(&m_resultantParts, GetColor(colorForcePressure), kResultantArrowSize,
                                          GetFont(fontForce), PS_SOLID);
            }
        } else {
            DrawHeightDimension(dc, engine, P::beforeToe, footingTop, place.resultant.location.y);
        }
        break;
    }
    case DRAWING_PASSIVE_PRESSURE:
        if (!before) {
            const CLineForce2D& line = forces->passive.toe.diagram;
            // This dimension spans the pressure diagram itself. Its ends may come in either order,
            // as DrawHeightDimension sorts them.
            DrawHeightDimension(dc, engine, P::afterHeel, line.start.y, line.end.y);
        }
        break;
    case DRAWING_PASSIVE_RESULTANT:
        if (!before)
            DrawHeightDimension(dc, engine, P::afterHeel, toeBottom.y, forces->passive.toe.resultant.location.y);
        break;
    case DRAWING_LINE_STRIP_FULL_HEIGHT_RESULTANT:
    case DRAWING_LINE_STRIP_STEM_RESULTANT:
        if (!before) {
            const CPointForce2D& resultant = itemId == DRAWING_LINE_STRIP_FULL_HEIGHT_RESULTANT
                                                 ? forces->areaSurcharge.fullHeight.resultant
                                                 : forces->areaSurcharge.stem.resultant;
            DrawHeightDimension(dc, engine, P::beforeToe, toeBottom.y, resultant.location.y);
        }
        break;
    case DRAWING_SEISMIC_HEEL_PLANE_RESULTANT:
    case DRAWING_SEISMIC_STEM_RESULTANT:
        if (!before) {
            CSeismicForce::CSeismicPlace& place =
                itemId == DRAWING_SEISMIC_HEEL_PLANE_RESULTANT ? forces->seismic.heelPlane : forces->seismic.stem;
            if (place.resultant.GetMagnitude() > kLeastResultant) {
                if (itemId == DRAWING_SEISMIC_HEEL_PLANE_RESULTANT)
                    DrawHeightDimension(dc, engine, P::onHeelPlane, toeBottom.y, place.resultant.location.y);
                else
                    DrawHeightDimension(dc, engine, P::beforeToe, footingTop, place.resultant.location.y);
                DrawComponents(dc, engine, place.components);
            }
        }
        break;
    case DRAWING_BEARING_RESULTANT:
        if (!before) {
            const CPoint2D resultant = forces->bearing.bearingResultant.location;
            // Along the footing's base from the toe's bottom corner, under the resultant's
            // arrowhead; its label, which the dimension would centre over the resultant's arrow,
            // stands before the toe.
            const int drop = ResultantDimensionDrop(dc);
            engine.DrawDimensionNow(dc, toeBottom, CPoint2D(resultant.x, toeBottom.y), "", GetFont(fontDimension),
                                    GetColor(colorDimension), 0, drop);
            DrawResultantDimensionLabel(dc, engine, toeBottom, resultant.x, drop);
            // With the toe's bottom at 0, a footing 8 wide and the resultant at 3.5, the centre is
            // 4 and the line runs from 3.5 to 4, labelled with an eccentricity of 0.5. Sorting the
            // ends and taking the absolute value makes both sides of the centre work alike.
            const double centre = toeBottom.x + wall.GetFootingWidth() / 2.0;
            const CPoint2D a(std::min(centre, resultant.x), toeBottom.y);
            const CPoint2D b(std::max(centre, resultant.x), toeBottom.y);
            engine.DrawDimensionNow(dc, a, b,
                                    "e = " + FormatTzqQuantity(TQ_FORCE_ECCENTRICITY, std::abs(centre - resultant.x)),
                                    GetFont(fontDimension), GetColor(colorDimension), 0,
                                    EccentricityDimensionDrop(dc));
        }
        break;
    default: break;
    }
}

// How far below the footing's base the resultant's dimension line lies, in pixels. The larger of
// arrowhead and half label counts, since the label is centred on the line and reaches half its
// height above it. With a gap of 4, an arrowhead of 9 and a half label of 6 the drop is 13.
int CWallDrawer::ResultantDimensionDrop(CDC* dc)
{
    const int gap = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * kLabelGap);
    const int arrowhead = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * GetStyle().arrowSize *
                                             CGraphicsEngine::kPointForceHeadScale);
    const int halfLabel = CGraphicText("0", dc, GetFont(fontDimension)).GetHeight() / 2;
    return gap + std::max(arrowhead, halfLabel);
}

void CWallDrawer::DrawResultantDimensionLabel(CDC* dc, const CGraphicsEngine& engine, const CPoint2D& toe,
                                              double resultantX, int drop)
{
    const CPoint start = engine.WorldToDevice(CRealPoint(toe.x, toe.y));
    const CPoint end = engine.WorldToDevice(CRealPoint(resultantX, toe.y));
    // A dimension shorter than three arrowheads has its arrows outside, two arrowheads long.
    const int arrowhead = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * GetStyle().arrowSize);
    // With an arrowhead of 10, a span of 25 is under 30 and the label moves 20 further out; a span
    // of 30 needs no extra room.
    const int outside = std::abs(end.x - start.x) < 3 * arrowhead ? 2 * arrowhead : 0;
    CGraphicText label(FormatTzqQuantity(TQ_FOOTING_WIDTH, resultantX), dc, GetFont(fontDimension));
    label.m_textColor = GetColor(colorDimension);
    label.m_anchor = CGraphicText::anchorMiddleRight;
    // The anchor is the text's right edge, so the label grows leftwards from here. The smaller x
    // is used because the resultant may lie on either side of the toe's corner.
    label.DrawAt(std::min(start.x, end.x) - outside - TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * kLabelGap),
                 start.y + drop);
}

// Puts the eccentricity line below the bearing resultant's arrow and label, with room for its own
// label above it. At 96 dots per inch, with labels 15 and 13 high and a half tick of 2, this is 38
// + 15 + 15 + 2 = 70 pixels, each product being truncated by itself.
int CWallDrawer::EccentricityDimensionDrop(CDC* dc)
{
    // A short dimension's label stands 1.2 of its heights and half a tick above its line,
    // centred on it.
    const int inch = dc->GetDeviceCaps(LOGPIXELSY);
    const int resultantLabel = CGraphicText("0", dc, GetFont(fontForce)).GetHeight();
    const int ownLabel = CGraphicText("e", dc, GetFont(fontDimension)).GetHeight();
    const int halfTick = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * GetStyle().dimensionTextGap) / 2;
    return TruncToDeviceUnits(inch * (kResultantArrowSize + kLabelGap)) + resultantLabel +
           TruncToDeviceUnits(1.2 * ownLabel) + halfTick;
}

// The depth needed under the footing's base: the eccentricity line, which is the lowest, and one
// gap more. It shares the drop with the drawing code, so the two cannot drift apart.
int CWallDrawer::MeasureBearingDepth(CDC* dc)
{
    return EccentricityDimensionDrop(dc) + TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * kLabelGap);
}

// Draws a vertical dimension at the toe's or heel's end and writes its label separately, turned to
// read upwards. The ends may be given in either order, and the label shows their distance.
void CWallDrawer::DrawHeightDimension(CDC* dc, const CGraphicsEngine& engine, EHeightPlace place, double from,
                                      double to)
{
    const CRetWall& wall = *GetWall();
    const int end = place == EHeightPlace::beforeToe ? CRetWall::POINT_TOE_BOTTOM : CRetWall::POINT_HEEL_BOTTOM;
    const double x = wall.GetPoint(end).x;
    const double bottom = std::min(from, to);
    const double top = std::max(from, to);
    const int inch = dc->GetDeviceCaps(LOGPIXELSX);
    // Off the wall's end, so that its ticks and arrows stay off the footing's outline.
    const int offset = place == EHeightPlace::onHeelPlane ? 0 : TruncToDeviceUnits(inch * kDimensionOffset);
    // Negative before the toe, so that the line moves away from the wall on either side. The
    // label's position below has to add the same shift.
    const int dx = place == EHeightPlace::beforeToe ? -offset : offset;
    engine.DrawDimensionNow(dc, CPoint2D(x, bottom), CPoint2D(x, top), "", GetFont(fontDimension),
                            GetColor(colorDimension), dx, 0);

    const CPoint low = engine.WorldToDevice(CRealPoint(x, bottom));
    const CPoint high = engine.WorldToDevice(CRealPoint(x, top));
    const int footingTop = engine.WorldToDevice(wall.GetPoint(CRetWall::POINT_TOE_TOP)).y;
    const int gap = TruncToDeviceUnits(inch * kLabelGap);
    const int halfTick = TruncToDeviceUnits(inch * GetStyle().dimensionTextGap) / 2;
    CSavedDC saved(dc);
    LOGFONT turned = GetFont(fontDimension)->GetLogFontRecord();
    // In tenths of a degree, so a quarter turn counterclockwise.
    turned.lfEscapement = 900;
    dc->SelectObject(CFont(turned));
    const CString label = FormatTzqQuantity(TQ_WALL_HEIGHT, top - bottom);
    // Along the line and across it.
    const CSize size = dc->GetTextExtent(label);
    const int lineX = low.x + dx;
    // The text's height is now its width on the page. After the heel the label starts to the right
    // of the line; otherwise it is set back by that height to end left of it.
    const int left = place == EHeightPlace::afterHeel ? lineX + halfTick + gap : lineX - halfTick - gap - size.cy;
    // Centred on the dimension's middle, but over the footing, never beside it.
    const int lower = std::min((low.y + high.y + size.cx) / 2, footingTop - gap);
    dc->SetTextColor(GetColor(colorDimension));
    dc->SetBkMode(TRANSPARENT);
    // A text turned to read up stands on the point it is written at.
    dc->TextOut(left, lower, label);
}

// Draws the horizontal and vertical parts of a resultant at once, so a local collection is enough
// here, unlike the one DrawResultOverlay hands to the engine.
void CWallDrawer::DrawComponents(CDC* dc, CGraphicsEngine& engine, TResultantComponents& components)
{
    CForce2DCollection parts;
    // The parts belong to the caller's components and must outlive this collection.
    parts.ownsForces = FALSE;
    // A part without force would be an arrow of nothing.
    for (CPointForce2D* part : {&components.horizontal, &components.vertical})
        if (part->GetMagnitude() > kLeastResultant)
            parts.Add(part);
    engine.DrawForceCollectionNow(dc, &parts, GetColor(colorForcePressure), kResultantArrowSize, GetFont(fontForce),
                                  PS_SOLID);
}

// Works just for a wall of several sections on screen with a current drawing window; otherwise it
// returns quietly. It needs the engine's final fit, so FinishCrossSection calls it.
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
        // Three points are the least that give an outline[2], which is read below.
        if (piece == nullptr || !piece->GetOutline(CStemPiece::ENTITY_SECTION_OUTLINE, outline) || outline.GetSize() < 3)
            continue;
        const CPoint first = engine.WorldToDevice(outline[0]);
        const CPoint third = engine.WorldToDevice(outline[2]);
        // Points 0 and 2 serve as opposite corners of the section. Device y runs against wall
        // height, so the rectangle may come out upside down and is normalized before use.
        CRect rect(first, third);
        rect.NormalizeRect();
        // The loop index identifies the section, so skipped pieces leave gaps and do not shift the
        // numbers after them.
        window->AddClickableRect(i, rect);
    }
}
