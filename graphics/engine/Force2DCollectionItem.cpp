/*
 * Turns a list of loads into arrows, arrow rows, curves and arcs in device units. Draw works out
 * the reference point once, packs it with the device context, origin and scale, and passes the
 * bundle to one helper per kind of force. The helpers for point forces, line forces and moments
 * use the reference point to choose a side. The sense of those three comes from a leading minus in
 * the label text, not from the sign of a number. Point and moment labels go through PlaceManually
 * last, so a position set on the engine overrides the computed one.
 */
#include "graphics/engine/Force2DCollectionItem.h"

#include "framework/drawing/DeviceGeometry.h"
#include "framework/drawing/GraphicArrow.h"
#include "framework/drawing/GraphicArrowGroup.h"
#include "framework/drawing/GraphicCurvedArrow.h"
#include "framework/drawing/GraphicText.h"
#include "framework/forces/ArbitraryForce2D.h"
#include "framework/forces/Force2DCollection.h"
#include "framework/forces/LineForce2D.h"
#include "framework/forces/Moment2D.h"
#include "framework/forces/PointForce2D.h"
#include "framework/geometry/Line2D.h"
#include "graphics/engine/ArbitraryLoadDiagram.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <cmath>
#include <numbers>

namespace {

bool StartsWithMinus(const CString& text)
{
    // The emptiness test comes first so that no character is read from an empty label, which
    // counts as not negative.
    return !text.IsEmpty() && text[0] == '-';
}

// Where a moment's label may stand: beside its arc, right, below, left or above.
struct TDrawnMomentPosition {
    // Device point at which the label's anchor is put.
    int x;
    int y;
    // The point of the text that sits on x, y; the right-hand place uses the middle of the left
    // edge, so the text runs away from the arc.
    int anchor;
    // Direction from the moment to the label in radians, counter-clockwise with y up: below is
    // -pi/2 although device y grows downward.
    double angle;
};

} // namespace

// The force list and the engine are kept as plain pointers and read again at each Draw, so both
// have to outlive the item, and a change to the list shows in the next drawing.
CGraphicsEngine::CForce2DCollectionItem::CForce2DCollectionItem(double angle, const CForce2DCollection* forces,
                                                                CGraphicsEngine* engine, COLORREF color,
                                                                double arrowLength, double arrowSize, CFont* font,
                                                                int penStyle)
    : CDrawItem(angle), m_forces(forces), m_engine(engine), m_color(color), m_arrowLength(arrowLength),
      m_arrowSize(arrowSize), m_font(font), m_penStyle(penStyle)
{
}

void CGraphicsEngine::CForce2DCollectionItem::Draw(CDC* dc, int originX, int originY, double scale)
{
    if (m_forces == nullptr)
        return;
    // One text object serves the whole list. The helpers that use it set its anchor and string
    // before each DrawAt, because it still holds those of the previous force.
    CGraphicText text(dc, m_font);
    text.m_textColor = m_color;
    const TDrawing drawing{dc, originX, originY, scale,
                           WorldToDevice(m_engine->GetReferencePoint(), originX, originY, scale), &text};
    // The first matching type wins, so a class derived from one of these types is drawn as that
    // type. A force of another type, or a null entry, fails the casts and is passed over.
    for (int i = 0; i < m_forces->GetCount(); ++i) {
        const CForce2D* force = m_forces->GetAt(i);
        if (const auto* pointForce = dynamic_cast<const CPointForce2D*>(force))
            DrawPointForce(drawing, *pointForce);
        else if (const auto* lineForce = dynamic_cast<const CLineForce2D*>(force))
            DrawLineForce(drawing, *lineForce);
        else if (const auto* arbitraryForce = dynamic_cast<const CArbitraryForce2D*>(force))
            DrawArbitraryForce(drawing, *arbitraryForce);
        else if (const auto* moment = dynamic_cast<const CMoment2D*>(force))
            DrawMoment(drawing, *moment);
    }
}

