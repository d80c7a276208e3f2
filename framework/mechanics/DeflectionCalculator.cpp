/*
 * Integrates curvature along a member to get the deflection at x, measured from the tangent at
 * position 0 (the moment-area method). The member is cut into steps that also break at section
 * changes; moments are fetched for all step ends in one call, then each step adds its average
 * moment over average stiffness, times its length and its distance from x. With cracking
 * considered, the stiffness at an end depends on the moment there, so the moments must be known
 * first.
 */
#include "framework/mechanics/DeflectionCalculator.h"

#include "framework/mechanics/CrackedSection.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

double CDeflectionCalculator::CalculateDeflection(double x, const CMomentProvider& moments,
                                                  const CGeometryProvider& geometry, BOOL useCracking) const
{
    // Tested before anything else, because the length sets the number of stations.
    if (!std::isfinite(length))
        throw std::invalid_argument("The deflection cannot be calculated: the member's length is not a finite number.");
    if (length <= 0.0 || stepCount < 1)
        return 0.0;
    CDoubleArray stations;
    GetStations(geometry, stations);
    // The ends of the steps up to x: the stations, and x where it falls inside a step. Each
    // end's moment and stiffness are worked out once: the steps on either side share them.
    std::vector<double> ends;
    ends.reserve(static_cast<std::size_t>(stations.GetSize()));
    ends.push_back(stations[0]);
    // With stations 0, 2.5, 5 and x = 4, the ends become 0, 2.5, 4. An x beyond the length takes
    // in every step, and a negative x leaves one end and so a deflection of 0.
    for (INT_PTR i = 1; i < stations.GetSize() && !(x < stations[i - 1]); ++i)
        ends.push_back(std::min(stations[i], x));
    std::vector<double> endMoments;
    moments.GetMomentsAt(ends, endMoments);
    const bool cracking = useCracking && geometry.ConsiderCracking();
    auto stiffnessAt = [&](std::size_t end) {
        return cracking ? GetCrackedStiffness(ends[end], endMoments[end], geometry) : geometry.GetStiffness(ends[end]);
    };
    double lowStiffness = stiffnessAt(0);
    double deflection = 0.0;
    for (std::size_t k = 1; k < ends.size(); ++k) {
        const double s0 = ends[k - 1];
        const double e = ends[k];
        const double highStiffness = stiffnessAt(k);
        const double moment = (endMoments[k - 1] + endMoments[k]) / 2.0;
        const double stiffness = (lowStiffness + highStiffness) / 2.0;
        // A step without stiffness adds nothing, which avoids dividing by zero. The lever arm runs
        // from x to the middle of the step.
        if (stiffness != 0.0)
            deflection += std::fabs(x - (s0 + (e - s0) / 2.0)) * (moment / stiffness) * (e - s0);
        lowStiffness = highStiffness;
    }
    return deflection;
}

double CDeflectionCalculator::GetEffectiveStiffness(double position, const CMomentProvider& moments,
                                                    const CGeometryProvider& geometry, BOOL useCracking) const
{
    if (!useCracking || !geometry.ConsiderCracking())
        return geometry.GetStiffness(position);
    return GetCrackedStiffness(position, moments.GetMomentAt(position), geometry);
}

double CDeflectionCalculator::GetCrackedStiffness(double position, double moment,
                                                  const CGeometryProvider& geometry) const
{
    // The sign of the moment selects which set of reinforcement inputs the section is built from.
    const CGeometryProvider::TCrackedSection section = geometry.GetCrackedSection(position, moment < 0.0);
    double inertia = 0.0;
    // The modulus is tested first because the next argument divides by it: 29,000,000 / 3,600,000
    // gives a modular ratio of about 8.06. Where no cracked inertia can be found, the provider's
    // own stiffness stands in.
    if (section.modulus <= 0.0 ||
        !CalcEffectiveMomentOfInertia(section.As, section.As2, geometry.GetConcreteStrength(),
                                      kSteelModulus / section.modulus, geometry.GetWidth(), section.d, section.d2,
                                      section.grossInertia, moment, section.halfThickness, inertia))
        return geometry.GetStiffness(position);
    return section.modulus * inertia;
}

CDeflectionCalculator::CGeometryProvider::TCrackedSection
CDeflectionCalculator::CGeometryProvider::GetCrackedSection(double position, BOOL negativeMoment) const
{
    TCrackedSection section;
    section.modulus = GetModulus(position);
    GetCrackedSectionInputs(position, negativeMoment, section.As, section.As2, section.d, section.d2);
    section.grossInertia = GetGrossInertia(position);
    section.halfThickness = GetHalfThickness(position);
    return section;
}

void CDeflectionCalculator::CMomentProvider::GetMomentsAt(const std::vector<double>& positions,
                                                          std::vector<double>& moments) const
{
    // Results stay in the order of the positions, one for each, as the caller pairs them by index.
    moments.clear();
    for (double position : positions)
        moments.push_back(GetMomentAt(position));
}

void CDeflectionCalculator::GetStations(const CGeometryProvider& geometry, CDoubleArray& stations) const
{
    CDoubleArray changes;
    geometry.GetSectionChangePositions(changes);
    stations.Add(0.0);
    double from = 0.0;
    auto addPiece = [&](double to) {
        // Rounding up gives every piece at least one step and none longer than length / stepCount.
        // For length 10, 4 steps and a change at 3, the pieces get 2 steps of 1.5 and 3 steps of
        // 2.33.
        const int steps = static_cast<int>(std::ceil((to - from) / length * stepCount));
        // Each station is computed from the start of the piece, so rounding errors do not add up
        // along it.
        for (int j = 1; j <= steps; ++j)
            stations.Add(from + j * (to - from) / steps);
        from = to;
    };
    for (double change : changes) {
        // Skips repeated changes and those at or beyond the ends, which would make empty pieces. A
        // change that comes after a larger one is skipped too, so positions need to arrive in
        // ascending order.
        if (change > from && change < length)
            addPiece(change);
    }
    addPiece(length);
}
