#include "graphics/wall/WallDrawer.h"

#include "analysis/forces/ForcePlace.h"
#include "analysis/results/StrengthResults.h"
#include "framework/drawing/GraphicText.h"
#include "framework/forces/Moment2D.h"
#include "framework/forces/PointForce2D.h"
#include "framework/geometry/Range1D.h"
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

const CFootingForces& ForcesOf(const CStrengthResults& strength, bool toe)
{
    return toe ? static_cast<const CFootingForces&>(strength.toe.GetForces())
               : static_cast<const CFootingForces&>(strength.heel.GetForces());
}

const CPointForce2D* ShearReaction(const CFootingForces& forces)
{
    return dynamic_cast<const CPointForce2D*>(forces.factoredForces.FindByTag(CFootingForces::TAG_SHEAR_REACTION));
}

// A shear that acts down on the footing has its arrow over its point at the stem's face, the
// tail, where its label would stand, among the load rows' last arrows.
bool LabelledBesideTail(const CPointForce2D& shear)
{
    return shear.forceY < 0.0;
}

} // namespace

void CWallDrawer::DrawFootingLoads(CDC* dc, const CRect& rect, int itemId, const CStrengthResults& strength)
{
    using W = CRetWall;
    const bool toe = itemId == 94 || itemId == 95;
    const bool factored = itemId == 95 || itemId == 100;
    const CRetWall& wall = *GetWall();
    const CFootingForces& forces = ForcesOf(strength, toe);
    CString heading = "Unfactored Loads";
    if (factored)
        heading.Format("%s", strength.name.GetString());
    const int headingBottom = DrawLine(dc, rect, heading, fontAnnotation, GetColor(colorAnnotation), DT_CENTER | DT_TOP);

    CGraphicsEngine& engine = GetEngine(toe ? kToeViewEngine : kHeelViewEngine);
    const CRealPoint from = wall.GetPoint(toe ? W::POINT_TOE_TOP : W::POINT_HEEL_FACE_TOP);
    const CRealPoint to = wall.GetPoint(toe ? W::POINT_TOE_FACE_TOP : W::POINT_HEEL_TOP);
    const CPoint a = engine.WorldToDevice(from);
    const CPoint b = engine.WorldToDevice(to);
    const int below = engine.ToDeviceLength(wall.m_FootingThickness);
    const CRange1D range(from.x, to.x);
    const CForce2DCollection& loads = factored ? forces.factoredForces : forces.unfactoredForces;
    const CQuantity* pressure = GetForceQuantity(TQ_SOIL_PRESSURE);
    // The heel's texts stand before the stem's face, clear of the moment's arc around it.
    const int clearance = !toe && factored ? MomentArcClearance(dc, forces) : 0;
    CSavedDC saved(dc);
    DrawLineLoads(dc, &loads, a.x, a.y, b.x, b.y, &range, pressure, GetColor(colorForcePressure), GetFont(fontForce),
                  false, false, clearance);
    DrawLineLoads(dc, &loads, a.x, a.y + below, b.x, b.y + below, &range, pressure, GetColor(colorForcePressure),
                  GetFont(fontForce), true, false, clearance);
    if (!toe && GetInputs()->m_Criteria.m_NeglectBearingAtHeel) {
        CGraphicText note(" (neglect bearing pressure)", dc, GetFont(fontForce));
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
    if (const auto* moment =
            dynamic_cast<const CMoment2D*>(forces.factoredForces.FindByTag(CFootingForces::TAG_MOMENT_REACTION))) {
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

int CWallDrawer::MomentArcClearance(CDC* dc, const CFootingForces& forces)
{
    return forces.factoredForces.FindByTag(CFootingForces::TAG_MOMENT_REACTION) != nullptr
               ? CGraphicsEngine::MomentArcRadius(dc, kReactionArrowSize)
               : 0;
}

CWallDrawer::TFootingTextRoom CWallDrawer::MeasureFootingTexts(CDC* dc, bool toe)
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
        const int clearance = !toe && loads == &forces.factoredForces ? MomentArcClearance(dc, forces) : 0;
        for (const bool upward : {false, true}) {
            const TLineLoadTextReach reach = MeasureLineLoadTexts(dc, loads, pressure, font, upward);
            room.left = std::max({room.left, reach.rowTexts > 0 ? reach.rowTexts + clearance : 0, reach.endLabels});
            room.right = std::max(room.right, reach.endLabels);
        }
    }
    // The thickness dimension at the free end, the toe's left and the heel's right: its line one
    // dimension text height out, its label beside the line, within two of its heights.
    int& freeEnd = toe ? room.left : room.right;
    freeEnd = std::max(freeEnd, TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * kDimensionTextHeight) +
                                    2 * CGraphicText("0", dc, GetFont(fontDimension)).GetHeight());
    // The reactions at the stem's face, the toe's right end and the heel's left: the shear's
    // label centred on it or beside its arrow, the moment's beside its arc away from the footing.
    int& face = toe ? room.right : room.left;
    if (const CPointForce2D* shear = ShearReaction(forces)) {
        const int width = CGraphicText(shear->GetLabelText(), dc, font).GetWidth();
        face = std::max(face, LabelledBesideTail(*shear)
                                  ? TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * kShearLabelGap) + width
                                  : width / 2);
    }
    if (const auto* moment =
            dynamic_cast<const CMoment2D*>(forces.factoredForces.FindByTag(CFootingForces::TAG_MOMENT_REACTION)))
        face = std::max(face, CGraphicsEngine::MomentLabelDistance(dc, kReactionArrowSize) +
                                  CGraphicText(moment->GetLabelText(), dc, font).GetWidth());
    return room;
}
