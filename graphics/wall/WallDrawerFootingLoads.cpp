#include "graphics/wall/WallDrawer.h"

#include "analysis/forces/ForcePlace.h"
#include "analysis/results/StrengthResults.h"
#include "framework/drawing/GraphicText.h"
#include "framework/forces/Moment2D.h"
#include "framework/forces/PointForce2D.h"
#include "framework/geometry/Range1D.h"
#include "graphics/wall/FittedText.h"
#include "graphics/wall/LineLoads.h"
#include "model/project/UserInputsCIP.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>

namespace {

constexpr int kToeViewEngine = 38;
constexpr int kHeelViewEngine = 41;
constexpr double kReactionArrowSize = 0.35;
// Inches between the neglected bearing's note and the footing's bottom line.
constexpr double kNoteGap = 0.03;
// Inches between a shear's label beside its arrow and the arrow's tail, and the moment's arc.
constexpr double kShearLabelGap = 0.07;
// Under the heel, or under the heading where it has no room there.
constexpr const char* kNeglectedBearingNote = " (neglect bearing pressure)";

const CFootingForces& ForcesOf(const CStrengthResults& strength, bool toe)
{
    return toe ? static_cast<const CFootingForces&>(strength.toe.GetForces())
               : static_cast<const CFootingForces&>(strength.heel.GetForces());
}

const CPointForce2D* ShearReaction(const CFootingForces& forces)
{
    return dynamic_cast<const CPointForce2D*>(forces.factoredForces.FindByTag(CFootingForces::TAG_SHEAR_REACTION));
}

const CMoment2D* MomentReaction(const CFootingForces& forces)
{
    return dynamic_cast<const CMoment2D*>(forces.factoredForces.FindByTag(CFootingForces::TAG_MOMENT_REACTION));
}

// A shear that acts down on the footing has its arrow over its point at the stem's face, the
// tail, where its label would stand, among the load rows' last arrows.
bool LabelledBesideTail(const CPointForce2D& shear)
{
    return shear.forceY < 0.0;
}

// The load drawing's heading: the combination's name over the factored loads.
CString FootingHeading(const CStrengthResults& strength, bool factored)
{
    return factored ? strength.name : CString("Unfactored Loads");
}

CString DimensionLabel(const CRetWall& wall, int dimensionId)
{
    int from = 0;
    int to = 0;
    int placement = 0;
    int level = 0;
    CString label;
    wall.GetPointToPointDimension(dimensionId, from, to, label, placement, level);
    return label;
}

} // namespace