const CGraphicsEngine::TManualForceLabelPosSpec*
CGraphicsEngine::CForce2DCollectionItem::FindManualPosition(int tag) const
{
    const TManualForceLabelPosSpec* found = nullptr;
    // The search runs on after a match, so where a tag occurs twice the later entry wins. The
    // result points into the engine's own list and is used before that list can change.
    for (const TManualForceLabelPosSpec& spec : m_engine->m_manualForceLabelPositions)
        if (spec.tag == tag)
            found = &spec;
    return found;
}

// Changes place and anchor only when the tag has an entry, so callers fill in their computed
// values first and use the result either way.
void CGraphicsEngine::CForce2DCollectionItem::PlaceManually(CDC* dc, int tag, CPoint& place, int& anchor) const
{
    const TManualForceLabelPosSpec* manual = FindManualPosition(tag);
    if (manual == nullptr)
        return;
    // The offsets are inches, with positive dy meaning up, hence the subtraction. At 96 pixels per
    // inch, dx 0.25 and dy 0.5 move the label 24 pixels right and 48 up.
    place.x += TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * manual->dx);
    place.y -= TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * manual->dy);
    // A code other than 0 or 2 keeps the anchor that the caller computed.
    if (manual->anchorCode == 0)
        anchor = CGraphicText::anchorMiddleLeft;
    else if (manual->anchorCode == 2)
        anchor = CGraphicText::anchorMiddleRight;
}

// The arrow stands on the side of its point away from the reference point and runs in the
// force's direction; a label that starts with '-' turns its head round.
void CGraphicsEngine::CForce2DCollectionItem::DrawPointForce(const TDrawing& drawing, const CPointForce2D& force) const
{
    CDC* dc = drawing.dc;
    const CPointEx at(WorldToDevice(CRealPoint(force.location.x, force.location.y), drawing.originX, drawing.originY,
                                    drawing.scale));
    const double direction = std::atan2(force.forceY, force.forceX);
    const int length = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * m_arrowLength);
    // Both candidates lie one arrow length from the point: behind is against the force's
    // direction, ahead is along it, since the extra half turn reverses the negative offset.
    const CPointEx behind = RotateDevicePoint(at.x, at.y, -length, 0, direction);
    const CPointEx ahead = RotateDevicePoint(at.x, at.y, -length, 0, direction + std::numbers::pi);
    const CPoint& reference = drawing.reference;
    const bool aheadIsFarther = ahead.DistanceTo(reference.x, reference.y) > behind.DistanceTo(reference.x, reference.y);
    // Either way tail to head follows the force. For a downward force above the reference, the
    // behind end is higher and farther, so the arrow comes down onto the point; with the point
    // below the reference it starts at the point and goes down. A tie takes the first form.
    const CPointEx tail = aheadIsFarther ? at : behind;
    const CPointEx head = aheadIsFarther ? ahead : at;

    const CString label = force.GetLabelText();
    CGraphicArrow arrow(dc);
    // Only the order of the two ends changes here. The shaft stays where it is, so the label below
    // can keep using tail in both cases.
    if (StartsWithMinus(label))
        arrow.SetPoints(tail.x, tail.y, head.x, head.y);
    else
        arrow.SetPoints(head.x, head.y, tail.x, tail.y);
    arrow.SetHeadLengthInches(kPointForceHeadScale * m_arrowSize);
    arrow.m_color = m_color;
    arrow.m_penStyle = m_penStyle;
    arrow.Draw();

    const double c = std::cos(direction);
    const double s = std::sin(direction);
    const double diagonal = 1.0 / std::numbers::sqrt2;
    // The limit is the cosine of 45 degrees, which splits directions into four quarters, and the
    // text is set beyond the tail. At 30 degrees c is about 0.87, so the text ends at the tail on
    // its left; at -90 degrees the last case puts it above.
    int anchor = c > diagonal     ? CGraphicText::anchorMiddleRight
                 : c < -diagonal  ? CGraphicText::anchorMiddleLeft
                 : s > diagonal   ? CGraphicText::anchorTopCentre
                                  : CGraphicText::anchorBottomCentre;
    CPoint place = tail;
    PlaceManually(dc, force.tag, place, anchor);
    drawing.text->m_anchor = anchor;
    drawing.text->SetText(label);
    drawing.text->DrawAt(place.x, place.y);
}

