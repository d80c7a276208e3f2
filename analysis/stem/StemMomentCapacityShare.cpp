/*
 * Finds capacities by a linear search over keys made from the axial forces of the two sets.
 * Storing and looking up build the key through the same function, so it alone decides what counts
 * as equal.
 */
#include "analysis/stem/StemMomentCapacityShare.h"

#include "analysis/forces/StemForces.h"

#include <bit>

std::shared_ptr<const CStemMomentCapacityShare::TWorkedOut> CStemMomentCapacityShare::Find(
    const CStemForces* concreteForces, const CStemForces* masonryForces) const
{
    if (m_entries.empty())
        return nullptr;
    const TAxialForces concrete = AxialForcesOf(concreteForces);
    const TAxialForces masonry = AxialForcesOf(masonryForces);
    for (const TEntry& entry : m_entries) {
        if (entry.concrete == concrete && entry.masonry == masonry)
            return entry.capacities;
    }
    return nullptr;
}

void CStemMomentCapacityShare::Add(const CStemForces* concreteForces, const CStemForces* masonryForces,
                                   std::shared_ptr<const TWorkedOut> capacities)
{
    m_entries.push_back({AxialForcesOf(concreteForces), AxialForcesOf(masonryForces), std::move(capacities)});
}

CStemMomentCapacityShare::TAxialForces CStemMomentCapacityShare::AxialForcesOf(const CStemForces* forces)
{
    // A NULL set keeps given false, so it matches only another NULL set, not one whose axial
    // forces are all zero.
    TAxialForces axial;
    if (forces == nullptr)
        return axial;
    axial.given = true;
    const CLineElementInternalForceCalculator& diagram = forces->stemDiagram;
    axial.bits.reserve(1 + 2 * static_cast<std::size_t>(diagram.GetResultCount()));
    // The base elevation leads, then the position and axial force of each station in turn. 0.0 and
    // -0.0 differ in their bits, so sets that differ only in that do not match.
    axial.bits.push_back(std::bit_cast<std::uint64_t>(forces->stemBaseElevation));
    for (int i = 0; i < diagram.GetResultCount(); ++i) {
        const TResultPt& station = *diagram.GetResultPoint(i);
        axial.bits.push_back(std::bit_cast<std::uint64_t>(station.position));
        axial.bits.push_back(std::bit_cast<std::uint64_t>(station.axial));
    }
    return axial;
}