void CWallDrawer::DrawFootingLoads(CDC* dc, const CRect& rect, int itemId, const CStrengthResults& strength)
{
    using W = CRetWall;
    const bool toe = itemId == DRAWING_TOE_UNFACTORED_LOADS || itemId == DRAWING_TOE_FACTORED_LOADS;
    const bool factored = itemId == DRAWING_TOE_FACTORED_LOADS || itemId == DRAWING_HEEL_FACTORED_LOADS;
    const CRetWall& wall = *GetWall();
    const CFootingForces& forces = ForcesOf(strength, toe);
    const int headingBottom =
        DrawLine(dc, rect, FootingHeading(strength, factored), fontAnnotation, GetColor(colorAnnotation), DT_CENTER | DT_TOP);

    CGraphicsEngine& engine = GetEngine(toe ? kToeViewEngine : kHeelViewEngine);
    // The loads stand on the view's drawing, and none where it had no room.
    if (!engine.IsFitValid())
        return;
    const CRealPoint from = wall.GetPoint(toe ? W::POINT_TOE_TOP : W::POINT_HEEL_FACE_TOP);
    const CRealPoint to = wall.GetPoint(toe ? W::POINT_TOE_FACE_TOP : W::POINT_HEEL_TOP);
    const CPoint a = engine.WorldToDevice(from);
    const CPoint b = engine.WorldToDevice(to);
    const int below = engine.ToDeviceLength(wall.m_FootingThickness);
    const CRange1D range(from.x, to.x);
    const CForce2DCollection& loads = factored ? forces.factoredForces : forces.unfactoredForces;
    const CQuantity* pressure = GetForceQuantity(TQ_SOIL_PRESSURE);
    // Measured as the dimension and the view's fit measure it, between the two points.
    const int freeEndBottom = engine.WorldToDevice(wall.GetPoint(toe ? W::POINT_TOE_BOTTOM : W::POINT_HEEL_BOTTOM)).y;
    const bool shortThickness = ThicknessDimensionShort(dc, freeEndBottom - (toe ? a.y : b.y));
    TLineLoadEndGaps gaps = FootingTextGaps(dc, forces, toe, factored, toe && shortThickness);
    // The heel's short dimension hangs under its end, where the bearing's label stands.
    if (!toe && shortThickness) {
        const std::vector<CRect>& labels = engine.GetDimensionLabelBoxes();
        gaps.secondDepth = HeelThicknessDimensionDepth(dc, freeEndBottom, labels.empty() ? nullptr : &labels.front());
    }
    // The rows over the footing reach no higher than the heading, and the heel's neglected
    // bearing note, which may stand under it.
    const bool noteAtHeel = !toe && GetInputs()->m_Criteria.m_NeglectBearingAtHeel;
    const int ceiling =
        headingBottom + (noteAtHeel ? CGraphicText(kNeglectedBearingNote, dc, GetFont(fontForce)).GetHeight() : 0);
    CSavedDC saved(dc);
    DrawLineLoads(dc, &loads, a.x, a.y, b.x, b.y, &range, pressure, GetColor(colorForcePressure), GetFont(fontForce),
                  false, false, gaps, FootingRowStep(dc, loads, a.y - ceiling));
    DrawLineLoads(dc, &loads, a.x, a.y + below, b.x, b.y + below, &range, pressure, GetColor(colorForcePressure),
                  GetFont(fontForce), true, false, gaps);
    if (noteAtHeel) {
        CGraphicText note(kNeglectedBearingNote, dc, GetFont(fontForce));
        note.m_textColor = GetColor(colorForcePressure);
        note.m_anchor = CGraphicText::anchorTopLeft;
        // Under the footing from the stem's face, a little below its line, moved back only as far
        // as it would run out of the rectangle. One that would run past the heel's end, over the
        // heel's thickness dimension, stands under the heading instead, as in the factored view,
        // whose reactions stand at the stem's face under the footing.
        const int left = std::max(rect.left, std::min(a.x, rect.right - note.GetWidth()));
        if (!factored && left + note.GetWidth() <= b.x) {
            note.DrawAt(left, a.y + below + TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * kNoteGap));
        } else {
            note.m_anchor = CGraphicText::anchorTopCentre;
            note.DrawAt(rect.CenterPoint().x, headingBottom);
        }
    }
    if (factored) {
        CForce2DCollection reactions;
        reactions.ownsForces = FALSE;
        for (const int tag : {CFootingForces::TAG_MOMENT_REACTION, CFootingForces::TAG_SHEAR_REACTION})
            if (CForce2D* reaction = forces.factoredForces.FindByTag(tag))
                reactions.Add(reaction);
        const CPointForce2D* shear = ShearReaction(forces);
        if (shear != nullptr && LabelledBesideTail(*shear))
            engine.m_manualForceLabelPositions.push_back(ShearLabelBesideTail(dc, engine, forces, *shear, toe));
        if (const CMoment2D* moment = MomentReaction(forces))
            engine.m_manualForceLabelPositions.push_back(MomentLabelUnderRows(
                dc, engine, *moment, a.y, a.y + below,
                MeasureLineLoadDepth(dc, &loads, GetFont(fontForce), true, LineLoadRowStep(dc))));
        engine.DrawForceCollectionNow(dc, &reactions, GetColor(colorForcePressure), kReactionArrowSize,
                                      GetFont(fontForce), PS_SOLID);
        engine.m_manualForceLabelPositions.clear();
    }
}

CGraphicsEngine::TManualForceLabelPosSpec CWallDrawer::ShearLabelBesideTail(CDC* dc, const CGraphicsEngine& engine,
                                                                            const CFootingForces& forces,
                                                                            const CPointForce2D& shear, bool toe)
{
    // The tail stands an arrow's length over the shear's point; the label beside it, on the side
    // of the face away from the footing, is raised as far as it would reach down to the arc.
    int raise = 0;
    if (const CMoment2D* moment = MomentReaction(forces)) {
        const int tail = engine.WorldToDevice(CRealPoint(shear.location.x, shear.location.y)).y -
                         TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * kReactionArrowSize);
        const int arcTop = engine.WorldToDevice(CRealPoint(moment->location.x, moment->location.y)).y -
                           CGraphicsEngine::MomentArcRadius(dc, kReactionArrowSize);
        const int halfLabel = CGraphicText(shear.GetLabelText(), dc, GetFont(fontForce)).GetHeight() / 2;
        const int gap = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * kShearLabelGap);
        raise = std::max(0, tail + halfLabel + gap - arcTop);
    }
    CGraphicsEngine::TManualForceLabelPosSpec place;
    place.tag = CFootingForces::TAG_SHEAR_REACTION;
    place.dx = toe ? kShearLabelGap : -kShearLabelGap;
    // Half a unit more, which the placing truncates.
    place.dy = (raise + 0.5) / dc->GetDeviceCaps(LOGPIXELSY);
    place.anchorCode = toe ? 0 : 2;
    return place;
}

