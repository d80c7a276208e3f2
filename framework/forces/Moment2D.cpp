/*
 * Gives a concentrated moment the operations the loads share: cutting to a band, moving, scaling,
 * merging and labelling.
 */
#include "framework/forces/Moment2D.h"

#include "framework/numerics/LabelNumber.h"

CForce2D* CMoment2D::CreatePartInXRange(double from, double to) const
{
    return IsInBand(location.x, from, to) ? Clone() : nullptr;
}

CForce2D* CMoment2D::CreatePartInYRange(double from, double to) const
{
    return IsInBand(location.y, from, to) ? Clone() : nullptr;
}

// On FALSE the action is left as it was.
BOOL CMoment2D::GetPartAction(BOOL byX, double from, double to, const CPoint2D&, TForceAction& action) const
{
    if (!IsInBand(Coordinate(byX, location), from, to))
        return FALSE;
    action = {0.0, 0.0, magnitude};
    return TRUE;
}

void CMoment2D::GetDescription(CString& text) const
{
    text.Format("Moment:   Magnitude=%0.2lf   Location x=%0.2lf, y=%0.2lf", magnitude, location.x, location.y);
}

void CMoment2D::Translate(double dx, double dy)
{
    location.Offset(dx, dy);
}

void CMoment2D::Scale(double factor)
{
    magnitude *= factor;
    // GetLabelText returns this text as it stands when there is no quantity, so it needs the
    // factor too.
    ScaleNumberInLabel(label, factor);
}

BOOL CMoment2D::Combine(const CForce2D* other)
{
    const auto* moment = dynamic_cast<const CMoment2D*>(other);
    // A null other or another kind of load fails the cast; nothing is changed unless the locations
    // match exactly.
    if (moment == nullptr || moment->location != location)
        return FALSE;
    magnitude += moment->magnitude;
    return TRUE;
}

CString CMoment2D::GetLabelText() const
{
    return quantity != nullptr ? FormatForceLabel(*quantity, magnitude) : label;
}