// The row stands on the side of the line away from the reference point: when the reference is
// on the line's left the load is drawn from its end to its start. A zero end has no label.
void CGraphicsEngine::CForce2DCollectionItem::DrawLineForce(const TDrawing& drawing, const CLineForce2D& force) const
{
    const auto toDevice = [&](const CPoint2D& point) {
        return WorldToDevice(CRealPoint(point.x, point.y), drawing.originX, drawing.originY, drawing.scale);
    };
    CPoint start = toDevice(force.start);
    CPoint end = toDevice(force.end);
    double startValue = force.startIntensity;
    double endValue = force.endIntensity;
    CString startText;
    CString endText;
    force.GetLabelTexts(startText, endText);
    const CRealPoint reference = m_engine->GetReferencePoint();
    // Any answer other than right side flips the load. Points, values and texts are swapped
    // together so that each end keeps its own value and label.
    const bool flipped = !CLine2D(force.start, force.end).IsPointOnRightSide(CPoint2D(reference.x, reference.y));
    if (flipped) {
        std::swap(start, end);
        std::swap(startValue, endValue);
        std::swap(startText, endText);
    }
    // Done after the swap, so the texts are matched with the values of the same end. It also
    // affects the sign test below, which then looks at the other end's label.
    if (startValue == 0.0)
        startText.Empty();
    if (endValue == 0.0)
        endText.Empty();

    CGraphicDistributedLoad load(drawing.dc);
    // The end goes in first, and the labels and values below follow the same order, end before
    // start; changing one of these calls alone would put the texts at the wrong ends.
    load.SetHeadLine(end.x, end.y, start.x, start.y);
    load.m_labelFont = m_font;
    load.m_maxLength = 0.7 * m_arrowLength;
    load.SetHeadLengthInches(0.85 * m_arrowSize);
    load.m_color = m_color;
    load.m_angleOffset = force.inclination;
    // The start label decides, or the end label when the start one is blank. With both blank the
    // load counts as not negative.
    const bool negative = StartsWithMinus(startText.IsEmpty() ? endText : startText);
    // Flipping and a minus cancel out: a flipped load labelled "-5" gives 0, while a flipped "5"
    // or an unflipped "-5" gives 1.
    load.m_reversed = flipped != negative ? 1 : 0;
    // The force's own values are compared, which is the same before and after the swap. Equal ends
    // need just one label, so the same text is given twice and no values are passed.
    if (force.startIntensity != force.endIntensity) {
        load.m_singleLabel = 0;
        load.m_labelSide = 1;
        load.SetLabels(endText, startText);
        load.SetValues(endValue, startValue);
    } else {
        load.m_singleLabel = 1;
        load.SetLabels(startText, startText);
    }
    load.Draw();
}

void CGraphicsEngine::CForce2DCollectionItem::DrawArbitraryForce(const TDrawing& drawing,
                                                                 const CArbitraryForce2D& force) const
{
    if (!force.intensityFunction)
        return;
    const auto toDevice = [&](const CPoint2D& point) {
        return WorldToDevice(CRealPoint(point.x, point.y), drawing.originX, drawing.originY, drawing.scale);
    };
    const CPoint first = toDevice(force.point1);
    const CPoint second = toDevice(force.point2);
    TArbitraryLoadDiagram diagram;
    diagram.x1 = first.x;
    diagram.y1 = first.y;
    diagram.x2 = second.x;
    diagram.y2 = second.y;
    diagram.color = m_color;
    diagram.font = m_font;
    CString startText;
    CString endText;
    CString maximumText;
    // The texts come back as start, end, maximum, but the diagram takes them as start, maximum,
    // end.
    force.GetLabelTexts(startText, endText, maximumText);
    diagram.SetLabels(startText, maximumText, endText);
    // The wrapper holds the force by reference, so it is good only while the force exists; it is
    // used up within the Draw call below.
    const IntensityFunction scaled = [&force](double position) {
        return force.intensityFunction(position) * force.scale;
    };
    diagram.Draw(drawing.dc, scaled, force.endPosition, force.startPosition);
}