CGraphicsEngine::TManualForceLabelPosSpec CWallDrawer::MomentLabelUnderRows(CDC* dc, const CGraphicsEngine& engine,
                                                                            const CMoment2D& moment, int top,
                                                                            int bottom, int rowsBelow)
{
    // The label stands level with the moment's point, centred on it.
    const int middle = engine.WorldToDevice(CRealPoint(moment.location.x, moment.location.y)).y;
    const int height = CGraphicText(moment.GetLabelText(), dc, GetFont(fontForce)).GetHeight();
    const int labelTop = middle - height / 2;
    int lower = std::max(0, top - labelTop);
    if (rowsBelow > 0 && labelTop + lower + height > bottom)
        lower = bottom + rowsBelow - labelTop;
    CGraphicsEngine::TManualForceLabelPosSpec place;
    place.tag = CFootingForces::TAG_MOMENT_REACTION;
    // Half a unit more, which the placing truncates.
    place.dy = -(lower + 0.5) / dc->GetDeviceCaps(LOGPIXELSY);
    return place;
}

TLineLoadEndGaps CWallDrawer::FootingTextGaps(CDC* dc, const CFootingForces& forces, bool toe, bool factored,
                                              bool shortThickness)
{
    // The toe's thickness dimension drawn short, with its arrows and ticks reaching over and
    // under the footing, a dimension text height before the toe's end; the moment's arc around
    // the stem's face, the toe's second point and the heel's first.
    const int pixelsPerInch = dc->GetDeviceCaps(LOGPIXELSX);
    const int dimension = shortThickness ? TruncToDeviceUnits(pixelsPerInch * kDimensionTextHeight) +
                                               TruncToDeviceUnits(pixelsPerInch * GetStyle().dimensionTextGap) / 2
                                         : 0;
    const int arc = factored && MomentReaction(forces) != nullptr
                        ? CGraphicsEngine::MomentArcRadius(dc, kReactionArrowSize)
                        : 0;
    return toe ? TLineLoadEndGaps{dimension, arc} : TLineLoadEndGaps{arc, 0};
}

bool CWallDrawer::ThicknessDimensionShort(CDC* dc, int thickness)
{
    // Its arrows stand outside a line shorter than three of their heads.
    return thickness < 3 * TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * GetStyle().arrowSize);
}

int CWallDrawer::ThicknessDimensionReach(CDC* dc, bool toe, bool shortThickness)
{
    // Its line one dimension text height out; its label turned beside the line, within two of
    // its heights, or, the toe's short one, level before it a tick length off.
    const int pixelsPerInch = dc->GetDeviceCaps(LOGPIXELSX);
    const int line = TruncToDeviceUnits(pixelsPerInch * kDimensionTextHeight);
    if (!(toe && shortThickness))
        return line + 2 * CGraphicText("0", dc, GetFont(fontDimension)).GetHeight();
    return line + TruncToDeviceUnits(pixelsPerInch * GetStyle().dimensionTextGap) +
           CGraphicText(DimensionLabel(*GetWall(), CRetWall::DIMENSION_TOE_THICKNESS), dc, GetFont(fontDimension))
               .GetWidth();
}

int CWallDrawer::HeelThicknessDimensionDepth(CDC* dc, int bottom, const CRect* drawnLabel)
{
    // The lower arrow's tail two heads under the bottom; the label turned beside the line, from
    // about the heel's top down, reaches at most its length under the bottom; then a quarter of
    // the label's height.
    CGraphicText text(DimensionLabel(*GetWall(), CRetWall::DIMENSION_HEEL_THICKNESS), dc, GetFont(fontDimension));
    const int tail = 2 * TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * GetStyle().arrowSize);
    const int hanging = drawnLabel != nullptr ? drawnLabel->bottom - bottom : text.GetWidth();
    return std::max(tail, hanging) + text.GetHeight() / 4;
}

