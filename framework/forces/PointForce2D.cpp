/*
 * Keeps a force as two components at a location and derives its action in a band, its magnitude
 * and its label from them. Forces merge in two ways: Combine accepts only a force at exactly the
 * same location, while Accumulate joins forces at different places by finding one location for
 * their sum. With a quantity the label text is worked out afresh at each request; without one the
 * stored text is returned, so scaling has to reach it as well.
 */
#include "framework/forces/PointForce2D.h"

#include "framework/numerics/LabelNumber.h"

#include <cmath>

namespace {

// The weights must not sum to 0. With opposite signs the result lies outside the two coordinates:
// 30 at 0 and -10 at 4 give a share of 1.5 and the coordinate -2, where the net 20 keeps the
// moment of -40.
double Weighted(double coordinate, double weight, double otherCoordinate, double otherWeight)
{
    const double share = weight / (weight + otherWeight);
    return share * coordinate + (1.0 - share) * otherCoordinate;
}

// A coordinate of two merged forces, weighted by the signed components acting across it, which
// keeps their moment. When those cancel, a couple that no single force carries, their magnitudes
// weigh instead; with none across, the components along it; two zero forces keep the coordinate.
double MergedCoordinate(double coordinate, double otherCoordinate, double across, double otherAcross, double along,
                        double otherAlong)
{
    if (across + otherAcross != 0.0)
        return Weighted(coordinate, across, otherCoordinate, otherAcross);
    // Here 10 at 0 and -10 at 4 weigh the same and give 2.
    if (std::fabs(across) + std::fabs(otherAcross) > 0.0)
        return Weighted(coordinate, std::fabs(across), otherCoordinate, std::fabs(otherAcross));
    if (std::fabs(along) + std::fabs(otherAlong) > 0.0)
        return Weighted(coordinate, std::fabs(along), otherCoordinate, std::fabs(otherAlong));
    return coordinate;
}

} // namespace

CPointForce2D::CPointForce2D(double fx, double fy, const CPoint2D& at, const CQuantity* labelQuantity)
    : forceX(fx), forceY(fy), location(at), quantity(labelQuantity)
{
    // The initializer list has already set both components, which GetMagnitude reads.
    if (quantity != nullptr)
        label = FormatForceLabel(*quantity, GetMagnitude());
}

void CPointForce2D::Set(double fx, double fy, const CPoint2D& at, const CQuantity* labelQuantity)
{
    forceX = fx;
    forceY = fy;
    location = at;
    quantity = labelQuantity;
    // The old text belonged to the previous force; the suffix is kept.
    label.Empty();
}

CForce2D* CPointForce2D::CreatePartInXRange(double from, double to) const
{
    return IsInBand(location.x, from, to) ? Clone() : nullptr;
}

CForce2D* CPointForce2D::CreatePartInYRange(double from, double to) const
{
    return IsInBand(location.y, from, to) ? Clone() : nullptr;
}

BOOL CPointForce2D::GetPartAction(BOOL byX, double from, double to, const CPoint2D& about,
                                  TForceAction& action) const
{
    // Outside the band the action is left untouched.
    if (!IsInBand(Coordinate(byX, location), from, to))
        return FALSE;
    action = {forceX, forceY, GetMomentAbout(about)};
    return TRUE;
}

void CPointForce2D::GetDescription(CString& text) const
{
    text.Format("Point force:   Magnitude x-comp=%0.2lf, y-comp=%0.2lf   Location x=%0.2lf, y=%0.2lf", forceX, forceY,
                location.x, location.y);
}

void CPointForce2D::Translate(double dx, double dy)
{
    location.Offset(dx, dy);
}

void CPointForce2D::Scale(double factor)
{
    forceX *= factor;
    forceY *= factor;
    ScaleNumberInLabel(label, factor);
}

BOOL CPointForce2D::Combine(const CForce2D* other)
{
    // The cast gives null for a null other as well as for another kind of load.
    const auto* force = dynamic_cast<const CPointForce2D*>(other);
    if (force == nullptr || force->location != location)
        return FALSE;
    forceX += force->forceX;
    forceY += force->forceY;
    if (force->labelSuffix != labelSuffix)
        labelSuffix.Empty();
    return TRUE;
}

CString CPointForce2D::GetDebugString() const
{
    CString text;
    text.Format("Point Force:  x=%lf, y=%lf, xMag=%lf, yMag=%lf", location.x, location.y, forceX, forceY);
    return text;
}

CString CPointForce2D::GetLabelText() const
{
    if (quantity == nullptr)
        return label;
    return FormatForceLabel(*quantity, GetMagnitude()) + labelSuffix;
}

double CPointForce2D::GetMagnitude() const
{
    const double sum = forceY * forceY + forceX * forceX;
    return sum > 0.0 ? std::sqrt(sum) : 0.0;
}

void CPointForce2D::Accumulate(const CPointForce2D& other)
{
    // Both coordinates are merged before the components are summed, because the weights are the
    // components each force had on its own. Vertical forces of 10 at x = 0 and 30 at x = 4 give
    // 0.25 * 0 + 0.75 * 4 = 3, and 40 * 3 equals 30 * 4.
    location.x = MergedCoordinate(location.x, other.location.x, forceY, other.forceY, forceX, other.forceX);
    location.y = MergedCoordinate(location.y, other.location.y, forceX, other.forceX, forceY, other.forceY);
    forceX += other.forceX;
    forceY += other.forceY;
}
