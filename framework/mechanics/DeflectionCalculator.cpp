#include "framework/mechanics/DeflectionCalculator.h"

#include "framework/mechanics/CrackedSection.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

double CDeflectionCalculator::CalculateDeflection(double x, const CMomentProvider& moments,
                                                  const CGeometryProvider& geometry, BOOL useCracking) const
{
    if (!std::isfinite(length))
        throw std::invalid_argument("The deflection cannot be calculated: the member's length is not a finite number.");
    if (length <= 0.0 || stepCount < 1)
        return 0.0;
    CDoubleArray stations;
    GetStations(geometry, stations);
    // Each station's moment and stiffness once: the steps on either side of it share them.
    auto valuesAt = [&](double position) {
        const double moment = moments.GetMomentAt(position);
        return std::pair(moment, GetEffectiveStiffness(position, moment, geometry, useCracking));
    };
    std::pair<double, double> low = valuesAt(stations[0]);
    double deflection = 0.0;
    for (INT_PTR i = 1; i < stations.GetSize(); ++i) {
        const double s0 = stations[i - 1];
        if (x < s0)
            break;
        const double e = std::min(stations[i], x);
        const std::pair<double, double> high = valuesAt(e);
        const double moment = (low.first + high.first) / 2.0;
        const double stiffness = (low.second + high.second) / 2.0;
        if (stiffness != 0.0)
            deflection += std::fabs(x - (s0 + (e - s0) / 2.0)) * (moment / stiffness) * (e - s0);
        low = high;
    }
    return deflection;
}

double CDeflectionCalculator::GetEffectiveStiffness(double position, const CMomentProvider& moments,
                                                    const CGeometryProvider& geometry, BOOL useCracking) const
{
    if (!useCracking || !geometry.ConsiderCracking())
        return geometry.GetStiffness(position);
    return GetEffectiveStiffness(position, moments.GetMomentAt(position), geometry, useCracking);
}

double CDeflectionCalculator::GetEffectiveStiffness(double position, double moment, const CGeometryProvider& geometry,
                                                    BOOL useCracking) const
{
    if (!useCracking || !geometry.ConsiderCracking())
        return geometry.GetStiffness(position);
    const double modulus = geometry.GetModulus(position);
    double As = 0.0;
    double As2 = 0.0;
    double d = 0.0;
    double d2 = 0.0;
    geometry.GetCrackedSectionInputs(position, moment < 0.0, As, As2, d, d2);
    double inertia = 0.0;
    if (modulus <= 0.0 ||
        !CalcEffectiveMomentOfInertia(As, As2, geometry.GetConcreteStrength(), kSteelModulus / modulus,
                                      geometry.GetWidth(), d, d2, geometry.GetGrossInertia(position), moment,
                                      geometry.GetHalfThickness(position), inertia))
        return geometry.GetStiffness(position);
    return modulus * inertia;
}

void CDeflectionCalculator::GetStations(const CGeometryProvider& geometry, CDoubleArray& stations) const
{
    CDoubleArray changes;
    geometry.GetSectionChangePositions(changes);
    stations.Add(0.0);
    double from = 0.0;
    auto addPiece = [&](double to) {
        const int steps = static_cast<int>(std::ceil((to - from) / length * stepCount));
        for (int j = 1; j <= steps; ++j)
            stations.Add(from + j * (to - from) / steps);
        from = to;
    };
    for (double change : changes) {
        if (change > from && change < length)
            addPiece(change);
    }
    addPiece(length);
}