CWallDrawer::TFootingRowsRoom CWallDrawer::MeasureFootingRows(CDC* dc, bool toe, int thickness, const CRect& page)
{
    TFootingRowsRoom room;
    const CStrengthResults* strength = GetSelectedStrengthResults();
    if (strength == nullptr)
        return room;
    const CFootingForces& forces = ForcesOf(*strength, toe);
    CFont* font = GetFont(fontForce);
    const int step = LineLoadRowStep(dc);
    const int least = CGraphicText("0", dc, font).GetHeight();
    for (const CForce2DCollection* loads : {&forces.unfactoredForces, &forces.factoredForces}) {
        room.above = std::max(room.above, MeasureLineLoadDepth(dc, loads, font, false, std::min(step, least)));
        room.below = std::max(room.below, MeasureLineLoadDepth(dc, loads, font, true, step));
    }
    // The shear's label past its arrow's tail, over the footing where it acts down, or beside
    // the moment's arc, at most an arrow or the arc's radius out from the footing.
    if (const CPointForce2D* shear = ShearReaction(forces)) {
        const int reach = std::max(TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * kReactionArrowSize),
                                   CGraphicsEngine::MomentArcRadius(dc, kReactionArrowSize)) +
                          CGraphicText(shear->GetLabelText(), dc, font).GetHeight();
        int& side = LabelledBesideTail(*shear) ? room.above : room.below;
        side = std::max(side, reach);
    }
    if (const CMoment2D* moment = MomentReaction(forces)) {
        const int label = CGraphicText(moment->GetLabelText(), dc, font).GetHeight();
        if (thickness < label)
            room.below = std::max(room.below, MeasureLineLoadDepth(dc, &forces.factoredForces, font, true, step) + label);
    }
    if (!toe && ThicknessDimensionShort(dc, thickness))
        room.below = std::max(room.below, HeelThicknessDimensionDepth(dc, 0, nullptr) +
                                              CGraphicText("0", dc, font).GetHeight());
    for (const bool factored : {false, true})
        room.heading =
            std::max(room.heading, FitText(dc, page, FootingHeading(*strength, factored), *GetFont(fontAnnotation)).Height());
    if (!toe && GetInputs()->m_Criteria.m_NeglectBearingAtHeel)
        room.heading += CGraphicText(kNeglectedBearingNote, dc, font).GetHeight();
    return room;
}

int CWallDrawer::FootingRowStep(CDC* dc, const CForce2DCollection& loads, int room)
{
    CFont* font = GetFont(fontForce);
    const int least = CGraphicText("0", dc, font).GetHeight();
    int step = LineLoadRowStep(dc);
    while (step > least && MeasureLineLoadDepth(dc, &loads, font, false, step) > room)
        --step;
    return step;
}

CWallDrawer::TFootingTextRoom CWallDrawer::MeasureFootingTexts(CDC* dc, bool toe, bool shortThickness)
{
    TFootingTextRoom room;
    const CStrengthResults* strength = GetSelectedStrengthResults();
    if (strength == nullptr)
        return room;
    const CFootingForces& forces = ForcesOf(*strength, toe);
    const CQuantity* pressure = GetForceQuantity(TQ_SOIL_PRESSURE);
    CFont* font = GetFont(fontForce);
    // The rows' texts stand before the first point, on the left; a single load's labels beyond
    // both ends.
    for (const CForce2DCollection* loads : {&forces.unfactoredForces, &forces.factoredForces}) {
        const TLineLoadEndGaps gaps =
            FootingTextGaps(dc, forces, toe, loads == &forces.factoredForces, shortThickness);
        for (const bool upward : {false, true}) {
            const TLineLoadTextReach reach = MeasureLineLoadTexts(dc, loads, pressure, font, upward);
            for (const int texts : {reach.rowTexts, reach.endLabels})
                room.left = std::max(room.left, texts > 0 ? texts + gaps.first : 0);
            room.right = std::max(room.right, reach.endLabels > 0 ? reach.endLabels + gaps.second : 0);
        }
    }
    // The thickness dimension at the free end, the toe's left and the heel's right.
    int& freeEnd = toe ? room.left : room.right;
    freeEnd = std::max(freeEnd, ThicknessDimensionReach(dc, toe, shortThickness));
    // The reactions at the stem's face, the toe's right end and the heel's left: the shear's
    // label centred on it or beside its arrow, the moment's beside its arc away from the footing.
    int& face = toe ? room.right : room.left;
    if (const CPointForce2D* shear = ShearReaction(forces)) {
        const int width = CGraphicText(shear->GetLabelText(), dc, font).GetWidth();
        face = std::max(face, LabelledBesideTail(*shear)
                                  ? TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * kShearLabelGap) + width
                                  : width / 2);
    }
    if (const CMoment2D* moment = MomentReaction(forces))
        face = std::max(face, CGraphicsEngine::MomentLabelDistance(dc, kReactionArrowSize) +
                                  CGraphicText(moment->GetLabelText(), dc, font).GetWidth());
    return room;
}
