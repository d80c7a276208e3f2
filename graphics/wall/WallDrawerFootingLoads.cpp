#include "graphics/wall/WallDrawer.h"

#include "analysis/forces/ForcePlace.h"
#include "analysis/results/StrengthResults.h"
#include "framework/drawing/GraphicText.h"
#include "framework/geometry/Range1D.h"
#include "graphics/wall/LineLoads.h"
#include "model/project/UserInputsCIP.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"
#include "platform/gdi/DC.h"

#include <algorithm>

namespace {

constexpr int kToeViewEngine = 38;
constexpr int kHeelViewEngine = 41;
constexpr double kReactionArrowSize = 0.35;

} // namespace

void CWallDrawer::DrawFootingLoads(CDC* dc, const CRect& rect, int itemId, const CStrengthResults& strength)
{
    using W = CRetWall;
    const bool toe = itemId == 94 || itemId == 95;
    const bool factored = itemId == 95 || itemId == 100;
    const CRetWall& wall = *GetWall();
    const CFootingForces& forces = toe ? static_cast<const CFootingForces&>(strength.toe.GetForces())
                                       : static_cast<const CFootingForces&>(strength.heel.GetForces());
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
    CSavedDC saved(dc);
    DrawLineLoads(dc, &loads, a.x, a.y, b.x, b.y, &range, pressure, GetColor(colorForcePressure), GetFont(fontForce),
                  false, false);
    DrawLineLoads(dc, &loads, a.x, a.y + below, b.x, b.y + below, &range, pressure, GetColor(colorForcePressure),
                  GetFont(fontForce), true, false);
    if (!toe && GetInputs()->m_Criteria.m_NeglectBearingAtHeel) {
        CGraphicText note(" (neglect bearing pressure)", dc, GetFont(fontForce));
        note.m_textColor = GetColor(colorForcePressure);
        note.m_anchor = CGraphicText::anchorTopLeft;
        // Moved back from the stem's face only as far as it would run out of the rectangle. One
        // that would run past the heel's end, over the heel's thickness dimension, stands under
        // the heading instead: lower, the factored view's reactions hang under the stem's face.
        const int left = std::max(rect.left, std::min(a.x, rect.right - note.GetWidth()));
        if (left + note.GetWidth() <= b.x) {
            note.DrawAt(left, a.y + below);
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
        engine.DrawForceCollectionNow(dc, &reactions, GetColor(colorForcePressure), kReactionArrowSize,
                                      GetFont(fontForce), PS_SOLID);
    }
}

int CWallDrawer::MeasureHeelLoadTexts(CDC* dc)
{
    const CStrengthResults* strength = GetSelectedStrengthResults();
    if (strength == nullptr)
        return 0;
    const CFootingForces& forces = strength->heel.GetForces();
    const CQuantity* pressure = GetForceQuantity(TQ_SOIL_PRESSURE);
    int widest = 0;
    for (const CForce2DCollection* loads : {&forces.unfactoredForces, &forces.factoredForces})
        for (const bool upward : {false, true})
            widest = std::max(widest, MeasureLineLoadTexts(dc, loads, pressure, GetFont(fontForce), upward));
    return widest;
}
