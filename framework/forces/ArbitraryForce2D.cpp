/*
 * Reduces a load given by an intensity function to a point resultant by numerical integration, and
 * cuts it into parts by an x or y band. Set, the constructor and Translate go through
 * UpdateResultant, which calls ResultantOver and then refreshes the intensities; Scale multiplies
 * the stored figures instead. Cuts first find the band's stretch in CutInRange and then integrate
 * just that stretch. Integrals are cached without the scale, so copies with different scales can
 * share them.
 */
#include "framework/forces/ArbitraryForce2D.h"

#include "framework/geometry/Range1D.h"
#include "framework/numerics/LabelNumber.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

CArbitraryForce2D::CArbitraryForce2D(IntensityFunction function, double fromPosition, double toPosition,
                                     const CPoint2D& first, const CPoint2D& second,
                                     const CQuantity* labelQuantity, double factor)
    : scale(factor)
{
    // The scale is already set here, as Set works out the resultant with it.
    Set(std::move(function), fromPosition, toPosition, first, second, labelQuantity);
}

void CArbitraryForce2D::Set(IntensityFunction function, double fromPosition, double toPosition, const CPoint2D& first,
                            const CPoint2D& second, const CQuantity* labelQuantity)
{
    intensityFunction = std::move(function);
    // Lets go of the shared list without emptying it, so copies that keep the old function keep
    // their integrals.
    m_integrals.reset();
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

bool CArbitraryForce2D::ResultantOver(double from, double to, const CPoint2D& first, const CPoint2D& second,
                                      CPointForce2D& result) const
{
    const bool vertical = std::fabs(first.x - second.x) < 1e-5;
    const bool horizontal = std::fabs(first.y - second.y) < 1e-5;
    const double length = first.GetDistance(second);
    const double span = std::fabs(to - from);
    // A zero span is turned away before the division by to - from below.
    if ((!vertical && !horizontal) || span == 0.0 || std::fabs(span - length) >= 1e-9)
        return false;
    double centroid = from;
    const double total = Integral(from, to, &centroid) * scale;
    // The centroid's share of the range is laid off from first: positions 120 to 0 with the
    // centroid at 40 give (40 - 120) / (0 - 120) = 2/3, so 80 along a length of 120.
    const CPoint2D location = first.GetPointTowards(second, (centroid - from) / (to - from) * length);
    if (vertical)
        result.Set(total, 0.0, location, nullptr);
    else
        result.Set(0.0, total, location, nullptr);
    return true;
}

double CArbitraryForce2D::Integral(double from, double to, double* centroid) const
{
    // Compared bit by bit, so a hit stands for exactly the same arguments; 0.0 and -0.0 count as
    // different.
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    // Copies made before the first integral each start a list of their own.
    if (m_integrals == nullptr)
        m_integrals = std::make_shared<std::vector<TIntegral>>();
    for (const TIntegral& known : *m_integrals) {
        if (same(known.from, from) && same(known.to, to) && known.stepCount == stepCount) {
            *centroid = known.centroid;
            return known.value;
        }
    }
    const double value = IntegrateFunction(intensityFunction, from, to, centroid, stepCount);
    m_integrals->push_back({from, to, stepCount, value, *centroid});
    return value;
}

void CArbitraryForce2D::UpdateResultant()
{
    if (!ResultantOver(startPosition, endPosition, point1, point2, resultant))
        return;
    startIntensity = GetScaledIntensity(startPosition);
    endIntensity = GetScaledIntensity(endPosition);
    maxIntensity = FindFunctionMaximum(intensityFunction, startPosition, endPosition, nullptr, stepCount) * scale;
}

std::optional<CArbitraryForce2D::TCut> CArbitraryForce2D::CutInRange(BOOL byX, double from, double to) const
{
    const CRange1D line(Coordinate(byX, point1), Coordinate(byX, point2));
    if (line.GetLength() == 0.0)
        return std::nullopt;
    CRange1D band(from, to);
    if (band.IsAscending() != line.IsAscending())
        band.Reverse();
    if (!line.Overlaps(band, TRUE))
        return std::nullopt;
    CRange1D inside = line.GetIntersection(band);
    if (inside.GetLength() == 0.0)
        return std::nullopt;
    // Turned to run from point1 towards point2, so that the part keeps the function's direction
    // along the line.
    if (inside.IsAscending() != line.IsAscending())
        inside.Reverse();

    double t1 = 0.0;
    double t2 = 0.0;
    // For a line from y = 0 to 10 with positions 100 to 110, a band from 4 to 6 gives 0.4 and 0.6,
    // hence positions 104 to 106 and points 4 and 6 from point1.
    line.GetRelativePosition(inside, t1, t2);
    const double positions = endPosition - startPosition;
    return TCut{startPosition + t1 * positions, startPosition + t2 * positions,
                point1.GetPointTowards(point2, std::fabs(inside.first - line.first)),
                point1.GetPointTowards(point2, std::fabs(inside.second - line.first))};
}

CForce2D* CArbitraryForce2D::CreatePartInRange(BOOL byX, double from, double to) const
{
    const std::optional<TCut> cut = CutInRange(byX, from, to);
    if (!cut)
        return nullptr;
    return new CArbitraryForce2D(intensityFunction, cut->from, cut->to, cut->first, cut->second, quantity, scale);
}

// The part's resultant alone: its intensities and labels would go unread.
BOOL CArbitraryForce2D::GetPartAction(BOOL byX, double from, double to, const CPoint2D& about,
                                      TForceAction& action) const
{
    const std::optional<TCut> cut = CutInRange(byX, from, to);
    if (!cut)
        return FALSE;
    CPointForce2D part;
    ResultantOver(cut->from, cut->to, cut->first, cut->second, part);
    action = {part.GetForceX(), part.GetForceY(), part.GetMomentAbout(about)};
    return TRUE;
}

void CArbitraryForce2D::Translate(double dx, double dy)
{
    point1.Offset(dx, dy);
    point2.Offset(dx, dy);
    // The positions are unchanged, so the integral can come from the cache and only the
    // resultant's location moves.
    UpdateResultant();
}

void CArbitraryForce2D::Scale(double factor)
{
    // Must change along with the figures below, or the next UpdateResultant would undo the
    // scaling.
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
    // An exact comparison, stricter than the 1e-5 that ResultantOver allows.
    return point1.x == point2.x ? new CArbitraryForce2D(*this) : nullptr;
}