// Three quarters of the arrow length, in pixels: 0.5 inch at 96 pixels per inch gives 36.
int CGraphicsEngine::MomentArcRadius(CDC* dc, double arrowLength)
{
    return TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * arrowLength * 0.75);
}

int CGraphicsEngine::MomentLabelDistance(CDC* dc, double arrowLength)
{
    // Built on the already truncated radius, so the label keeps a quarter of the radius clear of
    // the arc: a radius of 36 gives 45.
    return TruncToDeviceUnits(MomentArcRadius(dc, arrowLength) * 1.25);
}

// A curved arrow around the moment's point, its label at whichever of four places beside it lies
// farthest from the reference point, the arc opening toward the label.
void CGraphicsEngine::CForce2DCollectionItem::DrawMoment(const TDrawing& drawing, const CMoment2D& moment) const
{
    CDC* dc = drawing.dc;
    const int radius = MomentArcRadius(dc, m_arrowLength);
    const int distance = MomentLabelDistance(dc, m_arrowLength);
    const CPointEx at(WorldToDevice(CRealPoint(moment.location.x, moment.location.y), drawing.originX,
                                    drawing.originY, drawing.scale));
    const CString label = moment.GetLabelText();
    const double towardOrigin = CLine2D(moment.location, CPoint2D(0.0, 0.0)).GetAngle();
    const double pi = std::numbers::pi;
    const TDrawnMomentPosition candidates[] = {
        {at.x + distance, at.y, CGraphicText::anchorMiddleLeft, 0.0},
        {at.x, at.y + distance, CGraphicText::anchorTopCentre, -pi / 2.0},
        {at.x - distance, at.y, CGraphicText::anchorMiddleRight, pi},
        {at.x, at.y - distance, CGraphicText::anchorBottomCentre, pi / 2.0},
    };
    // This stands only if no candidate is farther than 0 from the reference, as when the label
    // distance truncates to 0 and the reference is on the moment itself.
    TDrawnMomentPosition chosen{at.x, at.y, CGraphicText::anchorMiddleLeft, 0.0};
    int farthest = 0;
    for (const TDrawnMomentPosition& candidate : candidates) {
        const int candidateDistance = CPointEx(candidate.x, candidate.y).DistanceTo(drawing.reference.x,
                                                                                    drawing.reference.y);
        // Strictly greater, so ties go to the earlier of right, below, left, above. With the
        // moment at (100, 100), distance 45 and the reference at (20, 100), right lies 125 away,
        // left 35 and the other two about 92, so right is chosen.
        if (candidateDistance > farthest) {
            farthest = candidateDistance;
            chosen = candidate;
        }
    }
    // The two ends lie half a turn apart. For a clockwise moment they are swapped along with the
    // flag, so the arrow runs the opposite way over the same half circle.
    double start = chosen.angle + towardOrigin + pi / 2.0;
    double end = chosen.angle + towardOrigin - pi / 2.0;
    const bool clockwise = StartsWithMinus(label);
    if (clockwise)
        std::swap(start, end);

    CGraphicCurvedArrow arrow(dc);
    arrow.m_centreX = at.x;
    arrow.m_centreY = at.y;
    arrow.SetAngles(start, end);
    arrow.m_color = m_color;
    arrow.m_radius = radius;
    arrow.SetHeadLengthInches(m_arrowSize);
    arrow.m_clockwise = clockwise ? 1 : 0;
    arrow.Draw();

    CPoint place(chosen.x, chosen.y);
    int anchor = chosen.anchor;
    // Moves the label alone; the arc was already turned by the computed place.
    PlaceManually(dc, moment.tag, place, anchor);
    drawing.text->m_anchor = anchor;
    drawing.text->SetText(label);
    drawing.text->DrawAt(place.x, place.y);
}
