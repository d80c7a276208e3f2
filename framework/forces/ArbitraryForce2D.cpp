#include "framework/forces/ArbitraryForce2D.h"

#include "framework/geometry/Range1D.h"
#include "framework/numerics/LabelNumber.h"

#include <cmath>
#include <memory>

CArbitraryForce2D::CArbitraryForce2D(IntensityFunction function, double fromPosition, double toPosition,
                                     const CPoint2D& first, const CPoint2D& second,
                                     const CQuantity* labelQuantity, double factor)
    : scale(factor)
{
    Set(std::move(function), fromPosition, toPosition, first, second, labelQuantity);
}

void CArbitraryForce2D::Set(IntensityFunction function, double fromPosition, double toPosition, const CPoint2D& first,
                            const CPoint2D& second, const CQuantity* labelQuantity)
{
    intensityFunction = std::move(function);
    startPosition = fromPosition;
    endPosition = toPosition;
    point1 = first;
    point2 = second;
    quantity = labelQuantity;
    UpdateResultant();
}

double CArbitraryForce2D::GetScaledIntensity(double position) const
{
    return intensityFunction ? intensityFunction(position) * scale : 0.0;
}

void CArbitraryForce2D::UpdateResultant()
{
    const bool vertical = std::fabs(point1.x - point2.x) < 1e-5;
    const bool horizontal = std::fabs(point1.y - point2.y) < 1e-5;
    const double length = point1.GetDistance(point2);
    const double span = std::fabs(endPosition - startPosition);
    if ((!vertical && !horizontal) || span == 0.0 || std::fabs(span - length) >= 1e-9)
        return;
    double centroid = startPosition;
    const double total =
        IntegrateFunction(intensityFunction, startPosition, endPosition, &centroid, stepCount) * scale;
    const CPoint2D location =
        point1.GetPointTowards(point2, (centroid - startPosition) / (endPosition - startPosition) * length);
    if (vertical)
        resultant.Set(total, 0.0, location, nullptr);
    else
        resultant.Set(0.0, total, location, nullptr);
    startIntensity = GetScaledIntensity(startPosition);
    endIntensity = GetScaledIntensity(endPosition);
    maxIntensity = FindFunctionMaximum(intensityFunction, startPosition, endPosition, nullptr, stepCount) * scale;
}

CForce2D* CArbitraryForce2D::CreatePartInRange(BOOL byX, double from, double to) const
{
    const CRange1D line(Coordinate(byX, point1), Coordinate(byX, point2));
    if (line.GetLength() == 0.0)
        return nullptr;
    CRange1D band(from, to);
    if (band.IsAscending() != line.IsAscending())
        band.Reverse();
    if (!line.Overlaps(band, TRUE))
        return nullptr;
    CRange1D inside = line.GetIntersection(band);
    if (inside.GetLength() == 0.0)
        return nullptr;
    if (inside.IsAscending() != line.IsAscending())
        inside.Reverse();

    double t1 = 0.0;
    double t2 = 0.0;
    line.GetRelativePosition(inside, t1, t2);
    const double positions = endPosition - startPosition;
    const CPoint2D first = point1.GetPointTowards(point2, std::fabs(inside.first - line.first));
    const CPoint2D second = point1.GetPointTowards(point2, std::fabs(inside.second - line.first));
    return new CArbitraryForce2D(intensityFunction, startPosition + t1 * positions, startPosition + t2 * positions,
                                 first, second, quantity, scale);
}

BOOL CArbitraryForce2D::GetPartAction(BOOL byX, double from, double to, const CPoint2D& about,
                                      TForceAction& action) const
{
    const std::unique_ptr<CForce2D> part(CreatePartInRange(byX, from, to));
    if (part == nullptr)
        return FALSE;
    action = {part->GetForceX(), part->GetForceY(), part->GetMomentAbout(about)};
    return TRUE;
}

void CArbitraryForce2D::Translate(double dx, double dy)
{
    point1.Offset(dx, dy);
    point2.Offset(dx, dy);
    UpdateResultant();
}

void CArbitraryForce2D::Scale(double factor)
{
    scale *= factor;
    resultant.Scale(factor);
    startIntensity *= factor;
    endIntensity *= factor;
    maxIntensity *= factor;
    ScaleNumberInLabel(startLabel, factor);
    ScaleNumberInLabel(endLabel, factor);
    ScaleNumberInLabel(maxLabel, factor);
}

void CArbitraryForce2D::GetLabelTexts(CString& startText, CString& endText, CString& maxText) const
{
    if (quantity == nullptr) {
        startText = startLabel;
        endText = endLabel;
        maxText = maxLabel;
        return;
    }
    startText = FormatForceLabel(*quantity, startIntensity);
    endText = FormatForceLabel(*quantity, endIntensity);
    maxText = FormatForceLabel(*quantity, maxIntensity);
}

CArbitraryForce2D* CArbitraryForce2D::CreateCopyIfVertical() const
{
    return point1.x == point2.x ? new CArbitraryForce2D(*this) : nullptr;
}
