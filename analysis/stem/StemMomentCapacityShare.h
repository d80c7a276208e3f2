#pragma once
// CStemMomentCapacityShare: the stem's moment capacities that one recalculation has worked
// out, each with the axial forces it was worked out under. The capacities of one wall depend
// on a combination only through the axial forces along the stem, so strength results whose
// forces bear the same ones (in a wall without axial loads, all of them) share one
// calculation of their capacities. It serves one recalculation of one wall.

#include "analysis/stem/StemMomentCapacityCalcs.h"

#include <cstdint>
#include <memory>
#include <vector>

class CStemForces;

class CStemMomentCapacityShare {
public:
    using TWorkedOut = CStemMomentCapacityCalcs::TWorkedOut;

    // The capacities worked out under the same axial forces as these; NULL when there are none.
    std::shared_ptr<const TWorkedOut> Find(const CStemForces* concreteForces, const CStemForces* masonryForces) const;
    void Add(const CStemForces* concreteForces, const CStemForces* masonryForces,
             std::shared_ptr<const TWorkedOut> capacities);

private:
    // What the capacities read of a force set: where its stations stand and their axial forces,
    // each double by its bits, so that only the very same values match.
    struct TAxialForces {
        bool given = false;
        std::vector<std::uint64_t> bits;

        bool operator==(const TAxialForces&) const = default;
    };
    static TAxialForces AxialForcesOf(const CStemForces* forces);

    struct TEntry {
        TAxialForces concrete;
        TAxialForces masonry;
        std::shared_ptr<const TWorkedOut> capacities;
    };
    std::vector<TEntry> m_entries;
};
