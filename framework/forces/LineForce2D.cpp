#include "framework/forces/LineForce2D.h"

#include "framework/geometry/Line2D.h"
#include "framework/numerics/LabelNumber.h"

#include <cmath>
#include <numbers>
#include <utility>

CLineForce2D::CLineForce2D(double startValue, double endValue, const CPoint2D& from, const CPoint2D& to, double angle,
                           const CQuantity* labelQuantity)
{
    Set(startValue, endValue, from, to, angle, labelQuantity);
}

void CLineForce2D::Set(double startValue, double endValue, const CPoint2D& from, const CPoint2D& to, double angle,
                       const CQuantity* labelQuantity)
{
    startIntensity = startValue;
    endIntensity = endValue;
    start = from;
    end = to;
    inclination = angle;
    quantity = labelQuantity;
    UpdateResultant();
}

double CLineForce2D::GetNormalAngle() const
{
    return std::atan2(start.x - end.x, end.y - start.y);
}

double CLineForce2D::GetDirection() const
{
    return std::numbers::pi / 2.0 - GetNormalAngle() + inclination;
}

CPoint2D CLineForce2D::GetPointAlong(double share) const
{
    return CPoint2D(start.x + (end.x - start.x) * share, start.y + (end.y - start.y) * share);
}

double CLineForce2D::GetMomentAbout(const CPoint2D& point) const
{
    // The trapezoid as two triangles, the start intensity's acting a third along the line and
    // the end intensity's two thirds along: right whatever the signs.
    const double direction = GetDirection();
    const double halfLength = 0.5 * start.GetDistance(end);
    double moment = 0.0;
    const std::pair<double, double> triangles[] = {{startIntensity, 1.0 / 3.0}, {endIntensity, 2.0 / 3.0}};
    for (const auto& [intensity, share] : triangles) {
        const double force = intensity * halfLength;
        moment += CPointForce2D(force * std::sin(direction), force * std::cos(direction), GetPointAlong(share), nullptr)
                      .GetMomentAbout(point);
    }
    return moment;
}

void CLineForce2D::UpdateResultant()
{
    const double magnitude = (startIntensity + endIntensity) * 0.5 * start.GetDistance(end);
    const double direction = GetDirection();
    // The centroid of the trapezoid, which keeps the moment. Intensities that cancel leave a
    // couple that the resultant cannot carry: it then sits at the centroid of their magnitudes.
    double startWeight = startIntensity;
    double endWeight = endIntensity;
    if (startWeight + endWeight == 0.0) {
        startWeight = std::fabs(startIntensity);
        endWeight = std::fabs(endIntensity);
    }
    CPoint2D location;
    if (startWeight + endWeight == 0.0)
        location.SetToMidpoint(start, end);
    else
        location = GetPointAlong((1.0 + endWeight / (startWeight + endWeight)) / 3.0);
    resultant.Set(magnitude * std::sin(direction), magnitude * std::cos(direction), location, nullptr);
}

CForce2D* CLineForce2D::CreatePartInRange(BOOL byX, double from, double to) const
{
    if (to <= from || start.GetDistance(end) == 0.0)
        return nullptr;
    CLine2D part(start, end);
    double fracStart = 0.0;
    double fracEnd = 0.0;
    if (byX)
        part.ClipToXRange(from, to, &fracStart, &fracEnd);
    else
        part.ClipToYRange(from, to, &fracStart, &fracEnd);
    const double partStart = startIntensity + (endIntensity - startIntensity) * fracStart;
    const double partEnd = endIntensity + (startIntensity - endIntensity) * fracEnd;
    return new CLineForce2D(partStart, partEnd, part.start, part.end, inclination, quantity);
}

void CLineForce2D::GetDescription(CString& text) const
{
    text.Format("Line force:   Magnitude start=%0.2lf, end=%0.2lf   Pt1 x=%0.2lf, y=%0.2lf   Pt2 x=%0.2lf, y=%0.2lf   "
                "Incl Ang=%0.3lf",
                startIntensity, endIntensity, start.x, start.y, end.x, end.y, inclination);
}

void CLineForce2D::Translate(double dx, double dy)
{
    start.Offset(dx, dy);
    end.Offset(dx, dy);
    UpdateResultant();
}

void CLineForce2D::Scale(double factor)
{
    startIntensity *= factor;
    endIntensity *= factor;
    resultant.Scale(factor);
    ScaleNumberInLabel(startLabel, factor);
    ScaleNumberInLabel(endLabel, factor);
}

BOOL CLineForce2D::Combine(const CForce2D* other)
{
    const auto* load = dynamic_cast<const CLineForce2D*>(other);
    if (load == nullptr || load->start != start || load->end != end || load->inclination != inclination)
        return FALSE;
    startIntensity += load->startIntensity;
    endIntensity += load->endIntensity;
    UpdateResultant();
    return TRUE;
}

BOOL CLineForce2D::IsZero() const
{
    return (startIntensity == 0.0 && endIntensity == 0.0) || start == end;
}

void CLineForce2D::GetLabelTexts(CString& startText, CString& endText) const
{
    if (quantity == nullptr) {
        startText = startLabel;
        endText = endLabel;
        return;
    }
    startText = FormatForceLabel(*quantity, startIntensity);
    endText = FormatForceLabel(*quantity, endIntensity);
}

CLineForce2D* CLineForce2D::CreateXComponentLoad() const
{
    const double magnitude = resultant.GetMagnitude();
    if (magnitude == 0.0)
        return new CLineForce2D(*this);
    const double share = std::fabs(resultant.forceX / magnitude);
    // At the normal angle a load of the intensities' sign acts toward +x; half a turn more
    // toward -x.
    const double total = startIntensity + endIntensity;
    const double turn = resultant.forceX * total < 0.0 ? std::numbers::pi : 0.0;
    return new CLineForce2D(startIntensity * share, endIntensity * share, start, end, GetNormalAngle() + turn,
                            quantity);
}
